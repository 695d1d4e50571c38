// The level chooser's drum on the load menu: flings, braking, snapping, end stops, ties, taps, and a
// damaged level file in the middle of the run.
#include "menus/Level_chooser.hpp"

#include "core/Game.hpp"
#include "platform/Files.hpp"
#include "saves/Savegame.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using platform::TouchPhase;

// The load menu open with level files 1 to n, the drum preselecting `at`; frames of 10 ms.
struct Drum : testing_support::GameFixture {
    Drum(int n, int at) : GameFixture(options()) {
        start();
        step(10);
        game::Game& gm = g();
        for (int i = 1; i <= n; ++i) {
            gm.campaign.current_level = i;
            game::save_level(gm, i);
        }
        game::open_load_menu(gm, game::LoadMenuMode::start, at);
        frame();
        origin = gm.level_chooser.image->local_to_content(0, 0);
    }
    static testing_support::GameOptions options() {
        testing_support::GameOptions o;
        o.load_menu = true;
        return o;
    }
    void frame() { step(last_stamp() + 10); }
    double y_of(int level) { return g().level_chooser.level_slots.at(level)->y(); }
    // began at dy0, then one move per frame through the offsets, released in the last move's frame.
    void fling(std::initializer_list<double> dys) {
        touch(TouchPhase::began, origin.x, origin.y);
        frame();
        double last = 0;
        std::size_t k = 0;
        for (double dy : dys) {
            touch(TouchPhase::moved, origin.x, origin.y + dy);
            if (++k == dys.size()) touch(TouchPhase::ended, origin.x, origin.y + dy);
            frame();
            last = dy;
        }
        (void)last;
    }
    platform::Vec2 origin;
};

TEST(LevelChooser, AFlickFlingsBrakesAndSnapsToTheNearestSlot) {
    Drum d(12, 1);
    game::LevelChooser& c = d->level_chooser;
    // A downward flick on level 1 runs into the end stop at once.
    d.fling({10, 20, 30, 40});
    EXPECT_DOUBLE_EQ(c.velocity, 0); // downward past level 1: the end stop holds it
    EXPECT_EQ(c.level_chosen, 1);

    Drum u(12, 12);
    game::LevelChooser& cu = u->level_chooser;
    u.fling({-10, -20, -30, -40}); // upward on the highest level: the other end stop
    EXPECT_EQ(cu.level_chosen, 12);
}

TEST(LevelChooser, FlingGlidesAtAQuarterOfTheReleaseSpeedAndSnapsOnceBelowTheCriticalSpeed) {
    Drum d(12, 12);
    game::LevelChooser& c = d->level_chooser;
    // Samples 10, 20, 30, 40 units at 10 ms steps give 1 unit per ms downward.
    d.fling({10, 20, 30, 40});
    ASSERT_NEAR(c.velocity, 1, 1e-9);
    const double y12 = d.y_of(12);
    d.frame();
    EXPECT_NEAR(d.y_of(12) - y12, 10 * 1.0 / 4, 1e-6); // the first repaint after release at v 1 less braking
    // 0.002 units per ms in every ms: the speed reaches 0.1 after 450 ms, then the drum snaps.
    for (int i = 0; i < 42; ++i) d.frame();
    EXPECT_GT(c.velocity, 0.1);
    EXPECT_EQ(c.level_chosen, 0);
    for (int i = 0; i < 5; ++i) d.frame();
    EXPECT_DOUBLE_EQ(c.velocity, 0);
    ASSERT_NE(c.level_chosen, 0);
    d.frame();
    EXPECT_DOUBLE_EQ(d.y_of(c.level_chosen), 0);
    EXPECT_EQ(game::get_closest_level(d.g()), c.level_chosen);
    EXPECT_LT(c.level_chosen, 12); // it moved down the drum, to lower levels
}

TEST(LevelChooser, EndStopsHoldTheHighestLevelAndSnapLevelOneBack) {
    Drum d(6, 6);
    // Dragging upward past the highest level: it is back on the centre after every frame.
    d.touch(TouchPhase::began, d.origin.x, d.origin.y);
    d.frame();
    d.touch(TouchPhase::moved, d.origin.x, d.origin.y - 80);
    d.frame();
    EXPECT_DOUBLE_EQ(d.y_of(6), -80); // the finger's frame follows it one to one
    d.frame();
    EXPECT_DOUBLE_EQ(d.y_of(6), 0);
    d.touch(TouchPhase::ended, d.origin.x, d.origin.y - 80);
    d.frame();
    EXPECT_DOUBLE_EQ(d.y_of(6), 0);

    // Dragging downward past level 1 is allowed while the finger is down; the release snaps back.
    d.touch(TouchPhase::began, d.origin.x, d.origin.y);
    d.frame();
    d.touch(TouchPhase::moved, d.origin.x, d.origin.y + 300);
    d.frame();
    EXPECT_GT(d.y_of(1), 100);
    d.frame();
    d.touch(TouchPhase::ended, d.origin.x, d.origin.y + 300); // no move in this frame: a snap
    d.frame();
    d.frame();
    EXPECT_DOUBLE_EQ(d.y_of(1), 0);
    EXPECT_DOUBLE_EQ(d->level_chooser.velocity, 0);
}

TEST(LevelChooser, HalfwayBetweenTwoLevelsTheHigherWinsAndATappedSlotComesToTheCentre) {
    Drum d(8, 4);
    game::Game& g = d.g();
    for (auto& [i, slot] : g.level_chooser.level_slots) slot->set_y((i - 4.5) * 35);
    EXPECT_EQ(game::get_closest_level(g), 5);
    game::level_chooser_snap(g);
    d.frame();
    d.frame();
    EXPECT_DOUBLE_EQ(d.y_of(5), 0);

    const platform::Vec2 p = g.level_chooser.level_slots.at(6)->local_to_content(0, 10);
    d.tap(p.x, p.y);
    d.frame();
    d.frame();
    EXPECT_DOUBLE_EQ(d.y_of(6), 0);
    EXPECT_EQ(g.level_chooser.level_chosen, 6);
}

TEST(LevelChooser, SlotsFadeAwayFromTheCentre) {
    Drum d(8, 4);
    // The centre and its neighbours full, the next two at half, invisible from 87.5 off.
    EXPECT_DOUBLE_EQ(d->level_chooser.level_slots.at(3)->alpha(), 1);
    EXPECT_DOUBLE_EQ(d->level_chooser.level_slots.at(5)->alpha(), 1);
    EXPECT_DOUBLE_EQ(d->level_chooser.level_slots.at(2)->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(d->level_chooser.level_slots.at(1)->alpha(), 0);
    EXPECT_DOUBLE_EQ(d->level_chooser.level_slots.at(8)->alpha(), 0);
}

TEST(LevelChooser, ARefusedLevelIsPassedOverWithOneLineAndTheLevelsAfterItStayOffered) {
    Drum d(5, 5);
    game::Game& g = d.g();
    ASSERT_TRUE(platform::Files(g.pf).write("slot1Level3.txt", "level|main#|tower#cannon,9,"));
    game::close_load_menu(g);
    testing::internal::CaptureStderr();
    game::open_load_menu(g, game::LoadMenuMode::start);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("slot1Level3.txt"), std::string::npos) << said;
    d.frame();

    game::LevelChooser& c = g.level_chooser;
    std::vector<int> offered;
    for (const auto& [level, slot] : c.level_slots) offered.push_back(level);
    EXPECT_EQ(offered, (std::vector<int>{1, 2, 4, 5}));
    // The drum closes over the gap: 4 stands one slot below 5 at the centre, 2 one below that.
    EXPECT_DOUBLE_EQ(d.y_of(5), 0);
    EXPECT_DOUBLE_EQ(d.y_of(4), -35);
    EXPECT_DOUBLE_EQ(d.y_of(2), -70);
    EXPECT_DOUBLE_EQ(c.level_slots.at(2)->alpha(), 0.5);

    // Halfway between 2 and 4 the higher wins, and the drum snaps onto it.
    for (auto& [level, slot] : c.level_slots) slot->set_y(slot->y() + 52.5);
    EXPECT_EQ(game::get_closest_level(g), 4);
    game::level_chooser_snap(g);
    d.frame();
    d.frame();
    EXPECT_DOUBLE_EQ(d.y_of(4), 0);
    EXPECT_DOUBLE_EQ(d.y_of(2), -35);

    // The lost level 3 preselects the nearest offered level below it.
    game::close_load_menu(g);
    testing::internal::CaptureStderr();
    game::open_load_menu(g, game::LoadMenuMode::game_over, 3);
    testing::internal::GetCapturedStderr();
    d.frame();
    EXPECT_EQ(game::get_closest_level(g), 2);
    EXPECT_DOUBLE_EQ(d.y_of(4), 35);
}

} // namespace
