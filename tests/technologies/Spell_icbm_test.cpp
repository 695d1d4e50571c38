// The ICBM: launches from the four silos in turn, the salvo's size, the out-and-in flight onto the
// aim point, the splash of an impact, the end with its cooldown, and removal mid-flight.
#include "technologies/Spell_icbm.hpp"

#include "Tech_fixture.hpp"
#include "core/Enemy.hpp"
#include "technologies/Spelleffects.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

struct Icbm : tech_testing::Tech {
    static void update(game::Game& g) { game::icbm_spell_update(g); }
    game::IcbmSpell& icbm() { return *g().active_spell_effect.icbm; }
    bool has_icbm() { return g().active_spell_effect.icbm.has_value(); }
    platform::Vec2 silo(int n) {
        const platform::Vec2 o = game::icbm_silos[static_cast<std::size_t>(n - 1)];
        return {g().ship.image->x() + o.x, g().ship.image->y() + o.y};
    }
};

TEST_F(Icbm, RocketsLeaveTheSilosInTurnEvery370Ms) {
    game::set_icbm_spell(g());
    ASSERT_TRUE(has_icbm());
    EXPECT_TRUE(icbm().rockets.empty()); // nothing before the first update
    run_to(1030, update);
    ASSERT_EQ(icbm().rockets.size(), 1u);
    const auto& first = icbm().rockets[0];
    EXPECT_DOUBLE_EQ(first.image->rotation(), 105);
    EXPECT_DOUBLE_EQ(first.image->x(), silo(1).x);
    EXPECT_DOUBLE_EQ(first.image->y(), silo(1).y);
    EXPECT_GT(first.aim_x, 350);
    EXPECT_LE(first.aim_x, g().screen.disp_width);
    EXPECT_GE(first.aim_y, 1);
    EXPECT_LE(first.aim_y, g().screen.disp_height);
    run_to(1060, update); // one step of 9 px out along 105 degrees
    EXPECT_NEAR(icbm().rockets[0].image->x(), silo(1).x + 9 * std::cos(105 * std::numbers::pi / 180), 1e-9);
    EXPECT_NEAR(icbm().rockets[0].image->y(), silo(1).y + 9 * std::sin(105 * std::numbers::pi / 180), 1e-9);
    run_to(1390, update);
    EXPECT_EQ(icbm().rocket_count, 1); // 360 ms later: not yet
    run_to(1420, update);
    EXPECT_EQ(icbm().rocket_count, 2);
    EXPECT_EQ(icbm().last_slot_fired, 2);
    // Rockets 3, 4 and 5: the fifth leaves silo 1 again.
    run_to(1420 + 3 * 390, update);
    EXPECT_EQ(icbm().rocket_count, 5);
    EXPECT_EQ(icbm().last_slot_fired, 1);
    const auto launches = plays("spell_icbm");
    ASSERT_EQ(launches.size(), 5u);
    for (const auto& p : launches) EXPECT_NEAR(p.volume, 0.7 * 0.7, 1e-9);
}

TEST_F(Icbm, SalvoSizeFollowsTheDurationFactor) {
    const std::pair<double, int> cases[] = {
        {1,               10},
        {1.05,            10},
        {1 + 0.05 + 0.05, 11},
        {4,               40}
    };
    for (const auto& [d, rockets] : cases) {
        g().tech.spell_duration = d;
        EXPECT_EQ(game::get_icbm_spell(g()).max_rockets, rockets) << d;
    }
    g().tech.spell_effectstrength = 2;
    g().tech.spell_cooldown = 1.5;
    EXPECT_DOUBLE_EQ(game::get_icbm_spell(g()).splashdamage, 5500);
    EXPECT_DOUBLE_EQ(game::get_icbm_spell(g()).cooldown, 50000);
}

TEST_F(Icbm, ARocketTurnsBelowTheViewAndLandsExactlyOnItsAim) {
    g().tech.spell_duration = 0.1; // one rocket
    game::set_icbm_spell(g());
    run_to(1030, update);
    ASSERT_EQ(icbm().rockets.size(), 1u);
    bool turned = false;
    while (has_icbm() && !icbm().rockets.empty()) {
        const auto& r = icbm().rockets[0];
        if (r.mode == game::RocketMode::in && !turned) {
            turned = true;
            EXPECT_GT(r.image->y(), g().screen.disp_height + 400);
            EXPECT_DOUBLE_EQ(r.image->rotation(), -65);
        }
        ASSERT_LT(g().clock.game_time, 60000);
        run_to(g().clock.game_time + 30, update);
    }
    EXPECT_TRUE(turned);
    // The last impact ended the salvo and started its cooldown.
    EXPECT_FALSE(has_icbm());
    ASSERT_TRUE(g().spelleffects[game::SpellId::icbm]);
    EXPECT_DOUBLE_EQ(g().spelleffects[game::SpellId::icbm]->reload_time, g().clock.game_time);
    EXPECT_DOUBLE_EQ(g().spelleffects[game::SpellId::icbm]->cooldown, 75000);
}

TEST_F(Icbm, AnImpactHitsEveryEnemyInItsCircleOnce) {
    game::set_icbm_spell(g());
    run_to(1030, update);
    game::Rocket& r = icbm().rockets[0];
    r.aim_x = 700;
    r.aim_y = 400;
    r.mode = game::RocketMode::in;
    r.image->set_position(700 + 5, 400); // within one step: the next frame lands on it
    struct Spot {
        double x, y, radius;
        bool hit;
    };
    const Spot spots[] = {
        {700,       400,       30, true }, // two right on the point
        {700,       400,       10, true },
        {700 + 100, 400,       30, true }, // three more inside
        {700,       400 + 120, 30, true },
        {700 - 169, 400,       30, true }, // 169 < 30 + 140
        {700,       400 - 170, 30, false}, // 170 is not
    };
    std::vector<int> ids;
    for (const Spot& s : spots) ids.push_back(enemy_at("tank", s.x, s.y, s.radius).id);
    icbm().last_rocket_spawned = 1e9; // no further launch in this frame
    const std::size_t emitters = g().effects.particles->emitter_count();
    run_to(1060, update);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto& e = g().enemies[*game::get_enemy_by_id(g(), ids[i])];
        EXPECT_DOUBLE_EQ(1e6 - e.current_life, spots[i].hit ? 2750 : 0) << i;
    }
    EXPECT_FALSE(has_icbm());                                    // its only rocket burst
    EXPECT_GT(g().effects.particles->emitter_count(), emitters); // the burst
    EXPECT_TRUE(plays("explosion").empty());                     // impacts are silent
}

TEST_F(Icbm, RemovalMidFlightLeavesNoRocketAndNoBurst) {
    game::set_icbm_spell(g());
    run_to(2000, update);
    ASSERT_EQ(icbm().rockets.size(), 3u);
    const std::size_t emitters = g().effects.particles->emitter_count();
    game::remove_icbm_spell(g());
    EXPECT_FALSE(has_icbm());
    EXPECT_EQ(g().effects.particles->emitter_count(), emitters);
    EXPECT_FALSE(g().sprites.active_spritesheets.count({"images/Sheets/icbm.png", 97, 33}));
    // The next salvo starts afresh.
    game::set_icbm_spell(g());
    run_to(2030, update);
    EXPECT_EQ(icbm().rocket_count, 1);
    EXPECT_EQ(icbm().last_slot_fired, 1);
}

} // namespace
