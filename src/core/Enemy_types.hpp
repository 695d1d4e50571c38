// Enemy templates (`enemy_types`, one per type key that waves name) and the global tuning numbers that
// scale every enemy. Constant data only: spawning copies a template into an enemy record elsewhere.
#pragma once

#include "core/Projectile_types.hpp"

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

namespace game {

// ---- Tuning numbers (their load values; those that change at run time are EnemyTuning below and the
// campaign's level_money_adjustment) ----

inline constexpr double speed_adjustment = 0.01;           // enemy `speed` is in hundredths of px per frame
inline constexpr double life_adjustment = 1.24;            // on every template's base life, once at load
inline constexpr double base_dmg = 1.4;                    // difficulty base of the enemies' damage
inline constexpr double easy_mode = 0.65;                  // extra damage factor of Easy
inline constexpr double damage_adjustment_at_load = 1.4;   // `damage_adjustment` before any difficulty choice
inline constexpr double enemy_level_multiplicator = 1.095; // life factor per wave level
inline constexpr double speed_reduction = 0.85;            // on every advance, bomber turn and boss move
inline constexpr double SPECIAL_MODIFIER = 1.6;            // on `specialball` for the drop chance
inline constexpr double money_adjustment = 1;              // on the kill money when it is paid
inline constexpr int min_distance_rnd = 100;               // most types stop 1 to this many px further right
inline constexpr double shadow_shift_ground = 9;           // px right and down of a ground unit's shadow
inline constexpr double shadow_shift_air = 18;             // same for air units and the player's craft
inline constexpr bool enemy_shadows_at_load = false;       // `enemy_shadows` until a background switches it
inline constexpr int max_mob_animation = 5;                // angry mobs animated at the same time
inline constexpr double shield_alpha_factor = 0.38;        // inside the templates' `shield_alpha`

// The tuning numbers that change at run time, from their load values (the Game's `enemy_tuning`).
struct EnemyTuning {
    bool enemy_shadows = enemy_shadows_at_load;           // shadows for enemies and craft made from now on
    double damage_adjustment = damage_adjustment_at_load; // set by the difficulty choice
};

// Kill-money factor of one level (`level_money_adjustment`); the Game holds the live value.
struct LevelMoneyAdjustment {
    int level = 1;
    double factor = 1;
};

// Phones take 15 % more damage than tablets on either difficulty.
inline constexpr double phone_damage_factor = 1.15;

// The `damage_adjustment` that the difficulty choice sets: Easy 0.91 (phone 1.0465), Hard 1.4 (phone 1.61).
constexpr double difficulty_damage_adjustment(bool easy, bool phone) {
    const double device = phone ? phone_damage_factor : 1.0;
    return easy ? base_dmg * easy_mode * device : base_dmg * device;
}

// ---- The kinds ----

// The tags the rules tell enemies apart by (`etype`); several type keys share one (the robot plane
// is a "plane", the tutorial mine a "mine"). The names are what console lines and tests show.
enum class Etype {
    plane,
    super_plane,
    stealth_plane,
    evade_plane,
    scout,
    specialball_scout,
    large_scout,
    bomber,
    large_bomber,
    tank,
    large_tank,
    artillery,
    large_artillery,
    mine,
    angrymob,
    stealth_gen,
    shield,
    final_enemy,
};

// large: the heavy variants, whose shield flashes brighter.
struct EtypeRow {
    Etype etype;
    std::string_view name;
    bool large;
};
// clang-format off
inline constexpr EtypeRow etype_rows[] = {
    {Etype::plane,             "plane",              false},
    {Etype::super_plane,       "super_plane",        false},
    {Etype::stealth_plane,     "stealth_plane",      false},
    {Etype::evade_plane,       "evade_plane",        false},
    {Etype::scout,             "scout",              false},
    {Etype::specialball_scout, "specialball_scout",  false},
    {Etype::large_scout,       "large_scout",        true },
    {Etype::bomber,            "bomber",             false},
    {Etype::large_bomber,      "large_bomber",       true },
    {Etype::tank,              "tank",               false},
    {Etype::large_tank,        "large_tank",         true },
    {Etype::artillery,         "artillery",          false},
    {Etype::large_artillery,   "large_artillery",    true },
    {Etype::mine,              "mine",               false},
    {Etype::angrymob,          "angrymob",           false},
    {Etype::stealth_gen,       "stealth_gen",        false},
    {Etype::shield,            "shield",             false},
    {Etype::final_enemy,       "final_enemy",        false},
};
// clang-format on

constexpr const EtypeRow& etype_row(Etype etype) {
    for (const EtypeRow& r : etype_rows)
        if (r.etype == etype) return r;
    return etype_rows[0]; // every enumerator has its row: the test walks them
}
constexpr std::string_view etype_name(Etype etype) {
    return etype_row(etype).name;
}

// Where an enemy flies, which is the layer it is drawn in (`kind`).
enum class EnemyLayer { air, ground };

// ---- The template ----

// Every field the rules read, under their names. Positions and sizes in px, times in ms of game time,
// `speed` in hundredths of a px per frame at TIME_FACTOR 1, `life` already times `life_adjustment`.
// A std::optional field may be absent; what its absence means is noted beside it.
struct EnemyType {
    Etype etype = Etype::scout; // the tag the rules test
    EnemyLayer kind = EnemyLayer::air;
    double life = 0;
    double current_life = 0; // equal to `life` in every template
    double money = 0;
    std::optional<double> specialball; // absent: never drops a special ball
    std::optional<bool> civilian;      // absent: not civilian
    double damage = 0;
    double range = 0; // firing range from the hit circle; a stealth generator's cloaking radius too
    double cooldown = 0;
    double reload_time = 0;
    std::optional<ProjectileKind>
        projectile_type; // none only for the final enemy, which fires by rules of its own
    double projectile_adjustment = 0;
    double direction = 180;
    std::optional<bool> deploy; // absent: fires while advancing
    std::optional<int> deploy_startframe;
    std::optional<int> deploy_endframe; // a frame count, not a frame number
    std::optional<double> deploy_animation_speed;
    double speed = 0;
    double min_distance = 0;
    std::string_view mode = "move";
    double radius = 0;
    double height = 0; // what a wave reserves for one enemy when it fits the wave onto the screen
    double vis_width = 0;
    std::optional<double> width; // read only for the final enemy
    std::string_view image_source;
    int sheet_w = 0;
    int sheet_h = 0;
    std::string_view image_source_shadow; // "" for the tutorial mine, which never has a shadow
    int sheet_s_w = 0;
    int sheet_s_h = 0;
    std::optional<std::string_view> image_link_low; // angry mob only: the still sheet of unanimated mobs
    double shield_alpha = 0;
    double shield_fadespeed = 0;
    int explosion_type = 0;                          // 1 to 5 pick the death effect; other values show none
    std::optional<std::string_view> explosion_sound; // absent: "explosion"
    std::optional<double> evade_radius;              // absent: never dodges
    std::optional<double> evade_counter;             // absent: dodges without limit
    std::optional<double> evade_cooldown;
    std::optional<double> evade_duration;
    double evade_reload_time = 0;
    std::optional<int> evade_startframe;
    std::optional<int> evade_endframe; // a frame count, not a frame number
    std::optional<double> evade_animation_speed;
    std::optional<double> stealth_cooldown; // absent (or 0): no cloaking cycle of its own
    std::optional<double> stealth_duration;
    std::optional<double> stealth_alpha_speed; // absent: the uncloak fade takes the tween default
    double stealth_reload_time = 0;
    bool invisible = false;
    bool freezed = false;
    double freezedtime = 0;
    double freezeduration = 0;
    std::optional<int> divide_count; // angry mob only, like the four fields below
    std::optional<int> divide_max;
    std::optional<double> divide_time;
    std::optional<double> divide_range;
    // Entry g (counting from 1) is the base life of generation g; shared by every copy, read-only.
    std::span<const double> lifelevels;
};

// The final enemy's fields beyond the common template. Its two lists (`special_projectiles`,
// `towers_killed`) are not here: every final enemy starts with empty lists of its own.
struct FinalEnemyFields {
    double intercooldown = 600; // ms between the barrels of a salvo
    int barrel = 1;             // barrel that fires next, 1 to 3
    bool first_appearance = true;
    bool stand = false;
    double appearance_duration = 20000;
    double special_cooldown = 8000;
    double special_last_shot = 0;
    double special_speed = 400;
    double towers_kill_value = 7300;
    double so_far_killed_value = 0;
};
inline constexpr FinalEnemyFields final_enemy_fields{};

// ---- The rows, in tables of the fields that belong together; `enemy_types` joins them by key ----

inline constexpr std::nullopt_t absent = std::nullopt;

constexpr double shield_alpha_of(double strength) {
    return shield_alpha_factor * strength;
}

struct EnemyCombatRow {
    std::string_view key;
    Etype etype;
    EnemyLayer kind;
    double base_life;
    double money;
    std::optional<double> specialball;
    double damage;
    double range;
    double cooldown;
    std::optional<ProjectileKind> projectile_type;
    double projectile_adjustment;
};

// Life before `life_adjustment`; money per kill before the level's scaling; damage per shot (a mine's
// blast too) before `damage_adjustment`; range and shot offset (adj) in px; cooldown in ms. Every shot
// flies at direction 180. Tutorial mines carry the tag "mine": they blast like mines, harder, so that the
// tutorial's repair lesson finds the ship hurt. The stealth generator is unarmed (damage 0).
// clang-format off
inline constexpr EnemyCombatRow enemy_combat_rows[] = {
    // key                etype                     kind                life  money  specialball  damage  range  cooldown  projectile_type                    adj
    {"robot_plane",       Etype::plane,             EnemyLayer::air,    1000, 100,   1,           0,      0,     1000,     ProjectileKind::red_laser,          15},
    {"super_plane",       Etype::super_plane,       EnemyLayer::air,    120,  5,     0.1,         12,     350,   1000,     ProjectileKind::red_laser,          15},
    {"stealth_plane",     Etype::stealth_plane,     EnemyLayer::air,    70,   2,     0.05,        8,      350,   1200,     ProjectileKind::red_laser,          15},
    {"evade_plane",       Etype::evade_plane,       EnemyLayer::air,    60,   3,     0.03,        10,     350,   1000,     ProjectileKind::red_double_laser,   15},
    {"scout",             Etype::scout,             EnemyLayer::air,    50,   2,     0.02,        6,      300,   1000,     ProjectileKind::red_laser,          20},
    {"specialball_scout", Etype::specialball_scout, EnemyLayer::air,    50,   2,     1,           6,      300,   1000,     ProjectileKind::red_laser,          20},
    {"large_scout",       Etype::large_scout,       EnemyLayer::air,    250,  15,    0.2,         25,     350,   800,      ProjectileKind::red_double_laser,   25},
    {"bomber",            Etype::bomber,            EnemyLayer::air,    150,  6,     0.05,        40,     350,   600,      ProjectileKind::cannon_white,       20},
    {"large_bomber",      Etype::large_bomber,      EnemyLayer::air,    600,  25,    0.2,         100,    400,   500,      ProjectileKind::missile,            30},
    {"tank",              Etype::tank,              EnemyLayer::ground, 200,  5,     0.05,        15,     250,   1500,     ProjectileKind::cannon_white,       -25},
    {"large_tank",        Etype::large_tank,        EnemyLayer::ground, 800,  25,    0.2,         45,     300,   1500,     ProjectileKind::cannon_white,       -40},
    {"artillery",         Etype::artillery,         EnemyLayer::ground, 150,  6,     0.05,        30,     450,   3000,     ProjectileKind::missile,            -30},
    {"large_artillery",   Etype::large_artillery,   EnemyLayer::ground, 600,  25,    0.2,         80,     500,   3500,     ProjectileKind::missile,            -45},
    {"mine",              Etype::mine,              EnemyLayer::ground, 40,   1,     absent,      60,     20,    1000,     ProjectileKind::red_laser,          0},
    {"tutorial_mine",     Etype::mine,              EnemyLayer::ground, 60,   1,     absent,      300,    20,    1000,     ProjectileKind::red_laser,          0},
    {"angrymob",          Etype::angrymob,          EnemyLayer::ground, 300,  1,     absent,      3,      200,   700,      ProjectileKind::red_double_laser,   -20},
    {"stealth_gen",       Etype::stealth_gen,       EnemyLayer::ground, 250,  10,    0.1,         0,      300,   1000,     ProjectileKind::red_laser,          0},
    {"shield",            Etype::shield,            EnemyLayer::ground, 500,  8,     0.1,         10,     300,   1200,     ProjectileKind::blue_double_laser,  -20},
    {"final_enemy",       Etype::final_enemy,       EnemyLayer::ground, 1500, 400,   0.2,         71,     900,   5000,     {},                                 0},
};
// clang-format on

struct EnemyBodyRow {
    std::string_view key;
    double speed;
    double min_distance;
    double radius;
    double height;
    double vis_width;
    int explosion_type;
    double shield_alpha;
};

// Speed in hundredths of px per frame; stop line x (min_d), hit radius, height and visible width in px;
// death effect 1 to 5; peak opacity of the shield flash, which fades in and out over 200 ms. The stop
// lines let every armed type come within range anywhere on the playable height, let a mine reach its
// blast before it stops, and keep the stealth generator back beyond its own range, so it never fires.
// Heights follow the sprites and keep the campaign's large waves on the screen.
// clang-format off
inline constexpr EnemyBodyRow enemy_body_rows[] = {
    // key                speed  min_d  radius  height  vis_w  expl  shield_alpha
    {"robot_plane",       300,   650,   20,     66,     36,    1,    shield_alpha_of(0.3)},
    {"super_plane",       300,   450,   20,     66,     36,    1,    shield_alpha_of(0.3)},
    {"stealth_plane",     300,   450,   20,     66,     36,    1,    shield_alpha_of(0.4)},
    {"evade_plane",       300,   450,   20,     50,     40,    1,    shield_alpha_of(0.3)},
    {"scout",             250,   400,   22,     61,     61,    1,    shield_alpha_of(0.3)},
    {"specialball_scout", 250,   400,   22,     61,     61,    1,    shield_alpha_of(0.3)},
    {"large_scout",       200,   500,   32,     80,     80,    1,    shield_alpha_of(0.3)},
    {"bomber",            350,   500,   28,     72,     72,    1,    shield_alpha_of(0.3)},
    {"large_bomber",      250,   550,   45,     112,    112,   1,    shield_alpha_of(0.3)},
    {"tank",              120,   380,   25,     56,     72,    1,    shield_alpha_of(0.3)},
    {"large_tank",        90,    420,   40,     88,     112,   1,    shield_alpha_of(0.3)},
    {"artillery",         100,   550,   35,     112,    150,   1,    shield_alpha_of(0.3)},
    {"large_artillery",   80,    650,   48,     144,    192,   1,    shield_alpha_of(0.3)},
    {"mine",              150,   200,   13,     30,     30,    3,    shield_alpha_of(0.3)},
    {"tutorial_mine",     150,   200,   13,     30,     30,    3,    shield_alpha_of(0.3)},
    {"angrymob",          180,   350,   26,     60,     72,    4,    shield_alpha_of(0.3)},
    {"stealth_gen",       110,   750,   28,     72,     72,    2,    shield_alpha_of(0.3)},
    {"shield",            100,   450,   32,     80,     80,    2,    shield_alpha_of(0.3)},
    {"final_enemy",       70,    750,   100,    160,    142,   5,    0.3},
};
// clang-format on

struct EnemySheetRow {
    std::string_view key;
    std::string_view image_source;
    int sheet_w;
    int sheet_h;
    std::string_view image_source_shadow;
    int sheet_s_w;
    int sheet_s_h;
    std::optional<std::string_view> image_link_low;
};

// Sheets under images/Sheets/ with their frame sizes in px, as the asset generator draws them. The large
// scout reuses a scout-sized shadow, which its constructor scales up by 80/61.
// clang-format off
inline constexpr EnemySheetRow enemy_sheet_rows[] = {
    // key                image_source                       w    h    image_source_shadow                       s_w  s_h  image_link_low
    {"robot_plane",       "images/Sheets/plane.png",         36,  66,  "images/Sheets/plane-shadow.png",         36,  66,  absent},
    {"super_plane",       "images/Sheets/plane.png",         36,  66,  "images/Sheets/plane-shadow.png",         36,  66,  absent},
    {"stealth_plane",     "images/Sheets/plane.png",         36,  66,  "images/Sheets/plane-shadow.png",         36,  66,  absent},
    {"evade_plane",       "images/Sheets/evade_plane.png",   40,  50,  "images/Sheets/evade_plane-shadow.png",   40,  50,  absent},
    {"scout",             "images/Sheets/scout.png",         61,  61,  "images/Sheets/scout-shadow.png",         61,  61,  absent},
    {"specialball_scout", "images/Sheets/scout.png",         61,  61,  "images/Sheets/scout-shadow.png",         61,  61,  absent},
    {"large_scout",       "images/Sheets/large_scout.png",   80,  80,  "images/Sheets/large_scout-shadow.png",   61,  61,  absent},
    {"bomber",            "images/Sheets/bomber.png",        72,  72,  "images/Sheets/bomber-shadow.png",        72,  72,  absent},
    {"large_bomber",      "images/Sheets/bomber_BIG.png",    112, 112, "images/Sheets/bomber_BIG-shadow.png",    112, 112, absent},
    {"tank",              "images/Sheets/tank.png",          72,  56,  "images/Sheets/tank-shadow.png",          72,  56,  absent},
    {"large_tank",        "images/Sheets/tank_BIG.png",      112, 88,  "images/Sheets/tank_BIG-shadow.png",      112, 88,  absent},
    {"artillery",         "images/Sheets/artillery.png",     150, 112, "images/Sheets/artillery-shadow.png",     150, 112, absent},
    {"large_artillery",   "images/Sheets/artillery_BIG.png", 192, 144, "images/Sheets/artillery_BIG-shadow.png", 192, 144, absent},
    {"mine",              "images/Sheets/mine.png",          30,  30,  "images/Sheets/mine-shadow.png",          30,  30,  absent},
    {"tutorial_mine",     "images/Sheets/mine.png",          30,  30,  "",                                       0,   0,   absent},
    {"angrymob",          "images/Sheets/angrymob.png",      72,  60,  "images/Sheets/angrymob-shadow.png",      72,  60,  "images/Sheets/angrymob_low.png"},
    {"stealth_gen",       "images/Sheets/stealth.png",       72,  72,  "images/Sheets/stealth-shadow.png",       72,  72,  absent},
    {"shield",            "images/Sheets/shield.png",        80,  80,  "images/Sheets/shield-shadow.png",        80,  80,  absent},
    {"final_enemy",       "images/Sheets/boss-tank.png",     240, 160, "images/Sheets/boss-tank-shadow.png",     240, 160, absent},
};
// clang-format on

struct EnemyEvasionRow {
    std::string_view key;
    std::optional<double> evade_counter;
    double evade_radius;
    double evade_cooldown;
    double evade_duration;
    int evade_startframe;
    int evade_endframe;
    double evade_animation_speed;
};

// The types that dodge: counter (absent = without limit), radius in px, cooldown and duration in ms, and
// the spin animation (start frame, frame count, ms). The dodging plane spins a little longer and has a
// handful of dodges, so that it can be worn down.
// clang-format off
inline constexpr EnemyEvasionRow enemy_evasion_rows[] = {
    // key          counter  radius  cooldown  duration  start  frames  ms
    {"robot_plane", 10000,   150,    1000,     200,      5,     30,     200},
    {"super_plane", 10000,   150,    1000,     200,      5,     30,     200},
    {"evade_plane", 5,       150,    800,      250,      2,     24,     250},
};
// clang-format on

struct EnemyStealthRow {
    std::string_view key;
    double stealth_cooldown;
    double stealth_duration;
    double stealth_alpha_speed;
};

// The types that cloak on their own: ms visible, ms cloaked, ms of the fade back in.
// clang-format off
inline constexpr EnemyStealthRow enemy_stealth_rows[] = {
    // key            cooldown  duration  alpha_speed
    {"super_plane",   2000,     2000,     800},
    {"stealth_plane", 2000,     2000,     800},
};
// clang-format on

struct EnemyDeployRow {
    std::string_view key;
    int deploy_startframe;
    int deploy_endframe;
    double deploy_animation_speed;
};

// The types that stop after their first shot and unfold: start frame, frame count, ms. The artillery
// pieces are the long-range guns of the field, so they stand where they opened fire.
// clang-format off
inline constexpr EnemyDeployRow enemy_deploy_rows[] = {
    // key              start  frames  ms
    {"artillery",       2,     12,     1200},
    {"large_artillery", 2,     12,     1500},
};
// clang-format on

// Base life of an angry mob of generation 1 to 6 (a strong mob splits 6 times). Used as they stand: the
// split sets a child's life to its entry before the wave's level factor.
inline constexpr double angrymob_lifelevels[] = {150, 80, 45, 25, 15, 10};

// Split: generation, generations it splits into (a wave callback raises it to 6), ms the halves fly,
// spread of the halves in px (at least 2, so the random offset 1 to d/2 has a value to draw).
inline constexpr int angrymob_divide_count = 0;
inline constexpr int angrymob_divide_max = 2;
inline constexpr double angrymob_divide_time = 600;
inline constexpr double angrymob_divide_range = 40;

// Only the robot plane is civilian: the towers leave it alone until a wave callback makes it a target.
inline constexpr std::string_view civilian_keys[] = {"robot_plane"};

// The final enemy's width, which ends its retreat beyond the screen edge.
inline constexpr double final_enemy_width = 240;

// ---- The joined table ----

struct EnemyTypeEntry {
    std::string_view key;
    EnemyType type;
};

inline constexpr std::size_t enemy_type_count = std::size(enemy_combat_rows);

namespace enemy_types_detail {

// Index of the row of that key, or N when the table has none.
template <class Row, std::size_t N>
constexpr std::size_t find_row(const Row (&rows)[N], std::string_view key) {
    for (std::size_t i = 0; i < N; ++i)
        if (rows[i].key == key) return i;
    return N;
}

constexpr EnemyType make_enemy_type(const EnemyCombatRow& c) {
    EnemyType t;
    t.etype = c.etype;
    t.kind = c.kind;
    t.life = c.base_life * life_adjustment;
    t.current_life = t.life;
    t.money = c.money;
    t.specialball = c.specialball;
    t.damage = c.damage;
    t.range = c.range;
    t.cooldown = c.cooldown;
    t.projectile_type = c.projectile_type;
    t.projectile_adjustment = c.projectile_adjustment;

    if (const std::size_t i = find_row(enemy_body_rows, c.key); i < std::size(enemy_body_rows)) {
        const EnemyBodyRow* b = &enemy_body_rows[i];
        t.speed = b->speed;
        t.min_distance = b->min_distance;
        t.radius = b->radius;
        t.height = b->height;
        t.vis_width = b->vis_width;
        t.explosion_type = b->explosion_type;
        t.shield_alpha = b->shield_alpha;
        t.shield_fadespeed = 200;
    }

    if (const std::size_t i = find_row(enemy_sheet_rows, c.key); i < std::size(enemy_sheet_rows)) {
        const EnemySheetRow* s = &enemy_sheet_rows[i];
        t.image_source = s->image_source;
        t.sheet_w = s->sheet_w;
        t.sheet_h = s->sheet_h;
        t.image_source_shadow = s->image_source_shadow;
        t.sheet_s_w = s->sheet_s_w;
        t.sheet_s_h = s->sheet_s_h;
        t.image_link_low = s->image_link_low;
    }
    if (const std::size_t i = find_row(enemy_evasion_rows, c.key); i < std::size(enemy_evasion_rows)) {
        const EnemyEvasionRow* e = &enemy_evasion_rows[i];
        t.evade_counter = e->evade_counter;
        t.evade_radius = e->evade_radius;
        t.evade_cooldown = e->evade_cooldown;
        t.evade_duration = e->evade_duration;
        t.evade_startframe = e->evade_startframe;
        t.evade_endframe = e->evade_endframe;
        t.evade_animation_speed = e->evade_animation_speed;
    }
    if (const std::size_t i = find_row(enemy_stealth_rows, c.key); i < std::size(enemy_stealth_rows)) {
        const EnemyStealthRow* s = &enemy_stealth_rows[i];
        t.stealth_cooldown = s->stealth_cooldown;
        t.stealth_duration = s->stealth_duration;
        t.stealth_alpha_speed = s->stealth_alpha_speed;
    }
    if (const std::size_t i = find_row(enemy_deploy_rows, c.key); i < std::size(enemy_deploy_rows)) {
        const EnemyDeployRow* d = &enemy_deploy_rows[i];
        t.deploy = true;
        t.deploy_startframe = d->deploy_startframe;
        t.deploy_endframe = d->deploy_endframe;
        t.deploy_animation_speed = d->deploy_animation_speed;
    }
    for (std::string_view k : civilian_keys)
        if (k == c.key) t.civilian = true;
    if (c.etype == Etype::angrymob) {
        t.divide_count = angrymob_divide_count;
        t.divide_max = angrymob_divide_max;
        t.divide_time = angrymob_divide_time;
        t.divide_range = angrymob_divide_range;
        t.lifelevels = angrymob_lifelevels;
    }
    if (c.etype == Etype::final_enemy) t.width = final_enemy_width;
    return t;
}

constexpr std::array<EnemyTypeEntry, enemy_type_count> make_enemy_types() {
    std::array<EnemyTypeEntry, enemy_type_count> types{};
    for (std::size_t i = 0; i < enemy_type_count; ++i)
        types[i] = {enemy_combat_rows[i].key, make_enemy_type(enemy_combat_rows[i])};
    return types;
}

// Every type has a row in each of the tables that every template needs.
constexpr bool every_type_has_its_rows() {
    if (std::size(enemy_body_rows) != enemy_type_count || std::size(enemy_sheet_rows) != enemy_type_count)
        return false;
    for (const EnemyCombatRow& c : enemy_combat_rows)
        if (find_row(enemy_body_rows, c.key) == std::size(enemy_body_rows) ||
            find_row(enemy_sheet_rows, c.key) == std::size(enemy_sheet_rows))
            return false;
    return true;
}
static_assert(every_type_has_its_rows());

} // namespace enemy_types_detail

// Every template, keyed by the type keys that waves and `add_enemy` use.
inline constexpr std::array<EnemyTypeEntry, enemy_type_count> enemy_types =
    enemy_types_detail::make_enemy_types();

// The template of a type key; nullptr for a key that no type carries.
const EnemyType* find_enemy_type(std::string_view key);

} // namespace game
