// Pictures of each technology at its most visible moment, on a ground level with enemies about,
// for a person to look at (build/snapshots/). Each also checks what a player would see there.
#include "Tech_fixture.hpp"
#include "core/Enemy.hpp"
#include "core/Explosions.hpp"
#include "core/Frame_loop.hpp"
#include "technologies/Spelleffects.hpp"

#include <gtest/gtest.h>

namespace {

// Each test places the same four enemies, starts one technology by calling its set function
// directly instead of tapping its button, and runs frames up to a chosen stamp. It then checks the
// state that makes the moment worth seeing and writes a snapshot. Stamps are absolute game time
// and the set-up advances to 5000, so a run to 8500 plays about 3500 ms. The frame driver calls
// only the update it is handed, so other technologies stand still.
struct Pictures : tech_testing::Tech {
    void SetUp() override {
        Tech::SetUp();
        game::set_background(g(), "step2");
        advance_to(5000);
    }
    // The update with the particle library's step, so sparks and bursts are drawn.
    template <void (*update)(game::Game&)> static void with_particles(game::Game& g) {
        // The technology goes first, so particles it emits are already stepped in the same frame.
        // The update is a template argument, which makes each instance a plain function that
        // run_to can call.
        update(g);
        game::particles_update(g);
    }
    void enemies() {
        // This first tank stands exactly where the ion cannon test aims.
        enemy_at("tank", 700, 250, 30, 1e9);
        enemy_at("scout", 800, 450, 20, 1e9);
        enemy_at("tank", 900, 600, 30, 1e9);
        enemy_at("scout", 650, 550, 20, 1e9);
    }
};

TEST_F(Pictures, IonCannonBurning) {
    enemies();
    // Set by hand because the button, which normally switches the aim mode on, is bypassed.
    g().tech.aim_ion = true;
    game::set_ion_spell(g(), 700, 250);
    run_to(8500, with_particles<game::ion_spell_update>);
    const auto& ion = *g().active_spell_effect.ioncannon;
    ASSERT_TRUE(ion.active);
    EXPECT_TRUE(ion.image->alive());
    EXPECT_DOUBLE_EQ(ion.spelleffectgroup->y(), 250);
    EXPECT_TRUE(fixture.snapshot("tech_ioncannon"));
}

TEST_F(Pictures, IcbmSalvoComingIn) {
    enemies();
    game::set_icbm_spell(g());
    run_to(9500, with_particles<game::icbm_spell_update>);
    ASSERT_TRUE(g().active_spell_effect.icbm);
    EXPECT_FALSE(g().active_spell_effect.icbm->rockets.empty());
    EXPECT_TRUE(fixture.snapshot("tech_icbm"));
}

TEST_F(Pictures, MinefieldMarkersAndArmedMines) {
    enemies();
    g().tech.cast_mines = true;
    game::set_mine_spell(g());
    // Alternate mines drop by 40: (500, 320), (560, 360), (620, 320), (680, 360). Four of the six
    // are placed, so the spell is still open for the first picture.
    for (int k = 0; k < 4; ++k) game::set_mine(g(), 500 + 60 * k, 320 + 40 * (k % 2));
    run_to(5300, with_particles<game::mine_spell_update>);
    ASSERT_EQ(g().active_spell_effect.minefield->mines.size(), 4u);
    EXPECT_TRUE(fixture.snapshot("tech_minefield_markers"));
    game::set_mine(g(), 560, 500);
    // The sixth mine ends the spell and clears the minefield, so no reference to it may be held
    // across this call.
    game::set_mine(g(), 620, 540);
    EXPECT_FALSE(g().active_spell_effect.minefield);
    EXPECT_TRUE(fixture.snapshot("tech_minefield_armed"));
}

TEST_F(Pictures, FleetAttackingAboveTheBackground) {
    enemies();
    g().enemy_tuning.enemy_shadows = true;
    game::set_fleet_spell(g());
    run_to(13000, with_particles<game::fleet_spell_update>);
    const auto& fleet = *g().active_spell_effect.fleet;
    int attacking = 0;
    for (const auto& s : fleet.ships) {
        attacking += s.mode == game::FleetShipMode::attack;
        // Above the ship and the background, never hidden beneath them.
        EXPECT_EQ(s.image->parent(), g().layers.enemylayergroup.get());
    }
    EXPECT_GT(attacking, 0);
    EXPECT_TRUE(fixture.snapshot("tech_fleet"));
}

TEST_F(Pictures, BattleshipOnStation) {
    enemies();
    g().enemy_tuning.enemy_shadows = true;
    game::set_battleship_spell(g());
    run_to(13500, with_particles<game::battleship_spell_update>);
    const auto& ship = *g().active_spell_effect.battleship;
    EXPECT_DOUBLE_EQ(ship.spelleffectgroup->y(), g().screen.disp_height / 2);
    game::Projectile p = game::make_projectile(g(), game::ProjectileKind::red_laser, 450, 384, 180);
    p.damage = 200;
    // The image joins the layer before the projectile is moved into the list, since p must not be
    // read after the move.
    g().layers.enemylayergroup->insert(p.image);
    g().enemy_projectiles.push_back(std::move(p));
    // The hit is resolved at once for the projectile just appended, so no further frame has to
    // carry it to the ship.
    game::enemy_projectile_check_ship_collision(g(), g().enemy_projectiles.size() - 1);
    // Only timers and tweens advance here. The flash rises while the battleship stays on station.
    real_to(fixture.last_stamp() + 250); // the shield flash near its height
    EXPECT_GT(ship.shield_high_image->alpha(), 0.2);
    EXPECT_TRUE(fixture.snapshot("tech_battleship"));
}

} // namespace
