// The fleet: launches from the two bays, the fighters' way out and their layers, the target choice
// with its share limit, homing across the wrap, the orbit with beam, hum and damage, a cloaking
// target, shadows, and the end.
#include "technologies/Spell_fleet.hpp"

#include "Tech_fixture.hpp"
#include "core/Enemy.hpp"
#include "core/Frame_loop.hpp"
#include "technologies/Spelleffects.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct Fleet : tech_testing::Tech {
    static void update(game::Game& g) { game::fleet_spell_update(g); }
    game::FleetSpell& fleet() { return *g().active_spell_effect.fleet; }
    bool has_fleet() { return g().active_spell_effect.fleet.has_value(); }
    platform::Vec2 bay(int n) {
        return {g().ship.image->x() + (n == 1 ? 154 : 134), g().ship.image->y() + (n == 1 ? -49 : 21)};
    }
    // A fleet record with n fighters at (x, y), none launched by the game.
    void fighters(int n, double x, double y) {
        game::set_fleet_spell(g());
        for (int i = 0; i < n; ++i) {
            game::FleetShip s;
            s.image = g().pf.new_group(g().layers.enemylayergroup);
            s.image->set_position(x, y);
            s.emitter = game::create_spell_flare(g(), 0, 0);
            s.emittergroup = g().pf.new_group(g().layers.enemylayergroup);
            s.mode = game::FleetShipMode::move;
            fleet().ships.push_back(std::move(s));
        }
        fleet().bay_reload_time = 1e9; // no launches
    }
};

TEST_F(Fleet, TwelveFightersLeaveTheBaysInTurnEvery400Ms) {
    game::set_fleet_spell(g());
    run_to(1030, update);
    ASSERT_EQ(fleet().ships.size(), 1u);
    const auto& first = fleet().ships[0];
    EXPECT_EQ(first.bay_nr, 1);
    EXPECT_EQ(first.mode, game::FleetShipMode::start);
    EXPECT_DOUBLE_EQ(first.image->rotation(), 15);
    // Launched and flown one step of 6 px in the same frame, still beneath the ship.
    EXPECT_NEAR(first.image->x(), bay(1).x + 6 * std::cos(15 * std::numbers::pi / 180), 1e-9);
    EXPECT_EQ(first.image->parent(), g().layers.backgroundgroup.get());
    // A new background goes just above the sockets: a fighter still in its bay stays in sight.
    game::set_background(g(), "step3");
    const auto& layer = *g().layers.backgroundgroup;
    EXPECT_GT(*layer.index_of(first.image.get()), *layer.index_of(g().layers.background.get()));
    run_to(1420, update);
    EXPECT_EQ(fleet().ships.size(), 1u);
    run_to(1450, update);
    ASSERT_EQ(fleet().ships.size(), 2u);
    EXPECT_EQ(fleet().ships[1].bay_nr, 2);
    run_to(1450 + 30 * 14, update); // 61 px out: above the ship and the towers
    EXPECT_EQ(fleet().ships[0].image->parent(), g().layers.enemylayergroup.get());
    run_to(8000, update);
    EXPECT_EQ(fleet().ships.size(), 12u);
    EXPECT_EQ(plays("spell_fleet").size(), 12u);
    EXPECT_NEAR(plays("spell_fleet")[0].volume, 0.7 * 0.7, 1e-9);
}

TEST_F(Fleet, AFighterHuntsOnlyAfter300PxAndThenHeadsForTheNearestEnemy) {
    game::set_fleet_spell(g());
    const int near_id = enemy_at("tank", 900, 500).id;
    enemy_at("tank", 1000, 600);
    // 300 px at 6 px per frame: 50 frames out at 15 degrees, the first in the launch frame.
    run_to(1030 + 30 * 48, update); // 294 px
    EXPECT_EQ(fleet().ships[0].mode, game::FleetShipMode::start);
    EXPECT_EQ(fleet().ships[0].current_enemy_id, 0);
    run_to(1030 + 30 * 50, update); // 306 px
    EXPECT_EQ(fleet().ships[0].mode, game::FleetShipMode::move);
    run_to(1030 + 30 * 51, update);
    EXPECT_EQ(fleet().ships[0].current_enemy_id, near_id);
}

TEST_F(Fleet, HomingTurnsByItsRateAndJumpsAcrossTheWrap) {
    fighters(1, 500, 300);
    struct Case {
        double direction, heading, after;
    };
    const Case cases[] = {
        {15,  20,  20  }, // within the rate: onto the heading
        {15,  90,  24  }, // 9 degrees per frame
        {90,  15,  81  },
        {260, -80, -100}, // diff -340: a full turn down, no turn this frame
        {-80, 260, 280 }, // diff 340: a full turn up
        {10,  190, 19  }, // diff 180: an ordinary turn
    };
    for (const Case& c : cases) {
        game::FleetShip& s = fleet().ships[0];
        s.direction = c.direction;
        game::fleet_homing(g(), s, c.heading);
        EXPECT_DOUBLE_EQ(s.direction, c.after) << c.direction << " -> " << c.heading;
        EXPECT_DOUBLE_EQ(s.image->rotation(), c.after);
    }
}

TEST_F(Fleet, HeadingsLieInMinus90To270) {
    const double deg = 180 / std::numbers::pi;
    EXPECT_DOUBLE_EQ(game::fleet_get_direction(0, 0, 10, 10), 45);
    EXPECT_DOUBLE_EQ(game::fleet_get_direction(0, 0, -10, -10), 225);
    EXPECT_DOUBLE_EQ(game::fleet_get_direction(0, 0, -10, 10), 135);
    EXPECT_DOUBLE_EQ(game::fleet_get_direction(0, 0, 10, -10), -45);
    EXPECT_DOUBLE_EQ(game::fleet_get_direction(0, 0, 0, 5), 90);
    EXPECT_DOUBLE_EQ(game::fleet_get_direction(0, 0, 0, 0), 90);
    EXPECT_DOUBLE_EQ(game::fleet_get_direction(0, 0, 0, -5), -90);
    EXPECT_NEAR(game::fleet_get_direction(0, 0, -3, 4), 180 - std::atan(4.0 / 3) * deg, 1e-12);
}

TEST_F(Fleet, TheShareLimitSpreadsFightersOverTheEnemies) {
    // 12 fighters, 2 enemies: limit 6. Five already on the near enemy leave room for one more.
    fighters(12, 500, 300);
    const int near_id = enemy_at("tank", 600, 300).id;
    const int far_id = enemy_at("tank", 900, 300).id;
    for (int i = 0; i < 5; ++i) fleet().ships[static_cast<std::size_t>(i)].current_enemy_id = near_id;
    EXPECT_EQ(game::get_possible_enemy(g(), 500, 300).id, near_id);
    fleet().ships[5].current_enemy_id = near_id;
    EXPECT_EQ(game::get_possible_enemy(g(), 500, 300).id, far_id);
    // With 5 enemies the limit is 4, counting the asking fighter when it targets the enemy.
    for (int i = 0; i < 3; ++i) enemy_at("tank", 1000 + 10 * i, 300);
    for (auto& s : fleet().ships) s.current_enemy_id = 0;
    for (int i = 0; i < 4; ++i) fleet().ships[static_cast<std::size_t>(i)].current_enemy_id = near_id;
    EXPECT_EQ(game::get_possible_enemy(g(), 500, 300).id, far_id);
    fleet().ships[3].current_enemy_id = 0;
    const game::FleetTarget t = game::get_possible_enemy(g(), 500, 300);
    EXPECT_EQ(t.id, near_id);
    EXPECT_DOUBLE_EQ(t.distance, 100);
    EXPECT_DOUBLE_EQ(t.heading, 0);
}

TEST_F(Fleet, TheChoiceSkipsCloakedDeadAndCoincidentEnemiesAndKeepsTheEarlierOnATie) {
    fighters(1, 500, 300);
    enemy_at("tank", 500, 300);                  // exactly on the fighter
    enemy_at("tank", 550, 300).invisible = true; // cloaked
    enemy_at("tank", 540, 300).mode = game::EnemyMode::dead;
    const int first = enemy_at("tank", 500, 400).id;
    enemy_at("tank", 500, 200); // as near as the first
    EXPECT_EQ(game::get_possible_enemy(g(), 500, 300).id, first);
    g().enemies.clear();
    const game::FleetTarget none = game::get_possible_enemy(g(), 500, 300);
    EXPECT_EQ(none.id, 0);
    EXPECT_DOUBLE_EQ(none.heading, 0);
}

TEST_F(Fleet, AttackersOrbitBeamAndDamageTheirTargetAndGiveUpACloakedOne) {
    fighters(1, 600, 300);
    game::Enemy& e = enemy_at("tank", 700, 300, 20);
    const int id = e.id;
    fleet().ships[0].direction = 0;
    run_to(1030, update); // chooses, turns, flies: 94 px from the target centre, gap 69
    EXPECT_EQ(fleet().ships[0].mode, game::FleetShipMode::move);
    run_to(1030 + 30 * 5, update);
    game::FleetShip& s = fleet().ships[0];
    ASSERT_EQ(s.mode, game::FleetShipMode::attack);
    ASSERT_TRUE(s.soundchannel);
    EXPECT_TRUE(sounding(*s.soundchannel, "spell_fleet_attack"));
    const auto hum = plays("spell_fleet_attack");
    ASSERT_EQ(hum.size(), 1u);
    EXPECT_EQ(hum[0].loops, -1);
    EXPECT_NEAR(hum[0].volume, 0.7 * 0.5, 1e-9);

    const double life = g().enemies[*game::get_enemy_by_id(g(), id)].current_life;
    run_to(g().clock.game_time + 30 * 10, update);
    EXPECT_NEAR(life - g().enemies[*game::get_enemy_by_id(g(), id)].current_life, 23 * 10, 1e-6);
    // On the orbit of radius 20 + 45 about the target, beam from the fighter to the target.
    EXPECT_NEAR(game::get_distance(s.image->x(), s.image->y(), 700, 300), 65, 1e-9);
    ASSERT_TRUE(s.projectile);
    EXPECT_DOUBLE_EQ(*s.projectile->sheet_w, 65);
    EXPECT_NEAR(s.projectile->image->x(), s.image->x(), 1e-9);
    EXPECT_TRUE(g().effects.particles->is_emitting(s.emitter));

    const int channel = *s.soundchannel;
    g().enemies[*game::get_enemy_by_id(g(), id)].invisible = true;
    run_to(g().clock.game_time + 30, update);
    EXPECT_EQ(s.mode, game::FleetShipMode::move);
    EXPECT_EQ(s.current_enemy_id, 0);
    EXPECT_FALSE(sounding(channel, "spell_fleet_attack"));
    EXPECT_FALSE(s.projectile);
}

TEST_F(Fleet, TheOrbitAndBeamNeverExceed140) {
    fighters(1, 600, 300);
    game::Enemy& e = enemy_at("tank", 800, 300, 120);
    e.invisible = false;
    fleet().ships[0].direction = 0;
    run_to(1150, update); // gap 200 - 125 - 30 = 45
    EXPECT_EQ(fleet().ships[0].mode, game::FleetShipMode::move);
    run_to(1180, update);
    game::FleetShip& s = fleet().ships[0];
    ASSERT_EQ(s.mode, game::FleetShipMode::attack);
    EXPECT_NEAR(game::get_distance(s.image->x(), s.image->y(), 800, 300), 140, 1e-9);
    EXPECT_DOUBLE_EQ(*s.projectile->sheet_w, 140);
}

TEST_F(Fleet, ShadowsAreMadeOnlyWhileEnemyShadowsAreOn) {
    g().enemy_tuning.enemy_shadows = false;
    game::set_fleet_spell(g());
    run_to(1030, update);
    EXPECT_FALSE(fleet().ships[0].shadow);
    g().enemy_tuning.enemy_shadows = true;
    run_to(1450, update);
    EXPECT_FALSE(fleet().ships[0].shadow);
    ASSERT_TRUE(fleet().ships[1].shadow);
    // 18 px right of and below the craft on screen, at rotation 15.
    const auto& shadow = fleet().ships[1].shadow;
    const double a = (15 + 45) * std::numbers::pi / 180;
    EXPECT_NEAR(shadow->x(), 18 * std::numbers::sqrt2 * std::sin(a), 1e-9);
    EXPECT_NEAR(shadow->y(), 18 * std::numbers::sqrt2 * std::cos(a), 1e-9);
}

TEST_F(Fleet, AtTheEndEveryFighterVanishesWithItsBeamAndHum) {
    g().tech.spell_duration = 2;
    game::set_fleet_spell(g());
    EXPECT_DOUBLE_EQ(fleet().duration, 36000);
    fleet().duration = 3000;
    const std::size_t layer = g().layers.enemylayergroup->num_children();
    enemy_at("tank", 700, 300, 20);
    run_to(4000, update);
    ASSERT_TRUE(has_fleet()); // 3000 ms from the start have not yet passed
    run_to(4030, update);
    ASSERT_FALSE(has_fleet());
    EXPECT_EQ(g().layers.enemylayergroup->num_children(), layer);
    EXPECT_FALSE(g().sprites.active_spritesheets.count({"images/Sheets/focusedbeam.png", 65, 5}));
    ASSERT_TRUE(g().spelleffects[game::SpellId::fleet]);
    EXPECT_DOUBLE_EQ(g().spelleffects[game::SpellId::fleet]->reload_time, 4030);
    EXPECT_DOUBLE_EQ(g().spelleffects[game::SpellId::fleet]->cooldown, 135000);
    for (int ch = 3; ch <= 32; ++ch) EXPECT_FALSE(sounding(ch, "spell_fleet_attack")) << ch;
}

} // namespace
