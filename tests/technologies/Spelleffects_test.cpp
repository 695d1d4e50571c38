// The technology registry: buying from the credit and the money, activation and its refusals, the
// cooldown boundary, the tech-tower factors and previews, ending everything and the reset, and the
// saved clocks.
#include "technologies/Spelleffects.hpp"

#include "../core/Combat_fixture.hpp"
#include "campaign/Objectives.hpp"
#include "core/Particle_types.hpp"
#include "core/Tower_Data.hpp"
#include "core/Tower_upgrade.hpp"
#include "platform/AudioSimulated.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::SpellId;

// Exercises buying, activating, scaling, ending and saving the technologies through the shared
// game state. spells_bought holds price and ownership, active_spell_effect the running records,
// spelleffects the cooldown clocks and tech the factors and aim modes. The tests set these
// directly or through the helpers, call the registry and read the same state back. advance_to
// moves the clock, and spells_update follows it where a running record has to progress. Sounds are
// read from the simulated audio backend.
struct Registry : combat_testing::Combat {
    // Counts over everything the backend has played so far, so a later check in the same test sees
    // the earlier plays too. The reference cast throws if the backend is not the simulated one.
    int plays(const std::string& name) {
        auto& sim = dynamic_cast<platform::SimulatedAudioBackend&>(g().sound.audio->backend());
        int n = 0;
        for (const auto& p : sim.played())
            if (p.path == "sounds/" + name + ".mp3") ++n;
        return n;
    }
    double last_volume(const std::string& name) {
        auto& sim = dynamic_cast<platform::SimulatedAudioBackend&>(g().sound.audio->backend());
        // Stays -1 if the sound was never played; otherwise the latest match wins.
        double v = -1;
        for (const auto& p : sim.played())
            if (p.path == "sounds/" + name + ".mp3") v = p.volume;
        return v;
    }
    // Level 1 with the wave that waits for the objective next: its credit can be spent.
    void make_current(const std::string& objective) {
        g().campaign.current_level = 1;
        // Marks the waves before the wanted one as spawned and leaves that one waiting, which
        // makes its condition the current objective. If no wave has that condition, all get marked
        // and the check below fails.
        for (auto& w : g().levels[0].waves) {
            if (w.condition == objective) break;
            w.spawned = true;
        }
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(game::get_current_objective(g()), objective);
    }
    game::Tower& tech_tower(int slot) {
        // Enough to pay for the tower; the rest is cleared afterwards so that it cannot pay for
        // anything later in the test.
        g().ship.money = 1000;
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void. If the build
        // failed, at() below throws.
        EXPECT_TRUE(game::set_tower(g(), slot, game::TowerType::spelltower));
        g().ship.money = 0;
        return g().towers.at(slot);
    }
    // Puts the tech tower's path at that step with the table's value for it.
    void set_step(game::Tower& t, int path, int step) {
        // Writes the step and its table value together but recomputes nothing: the factors in tech
        // change only at the next calc_spelltower_factors or activation.
        const auto& row = game::spelltower_upgrades[step];
        if (path == 1) t.ability1 = step, t.spell_effectstrength = row.effectstrength;
        if (path == 2) t.ability2 = step, t.spell_duration = row.duration;
        if (path == 3) t.ability3 = step, t.spell_cooldown = row.cooldown;
    }
};

TEST_F(Registry, ANewGameOwnsOnlyTheFleetAndTheBattleshipAtTheirPrices) {
    const double costs[] = {150, 250, 400, 600, 850, 0, 0};
    for (SpellId id : game::spell_order) {
        const auto& e = g().spells_bought[id];
        EXPECT_EQ(e.cost, costs[game::spell_index(id)]) << game::spell_name(id);
        EXPECT_EQ(e.bought, id == SpellId::fleet || id == SpellId::battleship) << game::spell_name(id);
        // Name and id must convert both ways; an unknown name gives no id instead of a default
        // one.
        EXPECT_EQ(game::spell_id_of(game::spell_name(id)), id);
    }
    EXPECT_EQ(game::spell_id_of("laser"), std::nullopt);
}

TEST_F(Registry, BuyingTakesTheWholePriceFromTheCreditWhenItCoversItElseFromTheMoney) {
    struct Case {
        double credit, money;
        SpellId id;
        bool bought;
        double credit_after, money_after;
    };
    const Case cases[] = {
        {150, 0,     SpellId::repair, true,  0,   0    }, // the tutorial's repair: credit alone
        {150, 150,   SpellId::repair, true,  0,   150  }, // the credit first, though the money covers it too
        {300, 0,     SpellId::repair, true,  150, 0    },
        {100, 100,   SpellId::repair, true,  100, -50  }, // both together: the money pays all and goes below 0
        {100, 40,    SpellId::repair, false, 100, 40   }, // short by 10
        {0,   250,   SpellId::emp,    true,  0,   0    }, // the exact price
        {0,   249.5, SpellId::emp,    false, 0,   249.5},
        {150, 120,   SpellId::emp,    true,  150, -130 }, // another technology on the repair's request
        {150, -130,  SpellId::repair, true,  0,   -130 }, // then the repair: the debt does not eat the credit
        {100, -130,  SpellId::repair, false, 100, -130 }, // a credit that alone is short
        {0,   -130,  SpellId::repair, false, 0,   -130 },
    };
    for (const Case& c : cases) {
        g().spells_bought[c.id].bought = false;
        make_current("activate_repair_spell");
        g().campaign.objective_money = c.credit;
        g().ship.money = c.money;
        EXPECT_EQ(game::buy_spell(g(), c.id), c.bought) << c.credit << " " << c.money;
        EXPECT_EQ(g().spells_bought[c.id].bought, c.bought);
        EXPECT_DOUBLE_EQ(g().campaign.objective_money, c.credit_after) << c.credit << " " << c.money;
        EXPECT_DOUBLE_EQ(g().ship.money, c.money_after) << c.credit << " " << c.money;
    }
    // Another objective's credit buys nothing.
    g().campaign.current_level = 2;
    g().campaign.objective_money = 1000;
    g().ship.money = 0;
    g().spells_bought[SpellId::repair].bought = false;
    EXPECT_FALSE(game::buy_spell(g(), SpellId::repair));
}

TEST_F(Registry, APurchaseFulfilsBuySpell) {
    // Asked beforehand to show that the purchase is what fulfils it.
    ASSERT_FALSE(game::objective_fullfilled(g(), "buy_spell"));
    g().ship.money = 150;
    ASSERT_TRUE(game::buy_spell(g(), SpellId::repair));
    EXPECT_TRUE(game::objective_fullfilled(g(), "buy_spell"));
}

TEST_F(Registry, ActivationWhilePausedOrUnboughtIsNotConsumedAndStartsNothing) {
    g().clock.game_running = false;
    // False means the tap was not consumed; a cooling technology returns true although it does not
    // start either.
    EXPECT_FALSE(game::activate_spell(g(), SpellId::emp));
    g().clock.game_running = true;
    // Unbought: refused, but the factors are recomputed on the way.
    tech_tower(1);
    // Set back by hand, so the 1.2 below can only come from the recomputation inside
    // activate_spell.
    g().tech.spell_effectstrength = 1;
    EXPECT_FALSE(game::activate_spell(g(), SpellId::emp));
    EXPECT_FALSE(g().active_spell_effect.emp);
    EXPECT_DOUBLE_EQ(g().tech.spell_effectstrength, 1.2);
    // The refusal is silent here; this sound belongs to cooling.
    EXPECT_EQ(plays("moep"), 0);
}

TEST_F(Registry, ACoolingTechnologyAnswersMoepUntilExactlyReloadPlusCooldown) {
    g().spells_bought[SpellId::repair].bought = true;
    // Ready at 1000 + 60000 = 61000, so 60999 is the last whole millisecond that is refused.
    g().spelleffects[SpellId::repair] = game::SpellClock{1000, 60000};
    advance_to(60999);
    EXPECT_TRUE(game::activate_spell(g(), SpellId::repair));
    EXPECT_FALSE(g().active_spell_effect.repair);
    EXPECT_EQ(plays("moep"), 1);
    EXPECT_NEAR(last_volume("moep"), 0.7 * g().sound.sound_volume_effects, 1e-9);
    // At the boundary itself the technology is ready and starts.
    advance_to(61000);
    EXPECT_TRUE(game::activate_spell(g(), SpellId::repair));
    ASSERT_TRUE(g().active_spell_effect.repair);
    EXPECT_EQ(g().active_spell_effect.repair->reload_time, 61000);
    // Still the one play from the refusal above.
    EXPECT_EQ(plays("moep"), 1);
    EXPECT_EQ(plays("spell_repair"), 1);
}

TEST_F(Registry, ActivationFulfilsActivateSpellAlsoWhenRefusedForCooling) {
    ASSERT_FALSE(game::objective_fullfilled(g(), "activate_spell"));
    g().spells_bought[SpellId::emp].bought = true;
    // Starts cooling at this very moment, so the activation is certain to be refused.
    g().spelleffects[SpellId::emp] = game::SpellClock{g().clock.game_time, 60000};
    EXPECT_TRUE(game::activate_spell(g(), SpellId::emp));
    EXPECT_TRUE(game::objective_fullfilled(g(), "activate_spell"));
}

TEST_F(Registry, TheRepairStartFulfilsItsOwnObjective) {
    make_current("activate_repair_spell");
    g().spells_bought[SpellId::repair].bought = true;
    EXPECT_TRUE(game::activate_spell(g(), SpellId::repair));
    EXPECT_TRUE(game::objective_fullfilled(g(), "activate_repair_spell"));
}

TEST_F(Registry, FactorsSumTheBonusOfEveryTechTower) {
    // With no tech tower each factor is a neutral 1.
    game::calc_spelltower_factors(g());
    EXPECT_DOUBLE_EQ(g().tech.spell_effectstrength, 1);
    EXPECT_DOUBLE_EQ(g().tech.spell_duration, 1);
    EXPECT_DOUBLE_EQ(g().tech.spell_cooldown, 1);

    game::Tower& a = tech_tower(1);
    game::calc_spelltower_factors(g());
    // A newly built tower at step 0 already gives a bonus: 0.2 strength, 0.05 duration and 0.05
    // cooldown.
    EXPECT_DOUBLE_EQ(g().tech.spell_effectstrength, 1.2);
    EXPECT_DOUBLE_EQ(g().tech.spell_duration, 1.05);
    EXPECT_DOUBLE_EQ(g().tech.spell_cooldown, 1.05);

    // Mixed steps: strength 2 and 5, duration 1, cooldown 4, and a third tower at level 0.
    game::Tower& b = tech_tower(2);
    tech_tower(3);
    set_step(a, 1, 2);
    set_step(a, 2, 1);
    set_step(b, 1, 5);
    set_step(b, 3, 4);
    game::calc_spelltower_factors(g());
    // Bonuses are added, not multiplied: 0.45 from a at step 2, 4.4 from b at step 5 and 0.2 from
    // the third tower make 6.05.
    EXPECT_NEAR(g().tech.spell_effectstrength, 1 + 0.45 + 4.4 + 0.2, 1e-12);
    EXPECT_NEAR(g().tech.spell_duration, 1 + 0.075 + 0.05 + 0.05, 1e-12);
    EXPECT_NEAR(g().tech.spell_cooldown, 1 + 0.05 + 0.4 + 0.05, 1e-12);

    for (int s : {1, 2, 3}) set_step(g().towers.at(s), 1, 5);
    game::calc_spelltower_factors(g());
    // Three towers at step 5: 1 + 3 * 4.4.
    EXPECT_NEAR(g().tech.spell_effectstrength, 14.2, 1e-12);
}

TEST_F(Registry, TheUpgradePreviewCountsTheOtherTowersAndTheNextStep) {
    game::Tower& a = tech_tower(1);
    tech_tower(2);
    // The arguments are path, slot and steps ahead. With 0 ahead both towers count as they are: 1
    // + 0.2 + 0.2. One step ahead raises the tower in slot 1 to 0.3, giving 1.5.
    EXPECT_NEAR(game::get_spelltower_factors(g(), 1, 1, 0), 1.4, 1e-12);
    EXPECT_NEAR(game::get_spelltower_factors(g(), 1, 1, 1), 1.5, 1e-12);
    // Path 2 is duration: 1 + 0.075 for the next step + 0.05 from the other tower.
    EXPECT_NEAR(game::get_spelltower_factors(g(), 2, 1, 1), 1.125, 1e-12);
    // A full path adds nothing of its own.
    set_step(a, 1, 5);
    // The tower's own 4.4 is left out, so only the 0.2 of the tower in slot 2 remains.
    EXPECT_NEAR(game::get_spelltower_factors(g(), 1, 1, 0), 1.2, 1e-12);
}

TEST_F(Registry, BuildingAndUpgradingATechTowerRecomputeButSellingDoesNot) {
    tech_tower(1);
    // set_tower alone is the core; the build ring recomputes after it. Upgrading recomputes.
    g().towers.at(1).ability1 = 1;
    game::upgrade_spell_tower(g(), 1, 1);
    EXPECT_DOUBLE_EQ(g().tech.spell_effectstrength, 1.3);
    game::sell_tower(g(), 1);
    // The sold tower's bonus stays in the factor until something recomputes it, such as the next
    // activation.
    EXPECT_DOUBLE_EQ(g().tech.spell_effectstrength, 1.3);
}

TEST_F(Registry, EndingEverythingStartsEachCooldownNowAndEndsTheAimModes) {
    for (SpellId id : {SpellId::repair, SpellId::emp}) g().spells_bought[id].bought = true;
    set_step(tech_tower(1), 3, 5); // cooldown factor 2: activation recomputes it
    g().effects.particle_performance = 0.8;
    ASSERT_TRUE(game::activate_spell(g(), SpellId::repair));
    ASSERT_TRUE(game::activate_spell(g(), SpellId::emp));
    // A running EMP cuts the budget to 0.4 of the setting: 0.8 * 0.4.
    EXPECT_NEAR(game::effective_budget(g()), 0.32, 1e-12);
    g().tech.aim_ion = true;
    g().tech.cast_mines = true;
    advance_to(2500);
    game::spells_update(g());
    game::remove_all_spells(g());
    for (SpellId id : {SpellId::repair, SpellId::emp}) {
        ASSERT_TRUE(g().spelleffects[id]) << game::spell_name(id);
        // The cooldown counts from the removal at 2500, not from the activation.
        EXPECT_EQ(g().spelleffects[id]->reload_time, 2500);
        // The factor divides the base: 60000 / 2.
        EXPECT_NEAR(g().spelleffects[id]->cooldown, 30000, 1e-9);
        EXPECT_FALSE(game::spell_record(g(), id));
    }
    EXPECT_DOUBLE_EQ(game::effective_budget(g()), 0.8);
    EXPECT_FALSE(g().tech.aim_ion);
    EXPECT_FALSE(g().tech.cast_mines);
}

TEST_F(Registry, AResetMidEffectLeavesNoRecordToActOnAndUnbuysThePricedFive) {
    for (SpellId id : game::spell_order) g().spells_bought[id].bought = true;
    g().ship.life = 1000;
    ASSERT_TRUE(game::activate_spell(g(), SpellId::repair));
    // Set after the activation, which recomputes the factors and would overwrite it with 1.
    g().tech.spell_effectstrength = 3;
    g().tech.aim_ion = true;
    advance_to(1500);
    game::spells_update(g());
    // Read after part of the heal was given, so the last check covers only what was still to come.
    const double life = g().ship.life;
    game::reset_spells(g());
    EXPECT_DOUBLE_EQ(g().tech.spell_effectstrength, 1);
    EXPECT_FALSE(g().tech.aim_ion);
    for (SpellId id : game::spell_order)
        EXPECT_EQ(g().spells_bought[id].bought, id == SpellId::fleet || id == SpellId::battleship);
    // The heal not yet given is lost.
    advance_to(5000);
    game::spells_update(g());
    EXPECT_DOUBLE_EQ(g().ship.life, life);
}

TEST_F(Registry, ATimerOfAnEndedStartFindsNoRecordEvenWhenANewOneRuns) {
    g().spells_bought[SpellId::repair].bought = true;
    ASSERT_TRUE(game::activate_spell(g(), SpellId::repair));
    // Copied now because the removal destroys the record.
    const unsigned first = g().active_spell_effect.repair->generation;
    game::remove_all_spells(g());
    // Started directly: the removal has begun the cooldown, so activate_spell would refuse.
    game::set_repair_spell(g());
    ASSERT_TRUE(g().active_spell_effect.repair);
    EXPECT_FALSE(game::live_spell_record(g(), SpellId::repair, first));
    EXPECT_TRUE(game::live_spell_record(g(), SpellId::repair, g().active_spell_effect.repair->generation));
}

TEST_F(Registry, ABattlefieldTapIsIgnoredWhilePaused) {
    // With the aim mode on, the pause is what keeps this tap from opening a record.
    g().tech.aim_ion = true;
    g().clock.game_running = false;
    game::set_spell(g(), 500, 300);
    EXPECT_FALSE(game::spell_record(g(), SpellId::ioncannon));
}

TEST_F(Registry, ASavedClockKeepsTheCoolingTimeLeftAndBadOnesStayReady) {
    EXPECT_FALSE(game::saved_spell_clock(g(), SpellId::emp));
    // Started 20000 ms before the current time of 1000, so the start lies below zero. The save
    // holds the elapsed time, which does not depend on where the clock stands at loading.
    g().spelleffects[SpellId::emp] = game::SpellClock{1000 - 20000, 57142.857142857};
    auto saved = game::saved_spell_clock(g(), SpellId::emp);
    ASSERT_TRUE(saved);
    EXPECT_DOUBLE_EQ(saved->delta_reload, 20000);
    g().spelleffects[SpellId::emp].reset();
    advance_to(90000);
    ASSERT_TRUE(game::restore_spell_clock(g(), SpellId::emp, *saved));
    // Restored at 90000, the start becomes 70000, leaving about 37143 ms to cool.
    EXPECT_DOUBLE_EQ(g().spelleffects[SpellId::emp]->reload_time + g().spelleffects[SpellId::emp]->cooldown -
                         g().clock.game_time,
                     57142.857142857 - 20000);

    struct Bad {
        double delta, cooldown;
    };
    // A negative age, a cooldown that is not positive and non-finite values are refused. NAN needs
    // its own check, since every ordering comparison with it is false.
    for (Bad b : {
             Bad{-1,  1000    },
             Bad{0,   0       },
             Bad{10,  -5      },
             Bad{NAN, 1000    },
             Bad{10,  INFINITY}
    }) {
        // Cleared for each case, so being ready afterwards shows that the refused clock was not
        // stored.
        g().spelleffects[SpellId::icbm].reset();
        EXPECT_FALSE(game::restore_spell_clock(g(), SpellId::icbm, {b.delta, b.cooldown}));
        EXPECT_TRUE(game::spell_ready(g(), SpellId::icbm));
    }
}

} // namespace
