// Repair and EMP: the heal over time and its cap, the EMP's band hitting each enemy once with
// push-back, stun and damage scaled by the factors, the lowered particle budget, and both ends
// starting the cooldown.
#include "technologies/Spell_emp.hpp"
#include "technologies/Spell_repair.hpp"

#include "../core/Combat_fixture.hpp"
#include "campaign/Levels.hpp"
#include "core/Particle_types.hpp"
#include "technologies/Spelleffects.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::SpellId;

struct Tech : combat_testing::Combat {
    // Frames of game time every 20 ms up to stamp, running the technologies as the loop does.
    void run_to(double stamp) {
        for (double t = g().clock.game_time + 20; t <= stamp; t += 20) {
            advance_to(t);
            game::spells_update(g());
        }
        if (g().clock.game_time < stamp) {
            advance_to(stamp);
            game::spells_update(g());
        }
    }
    platform::Vec2 emp_centre() { return {g().ship.image->x() + 14, g().ship.image->y() - 84}; }
};

TEST_F(Tech, RepairHealsGraduallyOverThreeSecondsThenCools) {
    g().ship.life = 1000;
    g().ship.maxlife = 5000;
    game::set_repair_spell(g());
    run_to(3000); // 2000 ms in
    EXPECT_NEAR(g().ship.life, 1000 + 2000 * 2.0 / 3, 1e-6);
    ASSERT_TRUE(g().active_spell_effect.repair);
    run_to(4000); // exactly 3000 ms: all given, not yet over
    EXPECT_NEAR(g().ship.life, 3000, 1e-6);
    ASSERT_TRUE(g().active_spell_effect.repair);
    run_to(4020);
    EXPECT_NEAR(g().ship.life, 3000, 1e-6);
    EXPECT_FALSE(g().active_spell_effect.repair);
    ASSERT_TRUE(g().spelleffects[SpellId::repair]);
    EXPECT_EQ(g().spelleffects[SpellId::repair]->reload_time, 4020);
    EXPECT_EQ(g().spelleffects[SpellId::repair]->cooldown, 60000);
}

TEST_F(Tech, RepairScalesWithStrengthAndCooldownFactorsAtItsStart) {
    g().ship.life = 100;
    g().ship.maxlife = 1e6;
    g().tech.spell_effectstrength = 2;
    g().tech.spell_cooldown = 1.5;
    game::set_repair_spell(g());
    g().tech.spell_effectstrength = 1; // later changes do not reach a running repair
    run_to(4100);
    EXPECT_NEAR(g().ship.life, 100 + 2000 * std::pow(2, 0.33), 1e-6);
    EXPECT_NEAR(g().spelleffects[SpellId::repair]->cooldown, 40000, 1e-9);
}

TEST_F(Tech, ARepairAtFullLifeGivesNothingAndStillCools) {
    g().ship.life = g().ship.maxlife;
    game::set_repair_spell(g());
    run_to(4100);
    EXPECT_DOUBLE_EQ(g().ship.life, g().ship.maxlife);
    EXPECT_TRUE(game::spell_cooling(g(), SpellId::repair));
}

TEST_F(Tech, TheEmpBandHitsAnEnemyWhenItsFrontReachesItsEdge) {
    const auto c = emp_centre();
    // Edge 420 px from the centre: the front reaches it after 1000 ms.
    game::Enemy& e = enemy_at("scout", c.x + 440, c.y, 20);
    const double life = e.current_life;
    game::set_emp_spell(g());
    run_to(1000 + 1000);
    EXPECT_DOUBLE_EQ(g().enemies.back().current_life, life);
    EXPECT_FALSE(g().enemies.back().freezed);
    run_to(1000 + 1020);
    const game::Enemy& hit = g().enemies.back();
    EXPECT_DOUBLE_EQ(hit.current_life, life - 500);
    EXPECT_TRUE(hit.freezed);
    EXPECT_EQ(hit.freezeduration, 5000);
    EXPECT_EQ(hit.mode, game::EnemyMode::pushed);
}

TEST_F(Tech, EveryEnemyTakesTheEmpOnceEvenWhenItCannotBeStunned) {
    const auto c = emp_centre();
    g().tech.spell_effectstrength = 2;
    g().tech.spell_duration = 2;
    game::Enemy& mine = enemy_at("mine", c.x + 300, c.y, 20);
    const int mine_id = mine.id;
    const double mine_life = mine.current_life;
    game::Enemy& scout = enemy_at("scout", c.x + 600, c.y + 100, 20);
    const int scout_id = scout.id;
    const double scout_life = scout.current_life;
    game::Enemy& stunned = enemy_at("scout", c.x + 200, c.y - 100, 20);
    const int stunned_id = stunned.id;
    game::enemy_freeze(g(), g().enemies.size() - 1, 1e6);
    const double stunned_life = stunned.current_life;
    game::set_emp_spell(g());
    run_to(1000 + 3100);
    EXPECT_FALSE(g().active_spell_effect.emp);
    for (const game::Enemy& e : g().enemies) {
        if (e.id == mine_id) {
            EXPECT_DOUBLE_EQ(e.current_life, mine_life - 1000);
        }
        if (e.id == scout_id) {
            EXPECT_DOUBLE_EQ(e.current_life, scout_life - 1000);
            EXPECT_EQ(e.freezeduration, 10000);
        }
        if (e.id == stunned_id) {
            EXPECT_DOUBLE_EQ(e.current_life, stunned_life); // already stunned
        }
    }
}

TEST_F(Tech, TheEmpLowersTheEffectsBudgetForItsLifeOnEveryWayItEnds) {
    for (bool cut_short : {false, true}) {
        g().effects.particle_performance = 0.8;
        const double start = g().clock.game_time;
        game::set_emp_spell(g());
        EXPECT_NEAR(game::effective_budget(g()), 0.32, 1e-12);
        EXPECT_DOUBLE_EQ(g().effects.particle_performance, 0.8); // the player's setting, as saved
        if (cut_short) {
            run_to(g().clock.game_time + 100);
            game::remove_all_spells(g());
        } else {
            run_to(g().clock.game_time + 3100);
        }
        EXPECT_FALSE(g().active_spell_effect.emp);
        EXPECT_DOUBLE_EQ(game::effective_budget(g()), 0.8) << cut_short;
        EXPECT_TRUE(game::spell_cooling(g(), SpellId::emp)) << cut_short;
        // The cooldown starts at the end: the first frame past 3000 ms, or the moment it is cut.
        EXPECT_EQ(g().spelleffects[SpellId::emp]->reload_time, cut_short ? start + 100 : start + 3020);
        // Its visual's second stage, 200 ms on, must not trip over the record being gone.
        fixture.step(fixture.last_stamp() + 300);
        g().spelleffects[SpellId::emp].reset();
    }
}

TEST_F(Tech, AWaveLoweringOrASliderMoveDuringAnEmpKeepsThePlayersBudget) {
    // A late wave lowers the budget while an EMP runs and gives it back after the EMP's end.
    g().effects.particle_performance = 0.8;
    game::set_emp_spell(g());
    game::set_particle_low(g());
    run_to(g().clock.game_time + 3100);
    game::set_particle_back(g());
    EXPECT_DOUBLE_EQ(g().effects.particle_performance, 0.8);
    EXPECT_DOUBLE_EQ(game::effective_budget(g()), 0.8);

    // The slider moved during an EMP stays where the player put it.
    g().spelleffects[SpellId::emp].reset();
    game::set_emp_spell(g());
    g().effects.particle_performance = 0.5;
    run_to(g().clock.game_time + 3100);
    EXPECT_DOUBLE_EQ(g().effects.particle_performance, 0.5);
    EXPECT_DOUBLE_EQ(game::effective_budget(g()), 0.5);
}

} // namespace
