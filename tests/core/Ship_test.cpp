// The ship: its parts as built on both device classes, damage with the life alarm and its re-arming,
// repair, the life ring's frames, the shield flash and impacts, and its two steps of the frame loop.
#include "core/Ship.hpp"

#include "core/Game.hpp"
#include "platform/AudioSimulated.hpp"
#include "platform/Sprite.hpp"
#include "support/Game_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using testing_support::GameFixture;
using testing_support::GameOptions;

int alarm_plays(game::Game& g) {
    auto* sim = dynamic_cast<platform::SimulatedAudioBackend*>(&g.sound.audio->backend());
    if (!sim) return -1;
    return static_cast<int>(std::count_if(sim->played().begin(), sim->played().end(),
                                          [](const auto& p) { return p.path == "sounds/life_alarm.mp3"; }));
}

// An object that is not in the group yields 999, far beyond the indexes expected here, so an
// equality check fails instead of reading an empty optional.
std::size_t index_in(const platform::Group& group, const std::shared_ptr<platform::DisplayObject>& obj) {
    return group.index_of(obj.get()).value_or(999);
}

TEST(Ship, PartsStandInTheirGroupsInOrderOnATablet) {
    GameFixture f;
    f.start();
    const game::Ship& s = f->ship;
    EXPECT_DOUBLE_EQ(s.life, 5000);
    EXPECT_DOUBLE_EQ(s.maxlife, 5000);
    EXPECT_DOUBLE_EQ(s.money, 250);
    EXPECT_FALSE(s.alarm_played); // the load menu's full repair at start arms the alarm

    ASSERT_TRUE(s.backgroup && s.frontgroup);
    ASSERT_EQ(s.backgroup->parent(), f->layers.alittlehighergroup.get());
    // Both groups share one parent and later children are drawn on top, so the lower index puts
    // the whole back group beneath the shield glows and slot markers.
    EXPECT_LT(index_in(*f->layers.alittlehighergroup, s.backgroup),
              index_in(*f->layers.alittlehighergroup, s.frontgroup));

    // Back group, bottom to top; the ring is the topmost.
    const std::shared_ptr<platform::DisplayObject> back[] = {
        s.traces, s.shadow, s.image, s.burn_mark, s.light_animation_sprite, s.life_image};
    for (std::size_t i = 0; i < std::size(back); ++i) {
        ASSERT_TRUE(back[i]) << i;
        EXPECT_EQ(index_in(*s.backgroup, back[i]), i);
    }
    // Together with the index checks above, the count rules out an additional child on top of the
    // ring.
    EXPECT_EQ(s.backgroup->num_children(), std::size(back));

    EXPECT_DOUBLE_EQ(s.image->x(), 186);
    EXPECT_DOUBLE_EQ(s.image->y(), 384);
    EXPECT_DOUBLE_EQ(s.traces->x(), 216);
    EXPECT_DOUBLE_EQ(s.traces->y(), 364);
    EXPECT_DOUBLE_EQ(s.traces->alpha(), 0);
    EXPECT_DOUBLE_EQ(s.shadow->x(), 198);
    EXPECT_DOUBLE_EQ(s.shadow->y(), 390);
    EXPECT_DOUBLE_EQ(s.shadow->alpha(), 1);
    EXPECT_DOUBLE_EQ(s.burn_mark->alpha(), 0);
    EXPECT_DOUBLE_EQ(s.light_animation_sprite->x(), 277);
    EXPECT_DOUBLE_EQ(s.light_animation_sprite->y(), 112);
    EXPECT_TRUE(s.light_animation_sprite->is_playing());
    EXPECT_EQ(s.light_animation_sprite->sequence().count, 29);
    // A loop count of 0 means endless, so the light animation keeps running without being
    // restarted.
    EXPECT_EQ(s.light_animation_sprite->sequence().loop_count, 0);
    EXPECT_DOUBLE_EQ(s.life_image->x(), 211);
    EXPECT_DOUBLE_EQ(s.life_image->y(), 294);
    // The ring is a sprite used as a still picture: its frame is set from the life and it is never
    // played.
    EXPECT_FALSE(s.life_image->is_playing());
    EXPECT_EQ(s.life_image->current_frame(), 1);

    // Front group: the three glows, then the eight markers above them.
    const std::shared_ptr<platform::DisplayObject> glows[] = {s.shield_high_image, s.shield_mid_image,
                                                              s.shield_low_image};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(glows[i]);
        EXPECT_EQ(index_in(*s.frontgroup, glows[i]), i);
        EXPECT_DOUBLE_EQ(glows[i]->x(), 191);
        EXPECT_DOUBLE_EQ(glows[i]->y(), 384);
        EXPECT_DOUBLE_EQ(glows[i]->scale_x(), 2.4);
        EXPECT_DOUBLE_EQ(glows[i]->rotation(), 15);
        EXPECT_DOUBLE_EQ(glows[i]->alpha(), 0);
    }
    for (int slot = 1; slot <= 8; ++slot) {
        // Slots count from 1 and the array from 0, so slot 1 is element 0.
        const auto& marker = s.slot_markers[static_cast<std::size_t>(slot - 1)];
        ASSERT_TRUE(marker) << slot;
        // The glows take indexes 0 to 2, so slot 1 stands at 3 and slot 8 at 10.
        EXPECT_EQ(index_in(*s.frontgroup, marker), static_cast<std::size_t>(2 + slot));
        // The expected place comes from get_slot_position itself, so this checks that markers
        // agree with that function, not that its coordinates are right.
        const platform::Vec2 p = game::get_slot_position(f.g(), slot);
        EXPECT_DOUBLE_EQ(marker->x(), p.x);
        EXPECT_DOUBLE_EQ(marker->y(), p.y);
        EXPECT_EQ(marker->texture(), f.pf().texture(game::slot_marker_path));
    }
}

TEST(Ship, OnAPhoneTheHullFollowsTheScreenButTheShieldCircleStays) {
    GameOptions phone;
    phone.width = 1024;
    phone.height = 640;
    phone.model = "Desktop";
    GameFixture f(phone);
    f.start();
    // The phone layout must really be active, or the numbers below would be compared with the
    // tablet layout.
    ASSERT_TRUE(f->screen.iPhone);
    const game::Ship& s = f->ship;
    EXPECT_DOUBLE_EQ(s.image->x(), 186);
    // Half of the 640 screen height.
    EXPECT_DOUBLE_EQ(s.image->y(), 320);
    EXPECT_DOUBLE_EQ(s.shield_x, -170);
    EXPECT_DOUBLE_EQ(s.shield_y, 300);
    EXPECT_DOUBLE_EQ(s.radius, 550);
    // The ring stays 90 above the hull on both devices: 320 - 90 = 230 here, 384 - 90 = 294 on the
    // tablet.
    EXPECT_DOUBLE_EQ(s.life_image->y(), 230);
    EXPECT_EQ(s.slot_markers[0]->texture(), f.pf().texture(game::slot_marker_path_iphone));
    EXPECT_DOUBLE_EQ(s.slot_markers[0]->y(), 320 - 206);
}

TEST(Ship, AlarmSoundsOnceBelowTheLineAndOnlyAHitAboveTheRearmLineArmsIt) {
    GameFixture f;
    f.start();
    game::Game& g = f.g();

    // Unarmed at load (the start's load menu armed it: put back): a first hit that falls straight
    // below the line stays silent.
    g.ship.alarm_played = true;
    g.ship.life = 2000;
    game::ship_take_damage(g, 1000);
    EXPECT_EQ(alarm_plays(g), 0);
    EXPECT_TRUE(g.ship.alarm_played);

    // All rows run on one game. The arming and the number of plays carry over from row to row, so
    // the order matters and plays_after is a running total.
    struct Step {
        const char* what;
        double life_before;
        double damage; // negative: a repair of that much
        double life_after;
        bool armed_after;
        int plays_after;
    };
    // The first hit leaves 1400, above 1350, and arms. The second row writes 1300 directly, which
    // leaves the arming alone, and the hit to 1200 then sounds and disarms. Arming needs a life
    // strictly above 1350 after the hit, and a hit of 0 counts as one while a repair does not.
    const Step steps[] = {
        {"hit from 1500 arms",               1500, 100,   1400, true,  0},
        {"hit to 1200 sounds",               1300, 100,   1200, false, 1},
        {"hit to 1100 stays silent",         1200, 100,   1100, false, 1},
        {"repair to 1400 does not arm",      1100, -300,  1400, false, 1},
        {"damage 0 above 1350 arms",         1400, 0,     1400, true,  1},
        {"hit to 1240 sounds again",         1400, 160,   1240, false, 2},
        {"damage 0 below the line: nothing", 1240, 0,     1240, false, 2},
        {"hit to exactly 1350 does not arm", 1450, 100,   1350, false, 2},
        {"overkill leaves 0",                1350, 99999, 0,    false, 2},
    };
    for (const Step& s : steps) {
        // The previous alarm has finished: its channel mark is cleared, so only the arming decides.
        for (int ch = 3; ch <= 32; ++ch) g.sound.audio->stop(ch);
        // Runs after the stops so that the update finds the channels already silent.
        game::sound_update(g);
        g.ship.life = s.life_before;
        if (s.damage >= 0)
            game::ship_take_damage(g, s.damage);
        else
            game::repair_ship(g, -s.damage);
        EXPECT_DOUBLE_EQ(g.ship.life, s.life_after) << s.what;
        EXPECT_EQ(!g.ship.alarm_played, s.armed_after) << s.what;
        EXPECT_EQ(alarm_plays(g), s.plays_after) << s.what;
    }
    // The last row took 99999 from 1350; the life stops at 0 instead of going negative, and 0
    // counts as dead.
    EXPECT_FALSE(game::check_ship_alive(g));
    EXPECT_EQ(g.ship.life_image->current_frame(), 11);
}

TEST(Ship, AlarmPlaysAtItsVolumeOnAnEffectChannel) {
    GameFixture f;
    f.start();
    game::Game& g = f.g();
    g.ship.life = 1500;
    game::ship_take_damage(g, 100); // arms
    // The first hit leaves 1400 and arms, this one leaves 1200 and sounds.
    game::ship_take_damage(g, 200);
    auto* sim = dynamic_cast<platform::SimulatedAudioBackend*>(&g.sound.audio->backend());
    ASSERT_TRUE(sim);
    ASSERT_FALSE(sim->played().empty());
    const auto& last = sim->played().back();
    EXPECT_EQ(last.path, "sounds/life_alarm.mp3");
    EXPECT_GE(last.channel, 3);
    EXPECT_DOUBLE_EQ(last.volume, 0.7 * 0.8);
}

TEST(Ship, RepairIsCappedAtMaxlifeAndDamageDrawsTheBurnMarkOnlyOnPlanets) {
    GameFixture f;
    f.start();
    game::Game& g = f.g();
    g.ship.life = 4999.97;
    game::repair_ship(g, 0.05);
    EXPECT_EQ(g.ship.life, 5000); // exactly, not 5000.02
    g.ship.life = 4000;
    // Well below the maximum the same repair is added in full.
    game::repair_ship(g, 0.05);
    EXPECT_DOUBLE_EQ(g.ship.life, 4000.05);

    // Ground marks are still off here, so the hit costs life but draws no burn mark.
    game::ship_take_damage(g, 10);
    EXPECT_DOUBLE_EQ(g.ship.burn_mark->alpha(), 0);
    game::set_ship_ground_marks(g, true);
    game::ship_take_damage(g, 10);
    EXPECT_DOUBLE_EQ(g.ship.burn_mark->alpha(), 1);
    EXPECT_DOUBLE_EQ(g.ship.traces->alpha(), 1);
    // Switching the marks off also hides the burn mark that the hit above has already drawn.
    game::set_ship_ground_marks(g, false);
    EXPECT_DOUBLE_EQ(g.ship.shadow->alpha(), 0);
    EXPECT_DOUBLE_EQ(g.ship.burn_mark->alpha(), 0);
}

TEST(Ship, LifeRingFramesAtTheBoundaries) {
    struct Case {
        double life;
        int frame;
    };
    // The rows fit the lost share rounded to the nearest ten percent, halves upwards, plus one:
    // 4.8 % gives 0 and frame 1, 5 % gives 1 and frame 2, 50 % gives 5 and frame 6. At 251 the
    // loss is 94.98 %, just short of the last frame.
    const Case cases[] = {
        {5000, 1 }, // nothing lost
        {4760, 1 }, // 95.2 %: 4.8 % lost
        {4750, 2 }, // exactly 95 %
        {2500, 6 }, // half lost
        {250,  11}, // exactly 5 %: 95 % lost
        {251,  10},
        {0,    11},
    };
    for (const Case& c : cases) EXPECT_EQ(game::life_ring_frame(c.life, 5000), c.frame) << c.life;

    GameFixture f;
    f.start();
    f->ship.life = 4750; // a direct write is drawn by the next repair
    // A repair of 0 leaves the life as it is but still redraws the ring.
    game::repair_ship(f.g(), 0);
    EXPECT_EQ(f->ship.life_image->current_frame(), 2);
    EXPECT_FALSE(f->ship.life_image->is_playing());
}

TEST(Ship, ShieldFlashPicksTheGlowByLifeBeforeTheHit) {
    struct Case {
        double life;
        int glow; // 0 high, 1 mid, 2 low
    };
    const Case cases[] = {
        {3500.5, 0}, // just above 70 %
        {3500,   1}, // exactly 70 %
        {1500.5, 1},
        {1500,   2}, // exactly 30 %
    };
    for (const Case& c : cases) {
        // A new game for each case starts with all glows at 0 and the time at the beginning, so an
        // earlier flash cannot leak in.
        GameFixture f;
        f.start();
        game::Game& g = f.g();
        g.ship.life = c.life;
        // The glow is picked from g.ship.life as it stands at this call, so to show the life
        // before a hit it has to run before the damage is taken off.
        game::show_impact(g, 300, 200);
        // The order must match the glow numbers in Case.
        const std::shared_ptr<platform::Image> glows[] = {g.ship.shield_high_image, g.ship.shield_mid_image,
                                                          g.ship.shield_low_image};
        // The argument is a point in time, not a duration. The pause counts from this first frame
        // after the impact, so the fade runs from 600 to 1100.
        f.step(500);
        for (int i = 0; i < 3; ++i)
            EXPECT_DOUBLE_EQ(glows[i]->alpha(), i == c.glow ? 0.14 : 0) << c.life << " glow " << i;
        // All three fade to 0 over 500 ms after a 100 ms pause.
        f.step(600);
        EXPECT_NEAR(glows[c.glow]->alpha(), 0.14, 1e-9) << c.life;
        // Halfway through the fade: (850 - 600) / 500 = 0.5, and half of 0.14 is 0.07.
        f.step(850);
        EXPECT_NEAR(glows[c.glow]->alpha(), 0.07, 1e-9) << c.life;
        f.step(1100);
        EXPECT_DOUBLE_EQ(glows[c.glow]->alpha(), 0) << c.life;
    }
}

TEST(Ship, ImpactPlaysOnceAboveEverythingAndRemovesItself) {
    GameFixture f;
    f.start();
    game::Game& g = f.g();
    const std::size_t before = g.ship.frontgroup->num_children();
    game::show_impact(g, 360, 120);
    ASSERT_EQ(g.ship.frontgroup->num_children(), before + 1);
    // The last child is the topmost one. Holding the pointer keeps the object readable after the
    // group has dropped it, which the alive() check at the end needs.
    auto impact = std::dynamic_pointer_cast<platform::Sprite>(g.ship.frontgroup->children().back());
    ASSERT_TRUE(impact);
    EXPECT_DOUBLE_EQ(impact->x(), 360);
    EXPECT_DOUBLE_EQ(impact->y(), 120);
    EXPECT_DOUBLE_EQ(impact->alpha(), 0.7);
    EXPECT_EQ(impact->sequence().name, "shield_impact");
    EXPECT_EQ(impact->sequence().count, 16);
    EXPECT_TRUE(impact->is_playing());
    // The two times bracket the end of the animation: still there at 300, gone by 500.
    f.step_to(300);
    EXPECT_TRUE(impact->alive());
    f.step_to(500);
    EXPECT_FALSE(impact->alive());
    EXPECT_EQ(g.ship.frontgroup->num_children(), before);
}

TEST(Ship, ADeadShipEndsTheFrameBeforeTheClocksAdvance) {
    GameFixture f;
    f.start();
    game::Game& g = f.g();
    g.ship.life = 0;
    f.step(100);
    // The frame at 100 would have moved the game time on from 0 if it had run to its end.
    EXPECT_DOUBLE_EQ(g.clock.game_time, 0);
    // No regeneration on a death frame either: the life is the start life the load menu gives.
    EXPECT_TRUE(g.loadmenu.is_open);
    EXPECT_DOUBLE_EQ(g.ship.life, g.start_values.life);
}

} // namespace
