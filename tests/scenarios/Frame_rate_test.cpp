// The same minute of battle stepped at 30, 60 and 120 frames a second comes out the same, within a
// rounding.
#include "core/Frame_loop.hpp"
#include "core/Game.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

#include <functional>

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

} // namespace
