// The final screen: reached past the last level, shown once, and its two ways on.
#include "menus/Final_screen.hpp"

#include "campaign/Wave_scheduler.hpp"
#include "core/Enemy_damage.hpp"
#include "core/Game.hpp"
#include "menus/Menu_fixture.hpp"
#include "saves/Savegame.hpp"

#include <gtest/gtest.h>

namespace {

using menu_testing::MenuGame;
using menu_testing::text_starting;

// The last level won: on the next running frames the level-end test goes past it.
void win_the_campaign(MenuGame& m) {
    game::Game& g = m.game();
    game::remove_all_enemies(g);
    g.campaign.current_level = game::level_count(g);
    for (game::Wave& w : game::level_record(g, g.campaign.current_level)->waves) w.spawned = true;
    m.frame(); // level 22: no file, no title card
    m.frame(); // the final screen
}

void tap_text(MenuGame& m, const std::string& prefix) {
    auto t = text_starting(m.game().final_screen.final_screen, prefix);
    ASSERT_TRUE(t);
    const platform::Vec2 p = t->local_to_content(t->local_bounds()->x + 5, t->local_bounds()->y + 5);
    m.press_at(p.x, p.y);
}

TEST(FinalScreen, ComesAfterTheLastLevelOnceAndPausesOnce) {
    MenuGame m;
    game::Game& g = m.game();
    win_the_campaign(m);
    ASSERT_TRUE(g.final_screen.final_screen);
    EXPECT_FALSE(g.clock.game_running);
    EXPECT_FALSE(game::level_file_exists(g, game::level_count(g) + 1));
    const double paused_at = g.clock.game_pause_current_time;
    const auto screen = g.final_screen.final_screen;
    m.frame_at(m.last_stamp() + 500);
    game::show_final_screen(g);
    EXPECT_EQ(g.final_screen.final_screen, screen);
    EXPECT_EQ(g.clock.game_pause_current_time, paused_at);
    int screens = 0;
    for (const auto& c : g.layers.menulayergroup->children())
        if (c->alive()) ++screens;
    EXPECT_EQ(screens, 1);
    EXPECT_DOUBLE_EQ(text_starting(screen, "You won!")->size(), 108);
}

TEST(FinalScreen, HeadlineIsSmallerOnAPhone) {
    MenuGame m(2, menu_testing::phone_options());
    game::show_final_screen(m.game());
    EXPECT_DOUBLE_EQ(text_starting(m.game().final_screen.final_screen, "You won!")->size(), 90);
}

TEST(FinalScreen, ReplayPlaysLevelFourInTheCrashState) {
    MenuGame m;
    game::Game& g = m.game();
    g.ship.money = 5000;
    ASSERT_TRUE(game::set_tower(g, 1, game::TowerType::cannon));
    g.spells_bought[game::SpellId::emp].bought = true; // the crash state un-buys it
    win_the_campaign(m);
    m.frame_at(m.last_stamp() + 1600);
    tap_text(m, "Make them pay.");
    // A white flash covers the screen, above everything, and goes 700 ms later.
    const auto flash = g.pf.stage()->children().back();
    EXPECT_EQ(flash->alpha(), 1);
    EXPECT_GE(flash->width(), g.screen.disp_width);
    m.frame_at(m.last_stamp() + 750);
    EXPECT_FALSE(flash->alive());
    EXPECT_TRUE(g.clock.game_running);
    EXPECT_EQ(g.campaign.current_level, 4);
    EXPECT_TRUE(g.towers.empty());
    EXPECT_DOUBLE_EQ(g.ship.money, 400);
    // and one running frame's regeneration
    EXPECT_NEAR(g.ship.life, 0.6 * g.ship.maxlife, game::regeneration(g.clock.time_delta) + 1e-9);
    EXPECT_TRUE(g.spells_bought[game::SpellId::repair].bought);
    EXPECT_FALSE(g.spells_bought[game::SpellId::emp].bought);
    const game::Level* four = game::level_record(g, 4);
    EXPECT_EQ(g.sound.act_song, four->song);
    EXPECT_NE(g.layers.background->texture()->file().find(four->background), std::string::npos);
    // Level 4 plays afresh rather than ending at once on flags of an earlier run.
    EXPECT_FALSE(game::all_wave_spawned(g));
    EXPECT_FALSE(four->waves.back().spawned);
    // A second tap during the fade does nothing more.
    tap_text(m, "Make them pay.");
    m.frame_at(m.last_stamp() + 1600);
    EXPECT_FALSE(g.final_screen.final_screen);
    EXPECT_EQ(g.campaign.current_level, 4);
}

TEST(FinalScreen, WayBackOpensTheLoadMenuUnderTheFadingScreen) {
    MenuGame m;
    game::Game& g = m.game();
    win_the_campaign(m);
    m.frame_at(m.last_stamp() + 1600);
    tap_text(m, "Back to main menu.");
    EXPECT_TRUE(g.loadmenu.is_open);
    EXPECT_EQ(g.campaign.current_level, 0);
    EXPECT_EQ(g.sound.act_song, "ZediVavazud");
    EXPECT_EQ(g.layers.menulayergroup->children().back(), g.final_screen.final_screen);
    tap_text(m, "Back to main menu."); // during the fade: still one menu
    m.frame_at(m.last_stamp() + 1600);
    EXPECT_FALSE(g.final_screen.final_screen);
    int alive = 0;
    for (const auto& c : g.layers.menulayergroup->children())
        if (c->alive()) ++alive;
    EXPECT_EQ(alive, 1);
}

} // namespace
