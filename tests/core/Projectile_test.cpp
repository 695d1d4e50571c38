// Projectiles: sub-steps, beam chains and their expiry, the fields a tower copies into its shots,
// pierce, splash, leech, kill credit, the play areas of both sides and the clearing of the lists.
#include "core/Projectile.hpp"

#include "Combat_fixture.hpp"
#include "core/Enemy.hpp"
#include "core/Tower_fire.hpp"
#include "core/helpers.hpp"
#include "platform/Image.hpp"
#include "platform/Sprite.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

namespace {

using combat_testing::Combat;
using Projectiles = Combat;

constexpr int slot = 6;

// A player-side projectile made by a kind's constructor and listed as a tower would list it.
game::Projectile& listed(game::Game& g, game::Projectile p) {
    g.layers.enemylayergroup->insert(p.image);
    g.projectiles.push_back(std::move(p));
    return g.projectiles.back();
}

// The kind table's paths compile however they are spelt: every kind must find its picture.
TEST_F(Projectiles, EveryKindIsMadeWithItsOwnPicture) {
    for (const game::ProjectileKindRow& k : game::projectile_kinds) {
        SCOPED_TRACE(std::string(k.name));
        EXPECT_EQ(game::projectile_kind(k.kind).kind, k.kind);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(MOTHERSHIP_TEST_RES_DIR) / k.source));
        game::Projectile& p = listed(g(), game::make_projectile(g(), k.kind, 400, 300, 30));
        EXPECT_EQ(p.ptype, k.kind);
        EXPECT_DOUBLE_EQ(p.x(), 400);
        EXPECT_DOUBLE_EQ(p.y(), 300);
        EXPECT_DOUBLE_EQ(p.direction, 30);
        switch (k.picture) {
        case game::ProjectilePicture::sheet:
        case game::ProjectilePicture::cached:
            EXPECT_NE(std::dynamic_pointer_cast<platform::Sprite>(p.image), nullptr);
            break;
        case game::ProjectilePicture::image:
            EXPECT_NE(std::dynamic_pointer_cast<platform::Image>(p.image), nullptr);
            break;
        case game::ProjectilePicture::strip:
            EXPECT_NE(p.animation_sprite, nullptr);
            break;
        case game::ProjectilePicture::beam:
            break;
        }
    }
    game::remove_all_projectiles(g());
}

TEST_F(Projectiles, FastShotsAreTestedBetweenSubSteps) {
    struct Case {
        double speed;
        double enemy_x; // an enemy of radius 1, met only between sub-steps
        int hits;
    };
    for (const Case c : {
             Case{15, 106, 0},
             Case{16, 106, 1},
             Case{50, 125, 1}
    }) {
        SCOPED_TRACE(c.speed);
        game::remove_all_enemies(g());
        game::remove_all_projectiles(g());
        enemy_at("tank", c.enemy_x, 300, 1, 1000);
        game::Projectile& p =
            listed(g(), game::make_projectile(g(), game::ProjectileKind::cannon_white, 100, 300, 0));
        p.speed = c.speed;
        p.damage = 1;
        p.pierce = 10;
        game::projectiles_move(g());
        EXPECT_DOUBLE_EQ(g().enemies[0].current_life, 1000 - c.hits);
        ASSERT_EQ(g().projectiles.size(), 1u);
        EXPECT_DOUBLE_EQ(g().projectiles[0].x(), 100 + c.speed);
    }
}

struct Chains : Combat {
    platform::Vec2 s;
    void SetUp() override {
        Combat::SetUp();
        g().ship.money = 1000;
        ASSERT_TRUE(game::set_tower(g(), slot, game::TowerType::tesla));
        s = game::get_slot_position(g(), slot);
    }
    game::Tower& tesla() { return g().towers.at(slot); }
};

TEST_F(Chains, ChainNeverJumpsStraightBackButReturnsAfterAThirdEnemy) {
    tesla().chain_lightning = 3;
    const platform::Vec2 a{s.x + 100, s.y}, b{a.x + 60, a.y}, c{a.x + 40, a.y + 60};
    for (const platform::Vec2& p : {a, b, c}) enemy_at("tank", p.x, p.y);
    game::add_tower_projectile(g(), slot, game::ProjectileKind::tesla, 0);
    game::projectiles_move(g());
    const platform::Vec2 expected[] = {a, b, c, a};
    ASSERT_EQ(g().projectiles.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(g().projectiles[i].x(), expected[i].x, 1e-9);
        EXPECT_NEAR(g().projectiles[i].y(), expected[i].y, 1e-9);
        EXPECT_DOUBLE_EQ(g().projectiles[i].creation_time, 1000);
    }
}

TEST_F(Chains, ChainEndsWhenItsTargetLeavesAndTheTowerRefiresACooldownLater) {
    advance_to(5000);
    game::Enemy& a = enemy_at("tank", s.x + 100, s.y);
    game::towers_shoot(g());
    game::projectiles_move(g());
    ASSERT_EQ(g().projectiles.size(), 1u);
    advance_to(5200);
    a.image->set_x(s.x + 500); // out of the tower's reach, long before the beam's 1000 ms are over
    game::towers_shoot(g());
    game::projectiles_move(g());
    EXPECT_TRUE(g().projectiles.empty());
    EXPECT_DOUBLE_EQ(tesla().reload_time, 5200);
    g().enemies[0].image->set_x(s.x + 100);
    for (double t : {6249.0, 6250.0}) {
        advance_to(t);
        game::towers_shoot(g());
        EXPECT_EQ(g().projectiles.size(), t < 6250 ? 0u : 1u) << t;
    }
}

TEST_F(Chains, ExpiringChainLeavesEveryOtherShotMovedExactlyOnce) {
    tesla().chain_lightning = 2;
    for (double dx : {100.0, 160.0, 220.0}) enemy_at("tank", s.x + dx, s.y);
    listed(g(), game::make_projectile(g(), game::ProjectileKind::cannon_white, 500, 700,
                                      0)); // older than the chain
    game::add_tower_projectile(g(), slot, game::ProjectileKind::tesla, 0);
    game::projectiles_move(g());
    ASSERT_EQ(g().projectiles.size(), 4u);
    listed(g(), game::make_projectile(g(), game::ProjectileKind::cannon_white, 300, 720, 0)); // newer
    const double old_x = g().projectiles[0].x(), new_x = g().projectiles[4].x();

    g().clock.game_time = 1000 + 1000 + 1; // past creation_time + duration
    game::projectiles_move(g());
    ASSERT_EQ(g().projectiles.size(), 2u);
    EXPECT_DOUBLE_EQ(g().projectiles[0].x(), old_x + 50);
    EXPECT_DOUBLE_EQ(g().projectiles[1].x(), new_x + 50);
    EXPECT_DOUBLE_EQ(tesla().reload_time, 2000); // the cooldown counts from the beam's end
}

TEST_F(Chains, LeechFallsBySevenTenthsPerLinkAndStopsAtMaxlife) {
    tesla().chain_lightning = 2;
    tesla().leech = 0.7;
    for (double dx : {100.0, 160.0, 220.0}) enemy_at("tank", s.x + dx, s.y);
    g().ship.life = 1000;
    game::add_tower_projectile(g(), slot, game::ProjectileKind::tesla, 0);
    game::projectiles_move(g());
    ASSERT_EQ(g().projectiles.size(), 3u);
    const double leech[] = {0.7, 0.49, 0.343};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(*g().projectiles[i].leech, leech[i], 1e-12);
    EXPECT_NEAR(g().ship.life, 1000 + 0.7 + 0.49 + 0.343, 1e-9);
    g().ship.life = g().ship.maxlife - 0.5;
    game::projectiles_move(g());
    EXPECT_DOUBLE_EQ(g().ship.life, g().ship.maxlife);
}

TEST_F(Chains, RemovingTheTowerTakesItsBeamsWithIt) {
    advance_to(5000);
    enemy_at("tank", s.x + 100, s.y);
    game::towers_shoot(g());
    game::projectiles_move(g());
    ASSERT_EQ(g().projectiles.size(), 1u);
    game::fast_remove_tower(g(), slot);
    EXPECT_TRUE(g().projectiles.empty());
    EXPECT_EQ(g().towers.count(slot), 0u);
}

// A sold beam tower still fires through its 400 ms fade; the beams it makes then go with it.
TEST_F(Chains, BeamsMadeDuringTheSalesFadeGoWithTheTower) {
    advance_to(5000);
    enemy_at("tank", s.x + 100, s.y);
    game::remove_tower(g(), slot);
    game::towers_shoot(g());
    game::projectiles_move(g());
    ASSERT_EQ(g().projectiles.size(), 1u);
    advance_to(5500);
    EXPECT_EQ(g().towers.count(slot), 0u);
    EXPECT_TRUE(g().projectiles.empty());
}

TEST_F(Chains, RebuildLeavesThePreviousTowersBulletsInFlight) {
    advance_to(5000);
    enemy_at("tank", s.x + 100, s.y);
    ASSERT_TRUE(game::set_tower(g(), slot, game::TowerType::cannon));
    game::add_tower_projectile(g(), slot, game::ProjectileKind::cannon_white,
                               -90); // flies up, away from the enemy
    ASSERT_TRUE(game::set_tower(g(), slot, game::TowerType::tesla));
    game::towers_shoot(g());
    game::projectiles_move(g());
    ASSERT_EQ(g().projectiles.size(), 2u);
    EXPECT_EQ(g().projectiles[0].ptype, game::ProjectileKind::cannon_white);
    EXPECT_EQ(g().projectiles[1].ptype, game::ProjectileKind::tesla);
}

TEST_F(Chains, LinkLongerThanTheStripShowsTheWholeRowStretched) {
    tesla().range = 1500; // as a level file might restore it
    enemy_at("tank", s.x + 1200, s.y);
    game::add_tower_projectile(g(), slot, game::ProjectileKind::tesla, 0);
    game::projectiles_move(g());
    ASSERT_EQ(g().projectiles.size(), 1u);
    auto strip = std::dynamic_pointer_cast<platform::Image>(g().projectiles[0].animation_sprite);
    ASSERT_TRUE(strip);
    EXPECT_LE(strip->source_rect().w, 1024);
    EXPECT_DOUBLE_EQ(strip->width(), 1200);
}

TEST_F(Projectiles, HomingTurnsAtMostItsHomingnessAndCorrectsAcrossTheTurn) {
    struct Case {
        bool enemy;       // one standing at 250 degrees from the shot
        double direction; // before
        double homingness;
        std::vector<double> after; // direction after each frame
    };
    const Case cases[] = {
        {false, 30, 2, {28, 26}       }, // no enemy: towards 0
        {false, 30, 0, {30}           }, // no homing steps: no turn
        {true,  10, 5, {370, 365, 360}}, // first the correction, then the turn
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        game::remove_all_enemies(g());
        game::remove_all_projectiles(g());
        game::Projectile& p =
            listed(g(), game::make_projectile(g(), game::ProjectileKind::qualle, 500, 400, c.direction));
        p.homingness = c.homingness;
        const double a = 250 * std::numbers::pi / 180;
        if (c.enemy) enemy_at("tank", 500 + 200 * std::cos(a), 400 + 200 * std::sin(a));
        for (double d : c.after) {
            game::homing(g(), 0);
            EXPECT_NEAR(g().projectiles[0].direction, d, 1e-9);
            EXPECT_NEAR(g().projectiles[0].image->rotation(), d, 1e-9);
        }
    }
}

TEST_F(Projectiles, TowerShotsCopyTheFieldsTheTowerHasAndALaserGainsDmgMultiply) {
    g().ship.money = 1000;
    ASSERT_TRUE(game::set_tower(g(), slot, game::TowerType::laser));
    game::Tower& laser = g().towers.at(slot);
    ASSERT_FALSE(laser.dmg_multiply);
    game::add_tower_projectile(g(), slot, game::ProjectileKind::blue_laser, 0);
    ASSERT_EQ(laser.dmg_multiply, 1.0);
    const auto saved = game::saved_tower_fields(laser);
    EXPECT_TRUE(
        std::any_of(saved.begin(), saved.end(), [](const auto& f) { return f.first == "dmg_multiply"; }));
    const game::Projectile& bolt = g().projectiles.back();
    EXPECT_EQ(bolt.ptype, game::ProjectileKind::blue_laser);
    EXPECT_EQ(bolt.pushback_range, 0.0); // carried even at 0: the push and stun still run
    EXPECT_EQ(bolt.freezeduration, 0.0);
    EXPECT_FALSE(bolt.leech);
    EXPECT_DOUBLE_EQ(bolt.damage, laser.damage);
    EXPECT_EQ(bolt.tower_id, slot);

    ASSERT_TRUE(game::set_tower(g(), 5, game::TowerType::cannon));
    g().towers.at(5).dmg_multiply = 1.5;
    game::add_tower_projectile(g(), 5, game::ProjectileKind::cannon_white, 0);
    EXPECT_DOUBLE_EQ(g().projectiles.back().damage, g().towers.at(5).damage * 1.5);
}

TEST_F(Projectiles, PierceCountsHitsAndZeroEndsLikeOne) {
    struct Case {
        double pierce;
        int hit;
        bool removed;
    };
    for (const Case c : {
             Case{0,  1, true },
             Case{1,  1, true },
             Case{2,  2, true },
             Case{10, 2, false}
    }) {
        SCOPED_TRACE(c.pierce);
        game::remove_all_enemies(g());
        game::remove_all_projectiles(g());
        enemy_at("tank", 600, 300, 20, 1000);
        enemy_at("tank", 605, 300, 20, 1000);
        game::Projectile& p =
            listed(g(), game::make_projectile(g(), game::ProjectileKind::blue_laser, 602, 300, 0));
        p.damage = 10;
        p.pierce = c.pierce;
        EXPECT_EQ(game::projectile_check_enemy_collision(g(), 0), c.removed);
        int hit = 0;
        for (const game::Enemy& e : g().enemies) hit += e.current_life < 1000;
        EXPECT_EQ(hit, c.hit);
        EXPECT_EQ(g().projectiles.empty(), c.removed);
        if (!c.removed) {
            EXPECT_DOUBLE_EQ(g().projectiles[0].pierce, 8);
        }
    }
}

// The hit test looks only at the enemies near a shot; it must still hit exactly the enemies the walk
// over every enemy, newest first, would hit: a crowded field of mixed sizes, shots inside it, at
// its edges and beyond them (where a big enemy still reaches), shots that just graze an enemy,
// with pierce for several hits.
TEST_F(Projectiles, HitTestTakesTheEnemiesTheWholeWalkWould) {
    platform::Rng rng(7);
    for (int e = 0; e < 120; ++e) {
        const double x = 450 + rng.unit() * 400, y = 150 + rng.unit() * 400;
        game::Enemy& enemy = enemy_at("tank", x, y, e % 10 == 0 ? 90 : 4 + rng.unit() * 30);
        enemy.money = 0;
    }
    int hits = 0;
    for (int s = 0; s < 600; ++s) {
        SCOPED_TRACE(s);
        double x = 330 + rng.unit() * 640, y = 30 + rng.unit() * 640;
        const double radius = s % 7 == 0 ? 40 : 3;
        if (s >= 300) {
            // Just inside the reach of one enemy, from any side.
            const game::Enemy& e = g().enemies[static_cast<std::size_t>(rng.between(0, 119))];
            const double a = rng.unit() * 2 * std::numbers::pi, d = (radius + e.radius) * (1 - 1e-6);
            x = e.image->x() + d * std::cos(a);
            y = e.image->y() + d * std::sin(a);
        }
        const int pierce = 1 + s % 4;
        // The walk of the rules: newest first, every enemy whose circle the shot's meets, until the
        // pierce is spent.
        std::vector<int> expected;
        for (std::size_t j = g().enemies.size(); j-- > 0 && static_cast<int>(expected.size()) < pierce;) {
            const game::Enemy& e = g().enemies[j];
            if (std::hypot(e.image->x() - x, e.image->y() - y) < radius + e.radius) expected.push_back(e.id);
        }
        std::vector<double> life;
        for (const game::Enemy& e : g().enemies) life.push_back(e.current_life);
        game::Projectile& p =
            listed(g(), game::make_projectile(g(), game::ProjectileKind::cannon_white, x, y, 0));
        p.radius = radius;
        p.pierce = pierce;
        p.damage = 1;
        game::projectile_check_enemy_collision(g(), g().projectiles.size() - 1);
        std::vector<int> hit;
        for (std::size_t j = g().enemies.size(); j-- > 0;)
            if (g().enemies[j].current_life != life[j]) hit.push_back(g().enemies[j].id);
        EXPECT_EQ(hit, expected);
        hits += static_cast<int>(hit.size());
        game::remove_all_projectiles(g());
    }
    EXPECT_GT(hits, 100); // the field was crowded enough to matter
}

// Planes dodge a shot coming within their wide evade circle, far beyond their hit circle. The hit
// test looks that far only for a plane that can dodge now; every plane the walk over all enemies
// would make dodge must still dodge, whether it was ready or had just dodged, was stunned or had
// no dodges left.
TEST_F(Projectiles, PlanesDodgeTheShotsTheWholeWalkWould) {
    platform::Rng rng(3);
    struct Start {
        double reload;
        bool frozen;
        double counter;
    };
    std::vector<Start> starts;
    const double now = g().clock.game_time = 100000;
    for (int e = 0; e < 60; ++e) {
        const double x = 450 + rng.unit() * 400, y = 150 + rng.unit() * 400;
        game::Enemy& plane = enemy_at("evade_plane", x, y, 15 + rng.unit() * 10);
        plane.evade_radius = e % 5 == 0 ? 60 : 150;
        plane.money = 0;
        // Most ready; some just dodged, some stunned, some with their dodges spent.
        starts.push_back({e % 4 == 1 ? now - 50 : 0, e % 7 == 3, e % 6 == 5 ? 0.0 : 5.0});
    }
    int dodges = 0;
    for (int s = 0; s < 200; ++s) {
        SCOPED_TRACE(s);
        for (std::size_t j = 0; j < g().enemies.size(); ++j) {
            game::Enemy& e = g().enemies[j];
            e.evade_reload_time = starts[j].reload;
            e.freezed = starts[j].frozen;
            e.evade_counter = starts[j].counter;
        }
        const double x = 330 + rng.unit() * 640, y = 30 + rng.unit() * 640;
        const double direction = rng.unit() * 360;
        const double radius = s % 5 == 0 ? 20 : 3;
        game::Projectile& p =
            listed(g(), game::make_projectile(g(), game::ProjectileKind::cannon_white, x, y, direction));
        p.radius = radius;
        p.pierce = 1 + s % 3;
        p.damage = 1;
        // The walk of the rules: newest first; a ready plane whose evade circle the shot meets and
        // that the shot would hit dodges; the hit circles take the hits until the pierce is spent.
        std::vector<int> expected;
        int left = static_cast<int>(p.pierce);
        for (std::size_t j = g().enemies.size(); j-- > 0 && left > 0;) {
            const game::Enemy& e = g().enemies[j];
            const double ex = e.image->x(), ey = e.image->y();
            if (game::collision(x, y, radius, ex, ey, *e.evade_radius) && game::can_dodge(g(), e) &&
                game::will_projectile_hit(x, y, direction, p.speed, radius, ex, ey, e.direction, e.speed,
                                          e.radius))
                expected.push_back(e.id);
            if (game::collision(x, y, radius, ex, ey, e.radius)) left -= 1;
        }
        game::projectile_check_enemy_collision(g(), g().projectiles.size() - 1);
        std::vector<int> dodged;
        for (std::size_t j = g().enemies.size(); j-- > 0;)
            if (g().enemies[j].evade_reload_time == now) dodged.push_back(g().enemies[j].id);
        EXPECT_EQ(dodged, expected);
        dodges += static_cast<int>(dodged.size());
        game::remove_all_projectiles(g());
    }
    EXPECT_GT(dodges, 100); // dodges far from the hit circles mattered
}

TEST_F(Projectiles, MissileSplashesTenEnemiesAndSplashKillsEarnNoKillCount) {
    g().ship.money = 1000;
    ASSERT_TRUE(game::set_tower(g(), slot, game::TowerType::missile));
    game::Enemy& hit = enemy_at("tank", 600, 300, 20, 10000);
    for (int i = 0; i < 9; ++i)
        enemy_at("tank", 600 + 60 * std::cos(i * 0.7), 300 + 60 * std::sin(i * 0.7), 20, 200);
    enemy_at("tank", 600, 430, 20, 200); // 130 away: outside the 100 splash circle
    (void)hit;
    game::Projectile& m = listed(g(), game::make_projectile(g(), game::ProjectileKind::missile, 595, 300, 0));
    m.damage = 110;
    m.tower_id = slot;
    m.tower_image = g().towers.at(slot).image;
    EXPECT_TRUE(game::projectile_check_enemy_collision(g(), 0));
    EXPECT_TRUE(g().projectiles.empty());
    int splashed = 0;
    for (const game::Enemy& e : g().enemies) splashed += e.mode == game::EnemyMode::dead;
    EXPECT_EQ(splashed, 9);
    EXPECT_DOUBLE_EQ(g().enemies[0].current_life, 10000 - 110 - 250);
    EXPECT_EQ(g().enemies.back().mode, game::EnemyMode::move);
    EXPECT_DOUBLE_EQ(g().towers.at(slot).killcounter, 0);
}

// A dying enemy fading out is flown through, but a splash still reaches it and changes nothing:
// no second kill money, no second death.
TEST_F(Projectiles, ASplashOverADyingEnemyPaysItsMoneyOnce) {
    g().ship.money = 1000;
    ASSERT_TRUE(game::set_tower(g(), slot, game::TowerType::missile));
    enemy_at("tank", 600, 300, 20, 10000);
    enemy_at("tank", 640, 300, 20, 100);
    game::enemy_take_damage(g(), 1, 1000);
    ASSERT_EQ(g().enemies[1].mode, game::EnemyMode::dead);
    const double money = g().ship.money;
    const double life = g().enemies[1].current_life;
    game::Projectile& m = listed(g(), game::make_projectile(g(), game::ProjectileKind::missile, 595, 300, 0));
    m.damage = 110;
    m.tower_id = slot;
    EXPECT_TRUE(game::projectile_check_enemy_collision(g(), 0));
    EXPECT_DOUBLE_EQ(g().ship.money, money);
    EXPECT_DOUBLE_EQ(g().enemies[1].current_life, life);
    EXPECT_DOUBLE_EQ(g().enemies[0].current_life, 10000 - 110 - 250);
}

// A laser bolt's hit pushes its enemy back by the bolt's push range, over three milliseconds a unit.
TEST_F(Projectiles, ALaserHitPushesBackByItsRangeOverThreeMsAUnit) {
    game::Enemy& tank = enemy_at("tank", 600, 300, 20, 1000);
    tank.mode = game::EnemyMode::move;
    game::Projectile& bolt =
        listed(g(), game::make_projectile(g(), game::ProjectileKind::blue_laser, 595, 300, 0));
    bolt.damage = 1;
    bolt.pushback_range = 20;
    bolt.freezeduration.reset();
    const double t0 = g().clock.game_time;
    EXPECT_TRUE(game::projectile_check_enemy_collision(g(), 0));
    EXPECT_EQ(g().enemies[0].mode, game::EnemyMode::pushed);
    advance_to(t0 + 50);
    EXPECT_EQ(g().enemies[0].mode, game::EnemyMode::pushed);
    EXPECT_LT(g().enemies[0].image->x(), 620);
    advance_to(t0 + 70);
    EXPECT_EQ(g().enemies[0].mode, game::EnemyMode::move);
    EXPECT_DOUBLE_EQ(g().enemies[0].image->x(), 620);
}

TEST_F(Projectiles, KillCountsOnlyForTheTowerThatFired) {
    for (bool rebuilt : {false, true}) {
        SCOPED_TRACE(rebuilt);
        game::remove_all_projectiles(g());
        g().ship.money = 1000;
        ASSERT_TRUE(game::set_tower(g(), slot, game::TowerType::cannon));
        game::add_tower_projectile(g(), slot, game::ProjectileKind::cannon_white, 0);
        if (rebuilt) {
            ASSERT_TRUE(game::set_tower(g(), slot, game::TowerType::cannon));
        }
        const game::Projectile& p = g().projectiles.back();
        enemy_at("tank", p.x(), p.y(), 20, 10);
        game::projectile_check_enemy_collision(g(), g().projectiles.size() - 1);
        EXPECT_DOUBLE_EQ(g().towers.at(slot).killcounter, rebuilt ? 0 : 1);
    }
}

TEST_F(Projectiles, MineGoesOffWithItsSplashAndGivesItsSheetBack) {
    enemy_at("tank", 640, 300, 20, 10000);
    enemy_at("tank", 700, 300, 20, 10000); // inside the 110 splash, outside the 50 circle
    game::Projectile& mine = listed(g(), game::make_projectile(g(), game::ProjectileKind::mine, 600, 300, 0));
    ASSERT_EQ(mine.sheet_w, 33.0);
    game::projectiles_move(g());
    EXPECT_TRUE(g().projectiles.empty());
    for (const game::Enemy& e : g().enemies) EXPECT_DOUBLE_EQ(e.current_life, 10000 - 6000);
    EXPECT_EQ(g().sprites.active_spritesheets.count({"images/Sheets/minefield.png", 33, 33}), 0u);
}

TEST_F(Projectiles, LevelStartKeepsMinesAndClearsEverythingElse) {
    listed(g(), game::make_projectile(g(), game::ProjectileKind::mine, 600, 300, 0));
    listed(g(), game::make_projectile(g(), game::ProjectileKind::cannon_white, 500, 300, 0));
    game::Projectile shot = game::make_projectile(g(), game::ProjectileKind::red_laser, 700, 300, 180);
    g().enemy_projectiles.push_back(shot);
    game::remove_all_projectiles_except_mines(g());
    ASSERT_EQ(g().projectiles.size(), 1u);
    EXPECT_EQ(g().projectiles[0].ptype, game::ProjectileKind::mine);
    EXPECT_TRUE(g().enemy_projectiles.empty());
    game::remove_all_projectiles(g());
    EXPECT_TRUE(g().projectiles.empty());
    EXPECT_EQ(g().sprites.active_spritesheets.count({"images/Sheets/minefield.png", 33, 33}), 0u);
}

TEST_F(Projectiles, EnemyShotHitsTheShieldAndTheShipTakesItsDamage) {
    const double life = g().ship.life;
    game::Projectile shot =
        game::make_projectile(g(), game::ProjectileKind::red_laser, 370, 300, 180); // 10 inside the circle
    shot.damage = 25;
    g().enemy_projectiles.push_back(shot);
    game::projectiles_collision_detection(g());
    EXPECT_TRUE(g().enemy_projectiles.empty());
    EXPECT_DOUBLE_EQ(g().ship.life, life - 25);
}

// A fast enemy shot that grazes the shield within one frame, entering and leaving it between two
// sub-steps, still hits: every sub-step is tested, not only where the frame ends.
TEST_F(Projectiles, AnEnemyShotGrazingTheShieldBetweenFramesStillHits) {
    const double life = g().ship.life;
    const double x = g().ship.shield_x + g().ship.radius - 5; // the chord there is about 148 long
    game::Projectile shot =
        game::make_projectile(g(), game::ProjectileKind::red_laser, x, g().ship.shield_y - 100, 90);
    shot.damage = 25;
    shot.radius = 1;
    shot.speed = 200; // from 100 above the centre line to 100 below it in one frame
    g().enemy_projectiles.push_back(shot);
    game::projectiles_move(g());
    EXPECT_TRUE(g().enemy_projectiles.empty());
    EXPECT_DOUBLE_EQ(g().ship.life, life - 25);
}

TEST(ProjectileAreas, EnemyShotsEndAtTheViewableAreaTowerShotsAtTheContentArea) {
    testing_support::GameOptions phone;
    phone.width = 1136;
    phone.height = 640;
    testing_support::GameFixture fixture(phone);
    game::Game& g = fixture.g();
    fixture.start();
    g.pf.on_frame({});
    ASSERT_LT(g.screen.disp_height, 700);
    const double y = (g.screen.disp_height + 768) / 2; // cropped off the screen, inside the content area
    listed(g, game::make_projectile(g, game::ProjectileKind::blue_laser, 600, y, 0));
    g.enemy_projectiles.push_back(game::make_projectile(g, game::ProjectileKind::red_laser, 600, y, 180));
    game::projectiles_collision_detection(g);
    EXPECT_TRUE(g.enemy_projectiles.empty());
    EXPECT_EQ(g.projectiles.size(), 1u);
    g.projectiles[0].image->set_y(770);
    game::projectiles_collision_detection(g);
    EXPECT_TRUE(g.projectiles.empty());
}

} // namespace
