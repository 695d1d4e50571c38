// The spine: device class and platform rules, metrics, start-up through the application-start
// event, the clocks and the low-frame-rate guard, the background and the battlefield handlers.
#include "core/Frame_loop.hpp"

#include "core/Enemy.hpp"
#include "core/Game.hpp"
#include "core/Particle_types.hpp"
#include "core/Tower.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using testing_support::GameFixture;
using testing_support::GameOptions;
using testing_support::TestResources;

TEST(DeviceClass, HeightRuleThenTabletModelThenPhoneModels) {
    struct Case {
        double height;
        const char* model;
        bool phone;
    };
    const Case cases[] = {
        {699, "iPad",             false},
        {768, "iPod touch",       true },
        {700, "Desktop",          false},
        {699, "Desktop",          true },
        {768, "iPhone Simulator", true },
        {577, "iPhone4S",         true },
        {768, "iPad2",            false},
        {683, "iPad",             false},
    };
    for (const auto& c : cases) {
        const game::DeviceClass dc = game::device_class(c.height, c.model);
        EXPECT_EQ(dc.iPhone, c.phone) << c.height << " " << c.model;
        EXPECT_EQ(dc.iPad, !c.phone);
        EXPECT_EQ(dc.device, c.phone ? "iPhone" : "iPad");
    }
}

TEST(DeviceClass, PlatformFamilies) {
    const char* cases[][2] = {
        {"iPhone OS", "ios"      },
        {"Android",   "android"  },
        {"Mac OS X",  "simulator"},
        {"Win",       "simulator"},
        {"Linux",     "other"    },
        {"",          "other"    },
        {"android",   "other"    }
    };
    for (const auto& c : cases) EXPECT_EQ(game::platform_family(c[0]), c[1]) << c[0];
}

TEST(DeviceClass, MetricsAndClassComeFromTheScreenAtLoad) {
    GameOptions wide;
    wide.width = 1136;
    wide.height = 640;
    wide.model = "Desktop";
    wide.platform_name = "Win";
    GameFixture f(wide);
    EXPECT_DOUBLE_EQ(f->screen.disp_width, 1024);
    EXPECT_NEAR(f->screen.disp_height, 640 * 1024.0 / 1136, 1e-9);
    EXPECT_NEAR(f->screen.d_h, 768 - f->screen.disp_height, 1e-9);
    EXPECT_NEAR(f->screen.max_playable_height, f->screen.disp_height - 80, 1e-9);
    EXPECT_TRUE(f->screen.iPhone);
    EXPECT_EQ(f->screen.platform, "simulator");

    GameFixture tablet;
    EXPECT_DOUBLE_EQ(tablet->screen.disp_height, 768);
    EXPECT_DOUBLE_EQ(tablet->screen.d_h, 0);
    EXPECT_DOUBLE_EQ(tablet->screen.max_playable_height, 688);
    EXPECT_TRUE(tablet->screen.iPad);
    // The eleven groups exist from load on; the two enemy groups sit in their layer, ground first.
    ASSERT_EQ(tablet->layers.enemylayergroup->num_children(), 2u);
    EXPECT_EQ(tablet->layers.enemylayergroup->child(0), tablet->layers.groundgroup);
    EXPECT_EQ(tablet->layers.enemylayergroup->child(1), tablet->layers.airgroup);
    EXPECT_EQ(tablet->layers.mainframe->num_children(), 0u);
}

struct Spine : ::testing::Test {
    TestResources res;
    std::unique_ptr<GameFixture> game;
    void SetUp() override {
        // Small: battlefield touches land on the image around the centre.
        res.add_png("images/starfield1.png", 64, 48);
        res.add_png("images/starfield2.png", 64, 48);
        make(2);
    }
    // Level 0: the executable's own start. Any other: that level with its waves held off, so the
    // frames run with no level change and no enemy.
    void make(int level) {
        GameOptions o;
        o.resource_dir = res.path();
        o.level = level;
        o.quiet = level > 0;
        game.reset();
        game = std::make_unique<GameFixture>(o);
    }
    game::Game& g() { return game->g(); }
    // One running frame whose time_delta is exactly ms.
    void frame_of(double ms) {
        g().clock.game_time = 0;
        g().clock.total_pause_time = 0;
        game::advance_clocks(g(), ms);
    }
};

TEST_F(Spine, StartEventBuildsTheLayersAndTheFirstRunningFrameStartsLevelOne) {
    make(0);
    game->start();
    auto& mf = *g().layers.mainframe;
    ASSERT_EQ(mf.num_children(), 8u);
    const std::shared_ptr<platform::Group> order[] = {
        g().layers.backgroundgroup, g().layers.alittlehighergroup, g().layers.towerlayergroup,
        g().layers.enemylayergroup, g().layers.midlayergroup,      g().layers.circlelayergroup,
        g().layers.toplayergroup,   g().layers.menulayergroup};
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(mf.child(i), order[i]) << i;
    EXPECT_EQ(g().layers.mainframe->parent(), g().pf.stage().get());
    EXPECT_TRUE(g().layers.mainframe->touch_listener());

    ASSERT_TRUE(g().layers.background);
    EXPECT_EQ(g().layers.background->parent(), g().layers.backgroundgroup.get());
    EXPECT_DOUBLE_EQ(g().layers.background->x(), 512);
    EXPECT_DOUBLE_EQ(g().layers.background->y(), 384);
    // The sell burst, then the build burst, both off-screen.
    EXPECT_EQ(g().effects.emitter_count, 2);
    ASSERT_TRUE(g().effects.particles->exists("emitter1"));
    EXPECT_EQ(g().effects.particles->node("emitter1")->x(), -500);
    EXPECT_EQ(g().effects.particles->node("emitter2")->parent(), g().layers.midlayergroup.get());
    EXPECT_FALSE(game->headless().backend().idle_timer());
    EXPECT_EQ(g().campaign.current_level, 0);

    // The clocks advance, then the level-end step starts level 1 and its card pauses the game.
    game->step(16);
    EXPECT_DOUBLE_EQ(g().clock.game_time, 16);
    EXPECT_DOUBLE_EQ(g().clock.time_delta, 16);
    EXPECT_EQ(g().campaign.current_level, 1);
    EXPECT_FALSE(g().clock.game_running);
    ASSERT_TRUE(g().title_card.titlelayergroup);
    EXPECT_EQ(g().title_card.titlelayergroup->parent(), g().layers.toplayergroup.get());
    EXPECT_EQ(g().title_card.title->text(), "Level 1: Getting started");
    // The level start reset the effects: the start-up bursts are gone and two new ones are made.
    EXPECT_FALSE(g().effects.particles->exists("emitter1"));
    EXPECT_FALSE(g().effects.particles->exists("emitter2"));
    EXPECT_EQ(g().effects.emitter_count, 4);

    // Paused frames move real time only.
    game->step(48);
    EXPECT_DOUBLE_EQ(g().clock.current_time, 48);
    EXPECT_DOUBLE_EQ(g().clock.game_time, 16);
    EXPECT_EQ(g().clock.interpolation_values.size(), 1u);

    // The card goes after 2780 ms and the game runs on from where it stood, one frame later.
    while (g().title_card.titlelayergroup && game->last_stamp() < 4000) game->step(game->last_stamp() + 16);
    EXPECT_FALSE(g().title_card.titlelayergroup);
    // Each of its two timed stages ends on a frame of 16 ms.
    EXPECT_GE(game->last_stamp(), 16 + 2780);
    EXPECT_LE(game->last_stamp(), 16 + 2780 + 32);
    // That running frame spawns the first wave, whose welcome dialog pauses the game again.
    EXPECT_FALSE(g().clock.game_running);
    EXPECT_TRUE(game::is_storyscreen_open(g()));
    EXPECT_DOUBLE_EQ(g().clock.game_time, 32);
    EXPECT_DOUBLE_EQ(g().clock.time_delta, 16);
    EXPECT_EQ(g().campaign.current_level, 1);
}

TEST_F(Spine, ApplicationEventsSwitchTheIdleTimerAndMemoryWarningsCount) {
    game->start();
    auto& backend = game->headless().backend();
    g().switches.TRACKING = true;
    game->headless().app_event(platform::AppEvent::suspend);
    game->step(16);
    EXPECT_TRUE(backend.idle_timer());
    game->headless().app_event(platform::AppEvent::resume);
    game->step(32);
    EXPECT_FALSE(backend.idle_timer());
    game->headless().app_event(platform::AppEvent::exit);
    game->step(48);
    EXPECT_TRUE(backend.idle_timer());
    // The pause that a suspend takes logs itself too; the application events come in their order.
    std::vector<std::string> app_events;
    for (const auto& e : g().tracking_data)
        if (e.event.rfind("application", 0) == 0) app_events.push_back(e.event);
    EXPECT_EQ(app_events,
              (std::vector<std::string>{"applicationSuspend", "applicationResume", "applicationExit"}));

    g().pf.post_memory_warning();
    game->step(64);
    EXPECT_EQ(g().clock.memwarnings, 1);
}

TEST_F(Spine, TimeFactorIsTheMeanOfTheValuesPresent) {
    frame_of(30);
    frame_of(30);
    frame_of(60);
    EXPECT_DOUBLE_EQ(g().clock.TIME_FACTOR, 40.0 / 30);
    EXPECT_DOUBLE_EQ(g().clock.fps, 25);
    for (int i = 0; i < 10; ++i) frame_of(15);
    EXPECT_EQ(g().clock.interpolation_values.size(), 7u);
    EXPECT_DOUBLE_EQ(g().clock.TIME_FACTOR, 0.5);
    // Frames of 0 ms: no division by zero, TIME_FACTOR 0.
    for (int i = 0; i < 7; ++i) frame_of(0);
    EXPECT_DOUBLE_EQ(g().clock.TIME_FACTOR, 0);
    EXPECT_DOUBLE_EQ(g().clock.fps, 0);
}

TEST_F(Spine, GuardResetsParticlesOnlyOnTheFramesItNames) {
    game->start();
    // particles_reset fires two new bursts, so the emitter count tells when it ran.
    auto resets = [this, base = g().effects.emitter_count] { return (g().effects.emitter_count - base) / 2; };
    std::vector<int> reset_frames;
    for (int frame = 1; frame <= 12; ++frame) {
        const int before = resets();
        frame_of(150);
        if (resets() != before) reset_frames.push_back(frame);
    }
    EXPECT_EQ(reset_frames, (std::vector<int>{5, 10}));
    EXPECT_EQ(g().clock.critical_counter, 2);

    // One frame of 140 ms among the newest four keeps the effects.
    const int before = resets();
    frame_of(140);
    frame_of(150);
    frame_of(150);
    frame_of(150);
    EXPECT_EQ(resets(), before);
    // A frame of exactly 1000/7 ms counts as slow.
    for (int i = 0; i < 4; ++i) frame_of(1000.0 / 7);
    EXPECT_EQ(resets(), before + 1);
    // 0 ms frames count as fine.
    for (int i = 0; i < 8; ++i) frame_of(0);
    EXPECT_EQ(resets(), before + 1);
}

// The guard looks at the newest four frame times only: a fast fifth-newest frame does not hold it.
TEST_F(Spine, GuardReadsTheNewestFourFrameTimes) {
    game->start();
    auto resets = [this, base = g().effects.emitter_count] { return (g().effects.emitter_count - base) / 2; };
    for (int i = 0; i < 5; ++i) frame_of(30);
    for (int i = 0; i < 3; ++i) frame_of(150);
    EXPECT_EQ(resets(), 0);
    frame_of(150);
    EXPECT_EQ(resets(), 1);
}

// The steps of a running frame after its clocks, in the order the rules give them. A step whose
// module has not landed yet is listed as waiting; it joins the frame when its module does.
TEST(FrameLoop, RunningFrameStepsComeInTheirOrder) {
    const std::vector<std::string> rules = {
        "repair_ship",         "enemies_update", "towers_shoot", "projectiles_move", "spells_update",
        "specialballs_update", "set_life_money", "menus_update", "levels_update",    "title_update",
        "tutorial_update",     "sound_update",   "next_level"};
    const std::vector<std::string> waiting = {};
    std::vector<std::string> expected;
    for (const auto& step : rules)
        if (std::find(waiting.begin(), waiting.end(), step) == waiting.end()) expected.push_back(step);
    std::vector<std::string> steps;
    for (const game::FrameStep& step : game::running_frame_steps()) steps.emplace_back(step.name);
    EXPECT_EQ(steps, expected);
}

// The order itself, not only its names: in a frame in which an enemy moves and a tower fires, the
// enemies move first, so the tower turns to and fires at where the enemy stands after its move.
TEST(FrameLoop, ATowerFiresAtWhereTheEnemyStandsAfterTheFramesMove) {
    GameOptions o;
    o.level = 2;
    o.quiet = true;
    GameFixture f(o);
    f.start();
    // Past the laser's cooldown of game time, so a new tower fires at once.
    f.step_to(2000);
    game::Game& g = f.g();
    const int slot = 6;
    ASSERT_TRUE(game::set_tower(g, slot, game::TowerType::laser));
    game::add_enemy(g, 800, 200, "scout");
    const platform::Vec2 at = game::get_slot_position(g, slot);
    const auto angle_to = [&](const game::Enemy& e) {
        return std::atan((e.image->y() - at.y) / (e.image->x() - at.x)) * 180 / M_PI;
    };
    const double before = angle_to(g.enemies[0]);
    // Aimed at where the enemy stands now: the turn to its next place is well within one step.
    g.towers[slot].image->set_rotation(before);
    const double x = g.enemies[0].image->x();
    f.step(f.last_stamp() + 16);

    ASSERT_LT(g.enemies[0].image->x(), x);
    const double after = angle_to(g.enemies[0]);
    ASSERT_GT(std::abs(after - before), 1e-3);
    ASSERT_EQ(g.projectiles.size(), 1u);
    EXPECT_EQ(g.projectiles[0].tower_id, slot);
    EXPECT_NEAR(g.projectiles[0].direction, after, 1e-9);
}

// A paused frame still runs the particle library: woken during a pause (the crash cut-scene does
// so), effects animate while nothing else moves.
TEST(FrameLoop, PausedFramesStillUpdateTheParticles) {
    GameOptions o;
    o.level = 2;
    o.quiet = true;
    GameFixture f(o);
    f.start();
    f.step_to(160);
    game::add_enemy(f.g(), 900, 300, "scout");
    game::pause(f.g());
    f->effects.particles->wake();
    game::create_explosion(f.g(), 500, 300);
    const double x = f->enemies[0].image->x();
    const std::size_t at_start = f->effects.particles->particle_count();
    f.step_to(f.last_stamp() + 300);
    EXPECT_GT(f->effects.particles->particle_count(), at_start);
    EXPECT_DOUBLE_EQ(f->enemies[0].image->x(), x);
}

TEST_F(Spine, PausedFramesAdvanceOnlyRealTime) {
    game->start();
    game->step_to(160, 16);
    const double gt = g().clock.game_time;
    const double delta = g().clock.time_delta;
    const double factor = g().clock.TIME_FACTOR;
    const int counter = g().clock.critical_counter;
    game::pause(g());
    game->step_to(5000, 16);
    EXPECT_DOUBLE_EQ(g().clock.current_time, game->last_stamp());
    EXPECT_DOUBLE_EQ(g().clock.game_time, gt);
    EXPECT_DOUBLE_EQ(g().clock.time_delta, delta);
    EXPECT_DOUBLE_EQ(g().clock.TIME_FACTOR, factor);
    EXPECT_EQ(g().clock.critical_counter, counter);
    // The unpause between two frames books the paused span: the next running frame lasts one frame.
    game::unpause(g());
    game->step(game->last_stamp() + 16);
    EXPECT_DOUBLE_EQ(g().clock.time_delta, 16);
    EXPECT_DOUBLE_EQ(g().clock.game_time, gt + 16);
}

// A process held without a suspend event: the gap is paused time, so the battle does not leap.
TEST(Clocks, AStallOfMoreThanASecondIsBookedAsPausedTime) {
    GameOptions o;
    o.level = 2;
    o.quiet = true;
    GameFixture f(o);
    auto* game = &f;
    auto g = [&f]() -> game::Game& { return f.g(); };
    game->start();
    game::add_enemy(g(), 900, 300, "scout");
    ASSERT_EQ(g().enemies.size(), 1u);
    game->step_to(320, 16);
    const double gt = g().clock.game_time;
    const double factor = g().clock.TIME_FACTOR;
    const double x = g().enemies[0].image->x();
    const double life = g().ship.life;

    game->step(320 + 60000);
    EXPECT_DOUBLE_EQ(g().clock.game_time, gt);
    EXPECT_DOUBLE_EQ(g().clock.TIME_FACTOR, factor);
    EXPECT_DOUBLE_EQ(g().enemies[0].image->x(), x);
    game->step(320 + 60000 + 16);
    EXPECT_DOUBLE_EQ(g().clock.time_delta, 16);
    EXPECT_DOUBLE_EQ(g().clock.game_time, gt + 16);
    EXPECT_NEAR(g().clock.TIME_FACTOR, 16.0 / 30, 1e-12);
    // One frame's step, not a minute's.
    EXPECT_LT(std::abs(g().enemies[0].image->x() - x), 5);
    EXPECT_GE(g().ship.life, life);

    // Gaps up to the limit keep the rules as written.
    const double before = g().clock.game_time;
    game->step(game->last_stamp() + 1000);
    EXPECT_DOUBLE_EQ(g().clock.time_delta, 1000);
    EXPECT_DOUBLE_EQ(g().clock.game_time, before + 1000);
}

TEST_F(Spine, SetBackgroundKeepsOneImageJustAboveTheSockets) {
    game->start();
    auto socket = g().pf.new_rect(10, 10, g().layers.backgroundgroup);
    socket->set_tag("socket", 1.0);
    auto fighter = g().pf.new_rect(10, 10, g().layers.backgroundgroup);
    auto first = g().layers.background;
    game::set_background(g(), "starfield2");
    game::set_background(g(), "starfield2");
    EXPECT_FALSE(first->alive());
    int images = 0;
    for (const auto& c : g().layers.backgroundgroup->children())
        if (std::dynamic_pointer_cast<platform::Image>(c)) ++images;
    EXPECT_EQ(images, 1);
    // Sockets covered, the fighter still in sight.
    auto& bg = *g().layers.backgroundgroup;
    EXPECT_GT(*bg.index_of(g().layers.background.get()), *bg.index_of(socket.get()));
    EXPECT_LT(*bg.index_of(g().layers.background.get()), *bg.index_of(fighter.get()));
    EXPECT_TRUE(g().layers.background->tap_listener());

    // A missing image leaves no background and no dead handle.
    game::set_background(g(), "nosuch");
    EXPECT_FALSE(g().layers.background);
}

TEST_F(Spine, BattlefieldTapsAndTouchesAreLoggedUnlessButtonPauseIsSet) {
    game->start();
    g().switches.TRACKING = true;
    game->press(512, 384);
    // The entries of the battlefield's handlers, leaving out what the frames log of the level.
    auto battlefield = [this] {
        std::vector<std::string> logged;
        for (const auto& e : g().tracking_data)
            if (e.event.find(" on background ") != std::string::npos) logged.push_back(e.event);
        return logged;
    };
    game->step(16);
    // The touch phases reach mainframe's listener, then the tap reaches the background's.
    EXPECT_EQ(battlefield(), (std::vector<std::string>{"Touch on background x: 512 y: 384",
                                                       "Touch on background x: 512 y: 384",
                                                       "Tap on background x: 512 y: 384"}));
    g().clock.button_pause = true;
    game->press(512, 384);
    game->step(32);
    EXPECT_EQ(battlefield().size(), 3u);

    g().switches.TRACKING = false;
    g().clock.button_pause = false;
    game->press(520, 390);
    game->step(48);
    EXPECT_EQ(battlefield().size(), 3u);
}

// The real resources: the executable's start, 300 frames, and a frame with effects to look at.
TEST(StartUp, ApplicationStartThenThreeHundredFramesWithEffects) {
    GameFixture f;
    // The clocks below count the card alone; the dialogs' own pauses are tested with them.
    f->switches.STORYLINE_DEBUG = true;
    f.headless().app_event(platform::AppEvent::start);
    f.step(0);
    ASSERT_TRUE(f->layers.background);
    EXPECT_GE(f->layers.background->width(), 1024);
    EXPECT_EQ(f->layers.mainframe->num_children(), 8u);
    EXPECT_GT(f->sound.sounds.size(), 20u); // the preloaded effects
    // The start opens the load menu, paused, before level 1.
    EXPECT_TRUE(f->loadmenu.is_open);
    EXPECT_FALSE(f->clock.game_running);
    EXPECT_EQ(f->campaign.current_level, 0);
    EXPECT_EQ(f->sound.act_song, "ZediVavazud");
    // Leaving it at once, as the fixture does: the next frame starts level 1.
    game::close_load_menu(f.g());
    game::resume_game(f.g());
    f.step(0);
    EXPECT_EQ(f->campaign.current_level, 1);
    for (int i = 1; i <= 300; ++i) f.step(16.0 * i);
    EXPECT_DOUBLE_EQ(f->clock.current_time, 4800);
    // Level 1's card held the game for its 2780 ms; game time counts only the rest.
    EXPECT_NEAR(f->clock.total_pause_time, 2780, 16);
    EXPECT_DOUBLE_EQ(f->clock.game_time, 4800 - f->clock.total_pause_time);
    EXPECT_NEAR(f->clock.TIME_FACTOR, 16.0 / 30, 1e-12);
    // The frame at 0 and every running frame after the card, each 16 ms of game time.
    EXPECT_EQ(f->clock.critical_counter, 1 + static_cast<int>(f->clock.game_time / 16));
    EXPECT_FALSE(f->effects.particles->exists("emitter1"));
    EXPECT_FALSE(f->effects.particles->exists("emitter2"));
    // The level's first wave comes as soon as the card is gone.
    EXPECT_FALSE(f->enemies.empty());

    game::create_explosion(f.g(), 300, 380);
    game::create_blue_explosion(f.g(), 560, 300);
    game::create_pink_explosion(f.g(), 760, 520);
    game::create_build_transition(f.g(), 520, 560);
    game::create_tutorial_slot(f.g(), 820, 220);
    game::create_electricspark(f.g(), 180, 600);
    f.step_to(5100, 16);
    EXPECT_GT(f->effects.particles->particle_count(), 30u);
    EXPECT_TRUE(f.snapshot("core_effects"));
}

// Start-up warms the two bursts in a fixed order: the sell burst (fewer dollar signs) is
// "emitter1", the build burst (more stars) "emitter2".
TEST(StartUp, TheSellBurstIsMadeBeforeTheBuildBurst) {
    GameFixture f;
    f.start();
    auto& p = *f->effects.particles;
    ASSERT_TRUE(p.exists("emitter1") && p.exists("emitter2"));
    for (double t = 0; t <= 400; t += 16) p.update(t);
    const std::size_t sell = p.node("emitter1")->count(), build = p.node("emitter2")->count();
    EXPECT_GT(sell, 0u);
    EXPECT_LT(sell, build);
}

// Callers rely on getting their images, sheets and sounds: every one the core's tables name exists.
TEST(StartUp, EveryResourceTheCoreTablesNameIsGenerated) {
    GameFixture f;
    EXPECT_TRUE(f.pf().resource_exists("images/starfield1.png"));
    for (const auto& t : game::particle_type_table())
        EXPECT_TRUE(f.pf().resource_exists("Particle_Images/" + std::string(t.image))) << t.image;
    for (std::string_view x : game::noanim_files) {
        const std::string sheet = "images/Sheets/" + std::string(x) + ".png";
        EXPECT_TRUE(f.pf().resource_exists(sheet)) << sheet;
        EXPECT_TRUE(f.pf().resource_exists(game::still_variant_path(sheet))) << sheet;
    }
    for (std::string_view s : game::preloaded_sounds) EXPECT_TRUE(game::load_sound_effect(f.g(), s)) << s;
}

} // namespace
