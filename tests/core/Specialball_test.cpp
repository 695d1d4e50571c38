// Special balls: the hover on game time, the tap that sends a ball off, the accelerating flight,
// the pass beneath the ship and the repair chosen by the ship's life when the ball was made.
#include "core/Specialball.hpp"

#include "Combat_fixture.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Specialballs = combat_testing::Combat;

TEST_F(Specialballs, RepairIsChosenByTheLifeAtCreation) {
    struct Case {
        double life_share;
        double repair;
    };
    for (const Case c : {
             Case{0.39, 300},
             Case{0.40, 150}
    }) {
        SCOPED_TRACE(c.life_share);
        g().ship.life = c.life_share * g().ship.maxlife;
        game::create_specialball(g(), 600, 300);
        // Repaired meanwhile: the ball keeps what it chose.
        g().ship.life = 1000;
        const double start = g().clock.game_time;
        for (double t = start + 16; !g().Specialballs.empty() && t < start + 20000; t += 16) {
            g().clock.game_time = t;
            game::specialballs_update(g());
        }
        ASSERT_TRUE(g().Specialballs.empty());
        EXPECT_DOUBLE_EQ(g().ship.life, 1000 + c.repair);
    }
}

TEST_F(Specialballs, HoversFiveSecondsOfGameTimeThenAccelerates) {
    game::create_specialball(g(), 700, 100);
    const game::Specialball& b = g().Specialballs[0];
    EXPECT_DOUBLE_EQ(b.image->alpha(), 0);
    advance_to(1500);
    EXPECT_DOUBLE_EQ(b.image->alpha(), 1);
    g().clock.game_time = 6000; // exactly the hover's end: still hovering
    game::specialballs_update(g());
    EXPECT_DOUBLE_EQ(b.image->x(), 700);
    g().clock.game_time = 7000; // one second of flight: sqrt(1000 * 0.02) units this frame
    game::specialballs_update(g());
    const double moved = std::hypot(b.image->x() - 700, b.image->y() - 100);
    EXPECT_NEAR(moved, std::sqrt(20.0), 1e-9);
    EXPECT_NEAR(b.move_speed, std::sqrt(20.0), 1e-9);
}

TEST_F(Specialballs, TapSendsItOffAtOnceWithSpeedRisingFromZero) {
    game::create_specialball(g(), 700, 100);
    advance_to(2000);
    fixture.tap(700, 100);
    fixture.step(2016); // the tap is delivered in this frame
    const game::Specialball& b = g().Specialballs[0];
    EXPECT_DOUBLE_EQ(b.freezetime, 0);
    EXPECT_DOUBLE_EQ(b.load_time, 2000);
    g().clock.game_time = 2500;
    game::specialballs_update(g());
    EXPECT_NEAR(b.move_speed, std::sqrt(500 * 0.02), 1e-9);
    EXPECT_LT(b.image->x(), 700);
}

// The ball does not keep the tap: the battlefield beneath gets it too (it closes menus and places
// an aimed technology there).
TEST_F(Specialballs, ATapOnABallAlsoReachesTheBattlefield) {
    game::create_specialball(g(), 700, 100);
    advance_to(2000);
    g().switches.TRACKING = true;
    fixture.tap(700, 100);
    fixture.step(2016);
    EXPECT_DOUBLE_EQ(g().Specialballs[0].freezetime, 0);
    bool battlefield = false;
    for (const auto& e : g().tracking_data)
        battlefield = battlefield || e.event.rfind("Tap on background", 0) == 0;
    EXPECT_TRUE(battlefield);
}

TEST_F(Specialballs, PassesBeneathTheShipForItsLast100Units) {
    const double tx = g().ship.image->x() + 132, ty = g().ship.image->y() - 59;
    game::create_specialball(g(), tx + 90, ty);
    EXPECT_EQ(g().Specialballs[0].image->parent(), g().layers.midlayergroup.get());
    g().clock.game_time = 6000 + 100; // first flying frame: a step of 1.4 units
    game::specialballs_update(g());
    ASSERT_EQ(g().Specialballs.size(), 1u);
    EXPECT_EQ(g().Specialballs[0].image->parent(), g().layers.backgroundgroup.get());
}

TEST_F(Specialballs, RemoveAllRepairsNothingAndGivesTheSheetBack) {
    game::create_specialball(g(), 600, 300);
    game::create_specialball(g(), 650, 300);
    const double life = g().ship.life;
    game::remove_all_specialballs(g());
    EXPECT_TRUE(g().Specialballs.empty());
    EXPECT_DOUBLE_EQ(g().ship.life, life);
    EXPECT_EQ(g().sprites.active_spritesheets.count({"images/Sheets/leuchtkugel.png", 33, 33}), 0u);
}

TEST_F(Specialballs, ATapSendsOffOnlyItsOwnBallEvenWhenTheDrawsRepeat) {
    // The same seed draws the same id: the second ball must draw again.
    g().rng.seed(5);
    game::create_specialball(g(), 600, 200);
    g().rng.seed(5);
    game::create_specialball(g(), 600, 500);
    ASSERT_EQ(g().Specialballs.size(), 2u);
    EXPECT_NE(g().Specialballs[0].image->id(), g().Specialballs[1].image->id());
    advance_to(2000);
    fixture.tap(600, 500);
    fixture.step(2016);
    EXPECT_DOUBLE_EQ(g().Specialballs[0].freezetime, 5000);
    EXPECT_DOUBLE_EQ(g().Specialballs[1].freezetime, 0);
}

} // namespace
