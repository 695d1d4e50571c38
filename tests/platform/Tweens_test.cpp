// Property tweens: easings, default and zero time, delay, completions, cancel, overlapping tweens,
// and removal cancelling without a callback.
#include "support/HeadlessPlatform.hpp"

#include <gtest/gtest.h>

namespace {

using platform::Easing;
using platform::TweenOptions;
using testing_support::HeadlessPlatform;

TEST(Tweens, EasingCurvesAtChosenPoints) {
    const struct {
        Easing e;
        double t, v;
    } cases[] = {
        {Easing::linear,      0.25, 0.25   },
        {Easing::linear,      1,    1      },
        {Easing::in_quad,     0.5,  0.25   },
        {Easing::in_quad,     0.25, 0.0625 },
        {Easing::in_out_quad, 0.25, 0.125  },
        {Easing::in_out_quad, 0.5,  0.5    },
        {Easing::in_out_quad, 0.75, 0.875  },
        {Easing::in_expo,     0,    0      },
        {Easing::in_expo,     0.5,  0.03125},
        {Easing::in_expo,     0.9,  0.5    },
        {Easing::in_expo,     1,    1      },
    };
    for (const auto& c : cases)
        EXPECT_NEAR(platform::ease(c.e, c.t), c.v, 1e-12) << int(c.e) << " at " << c.t;
}

TEST(Tweens, MovesFromCapturedStartOverTheTimeThenCompletesWithTheObject) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    auto r = p.new_rect(10, 10);
    r->set_x(100);
    hp.step(1000);
    std::shared_ptr<platform::DisplayObject> got;
    TweenOptions o;
    o.to.x = 200;
    o.to.alpha = 0;
    o.time = 400;
    o.easing = Easing::in_quad;
    o.on_complete = [&](const std::shared_ptr<platform::DisplayObject>& obj) { got = obj; };
    auto h = p.tween_to(r, o);
    hp.step(1200);
    EXPECT_NEAR(r->x(), 125, 1e-9); // half the time, a quarter of the way
    EXPECT_NEAR(r->alpha(), 0.75, 1e-9);
    EXPECT_TRUE(p.tween_active(h));
    EXPECT_FALSE(got);
    hp.step(1450);
    EXPECT_EQ(r->x(), 200);
    EXPECT_EQ(got, r);
    EXPECT_FALSE(p.tween_active(h));
}

TEST(Tweens, NoTimeMeansTheDefaultAndZeroTimeStillCompletes) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    auto a = p.new_rect(10, 10);
    auto b = p.new_rect(10, 10);
    int done_a = 0, done_b = 0;
    TweenOptions o;
    o.to.y = 500;
    o.on_complete = [&](auto&) { ++done_a; };
    p.tween_to(a, o);
    TweenOptions z;
    z.to.y = 0;
    z.time = 0;
    z.on_complete = [&](auto&) { ++done_b; };
    p.tween_to(b, z);
    hp.step(250);
    EXPECT_NEAR(a->y(), 250, 1e-9);
    EXPECT_EQ(done_b, 1);
    hp.step(499);
    EXPECT_EQ(done_a, 0);
    hp.step(500);
    EXPECT_EQ(done_a, 1);
    hp.step(600);
    EXPECT_EQ(done_a, 1); // once only
}

TEST(Tweens, DelayHoldsThenStartsFromTheValueAtThatMoment) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    auto r = p.new_rect(10, 10);
    TweenOptions o;
    o.to.x = 100;
    o.time = 100;
    o.delay = 2000;
    p.tween_to(r, o);
    hp.step(1000);
    r->set_x(50); // moved by someone else while the tween waits
    hp.step(1999);
    EXPECT_EQ(r->x(), 50);
    hp.step(2000);
    EXPECT_EQ(r->x(), 50);
    hp.step(2050);
    EXPECT_NEAR(r->x(), 75, 1e-9);
    hp.step(2100);
    EXPECT_EQ(r->x(), 100);
}

TEST(Tweens, LaterStartedTweenWinsEachFrameAndEarlierStillCompletes) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    auto r = p.new_rect(10, 10);
    int first_done = 0;
    TweenOptions a;
    a.to.alpha = 0;
    a.time = 200;
    a.on_complete = [&](auto&) { ++first_done; };
    p.tween_to(r, a);
    TweenOptions b;
    b.to.alpha = 0.5;
    b.time = 1000;
    p.tween_to(r, b);
    hp.step(100);
    EXPECT_NEAR(r->alpha(), 0.95, 1e-9);
    hp.step(200);
    EXPECT_EQ(first_done, 1);
    EXPECT_NEAR(r->alpha(), 0.9, 1e-9);
}

TEST(Tweens, DelayedTweenStartingAfterARunningOneWinsOnceItStarts) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    auto r = p.new_rect(10, 10);
    TweenOptions delayed;
    delayed.to.alpha = 0;
    delayed.time = 1000;
    delayed.delay = 100;
    p.tween_to(r, delayed); // made first, starts at 100
    hp.step(50);
    TweenOptions running;
    running.to.alpha = 0.5;
    running.time = 1000;
    p.tween_to(r, running); // made later, runs from 50
    hp.step(100);
    EXPECT_NEAR(r->alpha(), 0.975, 1e-9);
    hp.step(600);
    // The delayed tween moves from 0.975 at 100 halfway to 0; the other one is overruled.
    EXPECT_NEAR(r->alpha(), 0.4875, 1e-9);
}

// Delayed tweens wait apart from the running ones; when their delays end they must still apply in
// start order, ties in creation order, also when one started before a tween already running.
TEST(Tweens, DelayedTweensJoinInStartOrderTiesInCreationOrder) {
    auto r = std::make_shared<platform::RectShape>(10.0, 10.0);
    platform::Tweens tweens;
    auto x_to = [](double x, double delay) {
        TweenOptions o;
        o.to.x = x;
        o.time = 1000;
        o.delay = delay;
        return o;
    };
    tweens.to(0, r, x_to(100, 200)); // starts at 200, made first
    tweens.to(0, r, x_to(300, 200)); // starts at 200 too, made later: wins the tie
    tweens.to(0, r, x_to(50, 100));  // starts at 100
    tweens.step(150);
    EXPECT_NEAR(r->x(), 2.5, 1e-9);
    tweens.step(200);
    tweens.step(700);
    // From 5 at 200 halfway to 300.
    EXPECT_NEAR(r->x(), 152.5, 1e-9);

    // One whose delay ended at 850 and one made at 870 without a delay, first stepped together at
    // 900: the later start (870) wins.
    auto s = std::make_shared<platform::RectShape>(10.0, 10.0);
    platform::Tweens late;
    late.to(0, s, x_to(1000, 850));
    late.to(870, s, x_to(-1000, 0));
    late.step(900);
    EXPECT_NEAR(s->x(), -30, 1e-9);
}

TEST(Tweens, RemovingTheObjectOrItsParentEndsTweensWithoutCallback) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    auto g = p.new_group();
    auto child = p.new_rect(10, 10, g);
    auto lone = p.new_rect(10, 10);
    int callbacks = 0;
    TweenOptions o;
    o.to.alpha = 0;
    o.time = 100;
    o.on_complete = [&](auto&) { ++callbacks; };
    auto hc = p.tween_to(child, o);
    auto hl = p.tween_to(lone, o);
    TweenOptions delayed = o;
    delayed.delay = 500;
    p.tween_to(lone, delayed);
    hp.step(50);
    g->remove();
    lone->remove();
    EXPECT_FALSE(p.tween_active(hc));
    EXPECT_FALSE(p.tween_active(hl));
    hp.step(1000);
    EXPECT_EQ(callbacks, 0);
    EXPECT_NEAR(child->alpha(), 0.5, 1e-9); // the last value stays readable
}

TEST(Tweens, CancelStopsWhereItIsWithoutCallback) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    auto r = p.new_rect(10, 10);
    bool done = false;
    TweenOptions o;
    o.to.x = 100;
    o.to.width = 30;
    o.time = 100;
    o.on_complete = [&](auto&) { done = true; };
    auto h = p.tween_to(r, o);
    hp.step(50);
    p.tween_cancel(h);
    hp.step(200);
    EXPECT_FALSE(done);
    EXPECT_NEAR(r->x(), 50, 1e-9);
    EXPECT_NEAR(r->width(), 20, 1e-9);
}

TEST(Tweens, CompletionCanChainANewTween) {
    HeadlessPlatform hp;
    auto& p = hp.get();
    auto r = p.new_rect(10, 10);
    TweenOptions back;
    back.to.scale_x = 1;
    back.time = 100;
    TweenOptions out;
    out.to.scale_x = 2;
    out.time = 100;
    out.on_complete = [&](const std::shared_ptr<platform::DisplayObject>& o) { p.tween_to(o, back); };
    p.tween_to(r, out);
    hp.step(100);
    EXPECT_EQ(r->scale_x(), 2);
    hp.step(150);
    EXPECT_NEAR(r->scale_x(), 1.5, 1e-9);
    hp.step(200);
    EXPECT_EQ(r->scale_x(), 1);
}

} // namespace
