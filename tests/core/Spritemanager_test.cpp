// The sprite-sheet cache: shared sheets per path and frame size, balanced check-outs, and still
// variants while animations are switched off and on with sprites of both kinds on screen.
#include "core/Spritemanager.hpp"

#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::GameFixture;
using testing_support::GameOptions;
using testing_support::TestResources;

constexpr const char* plane = "images/Sheets/plane.png";

game::SpriteOptions from_frame(int start, int repetitions) {
    game::SpriteOptions o;
    o.startframe = start;
    o.repetitions = repetitions;
    return o;
}

struct Sprites : ::testing::Test {
    TestResources res;
    std::unique_ptr<GameFixture> game;
    std::shared_ptr<platform::Group> layer;

    void SetUp() override {
        res.add_png("images/Sheets/plane.png", 36 * 4, 66 * 2);
        res.add_png("images/Sheets/plane-noanim.png", 36, 66);
        res.add_png("images/Sheets/bossball.png", 32 * 5, 32);
        GameOptions o;
        o.resource_dir = res.path();
        game = std::make_unique<GameFixture>(o);
        layer = g().pf.new_group();
    }
    game::Game& g() { return game->g(); }
    std::shared_ptr<platform::Sprite> make(const char* path, double w, double h, int frames,
                                           game::SpriteOptions options = {}) {
        return game::create_spritesheet(g(), path, w, h, frames, 400, 10, 20, layer, options);
    }
};

TEST_F(Sprites, OneSheetPerPathAndFrameSizeFreedWithTheLastCheckOut) {
    auto a = make(plane, 36, 66, 8);
    auto b = make(plane, 36, 66, 8);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->sheet(), b->sheet());
    EXPECT_EQ(a->parent(), layer.get());
    EXPECT_EQ(a->x(), 10);
    EXPECT_EQ(a->y(), 20);
    EXPECT_FALSE(a->is_playing());
    EXPECT_EQ(a->scale_x(), 1);

    auto c = make(plane, 18, 33, 8);
    ASSERT_TRUE(c);
    EXPECT_NE(c->sheet(), a->sheet());
    EXPECT_EQ(g().sprites.active_spritesheets.size(), 2u);

    EXPECT_FALSE(game::check_out_spritesheet(g(), plane, 36, 66));
    EXPECT_TRUE(game::check_out_spritesheet(g(), plane, 36, 66));
    EXPECT_TRUE(game::check_out_spritesheet(g(), plane, 18, 33));
    EXPECT_TRUE(g().sprites.active_spritesheets.empty());
    // Unknown path or size: false, nothing changes.
    EXPECT_FALSE(game::check_out_spritesheet(g(), plane, 36, 66));
    EXPECT_FALSE(game::check_out_spritesheet(g(), "images/Sheets/nosuch.png", 1, 1));
}

TEST_F(Sprites, OptionsChooseStartFrameAndRepetitions) {
    auto once = make(plane, 36, 66, 4);
    ASSERT_TRUE(once);
    EXPECT_EQ(once->sequence().start, 1);
    EXPECT_EQ(once->sequence().loop_count, 1);
    EXPECT_EQ(once->sequence_name(), "animation1");
    auto endless = make(plane, 36, 66, 4, from_frame(5, 0));
    ASSERT_TRUE(endless);
    EXPECT_EQ(endless->sequence().start, 5);
    EXPECT_EQ(endless->sequence().count, 4);
    EXPECT_EQ(endless->sequence().loop_count, 0);
    EXPECT_EQ(endless->sequence_name(), "animation5");
}

TEST_F(Sprites, AMissingSheetGivesNoSpriteAndNoEntry) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(make("images/Sheets/nosuch.png", 10, 10, 2), nullptr);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("gar nix"), std::string::npos);
    EXPECT_TRUE(g().sprites.active_spritesheets.empty());
}

TEST_F(Sprites, StillVariantsFollowTheSwitchAtCreationOnly) {
    g().sprites.animation_enabled = false;
    auto still = make(plane, 36, 66, 8, from_frame(3, 0));
    auto boss = make("images/Sheets/bossball.png", 32, 32, 5);
    ASSERT_TRUE(still && boss);
    EXPECT_EQ(still->sheet()->path(), "images/Sheets/plane-noanim.png");
    EXPECT_EQ(still->sequence().start, 1);
    EXPECT_EQ(still->sequence().count, 1);
    EXPECT_EQ(still->sequence().loop_count, 1);
    // A sheet without a still variant animates as usual.
    EXPECT_EQ(boss->sheet()->path(), "images/Sheets/bossball.png");
    EXPECT_EQ(boss->sequence().count, 5);

    // Turning animations on leaves the still sprite as it is, and the next plane animates from the
    // animated sheet although the entry was made by the still sprite.
    g().sprites.animation_enabled = true;
    auto moving = make(plane, 36, 66, 8);
    ASSERT_TRUE(moving);
    EXPECT_EQ(moving->sheet()->path(), plane);
    EXPECT_EQ(moving->sequence().count, 8);
    EXPECT_EQ(still->sheet()->path(), "images/Sheets/plane-noanim.png");

    // And off again while both kinds are alive: the still sheet is shared, never the animated one.
    g().sprites.animation_enabled = false;
    auto still2 = make(plane, 36, 66, 8);
    ASSERT_TRUE(still2);
    EXPECT_EQ(still2->sheet(), still->sheet());

    // Three sprites of one key, three check-outs.
    EXPECT_FALSE(game::check_out_spritesheet(g(), plane, 36, 66));
    EXPECT_FALSE(game::check_out_spritesheet(g(), plane, 36, 66));
    EXPECT_TRUE(game::check_out_spritesheet(g(), plane, 36, 66));
}

// With both kinds of one key on screen, the kind whose last sprite goes is let go at once; the
// other kind's sprites keep the key's count above 0 meanwhile.
TEST_F(Sprites, EachKindsSheetGoesWithItsLastSprite) {
    auto moving = make(plane, 36, 66, 8);
    g().sprites.animation_enabled = false;
    auto still = make(plane, 36, 66, 8);
    ASSERT_TRUE(moving && still);
    std::weak_ptr<platform::SpriteSheet> still_sheet = still->sheet();
    std::weak_ptr<platform::SpriteSheet> moving_sheet = moving->sheet();

    still->remove();
    still.reset();
    EXPECT_FALSE(game::check_out_spritesheet(g(), plane, 36, 66));
    EXPECT_TRUE(still_sheet.expired());

    // Animations back on: the animated sheet is still the one in use, then goes with its sprite.
    g().sprites.animation_enabled = true;
    auto again = make(plane, 36, 66, 8);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->sheet(), moving_sheet.lock());
    moving->remove();
    moving.reset();
    again->remove();
    again.reset();
    EXPECT_FALSE(game::check_out_spritesheet(g(), plane, 36, 66));
    EXPECT_TRUE(moving_sheet.expired());
    EXPECT_TRUE(game::check_out_spritesheet(g(), plane, 36, 66));
}

TEST_F(Sprites, ACheckOutTooManyNeverTakesALiveSpritesFrames) {
    auto a = make(plane, 36, 66, 8);
    auto b = make(plane, 36, 66, 8);
    ASSERT_TRUE(a && b);
    // One owner checks out twice: the entry goes, but the other owner's sprite keeps its sheet.
    EXPECT_FALSE(game::check_out_spritesheet(g(), plane, 36, 66));
    EXPECT_TRUE(game::check_out_spritesheet(g(), plane, 36, 66));
    EXPECT_TRUE(b->alive());
    ASSERT_TRUE(b->sheet());
    EXPECT_EQ(b->sheet()->path(), plane);
    b->play();
    g().pf.frame(100);
    EXPECT_TRUE(b->is_playing());
    // Its own later check-out does nothing more.
    EXPECT_FALSE(game::check_out_spritesheet(g(), plane, 36, 66));
}

} // namespace
