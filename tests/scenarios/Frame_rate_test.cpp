// The same minute of battle stepped at 30, 60 and 120 frames a second: the ship's regeneration and the
// towers' volleys come out the same, within a volley or a rounding.
#include "core/Enemy.hpp"
#include "core/Frame_loop.hpp"
#include "core/Game.hpp"
#include "core/Projectile.hpp"
#include "core/Tower.hpp"
#include "core/Tower_Data.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

constexpr int frames_per_100ms[] = {3, 6, 12}; // 30, 60 and 120 frames a second

// A quiet level (no wave comes) on the real frame loop, stepped at a fixed rate whose frames meet
// every 100 ms, so the three rates see the same moments.
struct Battlefield {
    testing_support::GameFixture f{[] {
        testing_support::GameOptions o;
        o.level = 10;
        o.quiet = true;
        return o;
    }()};
    int per100;
    double stamp = 1000;
    explicit Battlefield(int frames) : per100(frames) {
        f.start();
        f->rng.seed(5);
        f.step(stamp);
    }
    game::Game& g() { return f.g(); }
    // Frames up to `until`, `after` called after each.
    void run_to(
        double until, const std::function<void()>& after = [] {}) {
        const double from = stamp;
        for (long k = 1; stamp < until - 1e-9; ++k) {
            stamp = from + static_cast<double>(k) * 100 / per100;
            f.step(stamp);
            after();
        }
    }
};

TEST(FrameRate, TheShipRegainsTheSameLifeInAMinuteAtEveryRate) {
    for (int per100 : frames_per_100ms) {
        Battlefield b(per100);
        b.g().ship.life = 1000;
        b.run_to(b.stamp + 60000);
        // Three life a second: 0.05 for each frame of a 60 frames a second display.
        EXPECT_NEAR(b.g().ship.life, 1000 + 180, 0.01) << per100 * 10 << " fps";
    }
}

// A target that stands where the tower's range reaches it, never fires and never dies.
game::Enemy& dummy(game::Game& g, double x, double y) {
    game::add_enemy(g, x, y, "large_tank"); // never pushed
    game::Enemy& e = g.enemies.back();
    e.life = e.current_life = 1e12;
    e.speed = 0;
    e.cooldown = 1e12;
    e.evade_radius.reset();
    return e;
}

TEST(FrameRate, ATowerFiresTheSameVolleysInAMinuteAtEveryRate) {
    struct Case {
        game::TowerType type;
        std::array<int, 3> steps; // cooldowns 450, 300, the missile's own, a 1000 ms beam
    };
    const Case cases[] = {
        {game::TowerType::cannon,  {0, 4, 0}},
        {game::TowerType::laser,   {0, 4, 0}},
        {game::TowerType::missile, {0, 0, 0}},
        {game::TowerType::tesla,   {0, 0, 0}},
    };
    for (const Case& c : cases) {
        std::array<std::size_t, 3> volleys{};
        for (std::size_t r = 0; r < 3; ++r) {
            Battlefield b(frames_per_100ms[r]);
            game::Game& g = b.g();
            g.ship.money = 100000;
            ASSERT_TRUE(game::set_tower(g, 1, c.type));
            testing_support::raise_tower(g.towers.at(1), c.steps);
            const platform::Vec2 s = game::get_slot_position(g, 1);
            dummy(g, s.x + 150, s.y + 10);
            std::set<std::shared_ptr<platform::DisplayObject>> shots;
            std::set<double> beams; // a beam's links are made anew each frame, with its volley's time
            b.run_to(b.stamp + 60000, [&] {
                for (const game::Projectile& p : g.projectiles) {
                    if (p.tower_id != 1) continue;
                    if (game::is_beam(p))
                        beams.insert(p.creation_time);
                    else
                        shots.insert(p.image);
                }
            });
            volleys[r] = shots.size() + beams.size();
        }
        const auto name = std::string(game::tower_type_name(c.type));
        EXPECT_GE(volleys[1], 20u) << name;
        for (std::size_t r : {0u, 2u})
            EXPECT_LE(std::abs(static_cast<long>(volleys[r]) - static_cast<long>(volleys[1])), 1)
                << name << " at " << frames_per_100ms[r] * 10 << " fps: " << volleys[r] << " volleys, "
                << volleys[1] << " at 60 fps";
    }
}

} // namespace
