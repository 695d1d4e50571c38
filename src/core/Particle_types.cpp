// The 29 particle types and the effect recipes, as tables, and the code that registers and applies them.
#include "core/Particle_types.hpp"

#include "campaign/Levels.hpp"
#include "core/Game.hpp"
#include "platform/Particles.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace game {

namespace {

using E = Emission;
// Y and N keep the two yes/no columns of the table below one character wide, so that its rows stay
// aligned.
constexpr bool Y = true;
constexpr bool N = false;

// clang-format off
constexpr std::array<ParticleTypeRow, 29> types = {{
//   name                    image                        w    h    life  alpha    fade  fade out     scale        sc.in  scale out       speed       sp.ch spread weight  turn      spin faces emission   r   offscr pivot
    {"cannon_puff_smoke",    "smoke_heavy_bright.png",    24,  24,  300,  0.7, 0,    0.8, -2,    0,   1,    1,    1.5,   0,     0,      0,   1,     0,   0,    0,     0, 360,   10,  N,  E::ring,  1,  Y,  0, 0},
    {"cannon_puff_fire",     "fireball_medium.png",       16,  16,  80,   1,   0.25, 3,   -2.5,  0,   1,    0.2,  1,     1,     0,      2,   2,    -2,   0,    0,     0, 360,   20,  N,  E::ring,  1,  N,  0, 0},
    {"cap_canaveral",        "smoke_heavy_bright.png",    64,  64,  1800, 0,   0,    3,   -0.7,  300, 0.25, 0.8,  0.5,   0,     0,      0,   1,     0,   45,   0,     0, 360,   10,  N,  E::ring,  13, Y,  0, 0},
    {"cap_fire",             "fireball_medium.png",       64,  64,  2000, 0,   0.25, 5,   -0.5,  300, 1,    0.2,  0.1,  -0.01,  1000,   5,   5,    -2,   360,  0,     0, 360,   20,  N,  E::ring,  5,  N,  0, 0},
    {"missile_smoke",        "smoke_missile.png",         40,  40,  1500, 0,   0,    3,   -1.2,  350, 0.25, 1,    0.5,   0,     0,      0,   10,    0,   45,   0,     0, 360,   30,  N,  E::ring,  10, Y,  0, 0},
    {"Goldenring",           "goldenring.png",            128, 128, 1400, 1,   0,    8,   -2.5,  600, 0.1,  0,    0.7,   0,     0,      0,   0,     0,   0,    0,     0, 0,     0,   N,  E::point, 0,  N,  0, 0},
    {"Goldenring_spell",     "goldenring.png",            128, 128, 1400, 1,   0,    8,   -2.5,  600, 0.1,  0,    1.7,   0,     0,      0,   0,     0,   0,    0,     0, 0,     0,   N,  E::point, 0,  N,  0, 0},
    {"Pinkring",             "pinkring.png",              128, 128, 600,  1,   0,    20,  -8.5,  500, 0.1,  0,    2.5,   0,     0,      0,   0,     0,   0,    0,     0, 0,     0,   N,  E::point, 0,  N,  0, 0},
    {"Bluering",             "bluering.png",              128, 128, 600,  1,   0,    20,  -8.5,  500, 0.1,  0,    2.5,   0,     0,      0,   0,     0,   0,    0,     0, 0,     0,   N,  E::point, 0,  N,  0, 0},
    {"EMPring",              "empring.png",               512, 512, 3000, 1,   0,    0,    0,    0,   0.1,  0,    2,     0,     0,      0,   0,     0,   0,    0,     0, 0,     0,   N,  E::point, 0,  N,  0, 0},
    {"EMP",                  "flare2.png",                128, 128, 1000, 0.7, 0,    1,   -2,    0,   2,    0,    1,    -1.5,   0,      100, 0,     0,   360,  0,     0, 0,     0,   N,  E::ring,  50, Y,  0, 0},
    {"FireballSlow",         "fireball_medium.png",       64,  64,  3000, 0,   0.25, 2,   -0.75, 400, 0.1,  0.2,  2,    -0.051, 850,    50,  25,   -2,   360,  0,     0, 360,   40,  N,  E::ring,  5,  N,  0, 0},
    {"FireballBright",       "fireball_bright.png",       64,  64,  2000, 1,   0.25, 2,   -3,    300, 0.1,  0.2,  3,    -0.01,  500,    75,  15,   -2,   360,  0,     0, 360,  -20,  N,  E::ring,  30, N,  0, 0},
    {"TransitionStar",       "star.png",                  17,  16,  2000, 0.5, 0.5,  0,   -1,    100, 1,    0.5,  1,    -0.5,   0,      80,  40,   -2,   360,  0,     0, 360,   0,   Y,  E::disc,  30, N,  0, 0},
    {"TransitionDollar",     "dollar.png",                17,  16,  2000, 0.5, 0.5,  1,   -0.8,  100, 1.3,  0.2,  1,    -0.4,   0,      50,  20,   -2,   180, -0.13,  0, 0,     0,   N,  E::disc,  40, N,  0, 0},
    {"ExplosionSparks",      "spark_with_trail.png",      8,   32,  2000, 0.5, 0.5,  0,   -1,    0,   1.5,  0.5,  1,    -0.5,   0,      200, 150,  -2,   360,  0,     0, 360,   0,   Y,  E::point, 0,  N,  0, 0},
    {"ExplosionSparksLong",  "spark_with_trail.png",      8,   32,  2000, 0.5, 0.5,  0,   -1,    0,   1.5,  0.5,  1,    -0.5,   0,      260, 150,  -1,   360,  0,     0, 360,   0,   Y,  E::point, 0,  N,  0, 0},
    {"ElectricSparksLong",   "electric_spark.png",        8,   32,  2000, 0.5, 0.5,  0,   -1,    0,   1,    0.5,  1,    -0.5,   0,      260, 150,  -1,   360,  0,     0, 360,   0,   Y,  E::point, 0,  N,  0, 0},
    {"ElectricSparksLong2",  "electric_spark.png",        8,   32,  2000, 0.5, 0.5,  0,   -1,    0,   1,    0.5,  1,    -0.5,   0,      160, 100,  -1,   360,  0,     0, 360,   0,   Y,  E::point, 0,  N,  0, 0},
    {"ExplosionFlash",       "flare2.png",                128, 128, 1000, 1,   0,    1,   -1,    0,   2,    0,    1,    -0.8,   50,     0,   0,     0,   360,  0,     0, 360,   20,  N,  E::point, 0,  N,  0, 0},
    {"Spellflare",           "flare_fleet.png",           20,  20,  500,  1,   0,    1,   -0.2,  100, 0.7,  0,    0.7,  -1,     100,    0,   0,     0,   360,  0,     0, 360,   0,   N,  E::point, 0,  N,  0, 0},
    {"ExplosionFlashBigger", "flare2.png",                128, 128, 600,  1,   0,    1,   -1.5,  0,   4,    0,    1,    -1.5,   0,      0,   0,     0,   360,  0,     0, 360,   0,   N,  E::point, 0,  N,  0, 0},
    {"ElectricSparks",       "electric_spark.png",        8,   32,  1500, 1,   0,    0,   -1,    250, 0.2,  0.3,  0,     0,     0,      150, 100,   0,   360,  0.8,   0, 0,     0,   Y,  E::point, 0,  Y,  4, 32},
    {"tesla_sparks",         "electric_spark.png",        8,   32,  300,  1,   0,    0,   -3.5,  10,  0.3,  0.3,  0,     0,     0,      110, 30,    0,   360,  0,     0, 0,     0,   Y,  E::point, 0,  Y,  4, 32},
    {"LightSmoke",           "smoke_whispery_bright.png", 64,  64,  3000, 0,   0,    1.5, -0.5,  500, 0.5,  0.5,  1,     0.01,  500,    0,   50,    0,   360, -0.2,   0, 360,   30,  N,  E::ring,  30, Y,  0, 0},
    {"HeavySmokeBright",     "smoke_heavy_bright.png",    64,  64,  3000, 0,   0,    1.5, -0.5,  500, 0.25, 0.5,  0.5,   0,     0,      30,  5,     0,   360, -0.001, 0, 360,   30,  N,  E::ring,  33, Y,  0, 0},
    {"HeavySmokeBrightRing", "smoke_heavy_bright.png",    64,  64,  3000, 0,   0,    1.5, -0.5,  500, 0.25, 0.5,  0.5,   0,     0,      10,  5,     0,   360, -0.001, 0, 360,   30,  N,  E::ring,  85, Y,  0, 0},
    {"ExplosionSmoke",       "smoke1_light_dark.png",     64,  64,  3000, 0,   0,    1,   -0.5,  500, 0.5,  0.5,  1,     0.01,  800,    0,   50,    0,   360,  0,     0, 360,   30,  N,  E::ring,  30, N,  0, 0},
    {"red_trail",            "blue_trail.png",            50,  50,  2000, 0,   0,    2,   -0.45, 400, 0.25, 0.4,  0.3,   0,     0,      0,   10,    0,   45,   0,     0, 360,   30,  N,  E::ring,  4,  Y,  0, 0},
}};

using K = RateKind;

// Rows that share a recipe name make up one effect and are taken in table order. The tablet column
// counts only for the kinds budget and missile_smoke; the other kinds read base on either device,
// so a different tablet number there changes nothing. The array size must follow the row count: a
// row too many does not compile, while a row too few leaves an empty entry at the end.
constexpr std::array<RecipeRow, 38> recipes = {{
//   recipe                           type                    kind              rmax base  tablet duration delay
    {"add_effect_explosion",          "ExplosionSmoke",       K::crowded,       30,  15,   15,    400,   600},
    {"add_effect_explosion",          "FireballSlow",         K::crowded,       30,  20,   20,    200,   0},
    {"add_effect_explosion",          "FireballBright",       K::crowded,       30,  20,   20,    260,   0},
    {"add_effect_explosion",          "ExplosionSparks",      K::crowded,       35,  20,   20,    65,    70},
    {"add_effect_explosion",          "ExplosionFlash",       K::crowded,       30,  20,   20,    65,    0},
    {"add_effect_icbm",               "ExplosionSmoke",       K::random,        5,   15,   15,    400,   600},
    {"add_effect_icbm",               "FireballSlow",         K::random,        5,   20,   20,    200,   0},
    {"add_effect_icbm",               "FireballBright",       K::random,        5,   20,   20,    260,   0},
    {"add_effect_icbm",               "ExplosionSparks",      K::random,        5,   10,   10,    65,    70},
    {"add_effect_icbm",               "ExplosionFlash",       K::random,        5,   20,   20,    65,    0},
    {"add_effect_icbm",               "ExplosionSparksLong",  K::random,        5,   5,    5,     400,   20},
    {"add_effect_icbm",               "HeavySmokeBright",     K::budget,        0,   10,   10,    500,   200},
    {"add_effect_icbm",               "HeavySmokeBrightRing", K::budget,        0,   15,   15,    600,   1000},
    {"add_effect_mine",               "ExplosionFlashBigger", K::random,        5,   20,   20,    165,   0},
    {"add_effect_mine",               "ExplosionSmoke",       K::random,        5,   15,   15,    400,   600},
    {"add_effect_mine",               "ExplosionSparks",      K::random,        5,   10,   10,    65,    70},
    {"add_effect_mine",               "ElectricSparksLong",   K::random,        10,  30,   30,    200,   20},
    {"add_ring_expl_flash",           "ExplosionFlashBigger", K::random,        5,   20,   20,    165,   0},
    {"add_effect_blue_ring",          "Bluering",             K::fixed,         0,   1,    1,     50,    0},
    {"add_effect_pink_ring",          "Pinkring",             K::fixed,         0,   1,    1,     50,    0},
    {"add_effect_mob_electricsparks", "ElectricSparksLong2",  K::random,        20,  30,   30,    600,   0},
    {"add_effect_mob_electricsparks", "ExplosionFlash",       K::random,        10,  20,   20,    150,   0},
    {"add_effect_electricsparks",     "LightSmoke",           K::budget,        0,   30,   20,    1500,  0},
    {"add_effect_electricsparks",     "ElectricSparks",       K::budget,        0,   20,   15,    1500,  0},
    {"add_effect_electricsparks",     "ExplosionFlash",       K::budget,        0,   20,   15,    1500,  0},
    {"add_effect_emp",                "EMP",                  K::emp_heavy,     0,   200,  200,   3000,  0},
    {"add_effect_missile_smoke",      "missile_smoke",        K::missile_smoke, 0,   12,   17,    5000,  0},
    {"add_effect_tesla_sparks",       "tesla_sparks",         K::tesla_sparks,  0,   10,   10,    100,   0},
    {"add_effect_cap_canaveral",      "cap_fire",             K::budget,        0,   10,   10,    100,   0},
    {"add_effect_cap_canaveral",      "cap_canaveral",        K::budget,        0,   6,    6,     500,   20},
    {"add_effect_cannon_puff",        "cannon_puff_fire",     K::budget,        0,   10,   10,    100,   0},
    {"add_effect_cannon_puff",        "cannon_puff_smoke",    K::budget,        0,   10,   10,    100,   0},
    {"add_effect_spell_flare",        "Spellflare",           K::budget,        0,   30,   30,    1500,  0},
    {"add_effect_red_trail",          "red_trail",            K::budget,        0,   6,    6,     15000, 0},
    {"add_effect_transition",         "TransitionStar",       K::budget,        0,   40,   40,    800,   0},
    {"add_effect_transition_sell",    "TransitionDollar",     K::budget,        0,   18,   18,    800,   0},
    {"add_effect_slot_marker",        "Goldenring",           K::fixed,         0,   4,    4,     300,   0},
    {"add_effect_spell_marker",       "Goldenring_spell",     K::fixed,         0,   4,    4,     300,   0},
}};
// clang-format on

} // namespace

// The span refers to the constant table and owns nothing; the table lives as long as the program,
// so a caller may keep it.
std::span<const ParticleTypeRow> particle_type_table() {
    return types;
}
std::span<const RecipeRow> recipe_table() {
    return recipes;
}

// Walks the table and compares whole names, case included. The pointer leads into the constant
// table, so it stays valid and must not be freed; an unknown name gives null, which the caller has
// to test for.
const ParticleTypeRow* find_particle_type(std::string_view name) {
    for (const auto& t : types)
        if (t.name == name) return &t;
    return nullptr;
}

// Copies each table row into the platform's own record and registers it under the row's name, the
// name by which the recipe rows refer to it. It needs g.effects.particles to be set already, and
// initialize runs it before it creates the sell and build transitions.
void create_particle_types(Game& g) {
    for (const auto& t : types) {
        platform::ParticleType p;
        // The table holds bare file names; the folder is added here. The string_view has to become
        // a string first, because a literal and a string_view cannot be joined with plus.
        p.image = "Particle_Images/" + std::string(t.image);
        p.width = t.w;
        p.height = t.h;
        p.life = t.life;
        p.alpha = t.alpha;
        p.alpha_rand = t.alpha_extra;
        p.fade_in = t.fade_in;
        // The sign comes from the table and is passed on as it is: fade_in is zero or positive in
        // every row, fade_out zero or negative. A new row with a positive fade_out would not be
        // turned round here.
        p.fade_out = t.fade_out;
        p.fade_out_after = t.fade_out_after;
        p.scale = t.scale;
        p.scale_rand = t.scale_extra;
        p.scale_in = t.scale_in;
        p.scale_out = t.scale_out;
        p.scale_out_after = t.scale_out_after;
        p.speed = t.speed;
        p.speed_rand = t.speed_extra;
        p.speed_change = t.speed_change;
        p.spread = t.spread;
        p.weight = t.weight;
        p.rotation = t.start_turn;
        p.rotation_rand = t.start_turn_extra;
        p.spin = t.spin;
        p.faces_motion = t.faces_motion;
        // Translated by name, so the two enums need not list their values in the same order.
        // Whatever is neither ring nor disc becomes point, so a new shape needs its own branch
        // here.
        p.emission = t.emission == Emission::ring   ? platform::Emission::ring
                     : t.emission == Emission::disc ? platform::Emission::disc
                                                    : platform::Emission::point;
        p.emission_radius = t.emission_radius;
        p.kill_off_screen = t.dies_off_screen;
        // Only ElectricSparks and tesla_sparks have a pivot other than 0, 0. Their images are 8 by
        // 32 and the pivot is 4, 32: half the width and the full height. A change of their size
        // calls for a new pivot too.
        p.pivot = {t.pivot_x, t.pivot_y};
        g.effects.particles->register_type(std::string(t.name), p);
    }
}

// Only the eight tower slots count: the battleship turrets never thin the smoke.
double missile_tower_shots(const Game& g) {
    double shots = 0;
    for (const auto& [slot, tower] : g.towers) {
        if (slot < 1 || slot > 8 || tower.ttype != TowerType::missile) continue;
        // A missile tower without a shots value counts as 0. Two towers with 4 and 6 shots give
        // 10, which missile_smoke_factor turns into about 0.64.
        shots += tower.shots.value_or(0);
    }
    return shots;
}

// Gives the load figure for tesla_sparks_factor, from tesla towers in slots 1 to 8 only.
double tesla_tower_links(const Game& g) {
    double links = 0;
    for (const auto& [slot, tower] : g.towers) {
        if (slot < 1 || slot > 8 || tower.ttype != TowerType::tesla) continue;
        // Chain lightning weighs double, and a missing value counts as 0. A tower with
        // chain_lightning 3 and duration 2000 adds 6 + 2 = 8.
        links += 2 * tower.chain_lightning.value_or(0) + tower.duration.value_or(0) / 1000;
    }
    return links;
}

// The factor by which recipe_rate scales every kind except fixed: the performance setting after
// the wave's adjustment, times the EMP share.
double effective_budget(const Game& g) {
    const double pp = g.effects.particle_performance;
    const double share = emp_particle_share(g);
    // This test has to come before the clamp: std::clamp would hand a NaN through, and every
    // scaled rate would become NaN with it. An infinite value also takes the default here instead
    // of being clamped to an end of the range.
    if (!std::isfinite(pp)) return wave_particle_budget(g, pp_default) * share;
    return wave_particle_budget(g, std::clamp(pp, 0.0, 1.0)) * share;
}

// Works out the rate of one row at the moment of the call. The kinds crowded and random draw a
// random number, so two calls for the same row can differ and each one advances the particle
// generator.
double recipe_rate(Game& g, const RecipeRow& row, bool heavy_emp) {
    const double pp = effective_budget(g);
    auto R = [&g](double m) {
        // Draws from the particle library's generator and not from g.rng, so the number of effects
        // on screen cannot alter gameplay draws for a given seed. The cast drops any fraction of
        // m.
        return static_cast<double>(g.effects.particles->rng().upto(static_cast<std::int64_t>(m)));
    };
    // Only budget and missile_smoke use this choice. The electric sparks' LightSmoke row, for
    // example, starts from 30 on a phone and 20 on a tablet.
    const double base = g.screen.iPhone ? row.base : row.base_tablet;
    switch (row.kind) {
    case RateKind::crowded:
        // The added 1 keeps the bound of the draw at 1 when the crowding factor presses the
        // product below 1. With rmax 30 and a factor of 0.5 the bound is 15 + 1 = 16; the row's
        // base is added to the draw before the budget scales the sum.
        return (R(std::floor(row.rmax * particle_factor(g)) + 1) + row.base) * pp;
    case RateKind::random:
        return (R(row.rmax) + row.base) * pp;
    case RateKind::budget:
        return base * pp;
    case RateKind::fixed:
        // The budget is left out on purpose of the kind: the rings and markers keep their rate of
        // 1 or 4 even when the budget is 0.
        return row.base;
    case RateKind::missile_smoke:
        // Rounded down before the budget is applied, so the result may still be a fraction. On a
        // tablet with 10 shots, 17 * 45 / 70 is 10.9, which becomes 10, and a budget of 0.5 makes
        // it 5.
        return std::floor(base * missile_smoke_factor(missile_tower_shots(g))) * pp;
    case RateKind::tesla_sparks:
        // Not rounded: a link sum of 8 gives 10 * 62 / 70, about 8.86, before the budget.
        return row.base * tesla_sparks_factor(tesla_tower_links(g)) * pp;
    case RateKind::emp_heavy:
        // recipe_attachments drops such a row when heavy_emp is false, so the 0 matters to code
        // that calls recipe_rate directly.
        return heavy_emp ? row.base * pp : 0;
    }
    // Reached only by a kind that has no case above; such a row emits nothing.
    return 0;
}

// Collects the recipe's rows in table order with their rates worked out now. An unknown recipe
// name gives an empty list and no error.
std::vector<Attachment> recipe_attachments(Game& g, std::string_view recipe, bool heavy_emp) {
    std::vector<Attachment> out;
    for (const auto& row : recipes) {
        if (row.recipe != recipe) continue;
        // Leaves the row out altogether, so the emitter gets no attachment in place of one with
        // rate 0.
        if (row.kind == RateKind::emp_heavy && !heavy_emp) continue;
        out.push_back({std::string(row.type), recipe_rate(g, row, heavy_emp), row.duration, row.delay});
    }
    return out;
}

// Replaces what the emitter carries with the recipe's types, at rates that follow the budget and
// tower figures of this moment.
void apply_recipe(Game& g, std::string_view recipe, const std::string& emitter, bool heavy_emp) {
    // Without this, applying a recipe to an emitter already in use would stack the new types on
    // the old ones. It also means that an unknown recipe name leaves the emitter with nothing
    // attached.
    g.effects.particles->detach_all(emitter);
    for (const auto& a : recipe_attachments(g, recipe, heavy_emp))
        g.effects.particles->attach(emitter, a.type, a.rate, a.duration, a.delay);
}

void add_effect_emp(Game& g, const std::string& emitter, bool heavy_emp) {
    // Sets the starting radius before the flares are attached: a budget of 0.6 gives 30. It holds
    // until the first timer tick, which writes the ring's own radius of 40 without regard to the
    // budget.
    if (heavy_emp) g.effects.particles->set_emission_radius("EMP", 50 * effective_budget(g));
    // The radius belongs to the type, so every emitter of "EMP" follows it, the second stage too;
    // the timer runs whether or not the flares are allowed.
    struct Ring {
        // Raised by 65 on each tick until it is no longer negative: -115, -50, 15. The radius
        // therefore stays at 40 for three ticks and first grows on the fourth, to 105, then 170.
        double wait = -180;
        double radius = 40;
    };
    // The ticks come after this function has returned, so the state is shared with the callback
    // instead of living on the stack. Each call gets its own ring, but all of them write the
    // radius of the one type: with two running at once, the latest tick decides. The callback also
    // holds g by reference, so the game must still exist when it runs.
    auto ring = std::make_shared<Ring>();
    g.pf.timer_every(100, 20, [&g, ring](const platform::TimerTick&) {
        if (ring->wait >= 0)
            ring->radius += 65;
        else
            ring->wait += 65;
        g.effects.particles->set_emission_radius("EMP", ring->radius);
    });
    // With heavy_emp false this only clears the emitter, because the recipe's single row is of the
    // kind emp_heavy.
    apply_recipe(g, "add_effect_emp", emitter, heavy_emp);
}

// Falls in a straight line from 1 at no shots to 0 at 28, where 2.5 * 28 reaches 70. Beyond that
// the value would turn negative, 40 shots giving -30 / 70, and so would the emission rate; it is
// held at 0.
double missile_smoke_factor(double shots) {
    const double m = (70 - 2.5 * shots) / 70;
    return m < 0 ? 0 : m;
}

// Falls in a straight line from 1 at a sum of 0, but stops at 0.334, which it reaches at a sum of
// about 46.6. Unlike the missile smoke, the sparks thus keep about a third of their rate however
// many links there are.
double tesla_sparks_factor(double link_sum) {
    const double t = (70 - link_sum) / 70;
    return t < 0.334 ? 0.334 : t;
}

} // namespace game
