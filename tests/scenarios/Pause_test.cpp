// The pause at the edges of the screens that hold the game: a dialog that ends in a long frame, and
// dialogs and info panels that other pauses' ends must not resume the battle under.
#include "campaign/Levels.hpp"
#include "campaign/Objectives.hpp"
#include "campaign/Storyscreens.hpp"
#include "campaign/Title.hpp"
#include "campaign/Tutorial_infopanels.hpp"
#include "core/Enemy.hpp"
#include "core/Enemy_damage.hpp"
#include "core/Game.hpp"
#include "core/sounds.hpp"
#include "menus/Menus.hpp"
#include "support/Game_fixture.hpp"
#include "support/Recovery.hpp"
#include "technologies/Spell_repair.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::GameFixture;
using testing_support::GameOptions;
using testing_support::quiet_level;

// A phone that hiccups as a dialog's last line runs out: the paused span is booked once, so game
// time goes on from where the dialog stopped it and a repair keeps giving life.
TEST(LongFrame, ADialogEndingInAFiveSecondFrameNeitherPutsTimeBackNorTakesLife) {
    for (const bool repair_before_the_dialog : {true, false}) {
        SCOPED_TRACE(repair_before_the_dialog ? "repair running through the dialog"
                                              : "repair fired as it ends");
        GameFixture f(quiet_level(5));
        game::Game& g = f.g();
        f.start();
        f.step_to(1000, 16);
        g.ship.life = 1000;
        if (repair_before_the_dialog) {
            game::set_repair_spell(g);
            f.step_to(f.last_stamp() + 1000, 16);
        }
        game::show_storyline(g, "mission14"); // one line
        ASSERT_FALSE(g.clock.game_running);
        const double stopped_at = g.clock.game_time;
        while (!g.storyscreens.storyscreen_active) f.step(f.last_stamp() + 16);
        f.step(f.last_stamp() + 5000);
        ASSERT_FALSE(game::is_storyscreen_open(g));
        ASSERT_TRUE(g.clock.game_running);
        EXPECT_DOUBLE_EQ(g.clock.game_time, stopped_at);
        if (!repair_before_the_dialog) game::set_repair_spell(g);

        double game_time = g.clock.game_time, life = g.ship.life, booked = g.clock.total_pause_time;
        for (int frame = 0; frame < 250; ++frame) {
            f.step(f.last_stamp() + 16);
            ASSERT_GE(g.clock.game_time, game_time) << "frame " << frame;
            ASSERT_GE(g.ship.life, life) << "frame " << frame;
            ASSERT_GE(g.clock.total_pause_time, booked) << "frame " << frame;
            ASSERT_GE(g.clock.time_delta, 0) << "frame " << frame;
            ASSERT_GE(g.clock.TIME_FACTOR, 0) << "frame " << frame;
            game_time = g.clock.game_time, life = g.ship.life, booked = g.clock.total_pause_time;
        }
        EXPECT_NEAR(g.clock.game_time, stopped_at + 250 * 16, 1e-6);
        EXPECT_FALSE(g.active_spell_effect.repair); // it ran its three seconds and gave its life
        EXPECT_GT(g.ship.life, 2900);
    }
}

void press_pause_button(GameFixture& f) {
    const auto box = testing_support::content_box(*f->gamemenu.pause_button);
    ASSERT_TRUE(box);
    f.press(box->x + box->w / 2, box->y + box->h / 2);
    f.step(f.last_stamp() + 16);
}

bool any_channel_paused(game::Game& g) {
    for (int ch = 1; ch <= platform::Audio::channel_count; ++ch)
        if (g.sound.audio->is_paused(ch)) return true;
    return false;
}

// Plays the open dialog out frame by frame; the player presses the pause button twice on the way.
// The battle stands still throughout, "Paused" holds the line and then lets it go, and the
// dialog's end resumes the game with nothing left paused.
void dialog_holds_the_battle_to_its_end(GameFixture& f) {
    game::Game& g = f.g();
    ASSERT_TRUE(game::is_storyscreen_open(g));
    const double held = g.clock.game_time;
    const double opened = f.last_stamp();
    bool pressed = false;
    while (game::is_storyscreen_open(g) && f.last_stamp() < opened + 120000) {
        f.step(f.last_stamp() + 16);
        if (!game::is_storyscreen_open(g)) break;
        ASSERT_FALSE(g.clock.game_running) << "at " << f.last_stamp() - opened << " ms of the dialog";
        ASSERT_DOUBLE_EQ(g.clock.game_time, held);
        if (!pressed && f.last_stamp() > opened + 4000) {
            pressed = true;
            press_pause_button(f);
            EXPECT_TRUE(g.clock.button_pause);
            EXPECT_TRUE(game::pause_overlay_stands(g));
            const std::string line = g.storyscreens.caption->text();
            f.step_to(f.last_stamp() + 8000, 16);
            EXPECT_EQ(g.storyscreens.caption->text(), line); // the line held
            EXPECT_DOUBLE_EQ(g.clock.game_time, held);
            press_pause_button(f);
            EXPECT_FALSE(g.clock.button_pause);
            EXPECT_FALSE(game::pause_overlay_stands(g));
        }
    }
    EXPECT_TRUE(pressed);
    ASSERT_FALSE(game::is_storyscreen_open(g));
    EXPECT_TRUE(g.clock.game_running);
    EXPECT_FALSE(g.clock.button_pause);
    EXPECT_TRUE(g.infopanels.infotext_pointer.empty());
    EXPECT_FALSE(any_channel_paused(g));
    f.step_to(f.last_stamp() + 1100, 16);
    EXPECT_FALSE(g.pause_overlay.pause_text);
    EXPECT_GT(g.clock.game_time, held);
}

// Level 1's first wave opens its dialog on the first running frame: a press during the title card
// resumes the game at once, the wave's dialog pauses it again, and the card's own end must not set
// the battle going under the dialog.
TEST(DialogHolds, ThroughTheEndOfATitleCardThePlayerCutShort) {
    GameFixture f;
    game::Game& g = f.g();
    f.start();
    f.step(100);
    ASSERT_TRUE(g.title_card.titlelayergroup);
    ASSERT_FALSE(g.clock.game_running);
    press_pause_button(f);
    f.step(f.last_stamp() + 16);
    ASSERT_TRUE(game::is_storyscreen_open(g));
    ASSERT_EQ(g.storyscreens.current_storyline, "tutorial_welcome");
    ASSERT_TRUE(g.title_card.titlelayergroup); // the card still runs its course
    dialog_holds_the_battle_to_its_end(f);
    EXPECT_FALSE(g.title_card.titlelayergroup);
}

// On level 9 an angry mob splits just before the wave that explains it: its panel opens, and a
// second after the split the mob's dialog starts over the panel and closes it. The panel's close
// must not set the battle going under the dialog.
TEST(DialogHolds, ThroughTheCloseOfTheInfoPanelItReplaced) {
    GameFixture f(quiet_level(9));
    game::Game& g = f.g();
    f.start();
    f.step_to(1000, 16);
    // As after wave 43: the mobs of wave 42 on the field, the waves up to 43 spawned.
    std::vector<game::Wave>& waves = g.levels[8].waves;
    ASSERT_GE(waves.size(), 45u);
    ASSERT_EQ(waves[43].callback, "set_mob_splitting_objective");
    ASSERT_EQ(waves[44].callback, "show_info_mob");
    for (std::size_t i = 0; i < 43; ++i) waves[i].spawned = true;
    game::add_enemy(g, 800, 300, "angrymob");
    ASSERT_EQ(g.enemies.size(), 1u);
    g.campaign.current_wave_starttime = g.clock.game_time;
    f.step(f.last_stamp() + 16); // wave 44 arms the split objective
    ASSERT_TRUE(waves[43].spawned);
    const double panel_due = g.campaign.current_wave_starttime + waves[44].delay;
    while (g.clock.game_time < panel_due - 500) f.step(f.last_stamp() + 16);
    game::enemy_take_damage(g, 0, 1e9); // the split; its dialog a second later
    while (g.infopanels.infotext_pointer.empty() && f.last_stamp() < 60000) f.step(f.last_stamp() + 16);
    ASSERT_TRUE(waves[44].spawned);
    ASSERT_FALSE(game::is_storyscreen_open(g));
    while (!game::is_storyscreen_open(g) && f.last_stamp() < 60000) f.step(f.last_stamp() + 16);
    ASSERT_EQ(g.storyscreens.current_storyline, "mob_splitting");
    dialog_holds_the_battle_to_its_end(f);
}

// The player's pause over a panel, a dialog opened over both, and the way back: the panel that the
// dialog could not close refuses the dialog end's unpause, but the way back still ends the pause,
// so nothing of it follows into the load menu.
TEST(DialogHolds, TheWayBackFromUnderAPanelAndADialogLeavesNothingPaused) {
    GameFixture f(quiet_level(5));
    game::Game& g = f.g();
    f.start();
    f.step_to(1000, 16);
    game::play_sound(g, "explosion");
    game::show_infoscreen(g, "A panel");
    f.step(f.last_stamp() + 16);
    press_pause_button(f);
    ASSERT_TRUE(g.clock.button_pause);
    game::show_storyline(g, "mission2");
    f.step_to(f.last_stamp() + 1100, 16);
    ASSERT_TRUE(game::is_storyscreen_open(g));
    ASSERT_FALSE(g.infopanels.infotext_pointer.empty());
    const auto back = testing_support::find_text(*g.pause_overlay.pause_menu, game::back_main_menu_string);
    ASSERT_TRUE(back);
    const auto box = testing_support::content_box(*back);
    f.tap(box->x + box->w / 2, box->y + box->h / 2);
    f.step(f.last_stamp() + 16);
    ASSERT_TRUE(g.loadmenu.is_open);
    EXPECT_FALSE(g.clock.button_pause);
    EXPECT_FALSE(any_channel_paused(g));
    f.step_to(f.last_stamp() + 1100, 16);
    EXPECT_TRUE(g.infopanels.infotext_pointer.empty());
    EXPECT_FALSE(game::is_storyscreen_open(g));
    EXPECT_FALSE(g.pause_overlay.pause_text);
}

void tap_centre_of(GameFixture& f, const platform::DisplayObject& o) {
    const auto box = testing_support::content_box(o);
    ASSERT_TRUE(box);
    f.tap(box->x + box->w / 2, box->y + box->h / 2);
    f.step(f.last_stamp() + 16);
}

// The battle stands: game time and the scout where they were, for a second of frames.
void battle_stands_for_a_second(GameFixture& f, const char* while_what) {
    game::Game& g = f.g();
    ASSERT_EQ(g.enemies.size(), 1u);
    const double game_time = g.clock.game_time, x = g.enemies[0].image->x();
    f.step_to(f.last_stamp() + 1000, 16);
    EXPECT_FALSE(g.clock.game_running) << while_what;
    EXPECT_DOUBLE_EQ(g.clock.game_time, game_time) << while_what;
    ASSERT_EQ(g.enemies.size(), 1u);
    EXPECT_DOUBLE_EQ(g.enemies[0].image->x(), x) << while_what;
}

// The help called up over an info panel stands over it: the first tap, on the panel, takes the
// help away and leaves the panel holding the battle; the next tap closes the panel and the battle
// goes on.
TEST(HelpOverlay, OverAnInfoPanelTheFirstTapTakesTheHelpAndThePanelStillHolds) {
    GameFixture f(quiet_level(5));
    game::Game& g = f.g();
    f.start();
    f.step_to(1000, 16);
    game::add_enemy(g, 900, 300, "scout");
    game::show_infoscreen(g,
                          "Stealth generator:\nIt cloaks nearby enemies so that towers cannot target them.");
    f.step_to(f.last_stamp() + 300, 16);
    const auto panel = g.infopanels.infotext_pointer.at(0);
    tap_centre_of(f, *g.gamemenu.info_button);
    ASSERT_TRUE(g.gamemenu.info_screen);
    const auto& stage = *g.pf.stage();
    EXPECT_GT(*stage.index_of(g.gamemenu.info_screen.get()), *stage.index_of(panel.get()));
    EXPECT_TRUE(f.snapshot("help_overlay_over_an_info_panel"));
    battle_stands_for_a_second(f, "help over the panel");

    tap_centre_of(f, *panel);
    EXPECT_FALSE(g.gamemenu.info_screen);
    ASSERT_EQ(g.infopanels.infotext_pointer.size(), 1u);
    EXPECT_DOUBLE_EQ(panel->alpha(), 1);
    battle_stands_for_a_second(f, "the panel left standing");

    tap_centre_of(f, *panel);
    f.step_to(f.last_stamp() + 300, 16);
    EXPECT_TRUE(g.infopanels.infotext_pointer.empty());
    EXPECT_TRUE(g.clock.game_running);
    EXPECT_LT(g.enemies[0].image->x(), 900);
}

// Over a panel the help stands on the stage, outside the game's layers: it goes with the game, and a
// tap where it stood does not call into the game that has gone.
TEST(HelpOverlay, OverAnInfoPanelItGoesWithTheGame) {
    GameFixture f(quiet_level(5));
    game::Game& g = f.g();
    f.start();
    f.step_to(1000, 16);
    game::show_infoscreen(g, "A panel");
    f.step_to(f.last_stamp() + 300, 16);
    tap_centre_of(f, *g.gamemenu.info_button);
    ASSERT_TRUE(g.gamemenu.info_screen);
    const std::weak_ptr<platform::DisplayObject> help = g.gamemenu.info_screen;
    f.end_game();
    EXPECT_TRUE(help.expired() || !help.lock()->alive());
    f.tap(100, 700);
    f.step(f.last_stamp() + 16);
}

// A title card or a dialog that ends on its own while the help stands over it does not set the
// battle going under the help; the help's own removal does.
TEST(HelpOverlay, TheBattleStandsUnderItWhenTheCardOrDialogBelowEnds) {
    for (const bool dialog : {false, true}) {
        const char* what = dialog ? "a dialog" : "a title card";
        SCOPED_TRACE(what);
        GameFixture f(quiet_level(5));
        game::Game& g = f.g();
        g.switches.STORYLINE_DEBUG = false;
        f.start();
        f.step_to(1000, 16);
        game::add_enemy(g, 900, 300, "scout");
        if (dialog)
            game::show_storyline(g, "mission14");
        else
            game::show_title(g, "Level 5");
        f.step(f.last_stamp() + 16);
        ASSERT_FALSE(g.clock.game_running);
        tap_centre_of(f, *g.gamemenu.info_button);
        ASSERT_TRUE(g.gamemenu.info_screen);
        const double opened = f.last_stamp();
        while ((game::is_storyscreen_open(g) || g.title_card.titlelayergroup) &&
               f.last_stamp() < opened + 120000)
            f.step(f.last_stamp() + 16);
        ASSERT_FALSE(game::is_storyscreen_open(g));
        ASSERT_FALSE(g.title_card.titlelayergroup);
        battle_stands_for_a_second(f, what);
        tap_centre_of(f, *g.gamemenu.info_screen);
        EXPECT_FALSE(g.gamemenu.info_screen);
        EXPECT_TRUE(g.clock.game_running);
    }
}

} // namespace
