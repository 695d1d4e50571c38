// Shared set-up of the combat tests: a started game on the generated resources whose frames run
// only the engine (timers, tweens, sprites), clocks set by hand, enemies placed where a test wants.
#pragma once

#include "core/Game.hpp"
#include "core/Ship.hpp"
#include "core/Tower.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace combat_testing {

struct Combat : ::testing::Test {
    testing_support::GameFixture fixture;

    game::Game& g() { return fixture.g(); }

    void SetUp() override {
        fixture.start();
        // The tests call the game's steps themselves; frames move timers and tweens only.
        g().pf.on_frame({});
        g().rng.seed(11);
        g().clock.game_running = true;
        g().clock.TIME_FACTOR = 1;
        fixture.step(1000);
        g().clock.game_time = 1000;
    }

    // An enemy of that type standing at (x, y) with this hit radius and life; it never dodges.
    game::Enemy& enemy_at(std::string_view key, double x, double y, double radius = 20, double life = 1e6) {
        game::add_enemy(g(), x, y, key);
        game::Enemy& e = g().enemies.back();
        e.radius = radius;
        e.life = e.current_life = life;
        e.evade_radius.reset();
        return e;
    }

    // Real time and game time move on together to this stamp.
    void advance_to(double stamp) {
        fixture.step(stamp);
        g().clock.game_time = stamp;
    }
};

} // namespace combat_testing
