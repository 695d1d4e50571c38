// The pause at the edges of the screens that hold the game: a dialog that ends in a long frame.
#include "campaign/Storyscreens.hpp"
#include "core/Game.hpp"
#include "support/Game_fixture.hpp"
#include "technologies/Spell_repair.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GameFixture;
using testing_support::GameOptions;

GameOptions quiet_level(int level) {
    GameOptions o;
    o.level = level;
    o.quiet = true;
    return o;
}

// A phone that hiccups as a dialog's last line runs out: the paused span is booked once, so game
// time goes on from where the dialog stopped it and a repair keeps giving life.
TEST(LongFrame, ADialogEndingInAFiveSecondFrameNeitherPutsTimeBackNorTakesLife) {
    for (const bool repair_before_the_dialog : {true, false}) {
        SCOPED_TRACE(repair_before_the_dialog ? "repair running through the dialog"
                                              : "repair fired as it ends");
        GameFixture f(quiet_level(5));
        game::Game& g = f.g();
        f.start();
        f.step_to(1000, 16);
        g.ship.life = 1000;
        if (repair_before_the_dialog) {
            game::set_repair_spell(g);
            f.step_to(f.last_stamp() + 1000, 16);
        }
        game::show_storyline(g, "mission14"); // one line
        ASSERT_FALSE(g.clock.game_running);
        const double stopped_at = g.clock.game_time;
        while (!g.storyscreens.storyscreen_active) f.step(f.last_stamp() + 16);
        f.step(f.last_stamp() + 5000);
        ASSERT_FALSE(game::is_storyscreen_open(g));
        ASSERT_TRUE(g.clock.game_running);
        EXPECT_DOUBLE_EQ(g.clock.game_time, stopped_at);
        if (!repair_before_the_dialog) game::set_repair_spell(g);

        double game_time = g.clock.game_time, life = g.ship.life, booked = g.clock.total_pause_time;
        for (int frame = 0; frame < 250; ++frame) {
            f.step(f.last_stamp() + 16);
            ASSERT_GE(g.clock.game_time, game_time) << "frame " << frame;
            ASSERT_GE(g.ship.life, life) << "frame " << frame;
            ASSERT_GE(g.clock.total_pause_time, booked) << "frame " << frame;
            ASSERT_GE(g.clock.time_delta, 0) << "frame " << frame;
            ASSERT_GE(g.clock.TIME_FACTOR, 0) << "frame " << frame;
            game_time = g.clock.game_time, life = g.ship.life, booked = g.clock.total_pause_time;
        }
        EXPECT_NEAR(g.clock.game_time, stopped_at + 250 * 16, 1e-6);
        EXPECT_FALSE(g.active_spell_effect.repair); // it ran its three seconds and gave its life
        EXPECT_GT(g.ship.life, 2900);
    }
}

} // namespace
