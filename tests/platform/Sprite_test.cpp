// Sprite sheets cut row-major and sprites playing their sequence on the frame clock.
#include "platform/Sprite.hpp"

#include "support/HeadlessPlatform.hpp"

#include <gtest/gtest.h>

namespace {

using platform::Sequence;
using platform::Sprite;
using platform::Sprites;
using testing_support::HeadlessPlatform;
using testing_support::TempDir;

// Checks how sheets are cut into frames and how sprites advance through a sequence as frame stamps
// are stepped. Before each test the fixture writes a small PNG into a temporary resource folder,
// starts a headless platform on that folder and builds the sprite loader on the platform. Tests
// then make sprites, start them with play and move time with step, whose argument is an absolute
// stamp in milliseconds, so stamps only go forward within a test. Playback is measured from the
// stamp current when play was called, and frame numbers count from 1.
struct SpriteFixture : ::testing::Test {
    TempDir res;
    std::unique_ptr<HeadlessPlatform> p;
    std::unique_ptr<Sprites> sprites;

    void SetUp() override {
        // 3 columns by 2 rows of 10 x 20 frames.
        ASSERT_TRUE(testing_support::write_png(res.file("images/Sheets/grid.png"), 30, 40));
        testing_support::HeadlessOptions options;
        options.resource_dir = res.path();
        p = std::make_unique<HeadlessPlatform>(options);
        sprites = std::make_unique<Sprites>(p->get());
    }
    // The loader is built on the platform, so it is released while the platform still exists.
    void TearDown() override { sprites.reset(); }

    // Gives null when the sheet fails to load, which is why callers assert the result before using
    // it. The local sheet pointer ends here, leaving the sprite to keep its sheet alive.
    std::shared_ptr<Sprite> make(Sequence seq) {
        auto sheet = sprites->load_sheet("images/Sheets/grid.png", 10, 20);
        return sheet ? sprites->new_sprite(sheet, std::move(seq)) : nullptr;
    }
};

TEST_F(SpriteFixture, SheetFramesRunRowMajorAndClamp) {
    auto sheet = sprites->load_sheet("images/Sheets/grid.png", 10, 20);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->frame_count(), 6);
    struct Case {
        int frame;
        double x, y;
    };
    // Frames count from 1 along each row: frame 4 is the first of the second row, so x is 0 and y
    // is 20. Numbers outside 1 to 6 clamp, so 0 gives frame 1 and 9 gives frame 6.
    for (Case c : {
             Case{1, 0,  0 },
             Case{3, 20, 0 },
             Case{4, 0,  20},
             Case{6, 20, 20},
             Case{0, 0,  0 },
             Case{9, 20, 20}
    }) {
        platform::RectF r = sheet->frame_rect(c.frame);
        EXPECT_EQ(r.x, c.x) << c.frame;
        EXPECT_EQ(r.y, c.y) << c.frame;
        EXPECT_EQ(r.w, 10);
        EXPECT_EQ(r.h, 20);
    }
    // A frame 31 wide does not fit the 30 wide image, and this gives no sheet, just as an absent
    // file does.
    EXPECT_FALSE(sprites->load_sheet("images/Sheets/grid.png", 31, 20));
    EXPECT_FALSE(sprites->load_sheet("images/Sheets/absent.png", 10, 20));
    // A sequence beyond the sheet is cut back to it.
    auto s = sprites->new_sprite(sheet, {"animation5", 5, 4, 100, 1});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sequence().count, 2);
}

TEST_F(SpriteFixture, OnePassPlaysEachFrameForItsShareThenEndsOnce) {
    auto s = make({"animation2", 2, 4, 400, 1});
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->is_playing());
    EXPECT_EQ(s->current_frame(), 1);
    // current_frame counts within the sequence and sheet_frame within the sheet; this sequence
    // starts at sheet frame 2, so its frame 1 is sheet frame 2.
    EXPECT_EQ(s->sheet_frame(), 2);
    EXPECT_EQ(s->sequence_name(), "animation2");
    EXPECT_EQ(s->scale_x(), 1);
    EXPECT_EQ(s->parent(), p->get().stage().get());
    int ends = 0;
    s->on_sequence_end([&](const std::shared_ptr<Sprite>& who) {
        EXPECT_EQ(who, s);
        ++ends;
    });
    p->step(100); // not playing: nothing moves
    EXPECT_EQ(s->current_frame(), 1);

    s->play();
    struct At {
        double stamp;
        int frame;
        bool playing;
    };
    // Four frames share 400 ms, 100 each, and play was called at stamp 100. Stamp 250 is 150 ms
    // in, hence frame 2; 499 is the last millisecond of the pass, and at 500 it ends, holding
    // frame 4.
    for (At at : {
             At{150,  1, true },
             At{250,  2, true },
             At{450,  4, true },
             At{499,  4, true },
             At{500,  4, false},
             At{2000, 4, false}
    }) {
        p->step(at.stamp);
        EXPECT_EQ(s->current_frame(), at.frame) << at.stamp;
        EXPECT_EQ(s->is_playing(), at.playing) << at.stamp;
    }
    // The step to 2000 came long after the end and must not report it again.
    EXPECT_EQ(ends, 1);
    // Playing an ended sequence starts it again.
    s->play();
    p->step(2150);
    EXPECT_EQ(s->current_frame(), 2);
    p->step(2400);
    EXPECT_EQ(ends, 2);
}

TEST_F(SpriteFixture, LoopCountsGivePassesAndZeroIsEndless) {
    auto twice = make({"animation1", 1, 2, 200, 2});
    auto endless = make({"animation1", 1, 2, 200, 0});
    twice->play();
    endless->play();
    // Two passes of 200 ms end at 400. At 399 the second pass is 199 ms in, so frame 2 still
    // shows.
    p->step(399);
    EXPECT_TRUE(twice->is_playing());
    EXPECT_EQ(twice->current_frame(), 2);
    p->step(400);
    EXPECT_FALSE(twice->is_playing());
    // One jump over hundreds of passes keeps the phase: 100050 leaves 50 ms into a pass, which is
    // frame 1.
    p->step(100050);
    EXPECT_TRUE(endless->is_playing());
    EXPECT_EQ(endless->current_frame(), 1);
    p->step(100150);
    EXPECT_EQ(endless->current_frame(), 2);
}

TEST_F(SpriteFixture, ShowFrameAndPauseHoldTheFrame) {
    auto s = make({"animation1", 1, 4, 400, 0});
    s->set_frame(3);
    EXPECT_EQ(s->current_frame(), 3);
    EXPECT_FALSE(s->is_playing());
    p->step(1000);
    EXPECT_EQ(s->current_frame(), 3);
    s->set_frame(7); // clamped
    EXPECT_EQ(s->current_frame(), 4);
    s->set_frame(3);
    s->play(); // goes on from the frame shown
    p->step(1100);
    EXPECT_EQ(s->current_frame(), 4);
    s->pause();
    p->step(5000);
    EXPECT_EQ(s->current_frame(), 4);
    // Time spent paused does not count. Playback resumes at frame 4 from stamp 5000, and 100 ms
    // later it wraps to frame 1.
    s->play();
    p->step(5100);
    EXPECT_EQ(s->current_frame(), 1);
}

TEST_F(SpriteFixture, SheetLivesUntilItsLastSpriteIsRemoved) {
    std::weak_ptr<platform::SpriteSheet> weak;
    std::weak_ptr<Sprite> gone;
    {
        auto sheet = sprites->load_sheet("images/Sheets/grid.png", 10, 20);
        weak = sheet;
        auto group = p->get().new_group();
        auto a = sprites->new_sprite(sheet, {"animation1", 1, 6, 600, 0}, group);
        auto b = sprites->new_sprite(sheet, {"animation1", 1, 6, 600, 0});
        a->play();
        gone = a;
        // From here only the two sprites hold the sheet, so the weak pointer shows when the last
        // of them lets go.
        sheet.reset();
        p->step(16);
        p->get().remove(b);
        EXPECT_FALSE(weak.expired());
        EXPECT_FALSE(b->sheet());
        // Removing the group removes the sprite in it; the sheet goes with the last one.
        p->get().remove(group);
        EXPECT_TRUE(weak.expired());
        EXPECT_EQ(a->current_frame(), 1); // a dead sprite still answers
        a->play();
        EXPECT_FALSE(a->is_playing());
    }
    // The block has dropped the test's own pointers; after one more frame nothing else may hold
    // the sprite or count it as animated.
    p->step(32);
    EXPECT_TRUE(gone.expired());
    EXPECT_EQ(sprites->animated(), 0u);
}

TEST_F(SpriteFixture, EndListenerMayRemoveItsSprite) {
    auto s = make({"animation1", 1, 3, 90, 1});
    std::weak_ptr<Sprite> weak = s;
    s->on_sequence_end([this](const std::shared_ptr<Sprite>& who) { p->get().remove(who); });
    s->play();
    // The test keeps only a weak pointer, so the removal in the listener drops the sprite while
    // its own end callback is running. The step to 200 is well past the 90 ms pass.
    s.reset();
    p->step(200);
    EXPECT_TRUE(weak.expired());
}

TEST_F(SpriteFixture, DrawsOneQuadPerVisibleSprite) {
    auto a = make({"animation1", 1, 6, 600, 0});
    auto b = make({"animation4", 4, 1, 100, 1});
    a->set_position(100, 100);
    b->set_position(200, 100);
    auto renderer = p->backend().offscreen_renderer();
    // Drawing needs a renderer, so without one the test is skipped rather than failed.
    if (!renderer) GTEST_SKIP() << "no offscreen renderer";
    platform::RenderStats stats = p->get().render(renderer, false);
    EXPECT_EQ(stats.quads, 2);
    b->set_visible(false);
    stats = p->get().render(renderer, false);
    EXPECT_EQ(stats.quads, 1);
}

} // namespace
