// Enemy records: the one constructor over the templates with its sprites, shadows and shields,
// add_enemy with its unique ids, the lookups, the shadow switch, the touch and tap on enemies and the
// debug numbers.
#include "core/Enemy.hpp"

#include "core/Frame_loop.hpp"
#include "core/Game.hpp"
#include "menus/Menus.hpp"
#include "platform/Console.hpp"
#include "platform/Shapes.hpp"
#include "platform/Sprite.hpp"
#include "platform/Text.hpp"

#include <array>
#include <cmath>
#include <iterator>

namespace game {

namespace {

// Builds enemy records from the type templates, puts them on the display and finds them again by
// id. add_enemy takes a record from build_enemy, or from final_enemy_create for the final enemy,
// completes it and appends it to g.enemies as its last step. The id is written to both the record
// and its image, which lets touches and lookups get from a display object back to the record. The
// shadow switch and the number of animated mobs in the list decide how a new enemy looks.
// remove_enemy_display later undoes the display side and relies on the choices made at building.
constexpr std::array<std::string_view, 3> plain_shields = {"images/shield1.png", "images/shield2.png",
                                                           "images/shield3.png"};
constexpr std::array<std::string_view, 3> large_bomber_shields = {"images/Sheets/bomber_BIG-shield1.png",
                                                                  "images/Sheets/bomber_BIG-shield2.png",
                                                                  "images/Sheets/bomber_BIG-shield3.png"};
constexpr std::array<std::string_view, 3> tank_shields = {
    "images/Sheets/tank_shield.png", "images/Sheets/tank_shield2.png", "images/Sheets/tank_shield3.png"};
constexpr std::array<std::string_view, 3> large_tank_shields = {"images/Sheets/tank_BIG-shield1.png",
                                                                "images/Sheets/tank_BIG-shield2.png",
                                                                "images/Sheets/tank_BIG-shield3.png"};
// One picture for all three levels, so this shield looks the same whether it is high, mid or low.
constexpr std::array<std::string_view, 3> shield_enemy_shields = {
    "images/big_shield.png", "images/big_shield.png", "images/big_shield.png"};
constexpr std::array<std::string_view, 3> final_enemy_shields = {"images/Sheets/boss-tank-shield1.png",
                                                                 "images/Sheets/boss-tank-shield2.png",
                                                                 "images/Sheets/boss-tank-shield3.png"};

constexpr std::string_view mob_dust_path = "images/mob_dust.png";
// These two replace the frames and time of the table row when a mob is built animated; a still mob
// keeps the row's values.
constexpr int mob_animation_frames = 60;
constexpr double mob_animation_time = 200;

// How each constructor differs from the others. Frames and ms are those of the sprite and of its
// shadow; `loops` repeats them without end, else they play once. A shadow shift of 0 means the type
// never has a shadow; `shadow_started` starts the shadow's animation in the constructor.
struct EnemyLook {
    // Compared with the key given to build_enemy. A type without a row here cannot be built by it,
    // even if its template exists.
    std::string_view key;
    const std::array<std::string_view, 3>* shields; // high, mid, low
    // One factor for all three shield images.
    double shield_scale;
    // Drawn anew for each enemy, so enemies of one type do not all stop on the same line.
    bool random_stop; // adds 1 to min_distance_rnd px to min_distance
    int frames;
    double time;
    bool loops;
    // Used as both the x and the y offset of the shadow.
    double shadow_shift;
    bool shadow_started;
    double shadow_scale;
};

// clang-format off
constexpr EnemyLook enemy_looks[] = {
    // key                shields                shield scale  rnd    frames  ms    loops  shadow               started  shadow scale
    {"robot_plane",       &plain_shields,        96.0 / 85,    true,  1,      1000, false, shadow_shift_air,    false,   1},
    {"super_plane",       &plain_shields,        96.0 / 85,    true,  1,      1000, false, shadow_shift_air,    false,   1},
    {"evade_plane",       &plain_shields,        96.0 / 85,    true,  1,      1000, false, shadow_shift_air,    false,   1},
    {"stealth_plane",     &plain_shields,        96.0 / 85,    true,  30,     1000, false, shadow_shift_air,    true,    1},
    {"scout",             &plain_shields,        16.0 / 17,    true,  1,      1000, false, shadow_shift_air,    false,   1},
    {"specialball_scout", &plain_shields,        16.0 / 17,    true,  1,      1000, false, shadow_shift_air,    false,   1},
    {"large_scout",       &plain_shields,        1,            true,  1,      1000, false, shadow_shift_air,    false,   80.0 / 61},
    {"bomber",            &plain_shields,        1,            true,  1,      1000, false, shadow_shift_air,    false,   1},
    {"large_bomber",      &large_bomber_shields, 1,            true,  1,      1000, false, shadow_shift_air,    false,   1},
    {"tank",              &tank_shields,         15.0 / 23,    true,  1,      1000, false, shadow_shift_ground, false,   1},
    {"large_tank",        &large_tank_shields,   1,            true,  1,      1000, false, shadow_shift_ground, false,   1},
    {"artillery",         &plain_shields,        202.0 / 85,   true,  1,      1000, false, shadow_shift_ground, false,   1},
    {"large_artillery",   &plain_shields,        202.0 / 85,   true,  1,      1000, false, shadow_shift_ground, false,   1},
    {"stealth_gen",       &plain_shields,        15.0 / 17,    true,  40,     200,  true,  shadow_shift_ground, true,    1},
    {"shield",            &shield_enemy_shields, 2,            true,  40,     200,  true,  shadow_shift_ground, true,    1},
    {"mine",              &plain_shields,        48.0 / 85,    false, 2,      1000, true,  shadow_shift_ground, true,    1},
    {"tutorial_mine",     &plain_shields,        48.0 / 85,    false, 2,      1000, true,  0,                   false,   1},
    // The angry mob's sprite is chosen at spawn (animated or still); these frames are the still one's.
    {"angrymob",          &plain_shields,        16.0 / 17,    true,  1,      1000, false, shadow_shift_ground, true,    1},
    {"final_enemy",       &final_enemy_shields,  1,            false, 1,      1000, false, shadow_shift_ground, false,   1},
};
// clang-format on

const EnemyLook* find_look(std::string_view key) {
    for (const EnemyLook& l : enemy_looks)
        if (l.key == key) return &l;
    return nullptr;
}

// 0 repetitions means endless; without loops the default of SpriteOptions stays.
SpriteOptions passes(bool loops) {
    SpriteOptions o;
    if (loops) o.repetitions = 0;
    return o;
}

// Draws until a number is free among the listed enemies. The new enemy is not listed yet, so it
// cannot collide with itself, and the number of an enemy that has left the list may come up again.
int draw_enemy_id(Game& g) {
    for (;;) {
        const int id = static_cast<int>(g.rng.between(2, 1000001));
        if (!get_enemy_by_id(g, id)) return id;
    }
}

// Shows the number without its fraction, so 12.9 appears as 12 and 0.8 as 0. The text drifts up 50
// and up to 50 sideways while it fades, then removes itself when the tween completes; nobody else
// keeps track of it.
void show_damage_number(Game& g, double x, double y, double number, platform::Color color, double ms) {
    platform::TextStyle style;
    style.text = platform::number_text(std::trunc(number));
    style.size = 15;
    style.color = color;
    auto text = g.pf.new_text(style, g.layers.toplayergroup);
    if (!text) return;
    text->set_position(x, y);
    platform::TweenOptions o;
    o.to.x = x + static_cast<double>(g.rng.between(-50, 50));
    o.to.y = y - 50;
    o.to.alpha = 0;
    o.time = ms;
    o.on_complete = [&g](const std::shared_ptr<platform::DisplayObject>& obj) { g.pf.remove(obj); };
    g.pf.tween_to(text, o);
}

} // namespace

std::string_view mode_name(EnemyMode mode) {
    switch (mode) {
    case EnemyMode::move:
        return "move";
    case EnemyMode::deploy:
        return "deploy";
    case EnemyMode::shoot:
        return "shoot";
    case EnemyMode::pushed:
        return "pushed";
    case EnemyMode::turn_front:
        return "turn_front";
    case EnemyMode::move_back:
        return "move_back";
    case EnemyMode::turn_back:
        return "turn_back";
    case EnemyMode::dead:
        return "dead";
    }
    // Reached only by a value that none of the cases names; it is then reported as "move".
    return "move";
}

// Steps 1 to 9 of the one constructor; the angry mob picks its sprite and shadow by `animated`.
std::optional<Enemy> build_enemy(Game& g, std::string_view key) {
    // Both tables must know the key: the template gives the stats and sheets, the look gives the
    // shields, animation and shadow.
    const EnemyType* type = find_enemy_type(key);
    const EnemyLook* look = find_look(key);
    if (!type || !look) return std::nullopt;

    Enemy e;
    // Copies the template into the record's base part, so later changes such as the stop distance
    // or the damage stay with this enemy and leave the table as it is.
    static_cast<EnemyType&>(e) = *type;
    e.image = std::make_shared<platform::Group>();
    e.back_group = std::make_shared<platform::Group>();
    e.front_group = std::make_shared<platform::Group>();
    // Made inside the enemy's own groups, never on the stage; add_enemy puts them in their places.
    e.shield_high_image = g.pf.new_image((*look->shields)[0], e.front_group);
    e.shield_mid_image = g.pf.new_image((*look->shields)[1], e.front_group);
    e.shield_low_image = g.pf.new_image((*look->shields)[2], e.front_group);
    if (look->random_stop) e.min_distance += static_cast<double>(g.rng.between(1, min_distance_rnd));
    // The back group goes in first, so the shields and the hit circle in the front group are drawn
    // over sprite and shadow.
    e.image->insert(e.back_group);
    e.image->insert(e.front_group);

    // Working copies of the look, because the angry mob below may replace them.
    std::string_view sheet = e.image_source;
    int frames = look->frames;
    double time = look->time;
    bool loops = look->loops;
    bool may_have_shadow = look->shadow_shift > 0;
    if (e.etype == Etype::angrymob) {
        // This mob is not in the list yet, so the count covers the others only. With a limit of 3,
        // two animated mobs listed allow a third, and the next one is built still.
        e.animated = count_angrymob(g) < max_mob_animation;
        if (e.animated) {
            frames = mob_animation_frames;
            time = mob_animation_time;
            loops = true;
        } else {
            // A still mob uses its low image if the template has one. enemy_sprite_sheet repeats
            // this choice and must be changed together with it.
            sheet = e.image_link_low.value_or(e.image_source);
            may_have_shadow = false;
        }
        e.dust_image = g.pf.new_image(mob_dust_path);
        if (e.dust_image) {
            // Index 0 puts the dust at the very bottom, under the sprite and shadow that follow.
            e.back_group->insert(0, e.dust_image);
            e.dust_image->set_position(7, 7);
            e.dust_image->set_alpha(0.7);
        }
    }
    e.enemy_sprite =
        create_spritesheet(g, sheet, e.sheet_w, e.sheet_h, frames, time, 0, 0, e.back_group, passes(loops));
    // An enemy without a sprite is given up, and its group with the shields is removed. A missing
    // shadow, shield or dust image is tolerated instead.
    if (!e.enemy_sprite) {
        g.pf.remove(e.image);
        return std::nullopt;
    }
    if (g.enemy_tuning.enemy_shadows && may_have_shadow) {
        // Gets the same frames, time and repetitions as the sprite, so that both animations can
        // run in step.
        e.shadow = create_spritesheet(g, e.image_source_shadow, e.sheet_s_w, e.sheet_s_h, frames, time,
                                      look->shadow_shift, look->shadow_shift, e.back_group, passes(loops));
        if (e.shadow) {
            // Below the sprite, above the mob's dust.
            e.back_group->insert(*e.back_group->index_of(e.enemy_sprite.get()), e.shadow);
            // For example, the large scout's shadow is drawn at 80 / 61, about 1.31 times its
            // size.
            if (look->shadow_scale != 1) e.shadow->set_scale(look->shadow_scale);
            if (look->shadow_started) e.shadow->play();
        }
    }
    for (const auto& s : {e.shield_high_image, e.shield_mid_image, e.shield_low_image})
        if (s) s->set_scale(look->shield_scale);
    return e;
}

// Either appends exactly one finished enemy or leaves the list unchanged. spawn_wave depends on
// this: it compares the list's size before and after, and then scales the last enemy.
void add_enemy(Game& g, double x, double y, std::string_view etype) {
    // 1. The type's constructor; the final enemy's is in its own module.
    const EnemyType* type = find_enemy_type(etype);
    // An unknown type also goes to build_enemy, which returns none for it, so both failures end in
    // the message below.
    std::optional<Enemy> made =
        type && type->etype == Etype::final_enemy ? final_enemy_create(g) : build_enemy(g, etype);
    if (!made) {
        platform::console("add_enemy: no enemy of type " + std::string(etype) + " could be made");
        return;
    }
    Enemy& e = *made;
    // 2. These types' shadows animate (a harmless restart where the constructor already did).
    if (e.shadow && g.enemy_tuning.enemy_shadows) {
        if (e.etype == Etype::angrymob) {
            // The same test as in build_enemy, with the same result, because the list has not
            // changed since.
            if (count_angrymob(g) < max_mob_animation) e.shadow->play();
        } else if (e.etype == Etype::stealth_plane || e.etype == Etype::shield ||
                   e.etype == Etype::stealth_gen) {
            e.shadow->play();
        }
    }
    // 3-5.
    e.current_life = e.life;
    // A constructor that returns an enemy must have set its sprite, since it is used here without
    // a test; build_enemy returns none otherwise.
    e.back_group->insert(e.enemy_sprite);
    e.enemy_sprite->set_position(0, 0);
    e.enemy_sprite->play();
    for (const auto& s : {e.shield_high_image, e.shield_mid_image, e.shield_low_image}) {
        if (!s) continue;
        e.front_group->insert(s);
        s->set_position(0, 0);
        // Shields are present from the start but transparent, so a new enemy shows none.
        s->set_alpha(0);
    }
    // 6.
    if (g.switches.HIT_DEBUG) {
        // Drawn as an outline with the enemy's own radius; being in the front group, it moves
        // along with the enemy.
        e.hit_circle = g.pf.new_circle(e.radius, e.front_group);
        if (e.hit_circle) {
            e.hit_circle->set_fill_color({0, 0, 0, 0});
            e.hit_circle->set_stroke_color({30.0f / 255, 186.0f / 255, 112.0f / 255, 1});
            e.hit_circle->set_stroke_width(4);
        }
    }
    // 7. A stop line beyond the view would leave the enemy out of sight.
    if (e.min_distance > g.screen.disp_width - 50) e.min_distance = g.screen.disp_width - 350;
    // 8.
    (e.kind == EnemyLayer::air ? g.layers.airgroup : g.layers.groundgroup)->insert(e.image);
    // 9.
    e.image->on_touch([&g](const platform::TouchEvent& ev) { return on_enemy_touch(g, ev); });
    // The handlers hold only g, not the record, which is about to be moved into the list.
    e.image->on_tap([&g](const platform::TapEvent& ev) { return on_enemy_tap(g, ev); });
    // 10-13.
    e.damage = e.damage * g.enemy_tuning.damage_adjustment;
    e.image->set_position(x, y);
    e.id = draw_enemy_id(g);
    // The image carries the id as well, because on_enemy_touch and get_correct_enemy know an enemy
    // only by its image.
    e.image->set_id(e.id);
    // Last on purpose: the id draw and the mob counts above must not see this enemy. After the
    // move, e must not be used any more.
    g.enemies.push_back(std::move(e));
}

// Returns a position, not a pointer. It holds only until the list changes, so look it up again
// after adding or removing enemies.
std::optional<std::size_t> get_enemy_by_id(const Game& g, int id) {
    for (std::size_t i = 0; i < g.enemies.size(); ++i)
        if (g.enemies[i].id == id) return i;
    return std::nullopt;
}

// Matches by id rather than by address, and skips records that have no image.
std::optional<std::size_t> get_correct_enemy(const Game& g, const platform::Group& image) {
    for (std::size_t i = 0; i < g.enemies.size(); ++i)
        if (g.enemies[i].image && g.enemies[i].image->id() == image.id()) return i;
    return std::nullopt;
}

// Counts only the animated mobs; still ones do not use up the limit.
int count_angrymob(const Game& g) {
    int n = 0;
    for (const Enemy& e : g.enemies)
        if (e.etype == Etype::angrymob && e.animated) ++n;
    return n;
}

// Changes only the flag, which build_enemy and add_enemy read for new enemies; shadows already
// made are not touched here.
void set_enemy_shadows_visible(Game& g) {
    g.enemy_tuning.enemy_shadows = true;
}

void set_enemy_shadows_invisible(Game& g) {
    g.enemy_tuning.enemy_shadows = false;
}

// Only the start of a touch selects the enemy for the info box. Returning false leaves the touch
// unconsumed.
bool on_enemy_touch(Game& g, const platform::TouchEvent& event) {
    if (event.phase == platform::TouchPhase::began && event.target) infobox_set_enemy(g, event.target->id());
    return false;
}

// Passes on the tapped point, converted for the screen's rotation, not the enemy's centre. Unlike
// the touch, the tap is consumed.
bool on_enemy_tap(Game& g, const platform::TapEvent& event) {
    const platform::Vec2 p = get_autorotation_pos(event.x, event.y);
    set_spell(g, p.x, p.y);
    close_menus3(g);
    return true;
}

void show_enemy_damage_number(Game& g, double x, double y, double number) {
    if (!g.switches.DMG_DEBUG) return;
    show_damage_number(g, x, y, number, {1, 0, 0, 1}, 500);
}

void show_ship_damage_number(Game& g, double x, double y, double number) {
    if (!g.switches.DMG_DEBUG) return;
    show_damage_number(g, x, y, number, {250.0f / 255, 250.0f / 255, 145.0f / 255, 1}, 1500);
}

// Must name the very sheet build_enemy loaded, as remove_enemy_display checks it out by this path.
// For that, `animated` has to keep its value for the enemy's whole life.
std::string_view enemy_sprite_sheet(const Enemy& e) {
    if (e.etype == Etype::angrymob && !e.animated) return e.image_link_low.value_or(e.image_source);
    return e.image_source;
}

// Takes the enemy off the display but leaves its record in g.enemies. The sprite and shadow
// pointers tell which sheets are still to be checked out, so they are reset last, and a second
// call checks out nothing again.
void remove_enemy_display(Game& g, Enemy& e) {
    if (e.enemy_sprite) check_out_spritesheet(g, enemy_sprite_sheet(e), e.sheet_w, e.sheet_h);
    if (e.shadow) check_out_spritesheet(g, e.image_source_shadow, e.sheet_s_w, e.sheet_s_h);
    g.pf.remove(e.image);
    e.enemy_sprite.reset();
    e.shadow.reset();
}

} // namespace game
