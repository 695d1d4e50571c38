// The level builders and resets, init_levels against the campaign table the game ships, the
// callback registry and the module's own callbacks (money factor, particle budget, crash level).
#include "campaign/Levels.hpp"

#include "campaign/Campaign_table.hpp"
#include "core/Game.hpp"
#include "core/Particle_types.hpp"
#include "menus/Menus.hpp"
#include "platform/Console.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using testing_support::GameFixture;

TEST(LevelBuilders, titles_absolute_levels_delays_and_options) {
    GameFixture f;
    game::Game& g = f.g();
    g.levels.clear();
    game::add_wave(g, 3, "scout", 1, "wall", 1); // no level yet: nothing happens
    EXPECT_TRUE(g.levels.empty());
    game::add_level_with_song_and_background(g, "Getting started", "Sphere", "starfield1", 3);
    game::add_level_with_song_and_background(g, "Second", "Synergy", "ice", 11);
    // Waves go to the level added last, so all three land in "Second" and the first level stays
    // empty.
    game::add_wave(g, 3, "scout", 1, "wall", 0.55);
    game::add_wave(g, 1, "tutorial_mine", -5, "chaos", 16.15);
    game::Wave_options centred;
    centred.center = true;
    game::add_wave(g, 0, "scout", 0, "delta", 8.05, centred);

    EXPECT_EQ(g.levels[0].title, "Level 1: Getting started");
    EXPECT_EQ(g.levels[1].title, "Level 2: Second");
    EXPECT_TRUE(g.levels[0].waves.empty());
    const auto& w = g.levels[1].waves;
    ASSERT_EQ(w.size(), 3u);
    // A wave's level is its offset added to the enemy level of its campaign level, here 11: 11 + 1
    // = 12, and 11 - 5 = 6 for the negative offset.
    EXPECT_EQ(w[0].level, 12);
    EXPECT_EQ(w[1].level, 6);
    // The builder takes seconds and the record holds milliseconds: 0.55 becomes 550. The
    // comparison is exact, so 16.15, which has no exact binary form, must still come out as 16150.
    EXPECT_EQ(w[0].delay, 550);
    EXPECT_EQ(w[1].delay, 16150);
    EXPECT_EQ(w[2].delay, 8050);
    EXPECT_TRUE(w[2].center);
    EXPECT_FALSE(w[2].sync_speed);
    // Options left unset stay nullopt rather than becoming empty strings.
    EXPECT_EQ(w[2].storyline, std::nullopt);
    EXPECT_EQ(w[2].condition, std::nullopt);
    EXPECT_EQ(w[2].callback, std::nullopt);
    EXPECT_FALSE(w[0].spawned);
}

TEST(LevelBuilders, resets_mark_waves_unspawned_restart_both_clocks_and_keep_lowered_counts) {
    GameFixture f;
    game::Game& g = f.g();
    game::init_levels(g);
    for (auto& level : g.levels)
        for (auto& w : level.waves) w.spawned = true;
    // Stands in for a count lowered during play. The reset may clear only the spawned marks, so
    // this 17 must survive it.
    g.levels[2].waves[57].no = 17;
    g.clock.game_time = 4242;
    game::reset_all_levels(g);
    for (const auto& level : g.levels)
        for (const auto& w : level.waves) EXPECT_FALSE(w.spawned);
    // Both start times take the present game time, not zero, so they hold 4242 after the reset.
    EXPECT_EQ(g.campaign.current_level_starttime, 4242);
    EXPECT_EQ(g.campaign.current_wave_starttime, 4242);
    EXPECT_EQ(g.levels[2].waves[57].no, 17);

    g.levels[4].waves[0].spawned = true;
    g.clock.game_time = 5000;
    // Level numbers count from 1 while the vector counts from 0: level 5 is g.levels[4].
    game::reset_level(g, 5);
    EXPECT_FALSE(g.levels[4].waves[0].spawned);
    EXPECT_EQ(g.campaign.current_wave_starttime, 5000);
    // Numbers outside the table touch nothing.
    for (int n : {0, 22, 99, -3}) game::reset_level(g, n);
    // With 21 levels built, 1 to 21 are the valid numbers. Both neighbours of that range, 0 and
    // 22, must answer null instead of reaching outside the vector.
    EXPECT_EQ(game::level_record(g, 0), nullptr);
    EXPECT_EQ(game::level_record(g, 22), nullptr);
    EXPECT_NE(game::level_record(g, 21), nullptr);
}

TEST(InitLevels, the_games_records_carry_the_campaign_table_row_for_row) {
    GameFixture f;
    game::Game& g = f.g();
    // A value other than zero shows that init_levels stamps the level start from the game clock.
    g.clock.game_time = 777;
    game::init_levels(g);
    EXPECT_EQ(g.campaign.current_level_starttime, 777);
    const auto table = game::campaign_table();
    // This must be an ASSERT: the loop below indexes g.levels by the table's rows, and a shorter
    // list would be read past its end. The wave count inside the loop is asserted for the same
    // reason.
    ASSERT_EQ(game::level_count(g), 21);
    int waves = 0, enemies = 0;
    long long delays = 0;
    for (std::size_t l = 0; l < table.size(); ++l) {
        const game::Level& level = g.levels[l];
        const game::Level_row& row = table[l];
        EXPECT_EQ(level.title, "Level " + std::to_string(l + 1) + ": " + std::string(row.name));
        EXPECT_EQ(level.song, row.song);
        EXPECT_EQ(level.background, row.background);
        EXPECT_EQ(level.enemy_level, row.enemy_level);
        ASSERT_EQ(level.waves.size(), row.waves.size()) << "level " << l + 1;
        for (std::size_t i = 0; i < row.waves.size(); ++i) {
            const game::Wave& w = level.waves[i];
            const game::Wave_row& r = row.waves[i];
            const std::string where = "level " + std::to_string(l + 1) + " wave " + std::to_string(i + 1);
            EXPECT_EQ(w.no, r.no) << where;
            EXPECT_EQ(w.etype, r.etype) << where;
            // The table's rows already carry the final enemy level and the delay in milliseconds,
            // so both compare directly, without the offset and the seconds that add_wave takes.
            EXPECT_EQ(w.level, r.level) << where;
            EXPECT_EQ(w.formation, r.formation) << where;
            EXPECT_EQ(w.delay, r.delay) << where;
            // The table writes "none" as an empty string and the record as nullopt. value_or("")
            // brings the two to one form for the storyline, the condition and the callback.
            EXPECT_EQ(w.storyline.value_or(""), r.storyline) << where;
            EXPECT_EQ(w.condition.value_or(""), r.condition) << where;
            EXPECT_EQ(w.callback.value_or(""), r.callback) << where;
            EXPECT_EQ(w.sync_speed, r.sync_speed) << where;
            EXPECT_EQ(w.center, r.center) << where;
            EXPECT_FALSE(w.spawned) << where;
            ++waves;
            enemies += w.no;
            delays += w.delay;
        }
    }
    // The comparison above would follow any edit of the table, since both sides come from it.
    // These fixed totals fail when a wave, a count or a delay changes, so a deliberate change to
    // the campaign must update them too.
    EXPECT_EQ(waves, 1104);
    EXPECT_EQ(enemies, 4413);
    // The campaign's whole schedule: 9,873.85 s.
    EXPECT_EQ(delays, 9873850);
}

TEST(InitLevels, the_debug_switch_puts_a_level_of_every_enemy_kind_first) {
    GameFixture f;
    game::Game& g = f.g();
    // The switch has to be set before init_levels, which reads it while building the list.
    g.switches.ALL_UNITS_DEBUG = true;
    game::init_levels(g);
    // The debug level comes on top of the 21 campaign levels and moves each of them up by one:
    // table row 0 becomes "Level 2" and row 20 becomes "Level 22" at g.levels[21].
    ASSERT_EQ(game::level_count(g), 22);
    const game::Level& debug = g.levels[0];
    EXPECT_EQ(debug.title, "Level 1: All_units");
    EXPECT_EQ(debug.song, "EpicTitle");
    EXPECT_EQ(debug.background, "step1");
    EXPECT_EQ(debug.enemy_level, 1);
    ASSERT_EQ(debug.waves.size(), 21u);
    std::set<std::string> kinds;
    for (const game::Wave& w : debug.waves) {
        EXPECT_EQ(w.no, 3);
        EXPECT_EQ(w.formation, "delta");
        EXPECT_NE(game::find_enemy_type(w.etype), nullptr) << w.etype;
        kinds.insert(w.etype);
    }
    // The set drops repeats: the 21 waves use 16 different kinds, so some kinds come more than
    // once.
    EXPECT_EQ(kinds.size(), 16u);
    EXPECT_EQ(debug.waves[0].callback, "debug_weak_towers");
    EXPECT_EQ(g.levels[1].title, "Level 2: Getting started");
    EXPECT_EQ(g.levels[21].title, "Level 22: " + std::string(game::campaign_table()[20].name));
}

TEST(WaveCallbacks, registered_names_run_and_unknown_names_answer_false) {
    GameFixture f;
    game::Game& g = f.g();
    int runs = 0;
    // The lambda keeps a reference to the local counter, so it may run only while this test body
    // is active.
    game::register_wave_callback(g, "probe", [&runs](game::Game&) { ++runs; });
    EXPECT_TRUE(game::run_wave_callback(g, "probe"));
    EXPECT_FALSE(game::run_wave_callback(g, "story_planet_not_built"));
    EXPECT_EQ(runs, 1);
    // The campaign module registers its own with the table.
    game::init_levels(g);
    // These names are there after init_levels alone, without a started game.
    for (const char* name : {"set_level_money_less", "set_level_money_half", "set_particle_low",
                             "set_particle_back", "set_absturz"})
        EXPECT_TRUE(g.wave_callbacks.count(name)) << name;
}

// Every callback the campaign names must be registered once the game has started, or its wave
// spawns without it. The names below wait for the modules that own them; when a module lands it
// registers its callbacks and takes them off this list.
TEST(WaveCallbacks, every_callback_of_the_campaign_is_registered_but_those_still_waiting) {
    const std::set<std::string> waiting = {};
    GameFixture f;
    // A full start is needed here, because callbacks owned by other modules are registered outside
    // the campaign module.
    f.start();
    const game::Game& g = f.g();
    std::set<std::string> named;
    auto walk = [&named](const game::Level_row& level) {
        for (const game::Wave_row& row : level.waves)
            if (!row.callback.empty()) named.insert(std::string(row.callback));
    };
    for (const game::Level_row& level : game::campaign_table()) walk(level);
    // The debug level is checked as well, although its switch is off in this game.
    walk(game::all_units_debug_level());
    for (const std::string& name : named) {
        // The check works both ways: a waiting name that has been registered fails too, so the
        // list cannot go stale. With the list empty, each named callback must be registered.
        if (waiting.count(name))
            EXPECT_FALSE(g.wave_callbacks.count(name)) << name << " is registered now: take it off the list";
        else
            EXPECT_TRUE(g.wave_callbacks.count(name)) << name << " is named by a wave but not registered";
    }
    for (const std::string& name : waiting) EXPECT_TRUE(named.count(name)) << name << " is named by no wave";
}

TEST(WaveCallbacks, money_factor_and_crash_level_take_the_current_level) {
    GameFixture f;
    game::Game& g = f.g();
    // A new game starts with 99, a number above the last level, until set_absturz stores a real
    // one.
    EXPECT_EQ(g.campaign.absturz_level, 99);
    g.campaign.current_level = 12;
    game::set_level_money_less(g);
    EXPECT_EQ(g.campaign.level_money_adjustment.level, 12);
    EXPECT_EQ(g.campaign.level_money_adjustment.factor, 0.7);
    g.campaign.current_level = 14;
    game::set_level_money_half(g);
    // There is one adjustment record, not one per level: the call at level 14 replaces what level
    // 12 stored.
    EXPECT_EQ(g.campaign.level_money_adjustment.level, 14);
    EXPECT_EQ(g.campaign.level_money_adjustment.factor, 0.4);
    g.campaign.current_level = 3;
    game::set_absturz(g);
    EXPECT_EQ(g.campaign.absturz_level, 3);
}

TEST(WaveCallbacks, particle_budget_is_lowered_once_and_restored) {
    struct Case {
        double budget, lowered;
    };
    // The expected values fit 0.4 times the budget, but not below 0.25, and never more than the
    // budget itself. So 0.8 gives 0.32; 0.45 would give 0.18 and is held at 0.25; 0.2 is already
    // under that floor and stays 0.2.
    for (const Case c : {
             Case{0.8,  0.32},
             Case{0.45, 0.25},
             Case{0.2,  0.2 },
             Case{0.6,  0.25},
             Case{0.25, 0.25}
    }) {
        // A new game for each case keeps a lowering from reaching the next one.
        GameFixture f;
        game::Game& g = f.g();
        g.effects.particle_performance = c.budget;
        game::set_particle_low(g);
        EXPECT_NEAR(game::effective_budget(g), c.lowered, 1e-12) << c.budget;
        // A second lowering while one holds changes nothing.
        game::set_particle_low(g);
        // Applied twice, the 0.8 case would fall from 0.32 to the floor of 0.25, so this case
        // would show a lowering that stacks.
        EXPECT_NEAR(game::effective_budget(g), c.lowered, 1e-12) << c.budget;
        // The player's own setting stays what it was.
        EXPECT_EQ(g.effects.particle_performance, c.budget);
        game::set_particle_back(g);
        // The restored value is compared exactly, because it is the untouched setting and not 0.32
        // divided back. A second restore with no lowering in force must change nothing.
        EXPECT_EQ(game::effective_budget(g), c.budget);
        game::set_particle_back(g);
        EXPECT_EQ(game::effective_budget(g), c.budget);
    }
}

// Levels 20 and 21: a control moved in the pause overlay while the lowering holds writes the
// settings file, and the next start must begin with the player's budget, not the lowered one; a
// budget the player sets meanwhile is lowered too while the waves ask, and stays theirs after.
TEST(WaveCallbacks, a_settings_write_during_the_lowering_keeps_the_players_budget) {
    GameFixture f;
    f.start();
    game::Game& g = f.g();
    g.effects.particle_performance = 0.8;
    game::set_particle_low(g);
    game::set_fx_volume(g, 50);
    f.restart();
    f.start();
    // From here the game is reached through f, not through g, which was bound before the restart.
    EXPECT_EQ(f->effects.particle_performance, 0.8);
    EXPECT_EQ(game::effective_budget(f.g()), 0.8);
    EXPECT_EQ(f->sound.sound_volume_effects, 0.5);

    game::set_particle_low(f.g());
    // The control works in percent: 90 is stored as 0.9, and the lowering still in force makes it
    // 0.9 * 0.4 = 0.36.
    game::set_effects_budget(f.g(), 90);
    EXPECT_NEAR(game::effective_budget(f.g()), 0.36, 1e-12);
    game::set_particle_back(f.g());
    EXPECT_EQ(game::effective_budget(f.g()), 0.9);
    f.restart();
    f.start();
    EXPECT_EQ(f->effects.particle_performance, 0.9);
}

} // namespace

namespace {

TEST(WaveCallbacks, robot_villain_and_strong_mob_change_the_enemies_on_the_field) {
    GameFixture f;
    f.start();
    game::Game& g = f.g();
    game::robot_attackable(g); // an empty field: nothing to do
    game::add_enemy(g, 1200, 200, "angrymob");
    game::add_enemy(g, 1200, 300, "robot_plane");
    // New enemies are appended, so back() is the robot plane and front() the mob. The plane must
    // start as a civilian, or the next check would prove nothing.
    ASSERT_TRUE(g.enemies.back().civilian.value_or(false));
    game::robot_attackable(g);
    EXPECT_FALSE(g.enemies.back().civilian.value_or(false));

    g.enemies.front().civilian = true;
    game::make_all_villain(g);
    EXPECT_FALSE(g.enemies.front().civilian.value_or(false));

    f.step(100);
    game::make_strong_mob(g);
    // The change is delayed by 400 ms: called at stamp 100, it is still absent at 499 and there at
    // 500.
    f.step(499);
    EXPECT_NE(g.enemies.front().divide_max, 6);
    f.step(500);
    EXPECT_EQ(g.enemies.front().divide_max, 6);
    EXPECT_TRUE(g.enemies.front().civilian.value_or(false));
    EXPECT_EQ(g.enemies.front().damage, 4);
    // The delayed change reaches the mob only: the robot plane stays a villain.
    EXPECT_FALSE(g.enemies.back().civilian.value_or(false));

    game::set_mob_splitting_objective(g);
    EXPECT_TRUE(g.campaign.mob_splitting_objective);
    // The answer is true only for an objective in the list, so this shows that the call above
    // created the objective as well as setting the flag.
    EXPECT_TRUE(game::set_objective_fullfilled(g, "mob_splitting"));
}

} // namespace

namespace {

// The debug report over the real table: level 1's 297.75 s of delays, level 21's 241 mines in 102 s.
TEST(MoneyReport, each_level_prints_its_kill_money_and_its_schedule_then_the_totals) {
    testing_support::GameFixture f;
    f.start();
    const auto lines = game::print_money_per_level(f.g());
    // One line for each of the 21 levels and one for the totals. The ASSERT guards the fixed
    // indexes below.
    ASSERT_EQ(lines.size(), 22u);
    // 297.75 s is rounded to 298 s, which is 4 * 60 + 58.
    EXPECT_NE(lines[0].find("4 min 58 s"), std::string::npos) << lines[0];
    const double mine = game::find_enemy_type("mine")->money;
    // Each mine counts 1.2 times its base money at this level, and 102 s prints as 1 min 42 s.
    EXPECT_EQ(lines[20], "Level 21: money " + platform::number_text(mine * 1.2 * 241) + ", 1 min 42 s");
    // rfind with position 0 can match only at the start, so this tests the prefix and leaves the
    // sum open.
    EXPECT_EQ(lines[21].rfind("All levels: money ", 0), 0u);
}

} // namespace
