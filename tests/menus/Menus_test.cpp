// Pause and unpause bookkeeping, the pause button and overlay with its settings, the sound and info
// buttons with the help overlay, the way back, and the audio left paused by no way out of a pause.
#include "menus/Menus.hpp"

#include "Menu_fixture.hpp"
#include "campaign/Wave_scheduler.hpp"
#include "platform/Widgets.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using menu_testing::MenuGame;
using menu_testing::TouchPhase;

constexpr double W = 1024, H = 768;

TEST(PauseBookkeeping, PausesDoNotNestAndTheFirstStampCounts) {
    MenuGame m;
    game::Game& g = m.game();
    m.frame_at(1000);
    const double game_time_at_pause = g.clock.game_time;
    const double booked = g.clock.total_pause_time;
    game::pause(g);
    EXPECT_FALSE(g.clock.game_running);
    m.frame_at(1500);
    game::pause(g); // changes nothing: the span still counts from the first pause
    EXPECT_DOUBLE_EQ(g.clock.game_pause_current_time, 1000);
    m.frame_at(4000);
    EXPECT_DOUBLE_EQ(g.clock.game_time, game_time_at_pause); // stands still while paused
    game::unpause(g);
    EXPECT_TRUE(g.clock.game_running);
    EXPECT_DOUBLE_EQ(g.clock.total_pause_time, booked + 3000);
    // The clock goes on from where it stopped, as the frame loop's formula gives it.
    EXPECT_DOUBLE_EQ(g.clock.game_time, 4000 - g.clock.total_pause_time);
    EXPECT_DOUBLE_EQ(g.clock.game_time, game_time_at_pause);
    m.frame_at(4016);
    EXPECT_DOUBLE_EQ(g.clock.time_delta, 16);
}

TEST(PauseBookkeeping, UnpauseIsRefusedWhileTheLoadMenuIsOpenAndTheMenuTimeCountsAsPaused) {
    MenuGame m;
    game::Game& g = m.game();
    m.frame_at(1000);
    const double booked = g.clock.total_pause_time;
    game::pause(g);
    g.loadmenu.is_open = true;
    m.frame_at(9000);
    game::unpause(g);
    EXPECT_FALSE(g.clock.game_running);
    EXPECT_DOUBLE_EQ(g.clock.total_pause_time, booked);
    // The new-game start runs with the same bookkeeping while the menu is still open.
    game::resume_game(g);
    EXPECT_TRUE(g.clock.game_running);
    EXPECT_DOUBLE_EQ(g.clock.total_pause_time, booked + 8000);
    EXPECT_FALSE(g.effects.particles->frozen());
}

// Pauses do not nest: the card paused the game, the press resumes it at once, and the card's own
// unpause at its end then does nothing.
TEST(PauseButton, DuringTheTitleCardResumesAtOnce) {
    MenuGame m(0);
    game::Game& g = m.game();
    game::next_level(g); // level 1 starts with its title card
    ASSERT_TRUE(g.title_card.titlelayergroup);
    ASSERT_FALSE(g.clock.game_running);
    m.press_at(W - 25, 25);
    EXPECT_TRUE(g.clock.game_running);
    EXPECT_FALSE(g.pause_overlay.pause_text);
    EXPECT_EQ(menu_testing::image_file(g.gamemenu.pause_button), "images/pause.png");
    m.step_to(m.last_stamp() + 3500);
    EXPECT_FALSE(g.title_card.titlelayergroup);
    EXPECT_TRUE(g.clock.game_running);
}

// A minimised game must not play on: a suspend or resume during another pause holds the game
// paused when that pause ends, until the player's own resume.
TEST(PauseOverlay, AnApplicationPauseOutlastsEveryOtherPauseUntilThePlayerResumes) {
    enum class Other { title_card, help_overlay, ring_on_level_1 };
    enum class Events { suspend, resume, suspend_then_resume };
    for (Other other : {Other::title_card, Other::help_overlay, Other::ring_on_level_1})
        for (Events events : {Events::suspend, Events::resume, Events::suspend_then_resume}) {
            const std::string what =
                std::to_string(static_cast<int>(other)) + "/" + std::to_string(static_cast<int>(events));
            MenuGame m(other == Other::title_card ? 0 : 1);
            game::Game& g = m.game();
            // The other pause begins.
            if (other == Other::title_card) game::next_level(g);
            if (other == Other::help_overlay) game::show_info_screen(g);
            if (other == Other::ring_on_level_1) game::open_build_menu(g, 6, std::nullopt);
            ASSERT_FALSE(g.clock.game_running) << what;
            const double game_time = g.clock.game_time;
            if (events != Events::resume) m.headless().app_event(platform::AppEvent::suspend);
            m.frame();
            if (events != Events::suspend) m.headless().app_event(platform::AppEvent::resume);
            m.frame();
            // The other pause ends by its own rule.
            if (other == Other::help_overlay) m.send_tap(W / 2, H / 2);
            if (other == Other::ring_on_level_1) game::close_build_menu(g);
            m.step_to(m.last_stamp() + 5000);
            EXPECT_FALSE(g.title_card.titlelayergroup) << what;
            EXPECT_FALSE(g.gamemenu.info_screen) << what;
            EXPECT_FALSE(g.clock.game_running) << what;
            EXPECT_DOUBLE_EQ(g.clock.game_time, game_time) << what;
            if (events != Events::suspend) {
                EXPECT_TRUE(g.pause_overlay.pause_text) << what;
                EXPECT_EQ(menu_testing::image_file(g.gamemenu.pause_button), "images/play.png") << what;
            }
            // The player's press resumes it.
            m.press_at(W - 25, 25);
            EXPECT_TRUE(g.clock.game_running) << what;
            EXPECT_EQ(menu_testing::image_file(g.gamemenu.pause_button), "images/pause.png") << what;
            m.step_to(m.last_stamp() + 1100);
            EXPECT_FALSE(g.pause_overlay.pause_text) << what;
            EXPECT_GT(g.clock.game_time, game_time) << what;
        }
}

TEST(PauseButton, PausesWithOverlayAndSilenceThenResumes) {
    MenuGame m;
    game::Game& g = m.game();
    const double x = W - 25, y = 25;
    ASSERT_EQ(menu_testing::image_file(g.gamemenu.pause_button), "images/pause.png");
    m.press_at(x, y);
    EXPECT_FALSE(g.clock.game_running);
    EXPECT_TRUE(g.effects.particles->frozen());
    ASSERT_TRUE(g.pause_overlay.pause_text);
    EXPECT_EQ(g.pause_overlay.pause_text->text(), "Paused");
    EXPECT_TRUE(g.gamemenu.channels_paused);
    EXPECT_EQ(menu_testing::image_file(g.gamemenu.pause_button), "images/play.png");
    // The overlay fades in over a second.
    m.frame_at(m.last_stamp() + 1100);
    EXPECT_DOUBLE_EQ(g.pause_overlay.pause_menu->alpha(), 1);

    m.press_at(x, y);
    EXPECT_TRUE(g.clock.game_running);
    EXPECT_FALSE(m.any_channel_paused());
    EXPECT_EQ(menu_testing::image_file(g.gamemenu.pause_button), "images/pause.png");
    // It fades out, then is gone.
    EXPECT_TRUE(g.pause_overlay.pause_text);
    m.frame_at(m.last_stamp() + 1100);
    EXPECT_FALSE(g.pause_overlay.pause_text);
    EXPECT_FALSE(g.pause_overlay.pause_menu);
}

TEST(PauseOverlay, TapOnPausedDuringTheFadeOutPausesAgainWithAFreshOverlay) {
    MenuGame m;
    game::Game& g = m.game();
    game::switch_pause(g);
    m.frame_at(m.last_stamp() + 1100);
    game::switch_pause(g); // resume: the overlay starts to fade
    m.frame_at(m.last_stamp() + 400);
    auto fading = g.pause_overlay.pause_menu;
    ASSERT_TRUE(fading);
    m.send_tap(W / 2, H / 2);
    EXPECT_FALSE(g.clock.game_running);
    ASSERT_TRUE(g.pause_overlay.pause_menu);
    EXPECT_NE(g.pause_overlay.pause_menu, fading);
    EXPECT_FALSE(fading->alive());
    // The new overlay is not removed by the old fade's end.
    m.frame_at(m.last_stamp() + 1100);
    EXPECT_TRUE(g.pause_overlay.pause_text);
}

TEST(PauseOverlay, ShowsItsPartsWhereTheyBelong) {
    MenuGame m;
    game::Game& g = m.game();
    game::switch_pause(g);
    auto menu = g.pause_overlay.pause_menu;
    for (const char* label : {"Paused", "Back to main menu", "FX Volume", "Music Volume",
                              "Effects Auto-Adjust", "Performance", "Quality", "show animations"})
        EXPECT_TRUE(menu_testing::text_starting(menu, label)) << label;
    auto back = menu_testing::text_starting(menu, "Back to main menu");
    // Its top edge lies 90 below the centre of "Paused".
    EXPECT_DOUBLE_EQ(back->y(), H / 2 + 90);
    EXPECT_DOUBLE_EQ(back->anchor_y(), 0);
    EXPECT_EQ(g.pause_overlay.fx_slider->value(), 70);
    EXPECT_EQ(g.pause_overlay.music_slider->value(), 100);
    EXPECT_EQ(g.pause_overlay.effects_slider->value(), 80);
    EXPECT_TRUE(g.pause_overlay.onOffSwitch->is_on());
}

// The sliders are driven by touches: the FX slider spans x 160..360 and the effects slider
// x 600..800, both 200 long at y 85..115; a touch at left + 2 v sets v.
TEST(PauseOverlay, FxAndMusicSlidersSetTheVolumes) {
    MenuGame m;
    game::Game& g = m.game();
    game::switch_pause(g);
    m.send(TouchPhase::began, 160 + 2 * 35, 100);
    m.send(TouchPhase::ended, 160 + 2 * 35, 100);
    EXPECT_DOUBLE_EQ(g.sound.sound_volume_effects, 0.35);
    m.send(TouchPhase::began, 160 + 2 * 42, 210);
    m.send(TouchPhase::ended, 160 + 2 * 42, 210);
    EXPECT_DOUBLE_EQ(g.sound.sound_volume_music, 0.42);
    EXPECT_FALSE(g.clock.game_running); // the controls do not end the pause
}

TEST(PauseOverlay, EffectsSliderSwitchesAnimationsOnlyAcrossTwentyStrictly) {
    struct Case {
        int value;
        bool animations_before;
        bool animations_after;
    };
    const Case cases[] = {
        {19, true,  false},
        {20, true,  true },
        {21, true,  true },
        {19, false, false},
        {20, false, false},
        {21, false, true },
    };
    for (const Case& c : cases) {
        MenuGame m;
        game::Game& g = m.game();
        g.sprites.animation_enabled = c.animations_before;
        game::switch_pause(g);
        auto before = g.pause_overlay.onOffSwitch;
        m.send(TouchPhase::began, 600 + 2 * c.value, 100);
        m.send(TouchPhase::ended, 600 + 2 * c.value, 100);
        EXPECT_DOUBLE_EQ(g.effects.particle_performance, c.value / 100.0) << c.value;
        EXPECT_EQ(g.sprites.animation_enabled, c.animations_after) << c.value << " " << c.animations_before;
        ASSERT_TRUE(g.pause_overlay.onOffSwitch);
        EXPECT_EQ(g.pause_overlay.onOffSwitch->is_on(), c.animations_after);
        // The switch is replaced exactly when the flag changed.
        EXPECT_EQ(g.pause_overlay.onOffSwitch == before, c.animations_before == c.animations_after);
    }
}

TEST(PauseOverlay, SwitchSetsTheAnimationFlag) {
    MenuGame m;
    game::Game& g = m.game();
    game::switch_pause(g);
    // The switch's left edge at 600 - 10, top at 60 + 110, 80 by 32.
    m.press_at(600 - 10 + 40, 60 + 110 + 16);
    EXPECT_FALSE(g.sprites.animation_enabled);
    m.press_at(600 - 10 + 40, 60 + 110 + 16);
    EXPECT_TRUE(g.sprites.animation_enabled);
}

TEST(PauseOverlay, TouchesAndTapsPassThroughToTheBattlefield) {
    MenuGame m;
    game::Game& g = m.game();
    g.ship.money = 500;
    const auto s = m.slot(6);
    m.send(TouchPhase::began, s.x, s.y);
    ASSERT_TRUE(g.buildmenu.imagegroup);
    game::switch_pause(g);
    // A tap on the dark part reaches the battlefield, whose close functions shut the ring.
    m.send_tap(W / 2, 600); // above the technology bar
    EXPECT_FALSE(g.buildmenu.imagegroup);
    EXPECT_FALSE(g.clock.game_running);
}

TEST(SoundButton, MutesAndUnmutesAndLetsItsTapThrough) {
    MenuGame m;
    game::Game& g = m.game();
    g.switches.TRACKING = true;
    m.press_at(W - 69, 25);
    EXPECT_TRUE(g.sound.muted);
    EXPECT_EQ(menu_testing::image_file(g.gamemenu.sound_button), "images/sound_off.png");
    // Its tap went on to the battlefield's handler.
    ASSERT_FALSE(g.tracking_data.empty());
    EXPECT_EQ(g.tracking_data.back().event.rfind("Tap on background", 0), 0u);
    m.press_at(W - 69, 25);
    EXPECT_FALSE(g.sound.muted);
    EXPECT_EQ(menu_testing::image_file(g.gamemenu.sound_button), "images/sound_on.png");
}

TEST(HelpOverlay, InfoButtonPausesAndATapOnTheOverlayResumes) {
    MenuGame m;
    game::Game& g = m.game();
    m.press_at(W - 113, 25);
    EXPECT_FALSE(g.clock.game_running);
    ASSERT_TRUE(g.gamemenu.info_screen);
    EXPECT_EQ(menu_testing::image_file(g.gamemenu.info_screen), "images/overlay.png");
    EXPECT_EQ(g.gamemenu.info_screen->parent(), g.layers.menulayergroup.get());
    m.press_at(500, 400);
    EXPECT_FALSE(g.gamemenu.info_screen);
    EXPECT_TRUE(g.clock.game_running);
    EXPECT_FALSE(game::remove_info_screen(g));
}

TEST(HelpOverlay, PhonesHaveNoInfoButton) {
    MenuGame m(2, menu_testing::phone_options());
    game::Game& g = m.game();
    EXPECT_FALSE(g.gamemenu.info_button);
    EXPECT_EQ(menu_testing::image_file(g.gamemenu.pause_button), "images/pause-iphone.png");
    EXPECT_DOUBLE_EQ(g.gamemenu.pause_button->x(), g.screen.disp_width - 38);
    EXPECT_DOUBLE_EQ(g.gamemenu.sound_button->x(), g.screen.disp_width - 105);
}

// Only the pause button resumes the channels by its own rule; every other way out of its pause
// must resume them too, or a sound caught mid-play keeps its channel for the rest of the run. The
// help overlay's close is no way out while "Paused" stands: game and channels wait for the player.
TEST(PauseAudio, NoWayOutOfAPauseButtonPauseLeavesChannelsPaused) {
    for (bool help_overlay : {true, false}) {
        MenuGame m;
        game::Game& g = m.game();
        game::play_sound(g, "explosion");
        m.press_at(W - 25, 25);
        ASSERT_TRUE(m.any_channel_paused());
        if (help_overlay) {
            game::show_info_screen(g);
            m.send_tap(500, 400);
            ASSERT_FALSE(g.gamemenu.info_screen);
            EXPECT_FALSE(g.clock.game_running);
            EXPECT_TRUE(game::pause_overlay_stands(g));
            EXPECT_TRUE(m.any_channel_paused());
            m.press_at(W - 25, 25);
        } else {
            game::back_to_main_menu(g);
        }
        m.frame();
        // The way back to the main menu ends the pause, then the load menu pauses anew.
        EXPECT_EQ(g.clock.game_running, help_overlay);
        EXPECT_FALSE(m.any_channel_paused()) << help_overlay;
    }
}

// A sale does not end the pause the player took under the overlay, which lets touches through; the
// channels stay paused with the game until the player resumes it.
TEST(PauseAudio, ASaleLeavesThePlayersPauseAlone) {
    MenuGame m;
    game::Game& g = m.game();
    g.ship.money = 1000;
    ASSERT_TRUE(game::set_tower(g, 6, game::TowerType::cannon));
    const auto s = m.slot(6);
    m.send(TouchPhase::began, s.x, s.y);
    m.send(TouchPhase::ended, s.x, s.y);
    game::switch_pause(g);
    const auto at = game::get_sellslot_position(s.x, g.upgrademenu.image_sell_bg->width() / 2);
    m.send(TouchPhase::began, s.x + at.x, s.y + at.y);
    m.frame_at(m.last_stamp() + 800);
    m.send(TouchPhase::ended, s.x + at.x, s.y + at.y);
    EXPECT_DOUBLE_EQ(g.ship.money, 1000 - 100 + 80);
    EXPECT_FALSE(g.clock.game_running);
    EXPECT_TRUE(g.gamemenu.channels_paused);
}

TEST(BackToMainMenu, EndsThePauseClosesTheMenusAndFadesTheOverlay) {
    MenuGame m;
    game::Game& g = m.game();
    game::switch_pause(g);
    m.frame_at(m.last_stamp() + 1100);
    const double booked = g.clock.total_pause_time;
    // The button's box: 10 above the text, which starts 90 below the centre.
    m.send_tap(W / 2, H / 2 + 95);
    // The pause so far is booked, then the load menu pauses the game again, on the level played.
    EXPECT_GT(g.clock.total_pause_time, booked);
    EXPECT_FALSE(g.clock.game_running);
    EXPECT_TRUE(g.loadmenu.is_open);
    EXPECT_EQ(g.campaign.current_level, 0);
    ASSERT_EQ(g.level_chooser.level_chosen, 1); // level 2 was never saved here: the drum holds level 1
    m.frame_at(m.last_stamp() + 1100);
    EXPECT_FALSE(g.pause_overlay.pause_text);
}

TEST(NewButton, FramesItsTextWithTheMargin) {
    MenuGame m;
    game::NewButton b = game::newButton(m.game(), "Send debug data", false, 20, 12, 8);
    ASSERT_TRUE(b.group && b.box && b.text);
    EXPECT_DOUBLE_EQ(b.box->width(), b.text->width() + 24);
    EXPECT_DOUBLE_EQ(b.box->height(), b.text->height() + 24);
    EXPECT_DOUBLE_EQ(b.box->corner_radius(), 8);
    EXPECT_EQ(b.group->children().back(), b.text); // the text lies on the box
    b.setTextColor(platform::Color::rgb255(0, 255, 0));
    b.setBgColor(platform::Color::rgb255(40, 40, 40));
    b.setFrame(platform::Color::rgb255(255, 255, 255), 2);
    EXPECT_EQ(b.text->color(), platform::Color::rgb255(0, 255, 0));
    EXPECT_EQ(b.box->fill_color(), platform::Color::rgb255(40, 40, 40));
    EXPECT_DOUBLE_EQ(b.box->stroke_width(), 2);
}

TEST(Nuke, DamagesNothingWhilePaused) {
    MenuGame m;
    game::Game& g = m.game();
    m.frame_at(200);
    ASSERT_FALSE(g.enemies.empty());
    const std::size_t n = g.enemies.size();
    game::pause(g);
    game::nuke(g);
    EXPECT_EQ(g.enemies.size(), n);
    game::unpause(g);
    const double money = g.ship.money;
    game::nuke(g);
    m.frame_at(m.last_stamp() + 500);
    for (const auto& e : g.enemies) EXPECT_EQ(e.mode, game::EnemyMode::dead);
    EXPECT_GT(g.ship.money, money);
}

// Level 12's last wave: everything on the field dies as from a hit, then the wave's own scouts come.
TEST(Nuke, Level12sLastWaveClearsTheFieldBeforeItsOwnScouts) {
    MenuGame m(12);
    game::Game& g = m.game();
    game::Level* level = game::level_record(g, 12);
    ASSERT_TRUE(level);
    ASSERT_EQ(level->waves.back().callback, "nuke");
    for (std::size_t i = 0; i + 1 < level->waves.size(); ++i) level->waves[i].spawned = true;
    game::spawn_wave(g, level->waves[level->waves.size() - 2]); // the four artillery
    m.frame();
    std::set<int> before;
    for (const auto& e : g.enemies) before.insert(e.id);
    ASSERT_FALSE(before.empty());
    const double money = g.ship.money;
    game::spawn_wave(g, level->waves.back());
    int scouts = 0;
    for (const auto& e : g.enemies) {
        if (before.count(e.id))
            EXPECT_EQ(e.mode, game::EnemyMode::dead) << game::etype_name(e.etype);
        else if (e.mode != game::EnemyMode::dead && e.etype == game::Etype::scout)
            ++scouts;
    }
    EXPECT_EQ(scouts, 3);
    EXPECT_GT(g.ship.money, money);
}

} // namespace

namespace {

TEST(PauseOverlay, Snapshots) {
    for (bool phone : {false, true}) {
        MenuGame m(2, phone ? menu_testing::phone_options() : testing_support::GameOptions{});
        m.frame_at(1500);
        game::switch_pause(m.game());
        m.frame_at(m.last_stamp() + 1100);
        ASSERT_TRUE(m->pause_overlay.pause_menu);
        menu_testing::expect_texts_in_view(m.game(), m->pause_overlay.pause_menu, phone ? "phone" : "tablet");
        m.snapshot(phone ? "pause_overlay_phone" : "pause_overlay_tablet");
    }
}

} // namespace
