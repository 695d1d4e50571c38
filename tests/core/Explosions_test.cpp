// Visual effects: the budget at load, the load factor, every recipe's rates at two budgets on both
// device classes, the thinning rules, launcher naming and layers, resets, the frozen library, the
// explosion series and the EMP's ring.
#include "core/Explosions.hpp"

#include "core/Game.hpp"
#include "core/Particle_types.hpp"
#include "core/Tower.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace {

using testing_support::GameFixture;
using testing_support::GameOptions;
using testing_support::TestResources;

// Each case builds a whole new game, since the budget is read right after the fixture is made. The
// model decides the value, and "Desktop" with an iPad1,1 architecture shows that the architecture
// alone can lower it to 0.45. A row must set every field that matters, because model and
// architecture are passed on even when empty.
TEST(ParticleBudget, StartValueFollowsModelAndArchitectureOnly) {
    struct Case {
        int w, h;
        const char* model;
        const char* arch;
        double pp;
    };
    const Case cases[] = {
        {1024, 768, "iPad",       "",        0.8 },
        {1024, 768, "iPhone4S",   "",        0.45},
        {1024, 768, "iPod touch", "",        0.45},
        {1024, 768, "Desktop",    "iPad1,1", 0.45},
        {1136, 640, "Desktop",    "",        0.8 }, // a phone by its height alone keeps the full budget
    };
    for (const auto& c : cases) {
        GameOptions o;
        o.width = c.w;
        o.height = c.h;
        o.model = c.model;
        o.architecture = c.arch;
        GameFixture f(o);
        EXPECT_DOUBLE_EQ(f->effects.particle_performance, c.pp) << c.model << " " << c.arch;
    }
}

// The table fits (400 - particles) / 300 held between 0 and 1: 175 gives 225 / 300 = 0.75 and 399
// gives 1 / 300. The rows at 100 and 400 fix the two corners, and 5000 shows that the factor does
// not go negative.
TEST(ParticleBudget, LoadFactorFallsFromOneToZero) {
    const double cases[][2] = {
        {0,    1        },
        {100,  1        },
        {175,  0.75     },
        {250,  0.5      },
        {399,  1.0 / 300},
        {400,  0        },
        {5000, 0        }
    };
    for (const auto& c : cases) EXPECT_NEAR(game::particle_factor_of_load(c[0]), c[1], 1e-12) << c[0];
}

// Both factors fall as more towers' worth of shots or links stand on the field. The missile factor
// reaches 0, while the tesla factor stops at a floor above it.
TEST(ParticleBudget, ThinningFactors) {
    EXPECT_DOUBLE_EQ(game::missile_smoke_factor(30), 0);
    // The floor pins a range and not an exact factor: 10 out of 12 means the factor for 4 shots
    // lies from 10/12 up to, but not including, 11/12.
    EXPECT_EQ(std::floor(12 * game::missile_smoke_factor(4)), 10);
    EXPECT_EQ(std::floor(17 * game::missile_smoke_factor(27)), 0);
    EXPECT_EQ(std::floor(17 * game::missile_smoke_factor(1)), 16);
    // The two tesla rows fit (70 - links) / 70. At 500 links that would be negative, so the third
    // row checks the lower bound of 0.334.
    EXPECT_DOUBLE_EQ(game::tesla_sparks_factor(45), 25.0 / 70);
    EXPECT_DOUBLE_EQ(game::tesla_sparks_factor(1), 69.0 / 70);
    EXPECT_DOUBLE_EQ(game::tesla_sparks_factor(500), 0.334);
}

// On a level whose waves hold off: no level change resets the effects and nothing else launches any.
GameOptions quiet_field() {
    GameOptions o;
    o.level = 2;
    o.quiet = true;
    return o;
}

// Shared fixture for tests that need a running game. The game is built by make() and not by the
// constructor, because the device class is a choice of each test; g(), lib() and rate() may be
// used only after that.
struct Effects : ::testing::Test {
    std::unique_ptr<GameFixture> game;
    // Calling this again replaces the game, so references taken from g() or lib() before the
    // second call dangle. Changes a test made to the budget or the towers are gone as well.
    void make(bool phone) {
        GameOptions o = quiet_field();
        o.model = phone ? "iPhone5" : "iPad";
        game = std::make_unique<GameFixture>(o);
        game->start();
    }
    game::Game& g() { return game->g(); }
    platform::Particles& lib() { return *g().effects.particles; }
    // Asks the recipe for its attachments on every call, so a changed budget or tower list shows
    // at once and drawn rates are drawn again. The first attachment of the given type wins.
    double rate(std::string_view recipe, std::string_view type, bool heavy = false) {
        for (const auto& a : game::recipe_attachments(g(), recipe, heavy))
            if (a.type == type) return a.rate;
        // A missing type is recorded as a failure but does not stop the test. The -1 lies outside
        // every expected rate, so the caller's own check fails too.
        ADD_FAILURE() << recipe << " has no " << type;
        return -1;
    }
};

// Rates that do not draw: per unit of budget on phones and tablets, or unscaled.
TEST_F(Effects, FixedRatesAtTwoBudgetsOnBothDevices) {
    struct Row {
        const char* recipe;
        const char* type;
        double phone, tablet;
        // False marks rates that must stay the same at both budgets, such as the 4 of the golden
        // rings.
        bool scaled;
    };
    const Row rows[] = {
        {"add_effect_electricsparks",  "LightSmoke",           30, 20, true },
        {"add_effect_electricsparks",  "ElectricSparks",       20, 15, true },
        {"add_effect_electricsparks",  "ExplosionFlash",       20, 15, true },
        {"add_effect_missile_smoke",   "missile_smoke",        12, 17, true }, // no missile towers: m = 1
        {"add_effect_tesla_sparks",    "tesla_sparks",         10, 10, true }, // no tesla towers: t = 1
        {"add_effect_cap_canaveral",   "cap_fire",             10, 10, true },
        {"add_effect_cap_canaveral",   "cap_canaveral",        6,  6,  true },
        {"add_effect_cannon_puff",     "cannon_puff_fire",     10, 10, true },
        {"add_effect_cannon_puff",     "cannon_puff_smoke",    10, 10, true },
        {"add_effect_spell_flare",     "Spellflare",           30, 30, true },
        {"add_effect_red_trail",       "red_trail",            6,  6,  true },
        {"add_effect_transition",      "TransitionStar",       40, 40, true },
        {"add_effect_transition_sell", "TransitionDollar",     18, 18, true },
        {"add_effect_icbm",            "HeavySmokeBright",     10, 10, true },
        {"add_effect_icbm",            "HeavySmokeBrightRing", 15, 15, true },
        {"add_effect_slot_marker",     "Goldenring",           4,  4,  false},
        {"add_effect_spell_marker",    "Goldenring_spell",     4,  4,  false},
        {"add_effect_blue_ring",       "Bluering",             1,  1,  false},
        {"add_effect_pink_ring",       "Pinkring",             1,  1,  false},
    };
    for (bool phone : {true, false}) {
        make(phone);
        for (double pp : {0.8, 0.45}) {
            // Set after start() so that the value chosen for the device does not overwrite it.
            g().effects.particle_performance = pp;
            for (const auto& r : rows) {
                // Scaled rates are not rounded: LightSmoke on a phone at 0.45 is 30 x 0.45 = 13.5.
                const double expected = (phone ? r.phone : r.tablet) * (r.scaled ? pp : 1);
                EXPECT_DOUBLE_EQ(rate(r.recipe, r.type), expected)
                    << r.recipe << " " << r.type << " phone " << phone << " pp " << pp;
            }
            // The EMP has attachments only in its heavy form: 160 flares at a budget of 0.8 and 90
            // at 0.45. Without the flag the recipe must come back empty.
            EXPECT_DOUBLE_EQ(rate("add_effect_emp", "EMP", true), 200 * pp);
            EXPECT_TRUE(game::recipe_attachments(g(), "add_effect_emp", false).empty());
        }
    }
}

// Drawn rates: (R(m) + base) x pp with R(m) in 1..m, the budget applied after the draw.
TEST_F(Effects, DrawnRatesStayWithinTheirRangeAndAreWholeBeforeTheBudget) {
    struct Row {
        const char* recipe;
        const char* type;
        // The lowest whole rate is base + 1 and the highest base + m, as the draw starts at 1.
        // ExplosionSmoke thus runs from 16 to 46 before the budget.
        int m, base;
    };
    const Row rows[] = {
        {"add_effect_explosion",          "ExplosionSmoke",       31, 15}, // f = 1 on an empty field
        {"add_effect_explosion",          "FireballSlow",         31, 20},
        {"add_effect_explosion",          "ExplosionSparks",      36, 20},
        {"add_effect_icbm",               "ExplosionSparks",      5,  10},
        {"add_effect_icbm",               "ExplosionSparksLong",  5,  5 },
        {"add_effect_mine",               "ElectricSparksLong",   10, 30},
        {"add_ring_expl_flash",           "ExplosionFlashBigger", 5,  20},
        {"add_effect_mob_electricsparks", "ElectricSparksLong2",  20, 30},
        {"add_effect_mob_electricsparks", "ExplosionFlash",       10, 20},
    };
    make(false);
    for (double pp : {0.8, 0.45}) {
        g().effects.particle_performance = pp;
        for (const auto& r : rows) {
            std::set<double> seen;
            for (int i = 0; i < 200; ++i) {
                // Dividing by the budget recovers the drawn number. Had the budget been applied
                // before the draw or rounded in, the quotient would often not be whole; the small
                // tolerance only absorbs floating-point error.
                const double whole = rate(r.recipe, r.type) / pp;
                ASSERT_NEAR(whole, std::round(whole), 1e-9) << r.recipe << " " << r.type;
                ASSERT_GE(std::round(whole), r.base + 1) << r.recipe << " " << r.type;
                ASSERT_LE(std::round(whole), r.base + r.m) << r.recipe << " " << r.type;
                // Rounded before it is stored, so that two quotients differing in their last bits
                // do not pass for two different draws.
                seen.insert(std::round(whole));
            }
            // Drawn anew each time, not once per recipe.
            EXPECT_GT(seen.size(), 1u) << r.recipe << " " << r.type;
        }
    }
}

TEST_F(Effects, ACrowdedFieldGivesTheStandardExplosionItsFloorRates) {
    make(false);
    g().effects.particle_performance = 0.45;
    // 400 live particles: the load factor is 0 and every draw is R(1) = 1.
    lib().create_emitter("crowd", 100, 100);
    lib().attach("crowd", "ExplosionSmoke", 400, 50);
    lib().start("crowd", true);
    game->step(16);
    game->step(32);
    // The checks below mean something only at a load factor of exactly 0, which needs at least 400
    // live particles. With fewer, the draws could exceed 1 and the floor rates would fail for the
    // wrong reason.
    ASSERT_GE(lib().particle_count(), 400u);
    EXPECT_DOUBLE_EQ(game::particle_factor(g()), 0);
    // Base 15 plus a draw of 1 gives 16, scaled to 7.2. The other four types have base 20, so they
    // end at 21 x 0.45 = 9.45.
    EXPECT_DOUBLE_EQ(rate("add_effect_explosion", "ExplosionSmoke"), 16 * 0.45);
    for (const char* type : {"FireballSlow", "FireballBright", "ExplosionSparks", "ExplosionFlash"})
        EXPECT_DOUBLE_EQ(rate("add_effect_explosion", type), 21 * 0.45) << type;
}

// The thinning counts what stands on the eight slots; the battleship's turrets never count.
TEST_F(Effects, ThinningReadsTheTowersOnTheEightSlots) {
    make(false);
    // A budget of 1 leaves the thinning factor as the only thing that scales the rates below.
    g().effects.particle_performance = 1;
    // Six towers with 5 shots each make exactly 30, the count at which the smoke factor is 0.
    for (int slot : {1, 2, 3, 4, 5, 6}) {
        g().towers[slot] = *game::make_tower(g(), game::TowerType::missile);
        g().towers[slot].shots = 5;
    }
    // A turret outside the eight slots. If it were counted, the sum would be 80; the smoke rate
    // might be 0 either way, so the shot count is checked by itself.
    g().towers[97] = *game::make_tower(g(), game::TowerType::missile);
    g().towers[97].shots = 50;
    EXPECT_DOUBLE_EQ(game::missile_tower_shots(g()), 30);
    EXPECT_DOUBLE_EQ(rate("add_effect_missile_smoke", "missile_smoke"), 0);

    // Removes the missile towers and the turret before slots 1 to 3 are used again.
    g().towers.clear();
    for (int slot : {1, 2, 3}) {
        g().towers[slot] = *game::make_tower(g(), game::TowerType::tesla);
        g().towers[slot].chain_lightning = 5;
        g().towers[slot].duration = 5000;
    }
    // Each of the three towers contributes 15 links. The factor is then 25 / 70, about 0.357, just
    // above the 0.334 floor, so this checks the slope and not the bound.
    EXPECT_DOUBLE_EQ(game::tesla_tower_links(g()), 45);
    EXPECT_DOUBLE_EQ(rate("add_effect_tesla_sparks", "tesla_sparks"), 10 * 25.0 / 70);
}

// The bad value is written straight into the field, past any check at load, so the bound has to
// hold where a recipe reads the budget. 40 is the full TransitionStar rate at a budget of 1, hence
// the upper limit.
TEST_F(Effects, ABudgetFromABadSettingsFileIsBounded) {
    make(false);
    for (double bad : {1e9, -3.0, std::nan("")}) {
        g().effects.particle_performance = bad;
        const double r = rate("add_effect_transition", "TransitionStar");
        EXPECT_TRUE(std::isfinite(r)) << bad;
        EXPECT_GE(r, 0) << bad;
        EXPECT_LE(r, 40) << bad;
    }
}

TEST_F(Effects, LaunchersNameTheirEmittersAndPutThemInTheirLayers) {
    make(true);
    struct Launcher {
        const char* what;
        std::function<void()> fire;
        int emitters;
        // Null means that the parent is not checked for this launcher.
        std::shared_ptr<platform::Group> layer;
        // False for an emitter that is created but left for its owner to start.
        bool started;
    };
    // Missile smoke and the trail both take this image, yet they are expected in different layers:
    // the smoke in the image's own layer, the trail in the middle one.
    auto image = g().pf.new_rect(4, 4, g().layers.enemylayergroup);
    image->set_position(70, 80);
    auto& G = g();
    const Launcher launchers[] = {
        {"explosion",      [&] { game::create_explosion(G, 1, 2); },        1, G.layers.midlayergroup,   true },
        {"blue",           [&] { game::create_blue_explosion(G, 1, 2); },   2, G.layers.midlayergroup,   true },
        {"pink",           [&] { game::create_pink_explosion(G, 1, 2); },   2, G.layers.midlayergroup,   true },
        {"mob sparks",     [&] { game::create_mob_sparks(G, 1, 2); },       1, G.layers.midlayergroup,   true },
        {"icbm",           [&] { game::create_icbm_explosion(G, 1, 2); },   1, G.layers.midlayergroup,   true },
        {"mine",           [&] { game::create_mine_explosion(G, 1, 2); },   1, G.layers.midlayergroup,   true },
        {"electric spark", [&] { game::create_electricspark(G, 1, 2); },    1, G.layers.midlayergroup,   true },
        {"spell flare",    [&] { game::create_spell_flare(G, 1, 2); },      1, nullptr,                  false},
        {"missile smoke",  [&] { game::create_missile_smoke(G, image); },   1, G.layers.enemylayergroup, true },
        {"cap canaveral",  [&] { game::create_cap_canaveral(G, 1, 2); },    1, G.layers.midlayergroup,   true },
        {"cannon puff",    [&] { game::create_cannon_puff(G, 1, 2); },      1, G.layers.midlayergroup,   true },
        {"tesla sparks",   [&] { game::create_tesla_sparks(G, 1, 2); },     1, G.layers.midlayergroup,   true },
        {"trail",          [&] { game::create_trail(G, image); },           1, G.layers.midlayergroup,   true },
        {"build",          [&] { game::create_build_transition(G, 1, 2); }, 1, G.layers.midlayergroup,   true },
        {"sell",           [&] { game::create_sell_transition(G, 1, 2); },  1, G.layers.midlayergroup,   true },
        {"tutorial slot",  [&] { game::create_tutorial_slot(G, 1, 2); },    1, G.layers.midlayergroup,   true },
        {"tutorial spell", [&] { game::create_tutorial_spell(G, 1, 2); },   1, G.layers.midlayergroup,   true },
        {"emp",            [&] { game::create_emp(G, 1, 2, 0.8); },         1, G.layers.midlayergroup,   true },
    };
    for (const auto& l : launchers) {
        const int before = g().effects.emitter_count;
        l.fire();
        // The counter is also the number in the newest emitter's name, so its growth tells which
        // names to look up. It has to match first, or the loop below would check the wrong set of
        // emitters.
        ASSERT_EQ(g().effects.emitter_count, before + l.emitters) << l.what;
        for (int n = before + 1; n <= g().effects.emitter_count; ++n) {
            const std::string name = "emitter" + std::to_string(n);
            ASSERT_TRUE(lib().exists(name)) << l.what;
            EXPECT_EQ(lib().is_emitting(name), l.started) << l.what;
            if (l.layer) {
                EXPECT_EQ(lib().node(name)->parent(), l.layer.get()) << l.what;
            }
        }
    }
    // Fire-and-forget emitters are gone after their run; the looping ones stay for their owners.
    const int last = g().effects.emitter_count;
    // Runs the clock in small steps, because timers and emitters need to pass through their stages
    // for the second EMP emitter to appear and the short-lived ones to go.
    game->step_to(20000, 50);
    int left = 0;
    // Starts at 1, so emitters made before the launchers ran are counted too, and goes one past
    // the last launch to take in the EMP's second stage.
    for (int n = 1; n <= last + 1; ++n)
        if (lib().exists("emitter" + std::to_string(n))) ++left;
    EXPECT_EQ(left, 2);                             // the ion sparks and the fleet flare
    EXPECT_EQ(g().effects.emitter_count, last + 1); // the EMP's second stage
}

// A reset deletes the old emitters but keeps the counter, so a name held from before can't come to
// mean a new emitter.
TEST_F(Effects, ResetClearsEverythingAndNumberingGoesOn) {
    make(false);
    game::create_electricspark(g(), 10, 10);
    const int before = g().effects.emitter_count;
    game::particles_reset(g());
    EXPECT_FALSE(lib().exists("emitter" + std::to_string(before)));
    // The two extra numbers belong to emitters that the reset itself creates; the checks below
    // look them up by name.
    EXPECT_EQ(g().effects.emitter_count, before + 2);
    EXPECT_TRUE(lib().exists("emitter" + std::to_string(before + 1)));
    EXPECT_TRUE(lib().exists("emitter" + std::to_string(before + 2)));
    // Parked far left of the screen until it is needed.
    EXPECT_EQ(lib().node("emitter" + std::to_string(before + 1))->x(), -500);
    for (const auto& t : game::particle_type_table()) EXPECT_TRUE(lib().has_type(t.name)) << t.name;
}

// A start given while the library is frozen is lost, not postponed: the emitter exists and has its
// number, but waking the library does not set it off.
TEST_F(Effects, ALaunchWhileFrozenNeverShows) {
    make(false);
    lib().freeze();
    game::create_explosion(g(), 300, 300);
    const std::string name = "emitter" + std::to_string(g().effects.emitter_count);
    game->step_to(500, 16);
    lib().wake();
    // Runs a full second after the wake, so that a delayed start would have had time to show.
    game->step_to(1500, 16);
    ASSERT_TRUE(lib().exists(name));
    EXPECT_FALSE(lib().is_emitting(name));
    EXPECT_EQ(lib().node(name)->count(), 0u);
}

// Two overlapping series check that each keeps its centre. Were the centre shared, the second
// launch at 300 would drag the rest of the first series to 700, 500.
TEST_F(Effects, BattleshipSeriesKeepEachItsOwnCentre) {
    make(false);
    game->step(0);
    // Centre of every explosion as its emitter appears.
    std::vector<std::pair<double, platform::Vec2>> seen;
    // Number of the last emitter already recorded; those present before the series are skipped.
    int known = g().effects.emitter_count;
    // Has to run after each step, while the new emitters still exist and the clock still shows the
    // time of their launch. A failed ASSERT inside leaves only this lambda, not the test.
    auto watch = [&] {
        for (; known < g().effects.emitter_count; ++known) {
            auto node = lib().node("emitter" + std::to_string(known + 1));
            ASSERT_TRUE(node);
            seen.push_back({
                g().clock.current_time, {node->x(), node->y()}
            });
        }
    };
    game::create_battleship_explosion(g(), 300, 300);
    // Explosions are due at 100 to 900 for the first series and at 400 to 1200 for the second.
    // Running on to 1300 would reveal a tenth one in either.
    for (double t = 50; t <= 1300; t += 50) {
        game->step(t);
        watch();
        if (t == 300) game::create_battleship_explosion(g(), 700, 500);
    }
    ASSERT_EQ(seen.size(), 18u);
    int first = 0, second = 0;
    for (const auto& [time, p] : seen) {
        // The two boxes do not overlap, since x ends at 400 in one and starts at 600 in the other.
        // A centre therefore belongs to exactly one series, and the != below also rejects one that
        // lies in neither.
        const bool near_first = std::abs(p.x - 300) <= 100 && std::abs(p.y - 300) <= 100;
        const bool near_second = std::abs(p.x - 700) <= 100 && std::abs(p.y - 500) <= 100;
        EXPECT_TRUE(near_first != near_second) << p.x << "," << p.y;
        if (near_first) {
            ++first;
            // The running count gives the due time, so the third explosion near the first centre
            // must come at 300. Counting per series keeps this independent of the order in which
            // both launch within one step.
            EXPECT_DOUBLE_EQ(time, 100.0 * first);
        } else {
            ++second;
            EXPECT_DOUBLE_EQ(time, 300 + 100.0 * second);
        }
    }
    EXPECT_EQ(first, 9);
    EXPECT_EQ(second, 9);
}

// One explosion every 200 ms for 19 seconds makes 95. The checks at 18990 and 19000 show that the
// last one comes exactly at the end.
TEST_F(Effects, CrashBarrageRunsNineteenSecondsInItsGroup) {
    make(false);
    game->step(0);
    auto ship = g().pf.new_group(g().layers.toplayergroup);
    game::create_transition_explosion(g(), ship);
    const int before = g().effects.emitter_count;
    game->step_to(18990, 10);
    EXPECT_EQ(g().effects.emitter_count - before, 94);
    game->step(19000);
    EXPECT_EQ(g().effects.emitter_count - before, 95);
    // Looked up right after the step that made it, before its run is over and it can be deleted.
    auto last = lib().node("emitter" + std::to_string(g().effects.emitter_count));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->parent(), ship.get());
    // The bounds match 100 plus a draw from 1 to 200 across and 150 plus a draw from 1 to 500
    // down.
    EXPECT_GE(last->x(), 101);
    EXPECT_LE(last->x(), 300);
    EXPECT_GE(last->y(), 151);
    EXPECT_LE(last->y(), 650);
}

// The radius is kept in the particle type and not in an emitter, so a separate probe emitter of
// the same type can measure what the running EMP has set.
struct EmpRing : Effects {
    // The "EMP" type's emission radius now: the distance of freshly born flares from their emitter.
    double emp_radius() {
        // A new name for each probe keeps it apart from those deleted earlier.
        const std::string probe = "probe" + std::to_string(++probes);
        // In the middle of the screen: flares that leave it die at once.
        lib().create_emitter(probe, 512, 384);
        lib().attach(probe, "EMP", 8, 10);
        lib().start(probe, true);
        // Moves the library just past both the game clock and the previous probe, so time never
        // runs backwards, even with several probes at one clock time. The step is tiny so that the
        // flares have hardly moved from where they were born.
        stamp = std::max(stamp, g().clock.current_time) + 0.001;
        lib().update(stamp);
        auto ps = lib().node(probe)->particles();
        // Removes the emitter and its flares, so that probes do not pile up and disturb later
        // measurements.
        lib().delete_emitter(probe);
        lib().clear_particles(probe);
        // No real distance is negative, so a probe without flares fails the caller's check.
        if (ps.empty()) return -1;
        return std::hypot(ps[0].x - 512, ps[0].y - 384);
    }
    int probes = 0;
    double stamp = 0;
};

TEST_F(EmpRing, RadiusGrowsInTheTypeAndAResetRestoresIt) {
    make(false);
    game->step(0);
    EXPECT_NEAR(emp_radius(), 50, 0.5);
    game::create_emp(g(), 500, 400, 0.8);
    // The first three ticks hold 40, then each adds 65: tick 4 gives 105 and tick 5 gives 170.
    const double expected[] = {40, 40, 40, 105, 170};
    for (int tick = 1; tick <= 5; ++tick) {
        game->step(100.0 * tick);
        EXPECT_NEAR(emp_radius(), expected[tick - 1], 0.5) << tick;
    }
    game->step_to(2000, 100);
    // Tick 20 is the last to grow the ring: 17 of the 20 ticks add 65, which makes 40 + 1105 =
    // 1145.
    EXPECT_NEAR(emp_radius(), 40 + 17 * 65, 0.5);
    game->step_to(3000, 100);
    EXPECT_NEAR(emp_radius(), 1145, 0.5); // stays after the last tick
    // Nothing else brings the type back to its starting radius of 50, so without a reset the next
    // EMP flare would be born on the widened ring.
    game::particles_reset(g());
    EXPECT_NEAR(emp_radius(), 50, 0.5);
}

// The flares are left out on a phone running "iPhone OS" and when the budget handed to create_emp
// is 0.5. The shock ring comes in every case.
TEST_F(EmpRing, SecondStageBurstsItsFlaresOnlyWhenAllowed) {
    struct Case {
        const char* platform_name;
        bool phone;
        double buff_pp;
        std::size_t flares;
    };
    const Case cases[] = {
        {"other",     false, 0.8, 200},
        {"other",     true,  0.8, 200},
        {"iPhone OS", true,  0.8, 0  },
        {"iPhone OS", false, 0.8, 200},
        {"other",     false, 0.5, 0  },
    };
    // Builds the game by hand because make() sets only the model and these cases also vary the
    // platform name.
    for (const auto& c : cases) {
        GameOptions o = quiet_field();
        o.platform_name = c.platform_name;
        o.model = c.phone ? "iPhone5" : "iPad";
        game = std::make_unique<GameFixture>(o);
        game->start();
        game->step(0);
        // The budget that decides about the flares is passed in here, apart from the field that is
        // lowered next. If the field were used, 200 flares would shrink to 20.
        game::create_emp(g(), 500, 400, c.buff_pp);
        // The budget the EMP lowered does not thin the second stage.
        g().effects.particle_performance = 0.1;
        // Stops just short of the second stage at 200, so the next free number is the name that
        // its emitter will get.
        game->step(190);
        const std::string second = "emitter" + std::to_string(g().effects.emitter_count + 1);
        game->step(200);
        // Held here: the emitter deletes itself once its ring is out, its particles stay.
        auto node = lib().node(second);
        ASSERT_TRUE(node) << c.platform_name;
        // Early enough that only the flares are out. The ring follows by 280, where the count
        // rises by exactly one.
        game->step(210);
        EXPECT_EQ(node->count(), c.flares) << c.platform_name << " " << c.buff_pp;
        game->step(280);
        EXPECT_EQ(node->count(), c.flares + 1) << "one shock ring";
    }
}

} // namespace
