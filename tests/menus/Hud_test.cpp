// The HUD's numbers and slides and the enemies-left bar's width and caption, on the running game.
#include "menus/Hud.hpp"

#include "campaign/Levels.hpp"
#include "core/Frame_loop.hpp"
#include "core/Game.hpp"
#include "menus/Menus.hpp"
#include "platform/Text.hpp"
#include "support/Game_fixture.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using testing_support::GameFixture;

// The tablet's layout, or the phone's.
testing_support::GameOptions layout(bool phone) {
    testing_support::GameOptions o;
    if (phone) {
        o.height = 640;
        o.model = "iPhone";
    }
    return o;
}

// Level 2 running, with the HUD and the technology bar slid in and no dialog pausing it.
void level_two_with_the_hud_in(GameFixture& f) {
    f.g().switches.STORYLINE_DEBUG = true;
    f.start();
    f.g().campaign.current_level = 2;
    f.step(100);
    f.step_to(12000, 33);
}

struct HudTest : ::testing::Test {
    GameFixture f;
    game::Game& g = f.g();
    // The HUD on a battlefield without the waves' dialogs pausing it.
    void SetUp() override {
        g.switches.STORYLINE_DEBUG = true;
        f.start();
    }
};

TEST_F(HudTest, the_numbers_show_level_whole_life_and_money_with_the_credit) {
    f.step(100);
    game::next_level(g); // a new game: level 1 and its card
    f.step_to(3000);     // the card is gone
    ASSERT_TRUE(g.clock.game_running);
    g.ship.money = 99.6;
    g.campaign.objective_money = 25;
    g.ship.life = 4321.9;
    f.step(3016);
    EXPECT_EQ(g.hud.money->text(), "124");
    EXPECT_EQ(g.hud.tlevel->text(), "1");
    // The frame's own regeneration comes before the HUD step.
    EXPECT_EQ(g.hud.life->text(), "4321");

    // While paused the numbers stand still.
    game::pause(g);
    g.ship.money = 500;
    f.step(3032);
    EXPECT_EQ(g.hud.money->text(), "124");
}

// Where a number fits, it stands centred beside its icon; a long one grows rightwards and never
// runs into the icon.
TEST_F(HudTest, long_numbers_keep_clear_of_their_icons) {
    f.step(100);
    f.step_to(3000);
    g.ship.life = 5000;
    g.ship.money = 12345;
    f.step(3016);
    auto left_edge = [](const platform::DisplayObject& o) {
        const auto b = o.local_bounds();
        return o.local_to_content(b->x, b->y).x;
    };
    auto right_edge = [](const platform::DisplayObject& o) {
        const auto b = o.local_bounds();
        return o.local_to_content(b->x + b->w, b->y).x;
    };
    EXPECT_GT(left_edge(*g.hud.life), right_edge(*g.hud.life_bg));
    EXPECT_GT(left_edge(*g.hud.money), right_edge(*g.hud.money_bg));
}

// The money stands left of the technology bar, whose buttons lie above it: a sum of up to six
// digits must stay readable beside the repair button, on both layouts.
TEST(HudMoney, stays_clear_of_the_technology_bar_on_both_layouts) {
    for (bool phone : {false, true}) {
        GameFixture f(layout(phone));
        game::Game& g = f.g();
        level_two_with_the_hud_in(f);
        double bar_left = 1e9;
        for (const auto& button : g.spellmenu.image.items) {
            ASSERT_TRUE(button);
            const auto b = button->local_bounds();
            bar_left = std::min(bar_left, button->local_to_content(b->x, b->y).x);
        }
        for (double money : {7.0, 250.0, 4321.0, 12345.0, 123456.0}) {
            g.ship.money = money;
            f.step(f.last_stamp() + 33);
            const auto b = g.hud.money->local_bounds();
            const double right = g.hud.money->local_to_content(b->x + b->w, b->y).x;
            EXPECT_LT(right, bar_left) << (phone ? "phone " : "tablet ") << g.hud.money->text();
        }
    }
}

// Relative luminance (0 black to 1 white) of an sRGB channel triple.
double luminance(const Uint8* p) {
    const auto lin = [](Uint8 c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(p[0]) + 0.7152 * lin(p[1]) + 0.0722 * lin(p[2]);
}

// What lies behind the white numbers (each drawn without its number) leaves them readable: even the
// brightest tenth of the pixels behind a number is dark enough for white to stand out at least 3 : 1,
// on every level's ground, on the tablet and on phones of three proportions (the wide phone's short
// view brings the ship's hazard stripe down behind the numbers).
TEST(HudNumbers, stand_out_on_every_level_background_on_both_layouts) {
    for (int phone_width : {0, 960, 1024, 1136}) {
        testing_support::GameOptions o = layout(phone_width != 0);
        if (phone_width) o.width = phone_width;
        GameFixture f(o);
        game::Game& g = f.g();
        level_two_with_the_hud_in(f);
        g.ship.life = 5000;
        g.ship.money = 8888;
        f.step(f.last_stamp() + 33);
        std::vector<std::string> grounds;
        for (const game::Level& level : g.levels)
            if (!level.background.empty() &&
                std::find(grounds.begin(), grounds.end(), level.background) == grounds.end())
                grounds.push_back(level.background);
        ASSERT_GE(grounds.size(), 2u);
        const std::array<std::shared_ptr<platform::Text>, 3> numbers{g.hud.tlevel, g.hud.life, g.hud.money};
        // Screen pixels per content unit: the snapshot is of the window.
        const double scale = f.pf().metrics().scale;
        for (const std::string& ground : grounds) {
            game::set_background(g, ground);
            for (const auto& t : numbers) t->set_visible(false);
            ASSERT_TRUE(f.snapshot("hud_numbers_probe"));
            SDL_Surface* s = f.headless().backend().read_pixels();
            for (const auto& t : numbers) t->set_visible(true);
            ASSERT_TRUE(s);
            for (const auto& t : numbers) {
                const auto b = t->local_bounds();
                ASSERT_TRUE(b);
                const platform::Vec2 lo = t->local_to_content(b->x, b->y);
                const platform::Vec2 hi = t->local_to_content(b->x + b->w, b->y + b->h);
                std::vector<double> behind;
                for (int y = std::max(0, int(lo.y * scale)); y < std::min(s->h, int(hi.y * scale)); ++y)
                    for (int x = std::max(0, int(lo.x * scale)); x < std::min(s->w, int(hi.x * scale)); ++x)
                        behind.push_back(
                            luminance(static_cast<const Uint8*>(s->pixels) + y * s->pitch + 4 * x));
                ASSERT_GT(behind.size(), 0u);
                std::sort(behind.begin(), behind.end());
                const double bright = behind[behind.size() * 9 / 10];
                const double contrast = 1.05 / (bright + 0.05);
                EXPECT_GE(contrast, 3.0) << (phone_width ? "phone " + std::to_string(phone_width) : "tablet")
                                         << " " << ground << " under \"" << t->text() << "\"";
            }
            SDL_FreeSurface(s);
        }
        if (phone_width == 1136) {
            EXPECT_TRUE(f.snapshot("hud_numbers_wide_phone"));
        }
    }
}

TEST_F(HudTest, the_groups_sit_along_the_bottom_and_slide_in_one_after_another) {
    const double H = g.screen.disp_height;
    EXPECT_EQ(g.hud.levelgroup->x(), 71);
    EXPECT_EQ(g.hud.lifegroup->x(), 231);
    EXPECT_EQ(g.hud.moneygroup->x(), 391);
    EXPECT_EQ(g.hud.levelgroup->y(), H - 18);
    EXPECT_EQ(g.hud.money->x(), 32);
    EXPECT_EQ(g.hud.money->size(), 23);

    f.step(100);
    game::set_life_money_outside_screen(g);
    EXPECT_EQ(g.hud.lifegroup->y(), H + 20);
    game::move_life_money_inside_screen(g);
    f.step(100 + 4000);
    EXPECT_EQ(g.hud.levelgroup->y(), H + 20);
    f.step(100 + 5800);
    EXPECT_EQ(g.hud.levelgroup->y(), H - 20);
    EXPECT_EQ(g.hud.lifegroup->y(), H + 20);
    f.step(100 + 9799);
    EXPECT_GT(g.hud.moneygroup->y(), H - 20);
    f.step(100 + 9800);
    EXPECT_EQ(g.hud.moneygroup->y(), H - 20);
    EXPECT_EQ(g.hud.lifegroup->y(), H - 20);
}

// A level start slides the HUD in after delays; a tutorial card shown within them parks it, and
// the slides still waiting must not bring it back.
TEST_F(HudTest, parking_stops_slides_still_waiting_for_their_delay) {
    const double H = g.screen.disp_height;
    f.step(100);
    game::move_life_money_inside_screen(g);
    game::move_enemy_bar_inside_screen(g);
    f.step(1000);
    game::set_life_money_outside_screen(g);
    game::set_enemy_bar_outside_screen(g);
    f.step_to(100 + 9800 + 100);
    for (const auto& group : {g.hud.levelgroup, g.hud.lifegroup, g.hud.moneygroup})
        EXPECT_EQ(group->y(), H + 20);
    EXPECT_EQ(g.enemies_left_bar.image->y(), -30);
}

TEST_F(HudTest, the_bar_counts_unspawned_waves_and_listed_enemies_of_the_level) {
    g.levels.clear();
    game::add_level_with_song_and_background(g, "Forty", "Sphere", "starfield1", 1);
    for (int no : {10, 10, 10, 10}) game::add_wave(g, no, "scout", 0, "wall", 0);
    g.campaign.current_level = 1;
    g.levels[0].waves[0].spawned = true;
    g.levels[0].waves[1].spawned = true;
    g.levels[0].waves[2].spawned = true;
    for (int i = 0; i < 5; ++i) game::add_enemy(g, 1200, 100.0 + 50 * i, "scout");
    game::enemies_left_update(g);
    const auto& bar = g.enemies_left_bar;
    EXPECT_EQ(bar.bar->width(), 112);
    EXPECT_EQ(bar.glare->width(), 112);
    // The left end stays put: the bar shrinks towards it.
    EXPECT_EQ(bar.bar->x() - bar.bar->anchor_x() * bar.bar->width(), -150);
    EXPECT_EQ(bar.glare->x() - bar.glare->anchor_x() * bar.glare->width(), -150);
    EXPECT_EQ(bar.text->alpha(), 1);

    // More listed enemies than the level holds (left over, or split mobs) fill the bar, no more.
    for (int i = 0; i < 40; ++i) game::add_enemy(g, 1300, 100.0 + 10 * i, "scout");
    game::enemies_left_update(g);
    EXPECT_EQ(bar.bar->width(), 300);

    // The caption speaks only in the tutorial; level 0 and past the end change nothing.
    g.campaign.current_level = 0;
    game::enemies_left_update(g);
    EXPECT_EQ(bar.bar->width(), 300);
    EXPECT_EQ(bar.text->alpha(), 1);
    game::add_level_with_song_and_background(g, "Second", "Sphere", "starfield1", 1);
    game::add_wave(g, 4, "scout", 0, "wall", 0);
    g.campaign.current_level = 2;
    game::remove_all_enemies(g);
    game::enemies_left_update(g);
    EXPECT_EQ(bar.bar->width(), 300);
    EXPECT_EQ(bar.text->alpha(), 0);

    EXPECT_EQ(game::enemies_left_width(15, 40), 112);
    EXPECT_EQ(game::enemies_left_width(0, 40), 0);
    EXPECT_EQ(game::enemies_left_width(3, 0), 0);
}

TEST_F(HudTest, the_bar_hangs_at_the_top_centre_and_its_caption_is_centred_in_it) {
    const auto& bar = g.enemies_left_bar;
    EXPECT_EQ(bar.image->x(), g.screen.disp_width / 2);
    EXPECT_EQ(bar.image->y(), 2);
    ASSERT_TRUE(bar.bar_bg);
    // Bottom to top: bar, glare, frame, caption.
    const auto& parts = bar.image->children();
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0], bar.bar);
    EXPECT_EQ(parts[1], bar.glare);
    EXPECT_EQ(parts[2], bar.bar_bg);
    EXPECT_EQ(parts[3], bar.text);
    const auto c = bar.bar->fill_color();
    EXPECT_NEAR(c.g * 255, 60, 1e-3);
    EXPECT_NEAR(c.b * 255, 155, 1e-3);

    game::set_enemy_bar_outside_screen(g);
    EXPECT_EQ(bar.image->y(), -30);
    f.step(100);
    game::move_enemy_bar_inside_screen(g);
    f.step(1100);
    EXPECT_NEAR(bar.image->y(), -14, 0.5);
    f.step(2100);
    EXPECT_EQ(bar.image->y(), 2);
}

} // namespace

namespace {

// Level 2 some waves in, with two towers firing: the HUD along the bottom and the bar at the top,
// drawn for a person to look at.
TEST(HudSnapshot, level_2_mid_wave) {
    GameFixture f;
    game::Game& g = f.g();
    g.switches.STORYLINE_DEBUG = true;
    f.start();
    g.rng.seed(2);   // start-up seeds from the clock; this scene must play the same on every run
    f.step(100);     // the first running frame starts level 1
    f.step_to(3000); // level 1's card
    game::remove_all_enemies(g);
    for (auto& w : g.levels[0].waves) w.spawned = true;
    game::next_level(g);
    ASSERT_EQ(g.campaign.current_level, 2);
    g.ship.money = 1000;
    game::set_tower(g, 2, game::TowerType::cannon);
    game::set_tower(g, 5, game::TowerType::laser);
    f.step_to(f.last_stamp() + 40000, 33);
    EXPECT_TRUE(g.levels[1].waves[3].spawned);
    EXPECT_FALSE(g.enemies.empty());
    EXPECT_EQ(g.hud.tlevel->text(), "2");
    EXPECT_LT(g.enemies_left_bar.bar->width(), 300);
    EXPECT_TRUE(f.snapshot("level2_mid_wave_hud"));
}

} // namespace

namespace {

// The caption of the enemies-left bar, with its backing box, lies within the view and within the
// bar's frame, on both layouts (the bar in place at the top, on level 1 where the caption shows);
// the phones' caption, seen smaller on the smaller screen, is drawn larger than the tablets'.
TEST(EnemiesLeftCaption, StaysInsideTheViewAndTheFrameOnBothLayouts) {
    double tablet_height = 0;
    for (bool phone : {false, true}) {
        GameFixture f(layout(phone));
        f.g().switches.STORYLINE_DEBUG = true;
        f.start();
        game::Game& g = f.g();
        const auto& bar = g.enemies_left_bar;
        ASSERT_TRUE(bar.text && bar.bar_bg);
        ASSERT_EQ(bar.image->y(), 2);
        g.campaign.current_level = 1;
        game::enemies_left_update(g);
        ASSERT_EQ(bar.text->alpha(), 1);
        auto box_of = [](const platform::DisplayObject& d) {
            const auto b = d.local_bounds();
            const platform::Vec2 a = d.local_to_content(b->x, b->y);
            const platform::Vec2 z = d.local_to_content(b->x + b->w, b->y + b->h);
            return std::array<double, 4>{a.x, a.y, z.x, z.y};
        };
        const auto frame = box_of(*bar.bar_bg);
        double caption_height = 0;
        for (const auto& part : bar.text->children()) {
            const auto b = box_of(*part);
            const std::string what = std::string(phone ? "phone " : "tablet ") + std::to_string(b[0]) + "," +
                                     std::to_string(b[1]) + " - " + std::to_string(b[2]) + "," +
                                     std::to_string(b[3]) + " frame " + std::to_string(frame[1]) + "-" +
                                     std::to_string(frame[3]);
            EXPECT_GE(b[1], 0) << what;
            EXPECT_GE(b[0], frame[0]) << what;
            EXPECT_LE(b[2], frame[2]) << what;
            EXPECT_GE(b[1], frame[1]) << what;
            EXPECT_LE(b[3], frame[3]) << what;
            if (std::dynamic_pointer_cast<platform::Text>(part)) caption_height = b[3] - b[1];
        }
        ASSERT_GT(caption_height, 0);
        if (phone) {
            EXPECT_GT(caption_height, tablet_height);
        } else {
            tablet_height = caption_height;
        }
        f.step(100);
        EXPECT_TRUE(f.snapshot(phone ? "enemies_left_caption_phone" : "enemies_left_caption_tablet"));
    }
}

} // namespace
