// Timers on frame stamps: due order, ties, cancelling inside a callback, catch-up of repeating
// timers, and timers made inside a callback.
#include "support/HeadlessPlatform.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::HeadlessPlatform;
using Lines = std::vector<std::string>;

// Drives one-shot and repeating timers by stepping a headless platform to chosen stamps and checks
// what their callbacks recorded. A step runs the timers due by its stamp in order of due time,
// however long the frame was. Callbacks may cancel or create timers during that pass.
TEST(Timers, FireInDueOrderTiesInCreationOrder) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    Lines log;
    p.timer_after(300, [&] { log.push_back("c300"); });
    p.timer_after(100, [&] { log.push_back("a100"); });
    p.timer_after(200, [&] { log.push_back("b200-first"); });
    p.timer_after(200, [&] { log.push_back("b200-second"); });
    hp.step(99);
    EXPECT_TRUE(log.empty());
    hp.step(1000); // one long frame: all due at once, still in order
    EXPECT_EQ(log, (Lines{"a100", "b200-first", "b200-second", "c300"}));
}

TEST(Timers, CancelInsideACallbackStopsALaterTimerOfTheSamePass) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    Lines log;
    // Declared ahead of the first callback, which captures it by reference and so sees the handle
    // assigned further down.
    platform::TimerHandle later;
    p.timer_after(100, [&] {
        log.push_back("first");
        p.timer_cancel(later);
    });
    later = p.timer_after(150, [&] { log.push_back("later"); });
    hp.step(200);
    // A second step shows the cancelled timer was dropped, not merely put off to the next frame.
    hp.step(400);
    EXPECT_EQ(log, (Lines{"first"}));
    EXPECT_FALSE(p.timer_active(later));
    p.timer_cancel(later); // finished or unknown: nothing
    p.timer_cancel({});
}

TEST(Timers, RepeatingCatchesUpEveryOverdueTickInterleavedWithOthers) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    Lines log;
    std::vector<int> counts;
    auto h = p.timer_every(100, 20, [&](const platform::TimerTick& t) {
        counts.push_back(t.count);
        log.push_back("tick" + std::to_string(t.count));
    });
    p.timer_after(250, [&] { log.push_back("one-shot"); });
    // Ticks fall due at 100, 200 and 300, so the one-shot at 250 runs between the second and the
    // third.
    hp.step(350);
    EXPECT_EQ(log, (Lines{"tick1", "tick2", "one-shot", "tick3"}));
    // The remaining 17 ticks, due from 400 to 2000, all run in this single frame, then the timer
    // is finished.
    hp.step(5000);
    ASSERT_EQ(counts.size(), 20u); // exactly the asked count, however long the frame
    EXPECT_EQ(counts.back(), 20);
    EXPECT_FALSE(p.timer_active(h));
}

TEST(Timers, EndlessTimerRunsUntilCancelledFromItsOwnCallback) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    int ticks = 0;
    p.timer_every(500, std::nullopt, [&](const platform::TimerTick& t) {
        ++ticks;
        if (t.count == 7) p.timer_cancel(t.handle);
    });
    // The seventh tick falls at 3500; the time left to 10000 would show more ticks if the cancel
    // had failed.
    hp.step_to(10000, 100);
    EXPECT_EQ(ticks, 7);
}

TEST(Timers, TimerMadeInACallbackWaitsForTheNextPass) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    Lines log;
    p.timer_after(100, [&] {
        log.push_back("outer");
        // With no delay it is due at once, yet the pass already running leaves it alone; otherwise
        // a callback that keeps making such timers could hold up the frame.
        p.timer_after(0, [&] { log.push_back("inner"); });
    });
    hp.step(100);
    EXPECT_EQ(log, (Lines{"outer"}));
    hp.step(116);
    EXPECT_EQ(log, (Lines{"outer", "inner"}));
}

TEST(Timers, RunOnRealTimeFromTheFrameTheyWereMadeIn) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    hp.step(1000);
    bool fired = false;
    // Made at stamp 1000, so it is due at 1800, not at 800.
    p.timer_after(800, [&] { fired = true; });
    hp.step(1799);
    EXPECT_FALSE(fired);
    hp.step(1800);
    EXPECT_TRUE(fired);
}

} // namespace
