// Tower firing and removal: fade-in, turning and the range gate, spread and stream volleys with
// their angles, times and sounds, the sale during a stream, turrets and the three removals.
#include "core/Tower_fire.hpp"

#include "Combat_fixture.hpp"
#include "core/Projectile.hpp"
#include "platform/AudioSimulated.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using combat_testing::Combat;

constexpr int slot = 6;

struct TowerFire : Combat {
    platform::Vec2 s;
    void SetUp() override {
        Combat::SetUp();
        g().ship.money = 10000;
        s = game::get_slot_position(g(), slot);
        advance_to(5000);
    }
    game::Tower& build(game::TowerType type) {
        EXPECT_TRUE(game::set_tower(g(), slot, type));
        return g().towers.at(slot);
    }
    // Plays of that sound, with the channel volumes they got.
    std::vector<double> plays(std::string_view name) {
        auto* sim = dynamic_cast<platform::SimulatedAudioBackend*>(&g().sound.audio->backend());
        std::vector<double> volumes;
        if (!sim) return volumes;
        for (const auto& p : sim->played())
            if (p.path.ends_with(std::string(name) + ".mp3")) volumes.push_back(p.volume);
        return volumes;
    }
};

TEST(VolleyOffsets, ThirteenAndSixShots) {
    const double thirteen[] = {0, 3, -3, 6, -6, 9, -9, 12, -12, 15, -15, 18, -18};
    const double six[] = {-1.5, 1.5, -4.5, 4.5, -7.5, 7.5};
    for (int i = 1; i <= 13; ++i) EXPECT_DOUBLE_EQ(game::volley_offset(i, 13), thirteen[i - 1]) << i;
    for (int i = 1; i <= 6; ++i) EXPECT_DOUBLE_EQ(game::volley_offset(i, 6), six[i - 1]) << i;
}

TEST_F(TowerFire, CannonSpreadFiresAllShotsAtOnceWithTwoSilencers) {
    game::Tower& cannon = build(game::TowerType::cannon);
    cannon.ability3 = 5;
    cannon.shots = 13;
    enemy_at("tank", s.x + 300, s.y);
    game::towers_shoot(g());
    ASSERT_EQ(g().projectiles.size(), 13u);
    for (int i = 1; i <= 13; ++i)
        EXPECT_NEAR(g().projectiles[static_cast<std::size_t>(i - 1)].direction, game::volley_offset(i, 13),
                    1e-9);
    const std::vector<double> volumes = plays("silencer1");
    ASSERT_EQ(volumes.size(), 2u);
    EXPECT_NEAR(volumes[0], 0.7 * 0.2, 1e-9);
    EXPECT_NEAR(volumes[1], 0.7 * 0.4, 1e-9);
    EXPECT_DOUBLE_EQ(cannon.reload_time, 5000);
}

TEST_F(TowerFire, MissileStreamLeavesOnTimersAndASaleDropsTheShotsAfterTheFade) {
    game::Tower& missile = build(game::TowerType::missile);
    missile.shots = 4;
    enemy_at("tank", s.x + 300, s.y);
    game::towers_shoot(g());
    EXPECT_TRUE(g().projectiles.empty()); // no shot leaves at once
    struct Step {
        double stamp;
        std::size_t shots;
    };
    for (const Step st : {
             Step{5187.4, 0},
             Step{5187.5, 1},
             Step{5200,   1}
    }) {
        fixture.step(st.stamp);
        EXPECT_EQ(g().projectiles.size(), st.shots) << st.stamp;
    }
    game::remove_tower(g(), slot); // sold 200 ms into the stream: the record stays 400 ms
    for (const Step st : {
             Step{5375,   2},
             Step{5562.5, 3},
             Step{5600,   3},
             Step{5750,   3}
    }) {
        fixture.step(st.stamp);
        EXPECT_EQ(g().projectiles.size(), st.shots) << st.stamp;
    }
    EXPECT_EQ(g().towers.count(slot), 0u);
    const double offsets[] = {-1.5, 1.5, -4.5};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(g().projectiles[i].direction, offsets[i], 1e-9);
    const std::vector<double> rockets = plays("rocket");
    ASSERT_EQ(rockets.size(), 3u);
    for (double v : rockets) EXPECT_NEAR(v, 0.7 * 0.25, 1e-9);
}

// Each shot of a stream leaves along where the tower points when it leaves, not where it pointed
// when the volley began.
TEST_F(TowerFire, StreamShotsFollowTheTowersTurn) {
    game::Tower& missile = build(game::TowerType::missile);
    missile.shots = 2;
    missile.rotation_speed = 1e6; // turns onto its target within a frame
    enemy_at("tank", s.x + 300, s.y);
    game::towers_shoot(g());
    ASSERT_TRUE(g().projectiles.empty());
    game::remove_all_enemies(g());
    enemy_at("tank", s.x + 300, s.y + 300); // now at 45 degrees
    game::towers_shoot(g());                // turns; the cooldown keeps it from firing again
    ASSERT_NEAR(missile.image->rotation(), 45, 1e-9);
    fixture.step(5800);
    ASSERT_EQ(g().projectiles.size(), 2u);
    EXPECT_NEAR(g().projectiles[0].direction, 45 + game::volley_offset(1, 2), 1e-9);
    EXPECT_NEAR(g().projectiles[1].direction, 45 + game::volley_offset(2, 2), 1e-9);
}

// A missile's smoke trail goes with the missile when it hits.
TEST_F(TowerFire, AMissilesSmokeGoesWithIt) {
    build(game::TowerType::missile);
    enemy_at("tank", s.x + 150, s.y, 30);
    game::add_tower_projectile(g(), slot, game::ProjectileKind::missile, 0);
    ASSERT_EQ(g().projectiles.size(), 1u);
    ASSERT_TRUE(g().projectiles[0].emitter_name);
    const std::string smoke = *g().projectiles[0].emitter_name;
    EXPECT_TRUE(g().effects.particles->exists(smoke));
    for (int i = 0; i < 60 && !g().projectiles.empty(); ++i) game::projectiles_move(g());
    EXPECT_TRUE(g().projectiles.empty());
    EXPECT_FALSE(g().effects.particles->exists(smoke));
}

TEST_F(TowerFire, TurningAndTheRangeGate) {
    game::Tower& laser = build(game::TowerType::laser); // 2 degrees per frame at TIME_FACTOR 1
    // Enemies, none a target (a civilian): the tower holds its rotation.
    game::Enemy& civilian = enemy_at("robot_plane", s.x + 200, s.y);
    civilian.civilian = true;
    laser.image->set_rotation(30);
    game::towers_shoot(g());
    EXPECT_DOUBLE_EQ(laser.image->rotation(), 30);
    // No enemies at all: it turns back towards 0.
    game::remove_all_enemies(g());
    game::towers_shoot(g());
    EXPECT_DOUBLE_EQ(laser.image->rotation(), 28);
    EXPECT_DOUBLE_EQ(laser.direction, 28);
    // A target beyond the range: turns towards it, does not fire.
    laser.image->set_rotation(0);
    const double a = 10 * std::numbers::pi / 180;
    enemy_at("tank", s.x + 600, s.y + 600 * std::tan(a));
    game::towers_shoot(g());
    EXPECT_DOUBLE_EQ(laser.image->rotation(), 2);
    EXPECT_TRUE(g().projectiles.empty());
}

TEST_F(TowerFire, MissileFiresAlongItsRotationWhileStillTurning) {
    build(game::TowerType::missile); // 0.3 degrees per frame
    const double a = 20 * std::numbers::pi / 180;
    enemy_at("tank", s.x + 400, s.y + 400 * std::tan(a));
    game::towers_shoot(g());
    ASSERT_EQ(g().projectiles.size(), 1u);
    EXPECT_NEAR(g().projectiles[0].direction, 0.3, 1e-9);
    EXPECT_EQ(g().projectiles[0].emitter_name.has_value(), true);
}

TEST_F(TowerFire, NewTowersFadeInAndTowersWithoutCooldownNeverFire) {
    game::Tower& tech = build(game::TowerType::spelltower);
    enemy_at("tank", s.x + 100, s.y + 100);
    game::towers_shoot(g());
    EXPECT_NEAR(tech.image->alpha(), 0.035, 1e-9);
    EXPECT_DOUBLE_EQ(tech.image->rotation(), 0);
    EXPECT_TRUE(g().projectiles.empty());
    // A tower whose cooldown did not survive a load never fires.
    game::Tower& cannon = build(game::TowerType::cannon);
    cannon.cooldown.reset();
    game::towers_shoot(g());
    EXPECT_TRUE(g().projectiles.empty());
}

TEST_F(TowerFire, TurretsOutliveRemoveAllTowersButNotTheirBattleship) {
    build(game::TowerType::cannon);
    auto battleship = g().pf.new_group(g().layers.midlayergroup);
    for (int turret : {97, 98, 99}) {
        game::Tower t;
        t.ttype = game::TowerType::focused_laser;
        t.range = 250;
        t.cooldown = 1000;
        t.image = g().pf.new_image("images/turret5.png", battleship);
        g().towers[turret] = std::move(t);
    }
    game::remove_all_towers(g());
    EXPECT_EQ(g().towers.count(slot), 0u);
    EXPECT_EQ(g().towers.size(), 3u);
    battleship->remove();
    game::towers_shoot(g());
    EXPECT_TRUE(g().towers.empty());
}

TEST_F(TowerFire, FadedRemovalEndsOnlyForTheSameRecord) {
    build(game::TowerType::cannon);
    game::remove_tower(g(), slot);
    fixture.step(5200);
    build(game::TowerType::laser); // a new tower on the slot before the fade is over
    fixture.step(5500);
    ASSERT_EQ(g().towers.count(slot), 1u);
    EXPECT_EQ(g().towers.at(slot).ttype, game::TowerType::laser);
}

} // namespace
