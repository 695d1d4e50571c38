// The ion cannon: the timeline from the aiming tap (crosshair, drop, burn, fade, cooldown), the
// burn circle and its damage per second, the beam following a drag, and removal at any stage.
#include "technologies/Spell_ioncannon.hpp"

#include "Tech_fixture.hpp"
#include "core/Enemy.hpp"
#include "technologies/Spelleffects.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Ion : tech_testing::Tech {
    static void update(game::Game& g) { game::ion_spell_update(g); }
    const game::IonSpell& ion() { return *g().active_spell_effect.ioncannon; }
    bool has_ion() { return g().active_spell_effect.ioncannon.has_value(); }
    // Aimed at (x, y) now; the beam lands 2000 + 700 ms later.
    void aim(double x, double y) {
        g().tech.aim_ion = true;
        game::set_ion_spell(g(), x, y);
    }
    void land() { run_to(ion().reload_time + 2000 + 700 + 30, update); }
};

TEST_F(Ion, TimelineFromTheAimingTapToTheCooldown) {
    aim(600, 400);
    EXPECT_FALSE(g().tech.aim_ion);
    ASSERT_TRUE(has_ion());
    EXPECT_EQ(ion().spelleffectgroup->parent(), g().layers.midlayergroup.get());
    EXPECT_DOUBLE_EQ(ion().spelleffectgroup->y(), -50); // waiting above the view
    ASSERT_TRUE(ion().aimimage);
    EXPECT_DOUBLE_EQ(ion().aimimage->x(), 600);
    EXPECT_DOUBLE_EQ(ion().image->y(), -801.0 / 2 + 5);
    EXPECT_TRUE(plays("spell_ion").empty()); // silent at the tap

    run_to(3000, update);
    EXPECT_FALSE(ion().casted); // not before 2000 ms have passed
    run_to(3030, update);
    EXPECT_TRUE(ion().casted);
    EXPECT_FALSE(ion().active);
    run_to(3700, update);
    EXPECT_FALSE(ion().active); // still dropping
    run_to(3760, update);
    EXPECT_TRUE(ion().active);
    EXPECT_DOUBLE_EQ(ion().spelleffectgroup->y(), 400);
    EXPECT_FALSE(ion().aimimage);
    ASSERT_TRUE(ion().ion_channel);
    const int channel = *ion().ion_channel;
    EXPECT_TRUE(sounding(channel, "spell_ion"));
    ASSERT_EQ(plays("spell_ion").size(), 1u);
    EXPECT_EQ(plays("spell_ion")[0].loops, -1);

    run_to(15000, update);
    EXPECT_TRUE(ion().active); // duration 14000 from the tap: the fade begins after 15000
    EXPECT_FALSE(game::spell_cooling(g(), game::SpellId::ioncannon));
    run_to(15030, update);
    EXPECT_FALSE(ion().active);
    ASSERT_TRUE(g().spelleffects[game::SpellId::ioncannon]);
    EXPECT_DOUBLE_EQ(g().spelleffects[game::SpellId::ioncannon]->reload_time, 15030);
    EXPECT_DOUBLE_EQ(g().spelleffects[game::SpellId::ioncannon]->cooldown, 60000);
    run_to(15600, update);
    EXPECT_TRUE(has_ion()); // fading over 600 ms
    run_to(15660, update);
    EXPECT_FALSE(has_ion());
    EXPECT_FALSE(sounding(channel, "spell_ion"));
}

TEST_F(Ion, FactorsAreTakenAtTheAimingTap) {
    g().tech.spell_effectstrength = 3;
    g().tech.spell_duration = 2;
    g().tech.spell_cooldown = 4;
    aim(600, 400);
    g().tech.spell_effectstrength = 1;
    EXPECT_DOUBLE_EQ(ion().splashdamage, 6000);
    EXPECT_DOUBLE_EQ(ion().duration, 28000);
    EXPECT_DOUBLE_EQ(ion().cooldown, 15000);
}

TEST_F(Ion, BurnsEnemiesInsideItsCirclePerSecondOfGameTime) {
    aim(600, 400);
    const int in_id = enemy_at("tank", 600 + 79, 400, 20).id;
    const int out_id = enemy_at("tank", 600, 400 + 80, 20).id;
    land();
    auto life = [&](int id) { return g().enemies[*game::get_enemy_by_id(g(), id)].current_life; };
    const double before = life(in_id);
    // Frames of uneven length: the damage follows the time, not the frame count.
    const double start = g().clock.game_time;
    run_to(start + 500, update, 10);
    run_to(start + 1000, update, 50);
    EXPECT_NEAR(before - life(in_id), 2000, 1e-6);
    EXPECT_DOUBLE_EQ(life(out_id), 1e6);
}

struct Drag {
    double from_x, from_y, to_x, to_y, time_factor;
    double after_x, after_y; // the beam point after one frame
};

TEST_F(Ion, BeamFollowsTheDragAtItsSpeedAndLandsOnIt) {
    const double step = 35.0 / 6;
    const Drag cases[] = {
        {600, 400, 1600, 400, 1,  600 + step,      400       }, // far: one step, never more
        {600, 400, 600,  900, 1,  600,             400 + step}, // straight down
        {600, 400, 600,  100, 1,  600,             400 - step}, // straight up
        {600, 400, 604,  400, 1,  604,             400       }, // within a step: lands on it
        {600, 400, 730,  400, 20, 730,             400       }, // 130 px at 20x: the factor lets it land
        {600, 400, 750,  400, 20, 600 + 20 * step, 400       }, // 150 px: one long step
    };
    for (const Drag& c : cases) {
        aim(c.from_x, c.from_y);
        land();
        game::ion_spell_set_pos(g(), c.to_x, c.to_y);
        const double t = g().clock.game_time;
        fixture.step(t + 30);
        g().clock.game_time = t + 30;
        g().clock.TIME_FACTOR = c.time_factor;
        game::ion_spell_update(g());
        EXPECT_NEAR(ion().x, c.after_x, 1e-9) << c.to_x << "," << c.to_y;
        EXPECT_NEAR(ion().y, c.after_y, 1e-9) << c.to_x << "," << c.to_y;
        EXPECT_DOUBLE_EQ(ion().spelleffectgroup->x(), ion().x);
        game::remove_ion_spell(g());
    }
}

TEST_F(Ion, ALongDragIsCrossedAtAbout194PxPerSecond) {
    aim(500, 400);
    land();
    game::ion_spell_set_pos(g(), 1500, 400);
    const double t = g().clock.game_time;
    run_to(t + 3000, update);
    EXPECT_NEAR(ion().x - 500, 100 * 35.0 / 6, 1e-6); // 100 frames of 30 ms
}

TEST_F(Ion, DragWhileAimingMovesOnlyTheDragPoint) {
    aim(600, 400);
    game::ion_spell_set_pos(g(), 700, 300);
    run_to(2500, update);
    EXPECT_DOUBLE_EQ(ion().x, 600); // no movement before the landing
    EXPECT_DOUBLE_EQ(ion().movepos_x, 700);
}

TEST_F(Ion, RemovalDuringTheCrosshairLeavesNothingAndStopsNoOtherSound) {
    const std::size_t layer = g().layers.midlayergroup->num_children();
    const auto other = game::play_sound(g(), "spell_fleet_attack", {std::nullopt, -1, std::nullopt});
    ASSERT_TRUE(other);
    aim(600, 400);
    run_to(2000, update);
    game::remove_ion_spell(g());
    EXPECT_FALSE(has_ion());
    EXPECT_EQ(g().layers.midlayergroup->num_children(), layer);
    EXPECT_TRUE(g().sprites.active_spritesheets.empty() ||
                !g().sprites.active_spritesheets.count({"images/Sheets/crosshair.png", 97, 97}));
    EXPECT_TRUE(sounding(*other, "spell_fleet_attack"));
    game::remove_ion_spell(g()); // a second removal does nothing
}

TEST_F(Ion, TweensOfAnEndedBeamDoNotActOnTheNextOne) {
    // Ended mid-drop: the drop's completion must not land the next beam early.
    aim(600, 400);
    run_to(3100, update);
    ASSERT_TRUE(ion().casted);
    game::remove_ion_spell(g());
    aim(700, 300);
    run_to(3900, update);
    ASSERT_TRUE(has_ion());
    EXPECT_FALSE(ion().active);
    EXPECT_TRUE(ion().aimimage);
    // Ended mid-fade: the fade's completion must not remove the next beam.
    game::remove_ion_spell(g());
    const double t = g().clock.game_time;
    aim(600, 400);
    run_to(t + 14100, update);
    ASSERT_FALSE(ion().active);
    game::remove_ion_spell(g());
    aim(650, 400);
    run_to(g().clock.game_time + 700, update);
    EXPECT_TRUE(has_ion());
}

TEST_F(Ion, SparksLostToAParticleResetAreLitAgain) {
    aim(600, 400);
    land();
    ASSERT_TRUE(ion().emitter);
    const std::string first = *ion().emitter;
    game::particles_reset(g());
    ASSERT_FALSE(g().effects.particles->exists(first));
    run_to(g().clock.game_time + 30, update);
    ASSERT_TRUE(ion().emitter);
    EXPECT_NE(*ion().emitter, first);
    EXPECT_TRUE(g().effects.particles->exists(*ion().emitter));
    EXPECT_EQ(g().effects.particles->node(*ion().emitter)->parent(), ion().spelleffectgroup.get());
}

} // namespace
