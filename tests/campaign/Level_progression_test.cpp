// Level progression through the running game: the start of level 1, the refusals, a level change
// onto a planet surface, the end of the campaign, and the title card's timeline and replacement.
#include "campaign/Levels.hpp"

#include "campaign/Title.hpp"
#include "campaign/Wave_scheduler.hpp"
#include "core/Game.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

namespace {

using testing_support::GameFixture;

struct Progression : ::testing::Test {
    GameFixture f;
    game::Game& g = f.g();

    // The level's own timeline without the dialogs its first waves open.
    void SetUp() override {
        g.switches.STORYLINE_DEBUG = true;
        f.start();
    }
    // A running frame, then the level change a new game makes at level 0.
    void new_game_at(double stamp) {
        f.step(stamp);
        game::next_level(g);
    }
    // Frames until the title card has gone and the game runs again.
    void past_card() {
        f.step_to(f.last_stamp() + game::title_hold_ms + game::title_fade_out_ms + 100);
        ASSERT_TRUE(g.clock.game_running);
        ASSERT_FALSE(g.title_card.titlelayergroup);
    }
    void finish_level() {
        game::remove_all_enemies(g);
        for (auto& w : g.levels[static_cast<std::size_t>(g.campaign.current_level - 1)].waves)
            w.spawned = true;
    }
};

TEST_F(Progression, a_new_game_starts_level_1_with_its_card_and_the_hud_parked) {
    ASSERT_EQ(g.campaign.current_level, 0);
    new_game_at(100);
    EXPECT_EQ(g.campaign.current_level, 1);
    EXPECT_FALSE(g.clock.game_running);
    ASSERT_TRUE(g.title_card.title);
    EXPECT_EQ(g.title_card.title->text(), "Level 1: Getting started");
    EXPECT_EQ(g.campaign.current_level_starttime, g.clock.game_time);
    EXPECT_EQ(g.hud.levelgroup->y(), g.screen.disp_height + 20);
    EXPECT_EQ(g.hud.moneygroup->y(), g.screen.disp_height + 20);
    EXPECT_EQ(g.enemies_left_bar.image->y(), -30);
    EXPECT_EQ(g.objectives.size(), 9u);
    EXPECT_EQ(g.sound.act_song, "Sphere");
}

TEST_F(Progression, the_card_fades_in_holds_fades_out_and_then_resumes_the_game) {
    new_game_at(100);
    const auto card = g.title_card.titlelayergroup;
    ASSERT_TRUE(card);
    EXPECT_EQ(card->alpha(), 0);
    f.step(450);
    EXPECT_NEAR(card->alpha(), 0.5, 0.01);
    f.step(800);
    EXPECT_EQ(card->alpha(), 1);
    f.step(1899);
    EXPECT_EQ(card->alpha(), 1);
    EXPECT_FALSE(g.clock.game_running);
    f.step(1900); // the hold ends: the fade-out starts
    f.step(2390);
    EXPECT_NEAR(card->alpha(), 0.5, 0.01);
    EXPECT_FALSE(g.clock.game_running);
    f.step(2879);
    EXPECT_TRUE(card->alive());
    f.step(2880);
    EXPECT_FALSE(card->alive());
    EXPECT_FALSE(g.title_card.titlelayergroup);
    EXPECT_TRUE(g.clock.game_running);
    // The card's 2.78 s count as paused time: game time goes on from where it stood (the unpause,
    // run by the tween before this frame's stamp is taken, books the pause up to the frame before).
    EXPECT_NEAR(g.clock.game_time, 100, 1 + 1e-9);
}

TEST_F(Progression, a_replaced_card_keeps_its_own_timeline) {
    new_game_at(100);
    f.step(1100);
    game::show_title(g, "Level 1: Again");
    const auto second = g.title_card.titlelayergroup;
    // The first card's hold would end at 1900 and its fade at 2880: neither may touch this card.
    f.step_to(2000);
    f.step_to(2900);
    EXPECT_TRUE(second->alive());
    EXPECT_EQ(second->alpha(), 1);
    EXPECT_FALSE(g.clock.game_running);
    f.step_to(3880);
    EXPECT_FALSE(second->alive());
    EXPECT_TRUE(g.clock.game_running);
}

TEST_F(Progression, the_level_end_test_refuses_while_paused_enemies_live_or_waves_remain) {
    new_game_at(100);
    past_card();
    ASSERT_EQ(g.campaign.current_level, 1);
    game::pause(g);
    finish_level();
    EXPECT_FALSE(game::next_level(g));
    EXPECT_EQ(g.campaign.current_level, 1);
    game::unpause(g);

    finish_level();
    g.levels[0].waves.back().spawned = false;
    game::init_objectives(g);
    EXPECT_FALSE(game::next_level(g));
    // A clear field fulfils "kill_all" even while waves remain.
    EXPECT_TRUE(game::objective_fullfilled(g, "kill_all"));

    g.levels[0].waves.back().spawned = true;
    game::add_enemy(g, 1200, 300, "scout");
    EXPECT_FALSE(game::next_level(g));
    EXPECT_EQ(g.campaign.current_level, 1);
}

TEST_F(Progression, leaving_space_for_a_planet_shows_ground_marks_repairs_and_changes_the_music) {
    new_game_at(100);
    past_card();
    g.campaign.current_level = 3;
    finish_level();
    g.ship.life = 100;
    g.clock.game_time = 123456;
    EXPECT_TRUE(game::next_level(g));
    EXPECT_EQ(g.campaign.current_level, 4);
    EXPECT_EQ(g.campaign.current_level_starttime, 123456);
    EXPECT_EQ(g.title_card.title->text(), "Level 4: Starhold");
    EXPECT_EQ(g.ship.life, g.ship.maxlife);
    EXPECT_TRUE(g.ship.burn_marks_visible);
    EXPECT_EQ(g.ship.traces->alpha(), 1);
    EXPECT_TRUE(g.enemy_tuning.enemy_shadows);
    EXPECT_EQ(g.sound.act_song, "FinalMission");
    // Past level 1 the HUD and the bar slide in.
    f.step_to(f.last_stamp() + 8000 + 1800 + 50);
    EXPECT_EQ(g.hud.moneygroup->y(), g.screen.disp_height - 20);
    EXPECT_EQ(g.enemies_left_bar.image->y(), 2);

    // And back into space: level 20 on the star field hides them again.
    past_card();
    g.campaign.current_level = 19;
    finish_level();
    EXPECT_TRUE(game::next_level(g));
    EXPECT_FALSE(g.ship.burn_marks_visible);
    EXPECT_EQ(g.ship.traces->alpha(), 0);
    EXPECT_FALSE(g.enemy_tuning.enemy_shadows);
}

TEST_F(Progression, after_the_last_level_no_card_is_shown_and_the_next_call_ends_the_campaign) {
    new_game_at(100);
    past_card();
    g.campaign.current_level = 21;
    finish_level();
    EXPECT_TRUE(game::next_level(g));
    EXPECT_EQ(g.campaign.current_level, 22);
    EXPECT_FALSE(g.title_card.titlelayergroup);
    EXPECT_TRUE(g.clock.game_running);
    game::levels_update(g); // nothing to schedule past the end
    EXPECT_EQ(g.campaign.current_level, 22);
    EXPECT_TRUE(game::next_level(g));
    EXPECT_EQ(g.campaign.current_level, 22);
}

// Until the final screen pauses the game, the end branch runs on every frame: one console line.
TEST_F(Progression, the_end_of_the_campaign_is_told_to_the_console_once) {
    new_game_at(100);
    past_card();
    g.campaign.current_level = 21;
    finish_level();
    testing::internal::CaptureStderr();
    f.step_to(f.last_stamp() + 2000);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(g.campaign.current_level, 22);
    std::size_t lines = 0;
    for (std::size_t at = err.find("the campaign is over"); at != std::string::npos;
         at = err.find("the campaign is over", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << err;
}

TEST_F(Progression, a_level_whose_first_wave_has_no_delay_spawns_it_on_the_first_frame_after_the_card) {
    new_game_at(100);
    past_card();
    g.campaign.current_level = 1; // level 2's first wave comes at once
    finish_level();
    game::next_level(g);
    ASSERT_EQ(g.campaign.current_level, 2);
    ASSERT_EQ(g.levels[1].waves[0].delay, 0);
    const double card_start = f.last_stamp();
    f.step_to(card_start + 2780 - 16);
    EXPECT_FALSE(g.levels[1].waves[0].spawned);
    f.step_to(card_start + 2780 + 32);
    EXPECT_TRUE(g.levels[1].waves[0].spawned);
}

} // namespace
