// Spawning enemies: what each type's constructor builds (layer, sprite, shadow, shields, stop line),
// ids unique on the field, the angry mobs' animation limit, the stop-line clamp on narrow views,
// sheet references given back, touches and taps, and a snapshot of one enemy of every type.
#include "core/Enemy.hpp"

#include "core/Frame_loop.hpp"
#include "core/Game.hpp"
#include "platform/Sprite.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

namespace {

using testing_support::GameFixture;
using testing_support::GameOptions;

struct Spawn : ::testing::Test {
    std::unique_ptr<GameFixture> fx;

    void SetUp() override { make({}); }
    void make(GameOptions o) {
        fx = std::make_unique<GameFixture>(o);
        // The battlefield without the start-up's menus: the layers and the background, no frame loop.
        fx->pf().on_app_event({});
        game::initialize(g());
        g().rng.seed(11);
    }
    game::Game& g() { return fx->g(); }
    game::Enemy& spawn(std::string_view key, double x = 700, double y = 300) {
        game::add_enemy(g(), x, y, key);
        return g().enemies.back();
    }
};

// The constructor table: shield scale, random stop-line addition, the sprite's frames, ms and
// loops, the shadow's offset (0: never one), whether the shadow animates at spawn, and its scale.
struct LookCase {
    const char* key;
    const char* layer;
    double shield_scale;
    bool random_stop;
    int frames;
    double ms;
    bool loops;
    double shadow_shift;
    bool shadow_playing;
    double shadow_scale;
};

const LookCase look_cases[] = {
    {"robot_plane",       "air",    96.0 / 85,  true,  1,  1000, false, 18, false, 1        },
    {"super_plane",       "air",    96.0 / 85,  true,  1,  1000, false, 18, false, 1        },
    {"evade_plane",       "air",    96.0 / 85,  true,  1,  1000, false, 18, false, 1        },
    {"stealth_plane",     "air",    96.0 / 85,  true,  30, 1000, false, 18, true,  1        },
    {"scout",             "air",    16.0 / 17,  true,  1,  1000, false, 18, false, 1        },
    {"specialball_scout", "air",    16.0 / 17,  true,  1,  1000, false, 18, false, 1        },
    {"large_scout",       "air",    1,          true,  1,  1000, false, 18, false, 80.0 / 61},
    {"bomber",            "air",    1,          true,  1,  1000, false, 18, false, 1        },
    {"large_bomber",      "air",    1,          true,  1,  1000, false, 18, false, 1        },
    {"tank",              "ground", 15.0 / 23,  true,  1,  1000, false, 9,  false, 1        },
    {"large_tank",        "ground", 1,          true,  1,  1000, false, 9,  false, 1        },
    {"artillery",         "ground", 202.0 / 85, true,  1,  1000, false, 9,  false, 1        },
    {"large_artillery",   "ground", 202.0 / 85, true,  1,  1000, false, 9,  false, 1        },
    {"stealth_gen",       "ground", 15.0 / 17,  true,  40, 200,  true,  9,  true,  1        },
    {"shield",            "ground", 2,          true,  40, 200,  true,  9,  true,  1        },
    {"mine",              "ground", 48.0 / 85,  false, 2,  1000, true,  9,  true,  1        },
    {"tutorial_mine",     "ground", 48.0 / 85,  false, 2,  1000, true,  0,  false, 1        },
    {"angrymob",          "ground", 16.0 / 17,  true,  60, 200,  true,  9,  true,  1        },
};

TEST_F(Spawn, EachConstructorBuildsItsTypesLook) {
    game::set_enemy_shadows_visible(g());
    g().enemy_tuning.damage_adjustment = 0.91;
    for (const LookCase& c : look_cases) {
        SCOPED_TRACE(c.key);
        const game::EnemyType& t = *game::find_enemy_type(c.key);
        const game::Enemy& e = spawn(c.key, 640, 250);

        EXPECT_EQ(e.image->parent(),
                  (std::string(c.layer) == "air" ? g().layers.airgroup : g().layers.groundgroup).get());
        EXPECT_EQ(e.image->x(), 640);
        EXPECT_EQ(e.image->y(), 250);
        EXPECT_EQ(e.image->id(), e.id);
        EXPECT_GE(e.id, 2);
        EXPECT_LE(e.id, 1000001);
        EXPECT_EQ(e.current_life, e.life);
        EXPECT_DOUBLE_EQ(e.damage, t.damage * 0.91);
        EXPECT_EQ(e.mode, game::EnemyMode::move);
        if (c.random_stop) {
            EXPECT_GE(e.min_distance, t.min_distance + 1);
            EXPECT_LE(e.min_distance, t.min_distance + 100);
        } else {
            EXPECT_EQ(e.min_distance, t.min_distance);
        }

        // Back group: (dust,) shadow, sprite; front group: the three shields, hidden.
        ASSERT_TRUE(e.enemy_sprite);
        EXPECT_EQ(e.back_group->children().back(), e.enemy_sprite);
        EXPECT_TRUE(e.enemy_sprite->is_playing());
        EXPECT_EQ(e.enemy_sprite->sequence().count, c.frames);
        EXPECT_EQ(e.enemy_sprite->sequence().time, c.ms);
        EXPECT_EQ(e.enemy_sprite->sequence().loop_count, c.loops ? 0 : 1);
        ASSERT_EQ(e.front_group->num_children(), 3u);
        for (const auto& s : {e.shield_high_image, e.shield_mid_image, e.shield_low_image}) {
            ASSERT_TRUE(s);
            EXPECT_EQ(s->parent(), e.front_group.get());
            EXPECT_EQ(s->alpha(), 0);
            EXPECT_DOUBLE_EQ(s->scale_x(), c.shield_scale);
        }
        EXPECT_EQ(e.image->children().front(), e.back_group);

        if (c.shadow_shift == 0) {
            EXPECT_FALSE(e.shadow);
            continue;
        }
        ASSERT_TRUE(e.shadow);
        const auto at = e.back_group->index_of(e.shadow.get());
        ASSERT_TRUE(at);
        EXPECT_EQ(*at + 1, *e.back_group->index_of(e.enemy_sprite.get()));
        EXPECT_EQ(e.shadow->x(), c.shadow_shift);
        EXPECT_EQ(e.shadow->y(), c.shadow_shift);
        EXPECT_DOUBLE_EQ(e.shadow->scale_x(), c.shadow_scale);
        EXPECT_EQ(e.shadow->sequence().count, c.frames);
        EXPECT_EQ(e.shadow->is_playing(), c.shadow_playing);
    }
}

TEST_F(Spawn, AngryMobHasItsDustAndOnlyFiveAnimateAtOnce) {
    game::set_enemy_shadows_visible(g());
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(spawn("angrymob").animated);
    const game::Enemy& sixth = spawn("angrymob");
    EXPECT_FALSE(sixth.animated);
    EXPECT_FALSE(sixth.shadow);
    EXPECT_EQ(sixth.enemy_sprite->sequence().count, 1);
    EXPECT_EQ(game::enemy_sprite_sheet(sixth), "images/Sheets/angrymob_low.png");
    ASSERT_TRUE(sixth.dust_image);
    EXPECT_EQ(sixth.back_group->children().front(), sixth.dust_image);
    EXPECT_EQ(sixth.dust_image->x(), 7);
    EXPECT_EQ(sixth.dust_image->y(), 7);
    EXPECT_FLOAT_EQ(sixth.dust_image->alpha(), 0.7f);
    EXPECT_EQ(game::count_angrymob(g()), 5);

    // One of the five goes: the still one stays still, the next one animates again.
    game::remove_enemy_display(g(), g().enemies.front());
    g().enemies.erase(g().enemies.begin());
    EXPECT_FALSE(g().enemies.back().animated);
    EXPECT_TRUE(spawn("angrymob").animated);
}

TEST_F(Spawn, ShadowsFollowTheSwitchAtSpawnOnly) {
    const game::Enemy& before = spawn("tank");
    EXPECT_FALSE(before.shadow);
    game::set_enemy_shadows_visible(g());
    EXPECT_FALSE(g().enemies.front().shadow);
    EXPECT_TRUE(spawn("tank").shadow);
    game::set_enemy_shadows_invisible(g());
    EXPECT_TRUE(g().enemies.back().shadow);
    EXPECT_FALSE(spawn("tank").shadow);
}

TEST_F(Spawn, IdsAreRedrawnOnAClash) {
    spawn("tank");
    // The draws of the next spawn: the stop-line addition, then the id.
    platform::Rng copy = g().rng;
    copy.between(1, game::min_distance_rnd);
    const int next_id = static_cast<int>(copy.between(2, 1000001));
    g().enemies.front().id = next_id;
    const game::Enemy& e = spawn("tank");
    EXPECT_NE(e.id, next_id);
    EXPECT_EQ(game::get_enemy_by_id(g(), next_id), 0u);
    EXPECT_EQ(game::get_enemy_by_id(g(), e.id), 1u);
}

TEST_F(Spawn, LookupsFindDyingEnemiesAndNothingAfterRemoval) {
    spawn("scout");
    game::Enemy& e = spawn("scout");
    const int id = e.id;
    e.mode = game::EnemyMode::dead;
    EXPECT_EQ(game::get_enemy_by_id(g(), id), 1u);
    EXPECT_EQ(game::get_correct_enemy(g(), *e.image), 1u);
    const auto image = e.image;
    game::remove_enemy_display(g(), e);
    g().enemies.pop_back();
    EXPECT_FALSE(game::get_enemy_by_id(g(), id));
    EXPECT_FALSE(game::get_correct_enemy(g(), *image));
}

struct ViewCase {
    int width;
    int height;
    const char* model;
    double disp_width;
};

TEST_F(Spawn, StopLineBeyondANarrowViewIsPulledIn) {
    // A stop line beyond the view's width minus 50 becomes the width minus 350; one within it stays.
    const ViewCase cases[] = {
        {800,  768, "iPad",    800 },
        {800,  768, "iPhone",  800 },
        {1136, 640, "iPhone5", 1024}
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.model);
        GameOptions o;
        o.width = c.width;
        o.height = c.height;
        o.model = c.model;
        make(o);
        ASSERT_EQ(g().screen.disp_width, c.disp_width);
        const game::Enemy& gen = spawn("stealth_gen"); // 750 + 1..100
        if (c.disp_width < 900)
            EXPECT_EQ(gen.min_distance, c.disp_width - 350);
        else
            EXPECT_GT(gen.min_distance, 750);
        const game::Enemy& tank = spawn("tank"); // 380 + 1..100
        EXPECT_LE(tank.min_distance, 480);
        EXPECT_GT(tank.min_distance, 380);
    }
}

TEST_F(Spawn, RemovalGivesBackEverySheetReference) {
    game::set_enemy_shadows_visible(g());
    const game::ActiveSpritesheets before = g().sprites.active_spritesheets; // the ship's own
    for (const LookCase& c : look_cases) spawn(c.key);
    for (int i = 0; i < 4; ++i) spawn("angrymob"); // past the animation limit: still sheets too
    EXPECT_GT(g().sprites.active_spritesheets.size(), before.size());
    for (game::Enemy& e : g().enemies) game::remove_enemy_display(g(), e);
    g().enemies.clear();
    EXPECT_EQ(g().sprites.active_spritesheets.size(), before.size());
    for (const auto& [key, entry] : before)
        EXPECT_EQ(g().sprites.active_spritesheets.at(key).counter, entry.counter);
}

TEST_F(Spawn, TouchIsPassedOnAndTapIsConsumed) {
    spawn("tank", 600, 400);
    int below_touches = 0;
    int below_taps = 0;
    auto below = g().pf.new_rect(1024, 768, g().layers.backgroundgroup);
    below->set_position(512, 384);
    below->on_touch([&](const platform::TouchEvent&) { return ++below_touches, true; });
    below->on_tap([&](const platform::TapEvent&) { return ++below_taps, true; });
    fx->press(600, 400);
    fx->step(30);
    EXPECT_EQ(below_touches, 2); // began and ended reach the field below the enemy
    EXPECT_EQ(below_taps, 0);
}

// One enemy of every type on a ground background with shadows on, to be looked at: every type
// recognisable, shadows below their units, air units above ground units.
TEST_F(Spawn, SnapshotOfEveryType) {
    game::set_background(g(), "step2");
    game::set_enemy_shadows_visible(g());
    const char* keys[] = {
        "robot_plane",       "super_plane", "evade_plane",     "stealth_plane", "scout",
        "specialball_scout", "large_scout", "bomber",          "large_bomber",  "tank",
        "large_tank",        "artillery",   "large_artillery", "mine",          "tutorial_mine",
        "angrymob",          "stealth_gen", "shield"};
    for (int i = 0; i < 18; ++i) spawn(keys[i], 480 + (i % 5) * 120, 90 + (i / 5) * 160);
    // An air unit over a ground unit shows the layering.
    spawn("super_plane", 735, 395);
    // The final enemy has a constructor of its own elsewhere; its sheets are shown as it would stand.
    const game::EnemyType& boss = *game::find_enemy_type("final_enemy");
    auto boss_group = g().pf.new_group(g().layers.groundgroup);
    boss_group->set_position(880, 650);
    auto boss_shadow = game::create_spritesheet(g(), boss.image_source_shadow, boss.sheet_s_w, boss.sheet_s_h,
                                                1, 1000, 9, 9, boss_group);
    auto boss_sprite = game::create_spritesheet(g(), boss.image_source, boss.sheet_w, boss.sheet_h, 1, 1000,
                                                0, 0, boss_group);
    ASSERT_TRUE(boss_shadow && boss_sprite);
    fx->step(30);
    // What a player reads off the picture: air units fly above ground units, and each shadow lies
    // beneath its own unit, offset below-right for air units.
    ASSERT_EQ(g().enemies.size(), 19u);
    for (const game::Enemy& e : g().enemies) {
        ASSERT_TRUE(e.image && e.enemy_sprite) << game::etype_name(e.etype);
        EXPECT_EQ(e.image->parent(),
                  e.kind == game::EnemyLayer::air ? g().layers.airgroup.get() : g().layers.groundgroup.get())
            << game::etype_name(e.etype);
        if (!e.shadow) continue;
        const auto& parts = e.back_group->children();
        const auto shadow_at = std::find(parts.begin(), parts.end(), e.shadow);
        const auto body_at = std::find(parts.begin(), parts.end(), e.enemy_sprite);
        EXPECT_LT(shadow_at - parts.begin(), body_at - parts.begin()) << game::etype_name(e.etype);
        if (e.kind == game::EnemyLayer::air) {
            EXPECT_GT(e.shadow->x(), e.enemy_sprite->x()) << game::etype_name(e.etype);
            EXPECT_GT(e.shadow->y(), e.enemy_sprite->y()) << game::etype_name(e.etype);
        }
    }
    EXPECT_TRUE(fx->snapshot("enemies_every_type"));
}

} // namespace
