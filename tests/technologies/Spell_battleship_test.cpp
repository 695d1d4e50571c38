// The battleship: the start with its turrets, the rise, drone waves on real-time timers, hits
// absorbed only on duty with the shield flash by life share, death, departure, the end with its
// cooldown and the loan's return, and timers of an ended battleship meeting the next one.
#include "technologies/Spell_battleship.hpp"

#include "Tech_fixture.hpp"
#include "campaign/Objectives.hpp"
#include "core/Projectile.hpp"
#include "core/Tower.hpp"
#include "core/Tower_fire.hpp"
#include "platform/Image.hpp"
#include "technologies/Spelleffects.hpp"

#include <gtest/gtest.h>

namespace {

// Game time 5000 at the start: a first wave needs 2000 ms since game time 0.
struct Battleship : tech_testing::Tech {
    void SetUp() override {
        Tech::SetUp();
        advance_to(5000);
    }
    static void update(game::Game& g) { game::battleship_spell_update(g); }
    game::BattleshipSpell& ship() { return *g().active_spell_effect.battleship; }
    bool has_ship() { return g().active_spell_effect.battleship.has_value(); }
    std::size_t drones() {
        std::size_t n = 0;
        for (const auto& p : g().projectiles) n += p.ptype == game::ProjectileKind::qualle;
        return n;
    }
    // An enemy shot of that damage at the battleship's position.
    std::size_t shot(double damage, double dx = 0) {
        game::Projectile p =
            game::make_projectile(g(), game::ProjectileKind::red_laser, ship().spelleffectgroup->x() + dx,
                                  ship().spelleffectgroup->y(), 180);
        p.damage = damage;
        g().layers.enemylayergroup->insert(p.image);
        g().enemy_projectiles.push_back(std::move(p));
        return g().enemy_projectiles.size() - 1;
    }
    // The end of the last alpha tween of the shield image: 0.4 while flashing.
    double flash_of(const std::shared_ptr<platform::Image>& shield) {
        real_to(fixture.last_stamp() + 300);
        return shield->alpha();
    }
};

TEST_F(Battleship, StartPlacesTheShipBelowTheViewWithItsThreeTurrets) {
    g().tech.spell_effectstrength = 2;
    g().ship.money = 10000;
    ASSERT_TRUE(game::set_tower(g(), 1, game::TowerType::cannon)); // a tower of the player's stays
    game::set_battleship_spell(g());
    ASSERT_TRUE(has_ship());
    EXPECT_EQ(ship().spelleffectgroup->parent(), g().layers.midlayergroup.get());
    EXPECT_DOUBLE_EQ(ship().spelleffectgroup->x(), 450);
    EXPECT_DOUBLE_EQ(ship().spelleffectgroup->y(), g().screen.disp_height + 200);
    EXPECT_DOUBLE_EQ(ship().life, 1500);
    const platform::Vec2 points[] = {
        {-13, -57},
        {13,  -57},
        {17,  90 }
    };
    for (int slot = 97; slot <= 99; ++slot) {
        ASSERT_EQ(g().towers.count(slot), 1u) << slot;
        const game::Tower& t = g().towers.at(slot);
        EXPECT_EQ(t.ttype, game::TowerType::focused_laser);
        EXPECT_DOUBLE_EQ(t.damage, 100);
        EXPECT_DOUBLE_EQ(t.range, 250);
        EXPECT_DOUBLE_EQ(*t.cooldown, 650);
        EXPECT_DOUBLE_EQ(*t.duration, 1500);
        EXPECT_EQ(t.image->parent(), ship().spelleffectgroup.get());
        const platform::Vec2 at = game::get_slot_position(g(), slot);
        EXPECT_DOUBLE_EQ(at.x, 450 + points[slot - 97].x);
        EXPECT_DOUBLE_EQ(at.y, g().screen.disp_height + 200 + points[slot - 97].y);
    }
    // Turrets are no towers of the player's: neither counted nor saved.
    EXPECT_EQ(game::count_towers(g()), 1);
    EXPECT_EQ(plays("spell_battleship").size(), 1u);
    EXPECT_TRUE(game::objective_fullfilled(g(), "buy_battleship"));
}

TEST_F(Battleship, RisesAt2Point5PxPerFrameAndStopsOnStation) {
    game::set_battleship_spell(g());
    const double y0 = ship().spelleffectgroup->y();
    run_to(5300, update);
    EXPECT_NEAR(ship().spelleffectgroup->y(), y0 - 25, 1e-9);
    run_to(16000, update); // 584 px take about 7 s
    EXPECT_DOUBLE_EQ(ship().spelleffectgroup->y(), g().screen.disp_height / 2);
    EXPECT_DOUBLE_EQ(ship().spelleffectgroup->x(), 450);
}

TEST_F(Battleship, DronesLeaveInWavesOfFiveOnRealTime) {
    g().tech.spell_effectstrength = 1.5;
    game::set_battleship_spell(g());
    run_to(5030, update); // the first wave is set up on the first frame
    EXPECT_EQ(drones(), 0u);
    // Paused: game time stands, the timers run on.
    real_to(5230);
    ASSERT_EQ(drones(), 1u);
    const game::Projectile& d = g().projectiles[0];
    EXPECT_DOUBLE_EQ(d.x(), ship().spelleffectgroup->x() + 55);
    EXPECT_DOUBLE_EQ(d.y(), ship().spelleffectgroup->y() + 38);
    EXPECT_DOUBLE_EQ(d.damage, 2250);
    EXPECT_EQ(d.image->parent(), g().layers.enemylayergroup.get());
    real_to(6030);
    EXPECT_EQ(drones(), 5u);
    EXPECT_EQ(plays("spell_battleship_qualle").size(), 5u);
    EXPECT_NEAR(plays("spell_battleship_qualle")[0].volume, 0.7 * 0.5, 1e-9);
    // The next wave 2000 ms of game time after the first.
    run_to(7000, update);
    real_to(8000);
    EXPECT_EQ(drones(), 5u);
    run_to(8030, update);
    real_to(9100);
    EXPECT_EQ(drones(), 10u);
}

struct Hit {
    double life_before, damage, life_after;
    int shield; // 1 high, 2 mid, 3 low; 0: destroyed
};

TEST_F(Battleship, HitsTakeLifeAndFlashTheShieldOfTheirShare) {
    const Hit hits[] = {
        {1500, 1500, 0,    0},
        {1500, 1499, 1,    3},
        {1500, 400,  1100, 1},
        {1500, 500,  1000, 2},
        {1500, 1050, 450,  3},
    };
    for (const Hit& h : hits) {
        game::set_battleship_spell(g());
        ship().life = h.life_before;
        const double shield_life = g().ship.life;
        const std::size_t index = shot(h.damage);
        const std::size_t before = g().enemy_projectiles.size();
        EXPECT_TRUE(game::enemy_projectile_check_ship_collision(g(), index));
        EXPECT_EQ(g().enemy_projectiles.size(), before - 1); // the shot is used up
        EXPECT_DOUBLE_EQ(g().ship.life, shield_life);
        EXPECT_DOUBLE_EQ(ship().life, h.life_after) << h.damage;
        if (h.shield == 0) {
            EXPECT_EQ(ship().mode, game::BattleshipMode::dead);
            EXPECT_EQ(g().towers.count(97), 0u);
        } else {
            const std::shared_ptr<platform::Image> shields[] = {
                ship().shield_high_image, ship().shield_mid_image, ship().shield_low_image};
            real_to(fixture.last_stamp() + 300);
            for (int i = 1; i <= 3; ++i)
                EXPECT_NEAR(shields[i - 1]->alpha(), i == h.shield ? 0.4 : 0, 1e-9) << h.damage << " " << i;
            real_to(fixture.last_stamp() + 400); // after 100 ms, back to 0 over 300 ms
            for (int i = 1; i <= 3; ++i) EXPECT_NEAR(shields[i - 1]->alpha(), 0, 1e-9);
        }
        game::remove_battleship_spell(g());
        for (int slot = 97; slot <= 99; ++slot) game::fast_remove_tower(g(), slot);
    }
}

TEST_F(Battleship, OnlyAShipOnDutyAbsorbsShots) {
    game::set_battleship_spell(g());
    const std::size_t miss = shot(10, 200 + 3); // just outside: radius 200 + the shot's 3
    EXPECT_FALSE(game::battleship_meets_shot(g(), g().enemy_projectiles[miss].x(),
                                             g().enemy_projectiles[miss].y(), 3));
    EXPECT_TRUE(game::battleship_meets_shot(g(), ship().spelleffectgroup->x() + 202.9,
                                            ship().spelleffectgroup->y(), 3));
    ship().mode = game::BattleshipMode::move_out;
    EXPECT_FALSE(
        game::battleship_meets_shot(g(), ship().spelleffectgroup->x(), ship().spelleffectgroup->y(), 3));
    const std::size_t through = shot(10);
    game::enemy_projectile_check_ship_collision(g(), through);
    EXPECT_DOUBLE_EQ(ship().life, 1500);
}

TEST_F(Battleship, DepartsAfterItsDurationAndCoolsWhenGone) {
    g().tech.spell_duration = 2;
    game::set_battleship_spell(g());
    EXPECT_DOUBLE_EQ(ship().duration, 48000);
    ship().duration = 5000;
    run_to(10000, update);
    EXPECT_EQ(ship().mode, game::BattleshipMode::move);
    run_to(10030, update);
    EXPECT_EQ(ship().mode, game::BattleshipMode::move_out);
    for (int slot = 97; slot <= 99; ++slot) EXPECT_EQ(g().towers.count(slot), 0u);
    EXPECT_FALSE(game::spell_cooling(g(), game::SpellId::battleship)); // cooling only once gone
    real_to(11100);                                                    // the last wave's timers are done
    const std::size_t d = drones();
    run_to(11500, update); // no new waves on the way out
    real_to(11600);
    EXPECT_EQ(drones(), d);
    EXPECT_FALSE(has_ship()); // 1500 ms of departure
    ASSERT_TRUE(g().spelleffects[game::SpellId::battleship]);
    EXPECT_DOUBLE_EQ(g().spelleffects[game::SpellId::battleship]->cooldown, 165000);
}

TEST_F(Battleship, DeathFadesOutWithExplosionsAndLaunchesNoMoreDrones) {
    game::set_battleship_spell(g());
    run_to(5030, update);
    real_to(5230);
    ASSERT_EQ(drones(), 1u);
    game::enemy_projectile_check_ship_collision(g(), shot(5000));
    ASSERT_EQ(ship().mode, game::BattleshipMode::dead);
    const double y = ship().spelleffectgroup->y();
    run_to(5300, update);
    EXPECT_DOUBLE_EQ(ship().spelleffectgroup->y(), y); // nothing moves once dead
    real_to(5800);
    EXPECT_EQ(drones(), 1u);
    EXPECT_FALSE(has_ship());
    EXPECT_TRUE(g().spelleffects[game::SpellId::battleship]);
}

TEST_F(Battleship, TimersOfAnEndedShipDoNotLaunchFromTheNextOne) {
    game::set_battleship_spell(g());
    run_to(5030, update); // a wave of five timers is waiting
    for (int slot = 97; slot <= 99; ++slot) game::fast_remove_tower(g(), slot);
    game::remove_battleship_spell(g());
    EXPECT_FALSE(has_ship());
    game::set_battleship_spell(g());
    ship().bay_reload_time = 1e9; // the new ship sets up no wave of its own
    real_to(6100);
    EXPECT_EQ(drones(), 0u);
    EXPECT_TRUE(has_ship());
}

TEST_F(Battleship, TheLoanEndsWithTheFlight) {
    game::SpellBought& owned = g().spells_bought[game::SpellId::battleship];
    owned.bought = true;
    owned.buffbought = true;
    owned.storybought = true;
    game::set_battleship_spell(g());
    run_to(6000, update);
    for (int slot = 97; slot <= 99; ++slot) game::fast_remove_tower(g(), slot);
    game::remove_battleship_spell(g());
    EXPECT_TRUE(owned.bought);
    EXPECT_EQ(owned.storybought, false);
    // The button was built again: ready at once after the loaned flight.
    EXPECT_FALSE(game::spell_cooling(g(), game::SpellId::battleship));
    EXPECT_FALSE(g().spellmenu.image_grey[game::SpellId::battleship]);
    // A second flight is no loan: ownership stays as it is.
    owned.bought = false;
    game::set_battleship_spell(g());
    game::remove_battleship_spell(g());
    EXPECT_FALSE(owned.bought);
}

} // namespace
