// A minute of battle, headless: eight upgraded towers of all combat types against a stream of mixed
// enemies, every frame running the battlefield steps. Nothing may crash, every kill pays once, the
// enemy counts balance, and a busy moment is written as a PNG to look at.
#include "core/Enemy_damage.hpp"
#include "core/Frame_loop.hpp"
#include "core/Game.hpp"
#include "core/Projectile.hpp"
#include "core/Ship.hpp"
#include "core/Specialball.hpp"
#include "core/Tower.hpp"
#include "core/Tower_Data.hpp"
#include "core/Tower_fire.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string_view>

namespace {

struct Upgraded {
    game::TowerType type;
    std::array<int, 3> steps;
};

TEST(Battle, AMinuteOfMixedTowersAgainstMixedEnemies) {
    testing_support::GameFixture fixture;
    game::Game& g = fixture.g();
    fixture.start();
    g.rng.seed(2024);
    g.clock.game_running = true;
    g.ship.money = 100000;
    const Upgraded towers[] = {
        {game::TowerType::cannon,  {3, 2, 3}},
        {game::TowerType::laser,   {4, 2, 3}},
        {game::TowerType::missile, {3, 3, 2}},
        {game::TowerType::tesla,   {3, 2, 3}},
        {game::TowerType::cannon,  {2, 3, 5}},
        {game::TowerType::laser,   {5, 3, 1}},
        {game::TowerType::missile, {5, 2, 3}},
        {game::TowerType::tesla,   {5, 4, 1}},
    };
    for (int slot = 1; slot <= 8; ++slot) {
        const Upgraded& u = towers[slot - 1];
        ASSERT_TRUE(game::set_tower(g, slot, u.type));
        testing_support::raise_tower(g.towers.at(slot), u.steps);
    }
    const double money_at_start = g.ship.money;

    const std::string_view stream[] = {"scout",       "tank",       "super_plane",   "artillery",
                                       "angrymob",    "bomber",     "stealth_plane", "mine",
                                       "evade_plane", "large_tank", "shield",        "specialball_scout"};
    std::size_t spawned = 0;
    double next_spawn = 0;
    // Held, so a freed picture's address never stands for a later enemy.
    std::map<const platform::DisplayObject*, std::shared_ptr<platform::DisplayObject>> seen;
    std::set<const platform::DisplayObject*> paid, split, listed_last;
    double paid_money = 0;
    std::size_t busiest = 0;
    bool snapshot_taken = false;

    // What the list holds now: halves land between frames, and a mob may split in the frame it landed.
    auto look = [&] {
        std::set<const platform::DisplayObject*> listed;
        for (const game::Enemy& e : g.enemies) {
            listed.insert(e.image.get());
            seen.emplace(e.image.get(), e.image);
            if (e.mode == game::EnemyMode::dead && paid.insert(e.image.get()).second) paid_money += e.money;
        }
        // An enemy that left the list without dying was an angry mob that split.
        for (const platform::DisplayObject* gone : listed_last)
            if (!listed.count(gone) && !paid.count(gone)) split.insert(gone);
        listed_last = std::move(listed);
    };

    // Every frame: the clocks and the battlefield's steps in their order (no campaign, no menus).
    g.pf.on_frame([&](double stamp) {
        g.clock.current_time = stamp;
        game::particles_update(g);
        game::advance_clocks(g, stamp);
        if (stamp < 50000 && stamp >= next_spawn) {
            const double y = 60 + g.rng.unit() * (g.screen.max_playable_height - 120);
            game::add_enemy(g, g.screen.disp_width + 40, y, stream[spawned % std::size(stream)]);
            ++spawned;
            next_spawn = stamp + 450;
        }
        look();
        game::repair_ship(g, 0.05);
        game::enemies_update(g);
        game::towers_shoot(g);
        game::projectiles_move(g);
        game::specialballs_update(g);
        look();

        const std::size_t busy = g.enemies.size() + g.projectiles.size() + g.enemy_projectiles.size();
        if (stamp > 15000 && busy > busiest) busiest = busy;
        if (!snapshot_taken && ((stamp > 25000 && busy >= 30 && !g.projectiles.empty()) || stamp > 45000))
            snapshot_taken = fixture.snapshot("battle_busy");
    });
    fixture.step_to(60000, 16);

    EXPECT_GT(spawned, 100u);
    EXPECT_GT(paid.size(), 20u);
    // Every kill paid its money exactly once, and nothing else changed the money.
    EXPECT_NEAR(g.ship.money - money_at_start, paid_money, 1e-6);
    double kills_by_towers = 0;
    for (const auto& [slot, t] : g.towers) kills_by_towers += t.killcounter;
    EXPECT_LE(kills_by_towers, static_cast<double>(paid.size()));
    EXPECT_GT(kills_by_towers, 0);
    // Every enemy that came is still here, died, or split into two that came or are on their way.
    EXPECT_EQ(seen.size(), spawned + (2 * split.size() - g.mobtransitions.size()));
    for (const platform::DisplayObject* s : split) EXPECT_FALSE(paid.count(s));
    EXPECT_EQ(seen.size(), g.enemies.size() + paid.size() + split.size() -
                               static_cast<std::size_t>(std::count_if(
                                   g.enemies.begin(), g.enemies.end(),
                                   [](const game::Enemy& e) { return e.mode == game::EnemyMode::dead; })));
    EXPECT_TRUE(snapshot_taken) << "busiest moment: " << busiest;
    for (const game::Projectile& p : g.projectiles) {
        EXPECT_GE(p.x(), 0);
        EXPECT_LE(p.x(), 1024);
    }
}

} // namespace
