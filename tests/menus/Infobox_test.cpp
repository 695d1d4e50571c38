// The info box on a quiet battlefield: a touch on an enemy shows its numbers beside it on the next
// running frame, the box follows the enemy, fades after six seconds of game time, when the enemy is
// gone or on a close, and a touch on another enemy swaps the box over.
#include "menus/Infobox.hpp"

#include "core/Enemy.hpp"
#include "core/Enemy_damage.hpp"
#include "core/Game.hpp"
#include "menus/Menus.hpp"
#include "platform/Console.hpp"
#include "platform/Shapes.hpp"
#include "platform/Text.hpp"
#include "support/Game_fixture.hpp"
#include "technologies/Spellmenu.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using testing_support::GameFixture;
using testing_support::GameOptions;

// Options for a game on level 5 with the quiet switch set. The phone variant changes both the
// height and the model; otherwise the defaults of GameOptions stand for the tablet.
GameOptions quiet(bool phone = false) {
    GameOptions o;
    o.level = 5;
    o.quiet = true;
    if (phone) {
        o.height = 640;
        o.model = "iPhone";
    }
    return o;
}

// Members initialise in declaration order, so f must stay first: g refers into the game it owns,
// and b into g.
struct InfoboxTest : ::testing::Test {
    GameFixture f{quiet()};
    game::Game& g = f.g();
    game::Infobox& b = g.infobox;

    // The box is served on running frames only, so each test starts from a game known to be
    // running.
    void SetUp() override {
        f.start();
        f.step(1000);
        ASSERT_TRUE(g.clock.game_running);
    }
    void frame() { f.step(f.last_stamp() + 16); }
    void frames(double ms) { f.step_to(f.last_stamp() + ms); }
    // The returned reference points into g.enemies. The test with two enemies finds them by index
    // after both spawns instead of keeping it.
    game::Enemy& spawn(double x, double y, const char* key = "scout") {
        game::add_enemy(g, x, y, key);
        game::Enemy& e = g.enemies.back();
        // Standing still keeps the expected places exact.
        e.speed = 0;
        return e;
    }
    // Only the start of a touch is sent, at the enemy's present place; nothing opens until a
    // running frame follows.
    void touch(const game::Enemy& e) { f.touch(platform::TouchPhase::began, e.image->x(), e.image->y()); }
    std::string life() { return b.leben->text(); }
};

TEST_F(InfoboxTest, a_touched_enemy_gets_its_numbers_beside_it_and_the_box_follows_it) {
    game::Enemy& e = spawn(500, 300);
    e.level = 7;
    // The fractions show that the box cuts rather than rounds: 123.9 reads 123 and 41.7 reads 41.
    e.current_life = 123.9;
    e.damage = 41.7;
    touch(e);
    frame();
    ASSERT_TRUE(b.infobox_open);
    EXPECT_EQ(b.infobox_current_enemy_id, e.id);
    EXPECT_EQ(b.level->text(), "Level: 7");
    EXPECT_EQ(life(), "Life: 123/" + platform::number_text(std::floor(e.life)));
    EXPECT_EQ(b.damage->text(), "Damage: 41");
    frames(300);
    EXPECT_DOUBLE_EQ(b.image->alpha(), 1);
    const double w = b.bg->width();
    EXPECT_GT(w, b.damage->width());
    // The box is placed by its centre, so the distance is half of each width plus a gap of 20: an
    // enemy 40 wide at 500 with a box 100 wide would give 500 + 20 + 50 + 20 = 590.
    EXPECT_NEAR(b.image->x(), e.image->x() + e.vis_width / 2 + w / 2 + 20, 1e-9);
    EXPECT_NEAR(b.image->y(), e.image->y(), 1e-9);
    // Hits and moves show on the next frame; life below 0 shows as 0.
    e.image->set_position(560, 320);
    e.current_life = -5;
    frame();
    EXPECT_EQ(life().substr(0, 8), "Life: 0/");
    EXPECT_NEAR(b.image->x(), 560 + e.vis_width / 2 + w / 2 + 20, 1);
    EXPECT_NEAR(b.image->y(), 320, 1e-9);
}

TEST_F(InfoboxTest, an_enemy_at_the_right_edge_gets_its_box_on_its_left) {
    // Close enough that the box's place would still be on screen, but not the whole box.
    game::Enemy& e = spawn(g.screen.disp_width - 150, 300);
    touch(e);
    frame();
    ASSERT_TRUE(b.infobox_open);
    const double right = e.image->x() + e.vis_width / 2 + b.bg->width() / 2 + 20;
    ASSERT_LT(right, g.screen.disp_width);
    // On the left the gap is 10, not the 20 used on the right.
    EXPECT_NEAR(b.image->x(), e.image->x() - e.vis_width / 2 - b.bg->width() / 2 - 10, 1e-9);
}

TEST_F(InfoboxTest, the_box_closes_six_seconds_of_game_time_after_its_fade_in_and_pauses_do_not_count) {
    game::Enemy& e = spawn(500, 300);
    touch(e);
    frame();
    frames(300);
    const double opened = b.infobox_last_opend;
    EXPECT_GT(opened, 0);
    game::pause(g);
    // Longer than the six seconds the box lasts, so it would close here if paused time counted.
    frames(10000);
    EXPECT_TRUE(b.infobox_open) << "paused time counted";
    game::unpause(g);
    while (g.clock.game_time <= opened + 5900) frame();
    EXPECT_TRUE(b.infobox_open);
    // The loop stopped just past 5900 ms after opening; 200 more carries game time over the 6000
    // limit.
    frames(200);
    EXPECT_FALSE(b.infobox_open);
    // The open flag drops at once, while the picture needs these further frames to fade out.
    frames(300);
    EXPECT_DOUBLE_EQ(b.image->alpha(), 0);
}

TEST_F(InfoboxTest, the_box_fades_when_its_enemy_is_gone) {
    game::Enemy& e = spawn(500, 300);
    touch(e);
    frame();
    frames(300);
    // The image comes off the playfield first, since the handle to it goes with the list entry.
    // After the pop, e must not be used.
    g.pf.remove(g.enemies.back().image);
    g.enemies.pop_back();
    frame();
    EXPECT_FALSE(b.infobox_open);
    frames(300);
    EXPECT_DOUBLE_EQ(b.image->alpha(), 0);
}

TEST_F(InfoboxTest, touching_another_enemy_fades_the_box_out_then_in_for_the_new_one) {
    spawn(400, 200);
    spawn(600, 450);
    const int first = g.enemies[0].id, second = g.enemies[1].id;
    touch(g.enemies[0]);
    frame();
    frames(300);
    touch(g.enemies[1]);
    frame();
    EXPECT_FALSE(b.infobox_open) << "the first box fades out first";
    EXPECT_EQ(b.infobox_next_enemy_id, second);
    // Long enough for the old box to fade out and the waiting enemy's box to open.
    frames(400);
    EXPECT_TRUE(b.infobox_open);
    EXPECT_EQ(b.infobox_current_enemy_id, second);
    // With equal ids the check above would pass even if the box had never changed over.
    EXPECT_NE(first, second);
    EXPECT_NEAR(b.image->y(), 450, 1e-9);
}

TEST_F(InfoboxTest, a_close_during_the_fade_in_is_ignored_and_one_after_it_closes) {
    game::Enemy& e = spawn(500, 300);
    touch(e);
    frame();
    // Just one frame after opening, the fade-in is still under way.
    game::close_menus(g);
    EXPECT_TRUE(b.infobox_open);
    frames(300);
    game::close_menus(g);
    EXPECT_FALSE(b.infobox_open);
}

TEST_F(InfoboxTest, a_touch_during_a_pause_is_served_when_the_game_resumes) {
    game::Enemy& e = spawn(500, 300);
    game::pause(g);
    touch(e);
    // Frames pass without serving the touch, yet it is kept for the first running frame.
    frames(500);
    EXPECT_FALSE(b.infobox_open);
    game::unpause(g);
    frame();
    EXPECT_TRUE(b.infobox_open);
}

// The box's drawn place in content units.
platform::RectF drawn(const game::Game& g) {
    const auto local = g.infobox.bg->local_bounds();
    const platform::Vec2 a = g.infobox.bg->local_to_content(local->x, local->y);
    const platform::Vec2 z = g.infobox.bg->local_to_content(local->x + local->w, local->y + local->h);
    return {a.x, a.y, z.x - a.x, z.y - a.y};
}

// An enemy at the top or bottom edge, over the technology bar or beside it, gets a box the player
// reads whole: inside the view, and never under the bar's buttons, which are drawn over it; on the
// tablet, the phone and the wide phone (whose view is the shortest).
TEST(InfoboxPlace, stays_inside_the_view_and_clear_of_the_technology_bar) {
    for (int width : {0, 1024, 1136}) {
        GameOptions o = quiet(width != 0);
        if (width) o.width = width;
        GameFixture f{o};
        f.start();
        f.step(1000);
        game::Game& g = f.g();
        const double W = g.screen.disp_width, H = g.screen.disp_height;
        const auto& bar = g.spellmenu.imagegroup;
        ASSERT_TRUE(bar);
        const auto& repair = g.spellmenu.image[game::SpellId::repair];
        const double bar_top = bar->y() + repair->y() - repair->height() / 2;
        const double bar_left = bar->x() + repair->x() - repair->width() / 2;
        struct Spot {
            double x, y;
        };
        for (const Spot spot : {
                 Spot{300,     H - 5 },
                 Spot{W - 250, H - 5 },
                 Spot{W - 20,  H - 30},
                 Spot{600,     4     },
                 Spot{300,     H / 2 }
        }) {
            const std::string what = std::to_string(width) + " at " + std::to_string(int(spot.x)) + "," +
                                     std::to_string(int(spot.y));
            game::remove_all_enemies(g);
            game::add_enemy(g, spot.x, spot.y, "tank");
            game::Enemy& e = g.enemies.back();
            e.speed = 0;
            game::infobox_set_enemy(g, e.id);
            f.step_to(f.last_stamp() + 400);
            ASSERT_TRUE(g.infobox.infobox_open) << what;
            const platform::RectF box = drawn(g);
            EXPECT_GE(box.x, 0) << what;
            EXPECT_GE(box.y, 0) << what;
            EXPECT_LE(box.x + box.w, W) << what;
            EXPECT_LE(box.y + box.h, H) << what;
            if (box.x + box.w > bar_left) {
                EXPECT_LE(box.y + box.h, bar_top) << what;
            }
            // Away from the edges it stands at the enemy's height, as before.
            if (spot.y == H / 2) {
                EXPECT_NEAR(g.infobox.image->y(), e.image->y(), 1e-9) << what;
            }
            if (spot.x == W - 250)
                f.snapshot(width == 1136 ? "infobox_bottom_wide_phone"
                                         : (width ? "infobox_bottom_phone" : "infobox_bottom_tablet"));
            game::close_infobox(g);
            f.step_to(f.last_stamp() + 400);
        }
    }
}

TEST(InfoboxPicture, beside_an_enemy_on_tablet_and_phone) {
    for (bool phone : {false, true}) {
        GameFixture f{quiet(phone)};
        f.start();
        f.step(1000);
        game::Game& g = f.g();
        game::add_enemy(g, 500, 300, "tank");
        g.enemies.back().speed = 0;
        f.touch(platform::TouchPhase::began, 500, 300);
        // Covers both the frame that opens the box and its fade-in, so the picture shows it
        // complete.
        f.step_to(f.last_stamp() + 400);
        ASSERT_TRUE(g.infobox.infobox_open);
        // Phones use the larger lines.
        EXPECT_GT(g.infobox.leben->height(), phone ? 20 : 14);
        f.snapshot(phone ? "infobox_phone" : "infobox_tablet");
    }
}

} // namespace
