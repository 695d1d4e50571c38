// Enemy damage and death: the life threshold, hits on dying enemies, the visible death fade of a
// cloaked enemy, the shield flash, special-ball drops and the angry mob's split and its clearing.
#include "core/Enemy_damage.hpp"

#include "Combat_fixture.hpp"
#include "core/Specialball.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <set>

namespace {

using combat_testing::Combat;
using game::EnemyMode;

using EnemyDamage = Combat;

TEST_F(EnemyDamage, LifeOfExactlyOneSurvivesAndHalfDies) {
    struct Case {
        double damage;
        bool dies;
    };
    for (const Case c : {
             Case{10,   false},
             Case{10.5, true }
    }) {
        SCOPED_TRACE(c.damage);
        game::Enemy& e = enemy_at("tank", 600, 300, 20, 11);
        e.money = 7.25;
        const double money = g().ship.money;
        const std::size_t index = g().enemies.size() - 1;
        EXPECT_EQ(game::enemy_take_damage(g(), index, c.damage), c.dies);
        const game::Enemy& after = g().enemies[index];
        EXPECT_EQ(after.mode == EnemyMode::dead, c.dies);
        EXPECT_DOUBLE_EQ(g().ship.money, money + (c.dies ? 7.25 : 0));
    }
}

TEST_F(EnemyDamage, HitOnDyingEnemyAnswersTrueAndChangesNothing) {
    enemy_at("tank", 600, 300, 20, 50);
    ASSERT_TRUE(game::enemy_take_damage(g(), 0, 100));
    const double money = g().ship.money;
    const double life = g().enemies[0].current_life;
    EXPECT_TRUE(game::enemy_take_damage(g(), 0, 100));
    EXPECT_DOUBLE_EQ(g().enemies[0].current_life, life);
    EXPECT_DOUBLE_EQ(g().ship.money, money);
}

TEST_F(EnemyDamage, KilledCloakedEnemyBecomesVisibleThenFadesOutIn100Ms) {
    game::Enemy& e = enemy_at("tank", 600, 300, 20, 50);
    e.invisible = true;
    e.image->set_alpha(0);
    ASSERT_TRUE(game::enemy_take_damage(g(), 0, 100));
    EXPECT_DOUBLE_EQ(g().enemies[0].image->alpha(), 1);
    advance_to(1050);
    ASSERT_EQ(g().enemies.size(), 1u);
    EXPECT_NEAR(g().enemies[0].image->alpha(), 0.5, 1e-9);
    advance_to(1101);
    EXPECT_TRUE(g().enemies.empty());
}

TEST_F(EnemyDamage, SurvivorFlashesTheShieldOfItsLifeShare) {
    struct Case {
        std::string_view key;
        double life_left; // of 100
        int shield;       // 0 high, 1 mid, 2 low
        double factor;
    };
    const Case cases[] = {
        {"tank",       71, 0, 1        },
        {"tank",       70, 1, 1        },
        {"tank",       31, 1, 1        },
        {"tank",       30, 2, 1.4      },
        {"large_tank", 80, 0, 1.8      },
        {"large_tank", 20, 2, 1.4 * 1.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.life_left));
        game::Enemy& e = enemy_at(c.key, 600, 300, 20, 100);
        const std::size_t index = g().enemies.size() - 1;
        EXPECT_FALSE(game::enemy_take_damage(g(), index, 100 - c.life_left));
        advance_to(g().clock.game_time + e.shield_fadespeed);
        const game::Enemy& after = g().enemies[index];
        const std::shared_ptr<platform::Image> shields[] = {after.shield_high_image, after.shield_mid_image,
                                                            after.shield_low_image};
        for (int s = 0; s < 3; ++s)
            EXPECT_NEAR(shields[s]->alpha(), s == c.shield ? after.shield_alpha * c.factor : 0, 1e-9);
        // Then all fade out after 100 ms.
        advance_to(g().clock.game_time + 100 + after.shield_fadespeed);
        for (const auto& s : shields) EXPECT_DOUBLE_EQ(s->alpha(), 0);
    }
}

TEST_F(EnemyDamage, QuickHitsKeepOneFlashUpUntilTheLastHitHasHeldAndFaded) {
    game::Enemy& e = enemy_at("tank", 600, 300, 20, 1e6);
    const double fade = e.shield_fadespeed, hold = 100;
    const std::size_t tweens = g().pf.tweens().size();
    // A beam's stream of hits, one every frame for a second.
    double t = 1000;
    for (; t < 2000; t += 16) {
        advance_to(t);
        game::enemy_take_damage(g(), 0, 1);
    }
    const double last = t - 16;
    const game::Enemy& hit = g().enemies[0];
    EXPECT_EQ(g().pf.tweens().size(), tweens) << "hits pile up fades";
    // Still held at the glow's alpha while the hits came, and through the hold after the last one.
    advance_to(last + fade + hold);
    EXPECT_NEAR(hit.shield_high_image->alpha(), hit.shield_alpha, 1e-9);
    advance_to(last + fade + hold + fade / 2);
    EXPECT_NEAR(hit.shield_high_image->alpha(), hit.shield_alpha / 2, 1e-9);
    advance_to(last + fade + hold + fade);
    EXPECT_DOUBLE_EQ(hit.shield_high_image->alpha(), 0);
}

TEST_F(EnemyDamage, HitThatLowersTheShareMovesTheFlashToTheLowerGlow) {
    game::Enemy& e = enemy_at("tank", 600, 300, 20, 100);
    const double fade = e.shield_fadespeed;
    game::enemy_take_damage(g(), 0, 10); // 90 left: the high glow
    advance_to(1000 + fade / 2);
    const game::Enemy& hit = g().enemies[0];
    const double high_then = hit.shield_high_image->alpha();
    EXPECT_NEAR(high_then, hit.shield_alpha / 2, 1e-9);
    game::enemy_take_damage(g(), 0, 70); // 20 left: the low glow rises from 0
    advance_to(1000 + fade / 2 + fade);
    EXPECT_NEAR(hit.shield_low_image->alpha(), hit.shield_alpha * 1.4, 1e-9);
    EXPECT_DOUBLE_EQ(hit.shield_mid_image->alpha(), 0);
    // All three are gone one hold and one fade later.
    advance_to(1000 + fade / 2 + fade + 100 + fade);
    for (const auto& s : {hit.shield_high_image, hit.shield_mid_image, hit.shield_low_image})
        EXPECT_DOUBLE_EQ(s->alpha(), 0);
}

TEST_F(EnemyDamage, SpecialBallDropsOnlyForTemplatesThatCarryOne) {
    game::Enemy& plain = enemy_at("tank", 600, 300, 20, 10);
    plain.specialball.reset();
    game::enemy_take_damage(g(), 0, 100);
    EXPECT_TRUE(g().Specialballs.empty());
    // A chance of 1 times 1.6 always drops.
    game::Enemy& carrier = enemy_at("tank", 650, 320, 20, 10);
    carrier.specialball = 1;
    game::enemy_take_damage(g(), 1, 100);
    ASSERT_EQ(g().Specialballs.size(), 1u);
    EXPECT_DOUBLE_EQ(g().Specialballs[0].image->x(), 650);
    EXPECT_DOUBLE_EQ(g().Specialballs[0].image->y(), 320);
}

struct MobSplit : Combat {
    // Kills every listed mob, newest first, and lets the halves land.
    void kill_all_and_land() {
        for (std::size_t i = g().enemies.size(); i-- > 0;)
            if (i < g().enemies.size()) game::enemy_take_damage(g(), i, 1e9);
        advance_to(g().clock.game_time + 700);
    }
};

TEST_F(MobSplit, GenerationZeroOfThreeEndsAsEightPayingMobs) {
    game::Enemy& mob = enemy_at("angrymob", 700, 350, 20, 10);
    mob.divide_count = 0;
    mob.divide_max = 3;
    mob.damage = 4;
    const double money = g().ship.money;
    for (std::size_t expected : {2u, 4u, 8u}) {
        for (std::size_t i = g().enemies.size(); i-- > 0;) game::enemy_take_damage(g(), i, 1e9);
        EXPECT_TRUE(g().enemies.empty());
        EXPECT_FALSE(game::all_enemies_are_dead(g())); // the halves are in flight
        EXPECT_EQ(g().mobtransitions.size(), expected);
        advance_to(g().clock.game_time + 700);
        ASSERT_EQ(g().enemies.size(), expected);
        EXPECT_TRUE(g().mobtransitions.empty());
        for (const game::Enemy& child : g().enemies) {
            EXPECT_DOUBLE_EQ(child.damage, 4); // the parent's, not scaled again
            EXPECT_DOUBLE_EQ(child.current_life,
                             child.lifelevels[static_cast<std::size_t>(*child.divide_count) - 1]);
        }
    }
    EXPECT_DOUBLE_EQ(g().ship.money, money); // splitting pays nothing
    double paid = 0;
    for (const game::Enemy& child : g().enemies) paid += child.money;
    kill_all_and_land();
    EXPECT_DOUBLE_EQ(g().ship.money, money + paid);
    EXPECT_GT(paid, 0);
    EXPECT_TRUE(game::all_enemies_are_dead(g()));
}

// The two halves fly apart, one above and one below, forward of where the mob died; each lands
// as a mob scaled by its parent's wave level like any spawned enemy.
TEST_F(MobSplit, HalvesFlyToOppositeSidesAndLandScaledByTheParentsLevel) {
    g().campaign.current_level = 3;
    game::Enemy& mob = enemy_at("angrymob", 600, 350, 20, 10);
    mob.divide_count = 0;
    mob.divide_max = 2;
    mob.level = 5;
    const double base_money = game::find_enemy_type("angrymob")->money;
    game::enemy_take_damage(g(), 0, 1e9);
    advance_to(g().clock.game_time + 700);
    ASSERT_EQ(g().enemies.size(), 2u);
    const game::Enemy& a = g().enemies[0];
    const game::Enemy& b = g().enemies[1];
    EXPECT_GT(a.image->x(), 600);
    EXPECT_GT(b.image->x(), 600);
    EXPECT_LT((a.image->y() - 350) * (b.image->y() - 350), 0); // one above, one below
    for (const game::Enemy& child : {a, b}) {
        EXPECT_EQ(child.level, 5);
        EXPECT_NEAR(child.current_life, child.lifelevels[0] * std::pow(game::enemy_level_multiplicator, 5),
                    1e-6);
        EXPECT_NEAR(child.money, base_money * 1.2 * (3 + 49) / 50, 1e-9);
    }
}

TEST_F(MobSplit, ClearingTheFieldDuringASplitLeavesNothingAndPaysNothing) {
    game::Enemy& mob = enemy_at("angrymob", 700, 350, 20, 10);
    mob.divide_count = 0;
    mob.divide_max = 2;
    enemy_at("tank", 800, 200);
    const double money = g().ship.money;
    game::enemy_take_damage(g(), 0, 1e9);
    ASSERT_EQ(g().mobtransitions.size(), 2u);
    game::remove_all_enemies(g());
    EXPECT_TRUE(game::all_enemies_are_dead(g()));
    advance_to(g().clock.game_time + 2000);
    EXPECT_TRUE(g().enemies.empty());
    EXPECT_TRUE(g().mobtransitions.empty());
    EXPECT_DOUBLE_EQ(g().ship.money, money);
    for (const auto& [key, entry] : g().sprites.active_spritesheets) // every enemy sheet reference given back
        EXPECT_EQ(key.path.find("angrymob"), std::string::npos) << key.path;
}

TEST_F(MobSplit, HalvesInFlightNeverShareAnId) {
    // The same seed before each split draws the same first id: the second split must draw again.
    for (int mob = 0; mob < 2; ++mob) {
        enemy_at("angrymob", 700, 200 + 200 * mob, 20, 10);
        g().enemies.back().divide_max = 1;
        g().rng.seed(99);
        game::enemy_take_damage(g(), g().enemies.size() - 1, 1e9);
    }
    ASSERT_EQ(g().mobtransitions.size(), 4u);
    std::set<int> ids;
    for (const game::MobTransition& m : g().mobtransitions) ids.insert(m.id);
    EXPECT_EQ(ids.size(), 4u);
    advance_to(g().clock.game_time + 700);
    EXPECT_EQ(g().enemies.size(), 4u); // every half became a mob
    EXPECT_TRUE(g().mobtransitions.empty());
}

} // namespace
