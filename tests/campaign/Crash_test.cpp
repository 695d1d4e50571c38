// The ship lost on the crash level: the cut-scene on real time, taps and resumes during it doing
// nothing, the crash state at its end and the level that follows; the story planet; the rating
// prompt of level 9.
#include "campaign/Crash.hpp"

#include "campaign/Rate_the_game.hpp"
#include "core/Game.hpp"
#include "platform/AudioSimulated.hpp"
#include "support/Game_fixture.hpp"
#include "support/Recovery.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::GameFixture;
using testing_support::GameOptions;
using testing_support::quiet_level;

struct CrashLevel : ::testing::Test {
    GameFixture f{quiet_level(3)};
    game::Game& g = f.g();
    double crash_at = 0;

    void SetUp() override {
        g.switches.STORYLINE_DEBUG = true; // the dialogs of the next level's waves are not under test
        f.start();
        f.step(1000);
        ASSERT_TRUE(g.clock.game_running);
    }
    void frame() { f.step(f.last_stamp() + 16); }
    // The crash level's ship, two towers, money and an enemy on the field, then the fatal frame.
    void lose_the_ship_on(int level) {
        g.campaign.current_level = level;
        game::reset_level(g, level);
        g.campaign.absturz_level = level;
        g.ship.money = 10000;
        ASSERT_TRUE(game::set_tower(g, 1, game::TowerType::cannon));
        ASSERT_TRUE(game::set_tower(g, 2, game::TowerType::laser));
        game::add_enemy(g, 800, 300, "scout");
        g.ship.money = 1234;
        g.ship.life = 0;
        frame();
        crash_at = f.last_stamp();
    }
    int plays(const std::string& name) {
        auto& sim = dynamic_cast<platform::SimulatedAudioBackend&>(g.sound.audio->backend());
        int n = 0;
        for (const auto& p : sim.played())
            if (p.path == "sounds/" + name + ".mp3") ++n;
        return n;
    }
};

TEST_F(CrashLevel, the_cut_scene_plays_over_the_paused_field_and_ends_in_the_crash_state) {
    lose_the_ship_on(3);
    EXPECT_FALSE(g.clock.game_running);
    ASSERT_TRUE(g.crash.cutscene);
    EXPECT_EQ(g.crash.cutscene->parent(), g.layers.mainframe.get());
    EXPECT_EQ(g.layers.mainframe->children().back(), g.crash.cutscene); // above every layer
    for (const auto& w : g.levels[2].waves) EXPECT_TRUE(w.spawned);
    // The field stands frozen behind it, towers and enemy still there.
    EXPECT_EQ(game::count_towers(g), 2);
    EXPECT_EQ(g.enemies.size(), 1u);

    for (double t : {2000.0, 10000.0, 18800.0}) {
        f.step_to(crash_at + t);
        EXPECT_FALSE(g.clock.game_running);
        EXPECT_TRUE(f.snapshot("crash_cutscene_" + std::to_string(static_cast<int>(t))));
    }
    f.step_to(crash_at + game::zwischensequenz_ms - 20);
    EXPECT_FALSE(g.clock.game_running);
    f.step_to(crash_at + game::zwischensequenz_ms + 10);
    EXPECT_EQ(plays("explosion"), 37); // one boom per sound timer, all before the end
    EXPECT_FALSE(g.crash.cutscene);
    EXPECT_FALSE(g.crash.crash_cutscene_active);
    EXPECT_EQ(game::count_towers(g), 0);
    EXPECT_TRUE(g.enemies.empty());
    EXPECT_EQ(g.ship.money, 400);
    EXPECT_TRUE(g.spells_bought[game::SpellId::repair].bought);
    EXPECT_FALSE(g.spells_bought[game::SpellId::emp].bought);
    // The repair is owned, so its button carries no price; the un-bought EMP still does.
    EXPECT_FALSE(g.spellmenu.cost_text[game::SpellId::repair]);
    EXPECT_TRUE(g.spellmenu.cost_text[game::SpellId::emp]);
    // The level change on the running frame after the end repairs fully; level 4's first wave
    // brings the life back to 60 %.
    EXPECT_EQ(g.campaign.current_level, 4);
    EXPECT_TRUE(g.title_card.titlelayergroup);
    // The white blinder still covers the card's start, above everything.
    EXPECT_EQ(g.pf.stage()->children().back()->alpha(), 1);
    f.step_to(f.last_stamp() + 3000);
    ASSERT_TRUE(g.clock.game_running);
    game::story_remove_planet(g);
    EXPECT_EQ(g.ship.life, 0.6 * g.ship.maxlife);
    EXPECT_EQ(g.ship.money, 400);
}

TEST_F(CrashLevel, taps_presses_and_resumes_during_the_cut_scene_change_nothing_and_it_runs_once) {
    lose_the_ship_on(3);
    const auto scene = g.crash.cutscene;
    // The pause button, the battlefield, a free tower slot and the info button.
    const platform::Vec2 points[] = {
        {g.screen.disp_width - 25,  25 },
        {600,                       300},
        game::get_slot_position(g, 3),
        {g.screen.disp_width - 113, 25 }
    };
    for (const auto& p : points) {
        f.press(p.x, p.y);
        frame();
        f.tap(p.x, p.y);
        frame();
    }
    EXPECT_FALSE(g.pause_overlay.pause_text);
    EXPECT_FALSE(g.gamemenu.info_screen);
    EXPECT_EQ(g.active_slot_id, 0);
    EXPECT_FALSE(g.clock.button_pause);
    // Whatever tries to resume the game meanwhile is refused, so the loss cannot be taken twice.
    game::unpause(g);
    frame();
    EXPECT_FALSE(g.clock.game_running);
    game::switch_pause(g);
    frame();
    EXPECT_FALSE(g.clock.game_running);
    EXPECT_EQ(g.crash.cutscene, scene);
    EXPECT_EQ(game::count_towers(g), 2);

    f.step_to(crash_at + game::zwischensequenz_ms + 10);
    EXPECT_EQ(g.campaign.current_level, 4);
    // Towers built on level 4 after its card stay: no second end comes.
    f.step_to(f.last_stamp() + 3000);
    g.ship.money = 1000;
    ASSERT_TRUE(game::set_tower(g, 1, game::TowerType::cannon));
    f.step_to(crash_at + 2 * game::zwischensequenz_ms + 1000);
    EXPECT_EQ(game::count_towers(g), 1);
    EXPECT_FALSE(g.crash.cutscene);
}

// A ring the player left open over a tower when the ship went down closes with the towers at the
// cut-scene's end, on either crash level (21's leads past the last level), also when the game was
// suspended through the cut-scene and so stays paused after it until the player resumes: no ring
// or "sell for" panel over an empty slot.
TEST_F(CrashLevel, a_ring_left_open_goes_with_the_towers_at_the_cut_scenes_end) {
    for (const auto& [level, suspended] : std::vector<std::pair<int, bool>>{
             {3,  false},
             {3,  true },
             {21, false},
             {21, true }
    }) {
        SCOPED_TRACE("level " + std::to_string(level) +
                     (suspended ? ", suspended through the cut-scene" : ", in sight"));
        GameFixture crash{quiet_level(level)};
        game::Game& cg = crash.g();
        cg.switches.STORYLINE_DEBUG = true;
        crash.start();
        crash.step(1000);
        cg.campaign.absturz_level = level;
        cg.ship.money = 10000;
        ASSERT_TRUE(game::set_tower(cg, 1, game::TowerType::cannon));
        const platform::Vec2 s = game::get_slot_position(cg, 1);
        crash.touch(platform::TouchPhase::began, s.x, s.y);
        crash.step(crash.last_stamp() + 16);
        crash.touch(platform::TouchPhase::ended, s.x, s.y);
        crash.step(crash.last_stamp() + 16);
        ASSERT_TRUE(cg.upgrademenu.imagegroup);
        ASSERT_TRUE(
            testing_support::find_text(*cg.upgrademenu.panel, "\nTap and hold for 1 sec. to sell for $80"));
        cg.ship.life = 0;
        crash.step(crash.last_stamp() + 16);
        ASSERT_TRUE(cg.crash.cutscene);
        const double lost_at = crash.last_stamp();
        if (suspended) crash.headless().app_event(platform::AppEvent::suspend);
        crash.step_to(lost_at + game::zwischensequenz_ms - 16);
        ASSERT_TRUE(cg.crash.cutscene);
        while (cg.crash.cutscene) crash.step(crash.last_stamp() + 16);
        EXPECT_EQ(game::count_towers(cg), 0);
        EXPECT_FALSE(cg.upgrademenu.imagegroup);
        EXPECT_FALSE(cg.upgrademenu.panel);
        EXPECT_EQ(cg.active_slot_id, 0);
        if (suspended) {
            crash.headless().app_event(platform::AppEvent::resume);
            crash.step_to(crash.last_stamp() + 3000);
            EXPECT_FALSE(cg.clock.game_running); // the player has not resumed yet
            EXPECT_FALSE(cg.upgrademenu.imagegroup);
        }
    }
}

TEST_F(CrashLevel, level_21_crashes_past_the_last_level) {
    lose_the_ship_on(21);
    f.step_to(crash_at + game::zwischensequenz_ms + 10);
    EXPECT_EQ(g.campaign.current_level, 22);
    EXPECT_EQ(g.ship.money, 400);
    // Past the last level nothing repairs fully; only the running frames' trickle adds to 60 %.
    EXPECT_NEAR(g.ship.life, 0.6 * g.ship.maxlife, 1);
}

// The field cleared after every wave of level 3 with the ship still flying.
void end_level_3_with_the_ship_flying(CrashLevel& t, int crash_level) {
    t.g.campaign.current_level = 3;
    game::reset_level(t.g, 3);
    t.g.campaign.absturz_level = crash_level;
    for (auto& w : t.g.levels[2].waves) w.spawned = true;
    game::remove_all_enemies(t.g);
    t.g.ship.life = 0.3 * t.g.ship.maxlife;
    t.frame();
    t.frame();
}

TEST_F(CrashLevel, a_ship_that_outlives_the_crash_levels_waves_goes_down_and_crashes) {
    end_level_3_with_the_ship_flying(*this, 3);
    EXPECT_EQ(g.campaign.current_level, 3);
    ASSERT_TRUE(g.crash.crash_cutscene_active);
    f.step_to(f.last_stamp() + game::zwischensequenz_ms + 10);
    EXPECT_EQ(g.campaign.current_level, 4);
    EXPECT_EQ(g.ship.money, g.start_values.crashmoney);
    EXPECT_EQ(game::count_towers(g), 0);
    // Level 3 played again in the same run ends in its crash again.
    f.step_to(f.last_stamp() + 4000);
    ASSERT_TRUE(g.clock.game_running);
    end_level_3_with_the_ship_flying(*this, 3);
    EXPECT_TRUE(g.crash.crash_cutscene_active);
}

TEST_F(CrashLevel, a_ship_that_outlives_another_levels_waves_goes_on_to_the_next) {
    end_level_3_with_the_ship_flying(*this, game::no_absturz_level);
    EXPECT_FALSE(g.crash.crash_cutscene_active);
    EXPECT_EQ(g.campaign.current_level, 4);
    EXPECT_GT(g.ship.life, 0);
}

TEST_F(CrashLevel, a_loss_on_any_other_level_is_game_over) {
    g.campaign.absturz_level = game::no_absturz_level;
    g.ship.life = 0;
    frame();
    EXPECT_FALSE(g.crash.cutscene);
    EXPECT_FALSE(g.crash.crash_cutscene_active);
}

TEST_F(CrashLevel, the_story_planet_glides_in_and_the_next_ground_covers_it) {
    game::story_planet(g);
    auto planet = g.crash.story_planet_image;
    ASSERT_TRUE(planet);
    EXPECT_EQ(planet->parent(), g.layers.backgroundgroup.get());
    EXPECT_EQ(planet->x(), 1300);
    EXPECT_EQ(planet->scale_x(), 0.8);
    auto index = [&](const std::shared_ptr<platform::DisplayObject>& o) {
        return *g.layers.backgroundgroup->index_of(o.get());
    };
    EXPECT_GT(index(planet), index(g.layers.background)); // in sight over level 3's stars
    f.step_to(f.last_stamp() + 15000);
    EXPECT_NEAR(planet->x(), 1075, 2);
    // A second play of the level does not leave the first planet behind.
    game::story_planet(g);
    EXPECT_FALSE(planet->alive());
    planet = g.crash.story_planet_image;

    // Level 4's ice goes over it: hidden during the card, until level 4's first wave removes it.
    game::remove_all_enemies(g);
    for (auto& w : g.levels[2].waves) w.spawned = true;
    frame();
    ASSERT_EQ(g.campaign.current_level, 4);
    EXPECT_LT(index(planet), index(g.layers.background));
    f.step(f.last_stamp() + 350);
    EXPECT_TRUE(f.snapshot("crash_planet_under_ice"));

    g.projectiles.push_back(game::make_projectile(g, game::ProjectileKind::mine, 500, 300, 0));
    g.projectiles.push_back(game::make_projectile(g, game::ProjectileKind::cannon_white, 520, 300, 0));
    game::story_remove_planet(g);
    EXPECT_FALSE(planet->alive());
    EXPECT_FALSE(g.crash.story_planet_image);
    EXPECT_TRUE(g.projectiles.empty());
    EXPECT_EQ(g.ship.life, 0.6 * g.ship.maxlife);
}

TEST(RateTheGame, the_prompt_pauses_and_no_resumes_while_yes_opens_the_store_and_stays_paused) {
    for (int answer : {1, 2}) {
        GameFixture f{quiet_level(9)};
        game::Game& g = f.g();
        f.start();
        f.step(1000);
        ASSERT_TRUE(g.clock.game_running);
        ASSERT_TRUE(game::run_wave_callback(g, "rate_the_game"));
        EXPECT_FALSE(g.clock.game_running);
        EXPECT_TRUE(g.pause_overlay.pause_text);
        ASSERT_TRUE(g.alerts);
        const auto open = g.alerts->open_alerts();
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(open[0].title, game::rate_title);
        EXPECT_EQ(open[0].message, "Do you want to rate Mothership now?"); // the game's own name
        EXPECT_EQ(open[0].buttons, (std::vector<std::string>{"Yes, I do!", "No, mabye later."}));
        const auto at = g.alerts->button_position(answer);
        ASSERT_TRUE(at);
        f.press(at->x, at->y);
        f.step(1100);
        f.step(2500);
        if (answer == 1) {
            EXPECT_FALSE(g.clock.game_running);
            ASSERT_EQ(g.alerts->open_count(), 1u); // the store's pop-up
        } else {
            EXPECT_TRUE(g.clock.game_running);
            EXPECT_EQ(g.alerts->open_count(), 0u);
            EXPECT_FALSE(g.pause_overlay.pause_text);
        }
    }
}

TEST(RateTheGame, the_store_options_follow_the_device_model) {
    const game::StoreIds ids;
    struct Case {
        const char* model;
        std::vector<std::string> stores;
        std::string ios, amazon, nook;
    };
    const Case cases[] = {
        {"KFTT",        {"amazon"},                    "",                    ids.amazon_app_id, ""          },
        {"Kindle Fire", {"amazon"},                    "",                    ids.amazon_app_id, ""          },
        {"iPhone",      {"google", "samsung", "nook"}, ids.ios_phone_app_id,  "",                ids.nook_ean},
        {"iPad",        {"google", "samsung", "nook"}, ids.ios_tablet_app_id, "",                ids.nook_ean},
        {"Nexus 7",     {"google", "samsung", "nook"}, ids.ios_tablet_app_id, "",                ids.nook_ean},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const auto o = game::rate_options(ids, c.model);
        EXPECT_EQ(o.supported_stores, c.stores);
        EXPECT_EQ(o.ios_app_id, c.ios);
        EXPECT_EQ(o.amazon_app_id, c.amazon);
        EXPECT_EQ(o.nook_ean, c.nook);
    }
}

} // namespace
