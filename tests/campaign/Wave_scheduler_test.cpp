// The wave scheduler on small hand-built levels: when waves spawn, several in one frame, the
// objective gate, a clear field, callback order, screen fitting, speed sync, the formations on
// tablet and phone, and the scaling of each placed enemy.
#include "campaign/Wave_scheduler.hpp"

#include "core/Game.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using game::Wave_options;
using testing_support::GameFixture;
using testing_support::GameOptions;

// A running game on level 1 of a level table the test builds; no frames are stepped, the test
// sets game_time and calls levels_update itself.
struct Scheduler : ::testing::Test {
    GameFixture f;
    game::Game& g = f.g();

    void SetUp() override {
        // Drops the built-in levels, so the test's level is entry 0 of the table and the only one
        // in it.
        g.levels.clear();
        game::add_level_with_song_and_background(g, "Test", "Sphere", "starfield1", 10);
        g.campaign.current_level = 1;
        // Set before reset_level, which takes the level's start from the game clock. A first wave
        // with a delay of 2 is therefore due at 3000.
        g.clock.game_time = 1000;
        game::reset_level(g, 1);
        game::init_objectives(g);
    }
    // Waves are numbered from 1 here, as in the tests' names and notes.
    game::Wave& wave(int n) { return g.levels[0].waves[static_cast<std::size_t>(n - 1)]; }
    // Jumps the clock and runs one update. Nothing happens for the time between two calls: enemies
    // neither move nor die, so a wave's enemies stay on the field until a test removes them.
    void at(double t) {
        g.clock.game_time = t;
        game::levels_update(g);
    }
    std::vector<bool> spawned() {
        std::vector<bool> out;
        for (const auto& w : g.levels[0].waves) out.push_back(w.spawned);
        return out;
    }
};

// All waves here use this option, because the expected positions below are those of a centred
// formation.
Wave_options centred() {
    Wave_options o;
    o.center = true;
    return o;
}

// The delays are in seconds and add up: 1000 + 2000 = 3000, then 3000 + 3000 = 6000, then 6000 +
// 1000 = 7000. Each border is tried one millisecond early where it matters. The scouts stay alive,
// so a clear field cannot bring a wave forward.
TEST_F(Scheduler, first_wave_counts_from_level_start_later_waves_from_the_previous_spawn) {
    game::add_wave(g, 1, "scout", 0, "wall", 2, centred());
    game::add_wave(g, 1, "scout", 0, "wall", 3, centred());
    game::add_wave(g, 1, "scout", 0, "wall", 1, centred());
    at(2999);
    EXPECT_EQ(spawned(), (std::vector<bool>{false, false, false}));
    at(3000);
    EXPECT_EQ(spawned(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(g.campaign.current_wave_starttime, 3000);
    at(5999);
    EXPECT_EQ(spawned(), (std::vector<bool>{true, false, false}));
    at(6000);
    EXPECT_EQ(spawned(), (std::vector<bool>{true, true, false}));
    at(7000);
    EXPECT_EQ(spawned(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(g.enemies.size(), 3u);
}

TEST_F(Scheduler, several_waves_spawn_in_one_walk_and_an_empty_wave_restarts_the_clock) {
    Wave_options story = centred();
    story.storyline = "tutorial_welcome";
    game::add_wave(g, 1, "scout", 0, "wall", 0, story);
    // A wave of no enemies still counts as spawned and lets the walk go on to the next one.
    game::add_wave(g, 0, "scout", 0, "delta", 0, centred());
    game::add_wave(g, 2, "scout", 0, "wall", 0, centred());
    // Its five seconds count from the spawn at 1000, so it is due at 6000 and ends the walk.
    game::add_wave(g, 1, "scout", 0, "wall", 5, centred());
    at(1000);
    // One update spawns the first three waves with 1 + 0 + 2 enemies.
    EXPECT_EQ(spawned(), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(g.enemies.size(), 3u);
    EXPECT_EQ(g.campaign.current_wave_starttime, 1000);
}

TEST_F(Scheduler, a_conditioned_wave_waits_for_its_objective_fulfilled_after_the_previous_spawn) {
    game::add_wave(g, 1, "scout", 0, "wall", 0, centred());
    Wave_options build = centred();
    // The delay is 0, so the objective alone holds this wave back. The third wave has neither a
    // delay nor a condition and waits only because the walk stops at the second.
    build.condition = "build_tower";
    game::add_wave(g, 1, "scout", 0, "wall", 0, build);
    game::add_wave(g, 1, "scout", 0, "wall", 0, centred());
    // Fulfilled before wave 1 spawns: the spawn's rebuild forgets it.
    EXPECT_TRUE(game::set_objective_fullfilled(g, "build_tower"));
    // Set before the spawn to show that the rebuild forgets the fulfilment but keeps the credit of
    // the objective still to come.
    g.campaign.objective_money = 100;
    at(1000);
    EXPECT_EQ(spawned(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(game::get_current_objective(g), "build_tower");
    EXPECT_EQ(game::get_objective_money(g, "build_tower"), 100);
    // However much time passes, it does not replace the objective.
    at(60000);
    EXPECT_EQ(spawned(), (std::vector<bool>{true, false, false}));

    game::set_objective_fullfilled(g, "build_tower");
    // One frame later the gate is open, and both remaining waves spawn in the same update.
    at(60016);
    EXPECT_EQ(spawned(), (std::vector<bool>{true, true, true}));
    // The credit goes with the objective it was given for.
    EXPECT_EQ(g.campaign.objective_money, 0);
}

TEST_F(Scheduler, a_clear_field_brings_the_next_wave_forward_but_not_while_a_mob_half_flies) {
    game::add_wave(g, 1, "scout", 0, "wall", 0, centred());
    // With a delay of 300 seconds this wave is due at 301000, so a spawn at about 2000 can only
    // come from the clear field.
    game::add_wave(g, 2, "tank", 0, "s", 300, centred());
    at(1000);
    // The scout is still alive, so the field is not clear.
    at(2000);
    EXPECT_EQ(spawned(), (std::vector<bool>{true, false}));
    game::remove_all_enemies(g);
    // The enemy list is empty, but an entry here stands for a mob still in flight and holds the
    // wave back.
    g.mobtransitions.push_back(game::MobTransition{});
    at(2016);
    EXPECT_EQ(spawned(), (std::vector<bool>{true, false}));
    g.mobtransitions.clear();
    at(2032);
    EXPECT_EQ(spawned(), (std::vector<bool>{true, true}));
}

TEST_F(Scheduler, the_callback_runs_before_the_waves_enemies_are_placed) {
    std::vector<std::size_t> seen;
    // The callback records how many enemies exist at the moment it runs. The vector is captured by
    // reference, which is fine because both updates happen inside this test.
    game::register_wave_callback(g, "probe",
                                 [&seen](game::Game& game) { seen.push_back(game.enemies.size()); });
    Wave_options probe = centred();
    probe.callback = "probe";
    game::add_wave(g, 2, "scout", 0, "wall", 0, centred());
    game::add_wave(g, 3, "scout", 0, "wall", 0, probe);
    at(1000);
    // Both waves had a delay of 0 and spawned in the first update. This second one shows that the
    // callback does not run again.
    at(2000);
    ASSERT_EQ(seen.size(), 1u);
    // The two scouts of the first wave are there but not the three of its own wave; a callback run
    // after placing would have seen 5.
    EXPECT_EQ(seen[0], 2u);
    EXPECT_EQ(g.enemies.size(), 5u);
}

TEST_F(Scheduler, an_unregistered_callback_leaves_the_wave_to_spawn_normally) {
    Wave_options unknown = centred();
    // A name that was never registered must not stop the level: the wave still spawns all its
    // enemies.
    unknown.callback = "not_built_yet";
    game::add_wave(g, 3, "scout", 0, "delta", 0, unknown);
    at(1000);
    EXPECT_TRUE(wave(1).spawned);
    EXPECT_EQ(g.enemies.size(), 3u);
}

TEST_F(Scheduler, a_wave_too_large_for_the_screen_is_lowered_in_its_record_for_the_rest_of_the_run) {
    // A super plane takes 66 of the tablet's 688: ten fit, and a claw needs an odd number.
    game::add_wave(g, 10, "super_plane", 0, "claw", 0, centred());
    at(1000);
    EXPECT_EQ(g.enemies.size(), 9u);
    EXPECT_EQ(wave(1).no, 9);
    // The first run's enemies must go, or the second count would include them.
    game::remove_all_enemies(g);
    // The reset clears the spawned mark but leaves the lowered count, so the second run starts
    // from 9 and not from 10.
    game::reset_level(g, 1);
    EXPECT_FALSE(wave(1).spawned);
    at(2000);
    EXPECT_EQ(g.enemies.size(), 9u);
    EXPECT_EQ(wave(1).no, 9);
}

TEST_F(Scheduler, a_synchronised_wave_takes_the_speed_the_previous_wave_ended_with) {
    Wave_options sync = centred();
    // Only the second wave is synchronised; the bomber after it must keep its own speed.
    sync.sync_speed = true;
    game::add_wave(g, 1, "tank", 0, "wall", 0, centred());
    game::add_wave(g, 2, "scout", 0, "wall", 1, sync);
    game::add_wave(g, 1, "bomber", 0, "wall", 1, centred());
    at(1000);
    // Taken from the last enemy, since the speed handed on is the one the wave ended with.
    const double tank_speed = g.enemies.back().speed;
    EXPECT_EQ(g.campaign.last_wave_speed, tank_speed);
    at(2000);
    at(3000);
    ASSERT_EQ(g.enemies.size(), 4u);
    // If bomber and tank were equally fast, the checks below could not tell a taken speed from an
    // own one.
    ASSERT_NE(g.enemies[3].speed, tank_speed);
    EXPECT_EQ(g.enemies[1].speed, tank_speed);
    EXPECT_EQ(g.enemies[2].speed, tank_speed);
    // An unsynchronised wave also hands its speed on, so the stored value is now the bomber's.
    EXPECT_EQ(g.campaign.last_wave_speed, g.enemies[3].speed);
}

TEST_F(Scheduler, all_wave_spawned_and_levels_update_answer_only_for_levels_of_the_table) {
    // Delay 0 and no enemies: this wave would spawn at the first valid update, so any wrong access
    // to the level would show.
    game::add_wave(g, 0, "scout", 0, "wall", 0, centred());
    EXPECT_FALSE(game::all_wave_spawned(g));
    // The table has one level, so 0 and -3 lie before it and 2 lies behind it. Each must leave the
    // waves alone and must not report the level as finished.
    for (int level : {0, 2, -3}) {
        g.campaign.current_level = level;
        game::levels_update(g);
        EXPECT_FALSE(game::all_wave_spawned(g)) << level;
    }
    EXPECT_FALSE(wave(1).spawned);
}

// ---- formations, through the spawner on both device classes

struct Placed {
    double x, y;
};

// Calls the spawner directly, so neither time nor objectives delay the wave. The positions come
// back in the order the enemies were placed, which is the order of the expected lists.
std::vector<Placed> spawn_centred(GameFixture& f, const char* etype, const char* formation, int count) {
    game::Game& g = f.g();
    g.levels.clear();
    game::add_level_with_song_and_background(g, "Test", "Sphere", "starfield1", 0);
    game::add_wave(g, count, etype, 0, formation, 0, centred());
    g.campaign.current_level = 1;
    // Comes after current_level is set, because the objectives are built for the current level.
    game::init_objectives(g);
    game::spawn_wave(g, g.levels[0].waves[0]);
    std::vector<Placed> out;
    for (const auto& e : g.enemies) out.push_back({e.image->x(), e.image->y()});
    return out;
}

struct FormationCase {
    const char* formation;
    int count;
    std::vector<Placed> expected;
};

// gtest's ASSERT macros need a function returning void. A size mismatch leaves only this helper,
// before an index could run past the shorter list. The tolerance covers the expected values, which
// are rounded to three decimals.
void expect_placed(const std::vector<Placed>& got, const std::vector<Placed>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 0.01) << what << " enemy " << i + 1;
        EXPECT_NEAR(got[i].y, want[i].y, 0.01) << what << " enemy " << i + 1;
    }
}

TEST(Formations, centred_positions_on_a_tablet) {
    // H = 688, h = 66 (super plane).
    const std::vector<FormationCase> cases = {
        {"delta",     3, {{1324, 119}, {1224, 291}, {1324, 463}}                                     },
        {"delta",     4, {{1324, 101.8}, {1224, 239.4}, {1324, 377}, {1424, 514.6}}                  },
        {"claw",      5, {{1124, 90.333}, {1224, 205}, {1284, 319.667}, {1224, 434.333}, {1124, 549}}},
        {"s",         5, {{1124, 90.333}, {1189, 205}, {1204, 319.667}, {1221, 434.333}, {1286, 549}}},
        {"s2",        5, {{1286, 90.333}, {1221, 205}, {1206, 319.667}, {1189, 434.333}, {1124, 549}}},
        {"diagonal",  3, {{1224, 205}, {1324, 377}, {1424, 549}}                                     },
        {"diagonal2", 3, {{1200, 483}, {1300, 311}, {1400, 139}}                                     },
        {"wall",      3, {{1125, 205}, {1126, 377}, {1127, 549}}                                     },
        {"line",      3, {{1224, 344}, {1324, 344}, {1424, 344}}                                     },
        {"claw",
         10,             {{1124, 67.4},
          {1304, 136.2},
          {1444, 205},
          {1544, 273.8},
          {1604, 342.6},
          {1544, 411.4},
          {1444, 480.2},
          {1304, 549},
          {1124, 617.8}}                                                                 },
    };
    for (const auto& c : cases) {
        // A new game for each case, because spawn_centred adds to the enemies already there and
        // returns them all.
        GameFixture f;
        // The expected numbers hold only for this playable height.
        ASSERT_EQ(f->screen.max_playable_height, 688);
        expect_placed(spawn_centred(f, "super_plane", c.formation, c.count), c.expected,
                      std::string(c.formation) + " " + std::to_string(c.count));
    }
}

TEST(Formations, centred_positions_on_a_phone) {
    // A 1024 x 600 screen is a phone: H = 520, so fewer fit and a claw of 10 becomes 7.
    GameOptions phone;
    phone.height = 600;
    // The model does not say iPhone, so the phone flag asserted below has to come from the screen
    // size.
    phone.model = "Desktop";
    // The row rule is that of the tablet with H = 520: three planes are 130 apart and a wall
    // starts at 130 + 33 = 163. For the claw 520 / 66 gives 7, which is already odd, with rows 520
    // / 8 = 65 apart.
    const std::vector<FormationCase> cases = {
        {"delta",     3, {{1324, 98}, {1224, 228}, {1324, 358}}                                      },
        {"claw",      5, {{1124, 76.333}, {1224, 163}, {1284, 249.667}, {1224, 336.333}, {1124, 423}}},
        {"s",         5, {{1124, 76.333}, {1189, 163}, {1204, 249.667}, {1221, 336.333}, {1286, 423}}},
        {"s2",        5, {{1286, 76.333}, {1221, 163}, {1206, 249.667}, {1189, 336.333}, {1124, 423}}},
        {"diagonal",  3, {{1224, 163}, {1324, 293}, {1424, 423}}                                     },
        {"diagonal2", 3, {{1200, 357}, {1300, 227}, {1400, 97}}                                      },
        {"wall",      3, {{1125, 163}, {1126, 293}, {1127, 423}}                                     },
        {"line",      3, {{1224, 260}, {1324, 260}, {1424, 260}}                                     },
        {"claw",
         10,             {{1124, 65.5},
          {1264, 130.5},
          {1364, 195.5},
          {1424, 260.5},
          {1364, 325.5},
          {1264, 390.5},
          {1124, 455.5}}                                                                 },
    };
    for (const auto& c : cases) {
        GameFixture f(phone);
        ASSERT_TRUE(f->screen.iPhone);
        ASSERT_EQ(f->screen.max_playable_height, 520);
        expect_placed(spawn_centred(f, "super_plane", c.formation, c.count), c.expected,
                      std::string(c.formation) + " " + std::to_string(c.count));
    }
}

TEST(Formations, chaos_spreads_x_within_its_band_and_rows_stay_even) {
    for (const auto& [formation, spread] : {
             std::pair{"chaos",        800},
             std::pair{"slight_chaos", 200}
    }) {
        GameFixture f;
        // A fixed seed makes the random places the same on each run.
        f->rng.seed(7);
        const auto placed = spawn_centred(f, "super_plane", formation, 10);
        // Ten planes fit into 688, and chaos accepts an even count, so none is dropped.
        ASSERT_EQ(placed.size(), 10u);
        for (std::size_t i = 0; i < placed.size(); ++i) {
            // x is 1124 plus a random part from 1 to the spread, so chaos reaches at most 1924 and
            // slight_chaos 1324.
            EXPECT_GE(placed[i].x, 1125) << formation;
            EXPECT_LE(placed[i].x, 1124 + spread) << formation;
            // Only x is random. The rows are 688 / 11 apart, about 62.5, which puts the first
            // plane near 95.5.
            EXPECT_NEAR(placed[i].y, 688.0 / 11 * static_cast<double>(i + 1) + 33, 0.01) << formation;
        }
    }
}

TEST(Formations, vertical_shift_moves_rows_and_limits_the_fit) {
    platform::Rng rng;
    for (const auto& [dy, ys] : {
             std::pair{40.0,  std::vector<double>{235, 397, 559}},
             std::pair{-40.0, std::vector<double>{195, 357, 519}}
    }) {
        // The shift's size is taken from the height whatever its sign: (688 - 40) / 4 = 162
        // between rows in both cases. Only a downward shift moves the start as well, so the first
        // row is at 162 + 33 = 195 for -40 and at 235 for 40.
        game::Formation_frame frame{688, dy, 66, 344, 3};
        for (int i = 1; i <= 3; ++i)
            EXPECT_NEAR(game::formation_position("wall", frame, i, rng)->y,
                        ys[static_cast<std::size_t>(i - 1)], 1e-9);
    }
    // The fit uses the height left after the shift: 648 / 66 gives 9, against 10 without a shift.
    EXPECT_EQ(game::formation_fit("chaos", 688, 40, 66), 9);
    EXPECT_EQ(game::formation_fit("chaos", 688, 0, 66), 10);
    // Ten would fit, but the claw goes down to the next odd number.
    EXPECT_EQ(game::formation_fit("claw", 688, 0, 66), 9);
    // The size of a negative shift counts too: 639 / 66 gives 9, which is odd and stays.
    EXPECT_EQ(game::formation_fit("s2", 688, -49, 66), 9);
    // Taller than the screen: none fit, and an odd-only shape never goes below none.
    EXPECT_EQ(game::formation_fit("claw", 100, 50, 160), 0);
    EXPECT_EQ(game::formation_fit("wall", 100, 50, 160), 0);
    // An unknown formation name gives no position, so a caller has to test the result before using
    // it.
    EXPECT_FALSE(game::formation_position("spiral", game::Formation_frame{688, 0, 66, 344, 1}, 1, rng));
}

TEST_F(Scheduler, a_type_taller_than_the_screen_places_none_and_keeps_a_count_of_zero) {
    // Lowered after SetUp and before the spawn, which reads it when it fits the wave.
    g.screen.max_playable_height = 100;
    game::add_wave(g, 3, "final_enemy", 0, "claw", 0, centred());
    at(1000);
    // The wave counts as spawned although it placed nothing, so the level does not wait for it.
    EXPECT_TRUE(wave(1).spawned);
    EXPECT_EQ(wave(1).no, 0);
    EXPECT_TRUE(g.enemies.empty());
}

// ---- enemy scaling

TEST_F(Scheduler, the_last_enemy_is_scaled_by_wave_level_and_the_levels_money_factor) {
    struct Case {
        int wave_level, current_level;
        game::LevelMoneyAdjustment adjustment;
        double life_factor, money_factor;
    };
    // Life grows by a factor of 1.095 for each wave level: ten levels give 2.4782, and -2 gives 1
    // / 1.095^2 = 0.8340. Money is multiplied by 1.2 * (49 + current level) / 50, which is 1.2 on
    // level 1 and 1.2 * 70 / 50 = 1.68 on level 21, and then by the adjustment if its level
    // matches.
    const Case cases[] = {
        {10, 1,  {1, 1},    2.4782, 1.2                },
        {-2, 1,  {1, 1},    0.8340, 1.2                },
        {0,  21, {1, 1},    1,      1.68               },
        {0,  12, {12, 0.7}, 1,      1.2 * 61 / 50 * 0.7},
        {0,  14, {14, 0.4}, 1,      1.2 * 63 / 50 * 0.4},
 // A factor set for another level does not apply.
        {0,  13, {12, 0.7}, 1,      1.2 * 62 / 50      },
    };
    for (const Case& c : cases) {
        g.campaign.current_level = c.current_level;
        g.campaign.level_money_adjustment = c.adjustment;
        game::add_enemy(g, 1200, 300, "scout");
        // A copy, because the next call changes the last enemy in place and the old values are
        // needed for the ratios.
        const game::Enemy before = g.enemies.back();
        game::make_last_enemy_stronger(g, c.wave_level);
        const game::Enemy& e = g.enemies.back();
        // Ratios are compared, so the test does not depend on the scout's own life and money.
        EXPECT_NEAR(e.life / before.life, c.life_factor, 1e-4) << c.wave_level;
        EXPECT_NEAR(e.current_life / before.current_life, c.life_factor, 1e-4);
        EXPECT_NEAR(e.money / before.money, c.money_factor, 1e-9) << c.current_level;
        EXPECT_EQ(e.level, c.wave_level);
    }
    // Each spawn starts from fresh template values, so the factors never compound.
    EXPECT_NEAR(g.enemies.front().money, g.enemies.back().money / (1.2 * 62 / 50) * 1.2, 1e-9);
}

} // namespace
