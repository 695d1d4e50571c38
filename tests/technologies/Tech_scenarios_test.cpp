// The technologies played through the registry on running frames of a quiet level: the button
// tap, battlefield taps and drags, the fixed per-frame dispatch, and a reset in the middle of each
// technology, after which nothing of the old run acts on a new one.
#include "Tech_fixture.hpp"
#include "core/Enemy.hpp"
#include "core/Projectile.hpp"
#include "technologies/Spelleffects.hpp"

#include <gtest/gtest.h>

namespace {

using game::SpellId;
using platform::TouchPhase;

struct Scenario : ::testing::Test {
    testing_support::GameFixture fixture{quiet_level()};
    game::Game& g() { return fixture.g(); }

    static testing_support::GameOptions quiet_level() {
        testing_support::GameOptions o;
        o.level = 3;
        o.quiet = true;
        return o;
    }
    void SetUp() override {
        fixture.start();
        g().rng.seed(5);
        frames(2000);
        ASSERT_TRUE(g().clock.game_running);
        for (SpellId id : game::spell_order) g().spells_bought[id].bought = true;
    }
    // Frames every 30 ms for ms of real time.
    void frames(double ms) { fixture.step_to(fixture.last_stamp() + ms, 30); }
    void tap_at(double x, double y) {
        fixture.tap(x, y);
        frames(30);
    }
    void drag_to(double x, double y) {
        fixture.touch(TouchPhase::moved, x, y);
        frames(30);
    }
};

TEST_F(Scenario, IonCannonAimedByATapFollowsTheDrag) {
    ASSERT_TRUE(game::activate_spell(g(), SpellId::ioncannon));
    EXPECT_TRUE(g().tech.aim_ion);
    EXPECT_FALSE(g().active_spell_effect.ioncannon);
    tap_at(700, 300);
    ASSERT_TRUE(g().active_spell_effect.ioncannon);
    EXPECT_FALSE(g().tech.aim_ion);
    EXPECT_DOUBLE_EQ(g().active_spell_effect.ioncannon->x, 700);
    fixture.touch(TouchPhase::began, 700, 300);
    drag_to(760, 340);
    frames(3500);
    const auto& ion = *g().active_spell_effect.ioncannon;
    ASSERT_TRUE(ion.active);
    EXPECT_DOUBLE_EQ(ion.movepos_x, 760);
    EXPECT_DOUBLE_EQ(ion.x, 760); // 72 px take about 13 frames after the landing
    EXPECT_DOUBLE_EQ(ion.y, 340);
    // A second tap while it burns does nothing: the aim mode is over.
    tap_at(900, 500);
    EXPECT_DOUBLE_EQ(g().active_spell_effect.ioncannon->x, 760);
}

TEST_F(Scenario, AResetMidIonCannonLeavesNothingThatActsOnTheNextOne) {
    game::activate_spell(g(), SpellId::ioncannon);
    tap_at(700, 300);
    frames(2100); // the drop has begun
    ASSERT_TRUE(g().active_spell_effect.ioncannon->casted);
    game::reset_spells(g());
    EXPECT_FALSE(g().active_spell_effect.ioncannon);
    EXPECT_FALSE(g().tech.aim_ion);
    EXPECT_FALSE(game::spell_cooling(g(), SpellId::ioncannon)); // the rebuilt bar made every clock ready
    g().spells_bought[SpellId::ioncannon].bought = true;
    game::activate_spell(g(), SpellId::ioncannon);
    tap_at(600, 400);
    frames(1000); // the old drop would have landed by now
    ASSERT_TRUE(g().active_spell_effect.ioncannon);
    EXPECT_FALSE(g().active_spell_effect.ioncannon->active);
    EXPECT_TRUE(g().active_spell_effect.ioncannon->aimimage);
    frames(2000);
    EXPECT_TRUE(g().active_spell_effect.ioncannon->active);
}

TEST_F(Scenario, IcbmRunsFromTheButtonToItsLastImpactAndAResetRemovesItsRockets) {
    ASSERT_TRUE(game::activate_spell(g(), SpellId::icbm));
    ASSERT_TRUE(g().active_spell_effect.icbm);
    frames(1000);
    const int launched = g().active_spell_effect.icbm->rocket_count;
    EXPECT_EQ(launched, 3); // the first at once, then one every 370 ms
    game::reset_spells(g());
    EXPECT_FALSE(g().active_spell_effect.icbm);
    EXPECT_FALSE(game::spell_cooling(g(), SpellId::icbm)); // the rebuilt bar made every clock ready
    g().spells_bought[SpellId::icbm].bought = true;
    game::activate_spell(g(), SpellId::icbm);
    frames(30);
    EXPECT_EQ(g().active_spell_effect.icbm->rocket_count, 1);
    EXPECT_EQ(g().active_spell_effect.icbm->rockets.size(), 1u);
    frames(20000);
    EXPECT_FALSE(g().active_spell_effect.icbm);
    ASSERT_TRUE(g().spelleffects[SpellId::icbm]);
    EXPECT_DOUBLE_EQ(g().spelleffects[SpellId::icbm]->cooldown, 75000);
}

TEST_F(Scenario, MinesArePlacedByBattlefieldTapsAndAResetLeavesNone) {
    ASSERT_TRUE(game::activate_spell(g(), SpellId::minefield));
    EXPECT_TRUE(g().tech.cast_mines);
    ASSERT_TRUE(g().active_spell_effect.minefield);
    tap_at(300, 400); // too near the ship
    tap_at(500, 400);
    tap_at(600, 400);
    EXPECT_EQ(g().active_spell_effect.minefield->mines.size(), 2u);
    game::reset_spells(g());
    EXPECT_FALSE(g().active_spell_effect.minefield);
    EXPECT_TRUE(g().projectiles.empty());
    g().spells_bought[SpellId::minefield].bought = true;
    game::activate_spell(g(), SpellId::minefield);
    for (int k = 0; k < 6; ++k) tap_at(500 + 60 * k, 300);
    EXPECT_FALSE(g().active_spell_effect.minefield);
    EXPECT_EQ(g().projectiles.size(), 6u);
    EXPECT_TRUE(game::spell_cooling(g(), SpellId::minefield));
    frames(2000); // armed mines lie still until an enemy comes
    EXPECT_EQ(g().projectiles.size(), 6u);
}

TEST_F(Scenario, OneTapFiresTheIonCannonAndPlacesAMine) {
    game::activate_spell(g(), SpellId::ioncannon);
    game::activate_spell(g(), SpellId::minefield);
    tap_at(650, 350);
    ASSERT_TRUE(g().active_spell_effect.ioncannon);
    EXPECT_DOUBLE_EQ(g().active_spell_effect.ioncannon->x, 650);
    ASSERT_TRUE(g().active_spell_effect.minefield);
    EXPECT_EQ(g().active_spell_effect.minefield->mines.size(), 1u);
}

TEST_F(Scenario, AResetMidFleetTakesEveryFighterAndHumAndTheNextFleetStartsAfresh) {
    game::add_enemy(g(), 800, 300, "tank");
    g().enemies.back().life = g().enemies.back().current_life = 1e9;
    ASSERT_TRUE(game::activate_spell(g(), SpellId::fleet));
    frames(6000);
    ASSERT_TRUE(g().active_spell_effect.fleet);
    EXPECT_EQ(g().active_spell_effect.fleet->ships.size(), 12u);
    int attacking = 0;
    for (const auto& s : g().active_spell_effect.fleet->ships)
        attacking += s.mode == game::FleetShipMode::attack;
    EXPECT_GT(attacking, 0);
    const std::size_t layer = g().layers.enemylayergroup->num_children();
    game::reset_spells(g());
    EXPECT_FALSE(g().active_spell_effect.fleet);
    EXPECT_LT(g().layers.enemylayergroup->num_children(), layer);
    EXPECT_FALSE(game::spell_cooling(g(), SpellId::fleet)); // the rebuilt bar made every clock ready
    EXPECT_TRUE(g().spells_bought[SpellId::fleet].bought);  // never un-bought
    for (int ch = 3; ch <= 32; ++ch)
        EXPECT_NE(g().sound.channels_used_by[static_cast<std::size_t>(ch)], "spell_fleet_attack");
    game::activate_spell(g(), SpellId::fleet);
    frames(30);
    ASSERT_TRUE(g().active_spell_effect.fleet);
    ASSERT_EQ(g().active_spell_effect.fleet->ships.size(), 1u);
    EXPECT_EQ(g().active_spell_effect.fleet->ships[0].bay_nr, 1);
}

TEST_F(Scenario, AResetMidBattleshipTakesItsTurretsAndItsPendingDrones) {
    ASSERT_TRUE(game::activate_spell(g(), SpellId::battleship));
    ASSERT_TRUE(g().active_spell_effect.battleship);
    frames(30); // the first wave's five timers are set
    EXPECT_EQ(g().towers.count(97), 1u);
    game::reset_spells(g());
    EXPECT_FALSE(g().active_spell_effect.battleship);
    for (int slot = 97; slot <= 99; ++slot) EXPECT_EQ(g().towers.count(slot), 0u);
    EXPECT_FALSE(game::spell_cooling(g(), SpellId::battleship)); // the rebuilt bar made every clock ready
    EXPECT_TRUE(g().spells_bought[SpellId::battleship].bought);
    game::activate_spell(g(), SpellId::battleship);
    g().active_spell_effect.battleship->bay_reload_time = 1e12; // no wave of its own
    frames(1500);
    std::size_t drones = 0;
    for (const auto& p : g().projectiles) drones += p.ptype == game::ProjectileKind::qualle;
    EXPECT_EQ(drones, 0u);
    EXPECT_EQ(g().towers.count(97), 1u);
}

} // namespace
