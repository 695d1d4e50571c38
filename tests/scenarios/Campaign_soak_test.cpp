// The whole campaign played headless: levels 1 to 21 one after another with a scripted defence
// built and upgraded through the game's own functions; every wave spawns, every level ends and
// the next begins with its title card. Prints each level's length in game time.
#include "campaign/Levels.hpp"
#include "campaign/Tutorial_infopanels.hpp"
#include "campaign/Wave_scheduler.hpp"
#include "core/Game.hpp"
#include "core/Tower_upgrade.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

using testing_support::GameFixture;

constexpr double frame_ms = 33;
constexpr std::array<game::TowerType, 8> defence = {
    game::TowerType::cannon, game::TowerType::missile, game::TowerType::laser,   game::TowerType::tesla,
    game::TowerType::cannon, game::TowerType::laser,   game::TowerType::missile, game::TowerType::tesla};

// What a player does between frames: build where a slot is free, upgrade with what is left, do
// what the tutorial asks, and (the test's part) keep the ship alive.
void play(game::Game& g, int frame) {
    if (g.ship.life < g.ship.maxlife / 2) g.ship.life = g.ship.maxlife;
    if (const auto objective = game::get_current_objective(g);
        objective && *objective != "kill_all" && !game::objective_fullfilled(g, *objective))
        game::set_objective_fullfilled(g, *objective);
    if (frame % 15 != 0) return;
    // All eight slots first: only then is money spent on upgrades.
    for (int slot = 1; slot <= 8; ++slot) {
        if (g.towers.count(slot)) continue;
        if (g.ship.money >= 100) game::set_tower(g, slot, defence[static_cast<std::size_t>(slot - 1)]);
        return;
    }
    // Keep a reserve so a refused upgrade is the exception, not every frame's sound.
    if (g.ship.money < 400) return;
    const int slot = 1 + (frame / 15) % 8;
    game::upgrade_tower(g, slot, 1 + (frame / 120) % 3);
}

TEST(CampaignSoak, levels_1_to_21_are_played_one_after_another) {
    GameFixture f;
    game::Game& g = f.g();
    // The dialogs only stand the battle still; they would add half an hour of frames.
    g.switches.STORYLINE_DEBUG = true;
    f.start();
    g.rng.seed(2024);
    f.step(100);
    game::next_level(g); // the new game
    // A head start for the scripted defence, which builds without the tutorial's credits.
    g.ship.money += 1000;

    std::vector<double> length(22, 0);
    std::vector<bool> carded(22, false);
    int level = g.campaign.current_level;
    double level_start = g.clock.game_time;
    carded[1] = static_cast<bool>(g.title_card.titlelayergroup);
    double stamp = f.last_stamp();
    int frame = 0;
    double last_progress = 0, last_field_life = 0;
    std::size_t last_field_count = 0;
    while (g.campaign.current_level <= 21) {
        stamp += frame_ms;
        f.step(stamp);
        play(g, ++frame);
        // An info panel stands the battle still until the player taps it away.
        if (game::infotext_open(g)) f.tap(g.screen.disp_width / 2, g.screen.disp_height / 2 - 190);
        // Level 9 asks for a rating: the player declines and plays on.
        if (g.alerts && g.alerts->open_count() > 0)
            if (const auto no = g.alerts->button_position(2)) f.press(no->x, no->y);
        if (g.campaign.current_level != level) {
            ASSERT_EQ(g.campaign.current_level, level + 1);
            for (const game::Wave& w : g.levels[static_cast<std::size_t>(level - 1)].waves)
                ASSERT_TRUE(w.spawned) << "level " << level;
            length[static_cast<std::size_t>(level)] = g.clock.game_time - level_start;
            level = g.campaign.current_level;
            level_start = g.clock.game_time;
            if (level <= 21)
                carded[static_cast<std::size_t>(level)] = static_cast<bool>(g.title_card.titlelayergroup);
        }
        // A level that outlasts its whole schedule by far, with nothing on the field losing life or
        // leaving it all that while, has stalled. A final enemy in end mode is fought for long.
        double field_life = 0;
        for (const game::Enemy& e : g.enemies) field_life += e.current_life;
        if (field_life < last_field_life || g.enemies.size() != last_field_count ||
            level_start > last_progress)
            last_progress = g.clock.game_time;
        last_field_life = field_life;
        last_field_count = g.enemies.size();
        const game::Level* now = game::level_record(g, g.campaign.current_level);
        if (now) {
            double schedule = 0;
            for (const game::Wave& w : now->waves) schedule += w.delay;
            ASSERT_LT(g.clock.game_time - std::max(level_start + schedule, last_progress), 900000)
                << "level " << g.campaign.current_level << " stalled with " << g.enemies.size()
                << " enemies, first " << game::etype_name(g.enemies.front().etype) << " at "
                << g.enemies.front().image->x() << "," << g.enemies.front().image->y() << " civilian "
                << g.enemies.front().civilian.value_or(false) << " towers " << g.towers.size() << " money "
                << g.ship.money;
        }
    }
    EXPECT_EQ(g.campaign.current_level, 22);
    for (int l = 1; l <= 21; ++l) {
        EXPECT_TRUE(carded[static_cast<std::size_t>(l)]) << "level " << l << " began without its card";
        std::printf("level %2d: %7.1f s of game time\n", l, length[static_cast<std::size_t>(l)] / 1000);
    }
    std::printf("campaign: %.1f s of game time in %d frames\n",
                std::accumulate(length.begin(), length.end(), 0.0) / 1000, frame);
}

} // namespace
