// The particle library on the headless platform: emission timing, bursts, freeze, fades, motion,
// following, deletion and clean-up.
#include "platform/Particles.hpp"

#include "support/HeadlessPlatform.hpp"

#include <gtest/gtest.h>

namespace {

using platform::EmitterOptions;
using platform::Particles;
using platform::ParticleType;
using testing_support::HeadlessPlatform;
using testing_support::TempDir;

// A still, long-lived type unless a test says otherwise.
ParticleType still_type() {
    // The life of 100000 ms outlasts the longest run here, about 16 s, so particles of this type
    // do not age out, and counts show births and deliberate removals.
    ParticleType t;
    t.image = "Particle_Images/dot.png";
    t.width = t.height = 16;
    t.life = 100000;
    return t;
}

// Gives each test a library on its own headless platform with one registered type, "dot". Time is
// moved by run() alone, so births and ages can be worked out by hand.
struct ParticleFixture : ::testing::Test {
    TempDir res;
    std::unique_ptr<HeadlessPlatform> p;
    std::unique_ptr<Particles> lib;

    void SetUp() override {
        ASSERT_TRUE(testing_support::write_png(res.file("Particle_Images/dot.png"), 8, 8));
        testing_support::HeadlessOptions options;
        options.resource_dir = res.path();
        p = std::make_unique<HeadlessPlatform>(options);
        lib = std::make_unique<Particles>(p->get(), 7);
        lib->register_type("dot", still_type());
        // A first update at 0 agrees with the initial stamp, so the first frame of run() has a
        // known length.
        lib->update(0);
    }
    // The library is built on the platform held by p, so it goes first, while that platform still
    // exists.
    void TearDown() override { lib.reset(); }

    // Updates every frame_ms from the last stamp up to `until`.
    double stamp = 0;
    // until is an absolute stamp, not a length, and frames are whole: from 0, run(100, 33) stops
    // at 99 and the remaining 1 ms is left out. A span shorter than one frame updates nothing.
    void run(double until, double frame_ms) {
        while (stamp + frame_ms <= until) {
            stamp += frame_ms;
            lib->update(stamp);
        }
    }
};

TEST_F(ParticleFixture, RatesAccumulateFractionsOverWholeFrames) {
    struct Case {
        double rate, duration, frame_ms;
        std::size_t want;
    };
    // 8/s for 100 ms is 0.8 of a particle: it depends on the frames whether the window collects
    // one; 4/s for 300 ms always gives one.
    const Case cases[] = {
        {8,  100,  16,  0 },
        {8,  100,  33,  1 },
        {8,  100,  40,  0 },
        {8,  100,  45,  1 },
        {4,  300,  16,  1 },
        {4,  300,  33,  1 },
        {4,  300,  100, 1 },
        {30, 1000, 16,  30},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new name for each case, because these emitters do not delete themselves and a name in
        // use is refused.
        std::string name = "emitter" + std::to_string(++n);
        ASSERT_TRUE(
            lib->create_emitter(name, 100, 100, {.direction = 0, .loop = false, .auto_delete = false}));
        lib->attach(name, "dot", c.rate, c.duration);
        lib->start(name);
        double from = stamp;
        // Stamps carry on from the previous case, so the end is counted from there; 2000 ms is
        // beyond the longest duration, 1000 ms.
        run(from + 2000, c.frame_ms);
        EXPECT_EQ(lib->node(name)->count(), c.want)
            << c.rate << "/s for " << c.duration << " ms at " << c.frame_ms;
        EXPECT_FALSE(lib->is_emitting(name));
    }
}

TEST_F(ParticleFixture, BurstGivesTheWholeRateOnceItsDelayHasPassed) {
    ASSERT_TRUE(lib->create_emitter("emitter1", 0, 0, {.direction = 0, .loop = false, .auto_delete = true}));
    // In a burst the rate is a count, and its fraction is dropped: 200.7 gives 200. The duration
    // of 3000 does not keep the emitter alive, which is gone by 99 ms.
    lib->attach("emitter1", "dot", 200.7, 3000);
    // The last argument is the delay: at stamp 66 the 70 ms have not passed, at 99 they have, and
    // the one particle is added.
    lib->attach("emitter1", "dot", 1, 201, 70);
    lib->start("emitter1", true);
    // The refused call leaves the existing emitter and its pending burst untouched, as the counts
    // below show.
    EXPECT_FALSE(lib->create_emitter("emitter1", 5, 5)); // names are unique
    run(33, 33);
    EXPECT_EQ(lib->particle_count(), 200u);
    run(66, 33);
    EXPECT_EQ(lib->particle_count(), 200u);
    run(99, 33);
    EXPECT_EQ(lib->particle_count(), 201u);
    // The run is over: the emitter deleted itself and its particles live on.
    EXPECT_FALSE(lib->exists("emitter1"));
    run(2000, 33);
    EXPECT_EQ(lib->particle_count(), 201u);
}

TEST_F(ParticleFixture, StartWhileFrozenIsIgnoredForGood) {
    ParticleType moving = still_type();
    moving.speed = 100;
    lib->register_type("moving", moving);
    lib->create_emitter("early", 500, 500);
    lib->attach("early", "moving", 10, 1000);
    lib->start("early");
    run(500, 50);
    auto before = lib->node("early")->particles();
    ASSERT_FALSE(before.empty());

    lib->freeze();
    lib->create_emitter("late", 0, 0);
    lib->attach("late", "dot", 100, 1000);
    lib->start("late");
    // 4500 ms go by while frozen, far more than the 1000 ms either emitter would need, so any leak
    // of time would show.
    run(5000, 50);
    // Frozen: nothing moves, ages or is born.
    auto during = lib->node("early")->particles();
    ASSERT_EQ(during.size(), before.size());
    for (std::size_t i = 0; i < during.size(); ++i) {
        EXPECT_EQ(during[i].y, before[i].y);
        EXPECT_EQ(during[i].age, before[i].age);
    }
    lib->wake();
    run(5050, 50);
    // One frame passed after the wake, not the frozen span.
    EXPECT_NEAR(lib->node("early")->particles()[0].y, before[0].y - 5, 1e-9);
    // Leaves time for a postponed start to show itself; "late" still has no particles, so its
    // start was dropped and not queued.
    run(8000, 50);
    EXPECT_TRUE(lib->exists("late"));
    EXPECT_FALSE(lib->is_emitting("late"));
    EXPECT_EQ(lib->node("late")->count(), 0u);
}

TEST_F(ParticleFixture, ParticlesDieStrictlyBelowZeroAlphaAndAfterTheirLife) {
    ParticleType invisible = still_type(); // born at alpha 0 and never fading: lives
    invisible.alpha = 0;
    ParticleType fading = still_type(); // reaches exactly 0 at 100 ms, below it after
    fading.alpha = 0.5;
    fading.fade_out = -5;
    ParticleType short_lived = still_type();
    short_lived.life = 200;
    lib->register_type("invisible", invisible);
    lib->register_type("fading", fading);
    lib->register_type("short", short_lived);
    // Each emitter shares its name with its type, and a burst of rate 1 gives it exactly one
    // particle to watch.
    for (const char* t : {"invisible", "fading", "short"}) {
        lib->create_emitter(t, 0, 0);
        lib->attach(t, t, 1, 10);
        lib->start(t, true);
    }
    run(50, 50); // born
    // Born at 50, the particles are now 100 ms old: two frames at -5 per second took 0.25 each
    // from 0.5, leaving exactly 0, which still counts as alive.
    run(150, 50);
    EXPECT_EQ(lib->node("fading")->count(), 1u);
    EXPECT_EQ(lib->node("fading")->particles()[0].alpha, 0.0);
    // One more frame takes the alpha to -0.25, below zero, and the particle is removed.
    run(200, 50);
    EXPECT_EQ(lib->node("fading")->count(), 0u);
    run(250, 50); // age 200 = life: still there
    EXPECT_EQ(lib->node("short")->count(), 1u);
    // At age 250 the life of 200 is exceeded; at exactly 200 it was not.
    run(300, 50);
    EXPECT_EQ(lib->node("short")->count(), 0u);
    run(5000, 50);
    EXPECT_EQ(lib->node("invisible")->count(), 1u);
}

TEST_F(ParticleFixture, FadeAndScalePhasesSplitAtTheirSwitch) {
    ParticleType t = still_type();
    t.alpha = 0;
    t.fade_in = 5;
    t.fade_out = -1;
    // With 200 ms frames this switch falls inside the second one, from age 200 to 400, so that
    // frame has to be split. Treated wholly as fade-out it would end at 0.8, wholly as fade-in at
    // 1.
    t.fade_out_after = 300;
    t.scale = 1;
    t.scale_in = 1;
    lib->register_type("phased", t);
    lib->create_emitter("e", 0, 0);
    lib->attach("e", "phased", 1, 10);
    lib->start("e", true);
    run(100, 100); // born at 100
    run(500, 200); // age 400: 300 ms of fade-in (capped at 1), then 100 ms of fade-out from 1
    auto ps = lib->node("e")->particles();
    ASSERT_EQ(ps.size(), 1u);
    // 5 per second for 300 ms would reach 1.5 but is capped at 1; the remaining 100 ms at -1 per
    // second take off 0.1.
    EXPECT_NEAR(ps[0].alpha, 0.9, 1e-9);
    // 1 + 1 per second x 0.4 s = 1.4.
    EXPECT_NEAR(ps[0].scale, 1.4, 1e-9); // no scale-out: scale-in all life, no cap
}

TEST_F(ParticleFixture, MotionScaleAndEmissionShape) {
    ParticleType up = still_type();
    up.speed = 100;
    ParticleType ring = still_type();
    ring.emission = platform::Emission::ring;
    ring.emission_radius = 10;
    ring.spread = 360;
    ParticleType falling = still_type();
    falling.weight = 1;
    lib->register_type("up", up);
    lib->register_type("ring", ring);
    lib->register_type("falling", falling);
    lib->create_emitter("e", 300, 400);
    // Set before the start, the emitter's scale affects more than the drawn size: the speed and
    // the ring radius below are expected doubled too.
    lib->set_scale("e", 2);
    lib->attach("e", "up", 1, 10);
    lib->attach("e", "ring", 20, 10);
    lib->attach("e", "falling", 1, 10);
    lib->start("e", true);
    run(100, 100);
    run(600, 100);
    for (const auto& q : lib->node("e")->particles()) {
        EXPECT_EQ(q.size, 2);
        double dx = q.x - 300, dy = q.y - 400;
        // The loop tells the three types apart by their state: one has speed, one gathers fall,
        // and the rest belong to the ring.
        if (q.speed > 0) { // "up": 2 x 100 units/s for 500 ms, straight up
            EXPECT_NEAR(dx, 0, 1e-9);
            EXPECT_NEAR(dy, -100, 1e-9);
        } else if (q.fall > 0) { // gravity: 980 units/s gained each second, in 100 ms steps
            EXPECT_NEAR(q.fall, 490, 1e-9);
            // A free fall from rest covers 122.5 units in half a second; the looser bound leaves
            // room for a sum taken in steps.
            EXPECT_GT(dy, 100);
        } else { // on the ring of radius 10 x 2
            EXPECT_NEAR(std::hypot(dx, dy), 20, 1e-9);
        }
    }
    // One "up", twenty "ring" and one "falling" particle.
    EXPECT_EQ(lib->particle_count(), 22u);

    // A changed radius applies to births from then on.
    lib->set_emission_radius("ring", 50);
    // A new emitter at the origin with no scale set, so the distance from (0, 0) is the plain
    // radius of 50.
    lib->create_emitter("f", 0, 0);
    lib->attach("f", "ring", 3, 10);
    lib->start("f", true);
    run(700, 100);
    for (const auto& q : lib->node("f")->particles()) EXPECT_NEAR(std::hypot(q.x, q.y), 50, 1e-9);
}

TEST_F(ParticleFixture, FollowsAMovingObjectInOtherGroups) {
    auto world = p->get().new_group();
    world->set_position(100, 50);
    auto target_group = p->get().new_group(world);
    target_group->set_position(10, 10);
    auto target = p->get().new_rect(4, 4, target_group);
    target->set_position(5, 5); // content (115, 65)
    auto layer = p->get().new_group();
    layer->set_position(-15, 5);
    lib->create_emitter("smoke", 0, 0, {.direction = 0, .loop = true, .auto_delete = false});
    // The emitter's node sits in a layer with its own offset, so following must convert from the
    // target's group through content into this layer.
    layer->insert(lib->node("smoke"));
    lib->follow("smoke", target);
    // 10 per second at 100 ms frames is one particle per frame, which is where the sizes 1 and 2
    // below come from.
    lib->attach("smoke", "dot", 10, 1000);
    lib->start("smoke");
    run(100, 100);
    // The target's content position less the layer's offset: 115 - (-15) = 130, and below 65 - 5 =
    // 60.
    EXPECT_NEAR(lib->node("smoke")->x(), 130, 1e-9);
    EXPECT_NEAR(lib->node("smoke")->y(), 60, 1e-9);
    auto first = lib->node("smoke")->particles();
    ASSERT_EQ(first.size(), 1u);

    target->set_position(105, 5);
    run(200, 100);
    EXPECT_NEAR(lib->node("smoke")->x(), 230, 1e-9);
    auto both = lib->node("smoke")->particles();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_NEAR(both[0].x, 130, 1e-9); // born particles stay where they were born
    EXPECT_NEAR(both[1].x, 230, 1e-9);

    // A removed object ends the following; the emitter stays put.
    p->get().remove(target_group);
    // The target was removed along with its group, so this frame runs with a dead target and must
    // leave the node at its last position.
    run(300, 100);
    EXPECT_NEAR(lib->node("smoke")->x(), 230, 1e-9);
    EXPECT_TRUE(lib->is_emitting("smoke"));
}

TEST_F(ParticleFixture, DeletedEmittersLeaveTheirParticlesThenTheirNodeGoes) {
    auto layer = p->get().new_group();
    lib->create_emitter("a", 0, 0);
    layer->insert(lib->node("a"));
    lib->attach("a", "dot", 5, 10);
    lib->start("a", true);
    run(10, 10);
    // Keeps a handle to the node, because it cannot be looked up by name once the emitter is
    // deleted.
    auto node = lib->node("a");
    lib->delete_emitter("a");
    lib->delete_emitter("a"); // gone: nothing
    lib->stop("a");
    EXPECT_FALSE(lib->exists("a"));
    EXPECT_EQ(lib->particle_count(), 5u);
    // The node stays in its layer, since the particles left behind are still drawn through it.
    EXPECT_EQ(node->parent(), layer.get());

    lib->create_emitter("b", 0, 0);
    lib->attach("b", "dot", 3, 10);
    lib->start("b", true);
    run(20, 10);
    EXPECT_EQ(lib->particle_count(), 8u);
    // Takes the 3 particles of "b" out of the 8 and leaves those of the deleted "a".
    lib->clear_particles("b");
    EXPECT_EQ(lib->particle_count(), 5u);

    // A removed group takes the particles drawn in it.
    p->get().remove(layer);
    // The count is read after another update, once the library has had a frame to notice the dead
    // node.
    run(30, 10);
    EXPECT_EQ(lib->particle_count(), 0u);
    EXPECT_FALSE(node->alive());

    lib->register_type("brief", [] {
        ParticleType t = still_type();
        t.life = 50;
        return t;
    }());
    lib->create_emitter("c", 0, 0);
    lib->attach("c", "brief", 2, 10);
    lib->start("c", true);
    run(40, 10);
    auto c = lib->node("c");
    lib->delete_emitter("c");
    // Deleting the emitter frees the name at once, but the node stays in the tree while a particle
    // needs it.
    EXPECT_TRUE(c->alive());
    // Born at 40 with a life of 50, both particles are past their end well before 200.
    run(200, 10);
    EXPECT_FALSE(c->alive()); // its last particle died, so its node left the tree
}

TEST_F(ParticleFixture, LoopingRestartsAndOnceStops) {
    // auto_delete is set as well, yet the emitter survives: a looping one restarts, so its run
    // does not end.
    lib->create_emitter("loop", 0, 0, {.direction = 0, .loop = true, .auto_delete = true});
    lib->create_emitter("once", 0, 0);
    for (const char* n : {"loop", "once"}) {
        lib->attach(n, "dot", 10, 100);
        lib->start(n);
    }
    run(1000, 50);
    EXPECT_TRUE(lib->is_emitting("loop"));
    // 10 per second for 100 ms is one particle per cycle, and 1000 ms hold ten cycles.
    EXPECT_EQ(lib->node("loop")->count(), 10u);
    EXPECT_FALSE(lib->is_emitting("once"));
    // It has stopped but still exists, so deletion after a run has to be asked for in the options.
    EXPECT_TRUE(lib->exists("once"));
    EXPECT_EQ(lib->node("once")->count(), 1u);
    // With nothing attached there is nothing left to emit, so even a loop counts as ended.
    lib->detach_all("loop");
    EXPECT_FALSE(lib->is_emitting("loop"));
}

TEST_F(ParticleFixture, OffScreenTypesDieInContentUnitsOfTheirGroup) {
    ParticleType t = still_type();
    t.kill_off_screen = true;
    lib->register_type("edge", t);
    auto shifted = p->get().new_group();
    shifted->set_position(2000, 0);
    // Both emitters have the same local position (10, 10); in the shifted group that is content
    // (2010, 10), beyond the right edge, so the offset alone makes the difference.
    lib->create_emitter("far", 10, 10);
    shifted->insert(lib->node("far"));
    lib->create_emitter("near", 10, 10);
    for (const char* n : {"far", "near"}) {
        lib->attach(n, "edge", 1, 10);
        lib->start(n, true);
    }
    run(10, 10);
    // A second frame is run because the particles are born in the first and tested against the
    // edge as they are updated.
    run(20, 10);
    EXPECT_EQ(lib->node("far")->count(), 0u);
    EXPECT_EQ(lib->node("near")->count(), 1u);
}

TEST_F(ParticleFixture, NeighbouringEmittersDrawTogetherTextureByTexture) {
    auto renderer = p->backend().offscreen_renderer();
    // Without a renderer there are no draw calls to count, so the test is skipped instead of
    // failing.
    if (!renderer) GTEST_SKIP() << "no offscreen renderer";
    ASSERT_TRUE(testing_support::write_png(res.file("Particle_Images/ring.png"), 8, 8));
    ParticleType ring = still_type();
    ring.image = "Particle_Images/ring.png";
    lib->register_type("ring", ring);
    auto layer = p->get().new_group();
    for (const char* n : {"a", "b", "c"}) {
        lib->create_emitter(n, 100, 100);
        layer->insert(lib->node(n));
        lib->attach(n, "dot", 2, 10);
        lib->attach(n, "ring", 2, 10);
        lib->start(n, true);
    }
    run(10, 10);
    // Each texture its own (no shared atlas pages): one run per texture.
    platform::RenderStats stats = p->get().render(renderer, false, false);
    // Three emitters with 2 "dot" and 2 "ring" particles each make 12 quads. Two draw calls mean
    // that equal textures are gathered across neighbouring emitters, not within each one.
    EXPECT_EQ(stats.quads, 12);
    EXPECT_EQ(stats.draw_calls, 2);
    EXPECT_EQ(p->get().render(renderer, false).draw_calls, 1); // both images on one page
    // Another object between two emitters keeps its place in the drawing order.
    auto between = p->get().new_rect(10, 10);
    // Index 1 puts the rectangle after "a" and before "b" and "c".
    layer->insert(1, between);
    stats = p->get().render(renderer, false, false);
    EXPECT_EQ(stats.quads, 12);
    // Two textures for "a", one call for the rectangle, and two for "b" and "c" together. The
    // rectangle is not among the 12 quads, which count particles.
    EXPECT_EQ(stats.draw_calls, 5);
    lib->node("c")->set_visible(false);
    stats = p->get().render(renderer, false);
    // A hidden node drops its 4 quads, leaving those of "a" and "b".
    EXPECT_EQ(stats.quads, 8);
}

TEST_F(ParticleFixture, CleanupEmptiesEverything) {
    auto layer = p->get().new_group();
    lib->create_emitter("a", 0, 0);
    layer->insert(lib->node("a"));
    lib->attach("a", "dot", 50, 10);
    lib->start("a", true);
    run(10, 10);
    // Leaves two different states for the cleanup: "a" is deleted but still has 50 particles and a
    // node in the layer, while "b" exists and has none.
    lib->delete_emitter("a");
    lib->create_emitter("b", 0, 0);
    ASSERT_EQ(lib->particle_count(), 50u);

    auto renderer = p->backend().offscreen_renderer();
    if (renderer) {
        EXPECT_EQ(p->get().render(renderer, false).quads, 50);
    }

    lib->cleanup();
    EXPECT_EQ(lib->particle_count(), 0u);
    EXPECT_EQ(lib->emitter_count(), 0u);
    // Registered types go too, so they have to be registered again before the library is used
    // further.
    EXPECT_FALSE(lib->has_type("dot"));
    // The node of the deleted "a" must leave the layer as well, although no emitter name leads to
    // it any more; the layer itself remains.
    EXPECT_EQ(layer->num_children(), 0u);
    // Here a lack of a renderer skips just the drawing checks, as the counts above do not depend
    // on it.
    if (renderer) {
        EXPECT_EQ(p->get().render(renderer, false).quads, 0);
    }
}

} // namespace
