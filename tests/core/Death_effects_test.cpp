// What a player sees and hears when an enemy dies and when a shot strikes: the death effect of each
// explosion type with its sound, and each player-side projectile kind's impact sound.
#include "Combat_fixture.hpp"
#include "campaign/Levels.hpp"
#include "core/Enemy.hpp"
#include "core/Enemy_damage.hpp"
#include "core/Projectile.hpp"
#include "platform/AudioSimulated.hpp"
#include "platform/ParticleNode.hpp"
#include "platform/Particles.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using combat_testing::Combat;
using DeathEffects = Combat;
using Types = std::vector<std::string>;

const Types explosion = {"ExplosionSmoke", "FireballSlow", "FireballBright", "ExplosionSparks",
                         "ExplosionFlash"};

struct Launched {
    std::string name;
    Types types;
    double x = 0, y = 0;
    bool in_midlayer = false;
};

platform::SimulatedAudioBackend& sim(game::Game& g) {
    return dynamic_cast<platform::SimulatedAudioBackend&>(g.sound.audio->backend());
}

// The plays of one sound file since the index given, with the volume its channel was set to.
std::vector<double> plays_since(game::Game& g, std::size_t from, const std::string& sound) {
    std::vector<double> volumes;
    const auto& played = sim(g).played();
    for (std::size_t i = from; i < played.size(); ++i)
        if (played[i].path == "sounds/" + sound + ".mp3")
            volumes.push_back(g.sound.audio->volume(played[i].channel));
    return volumes;
}

// Every emitter launched after the counter stood at `before`, as it stands now.
std::vector<Launched> launched_since(game::Game& g, int before) {
    std::vector<Launched> out;
    for (int k = before + 1; k <= g.effects.emitter_count; ++k) {
        const std::string name = "emitter" + std::to_string(k);
        Launched l{name, g.effects.particles->attached_types(name)};
        if (auto node = g.effects.particles->node(name)) {
            l.x = node->x();
            l.y = node->y();
            l.in_midlayer = node->parent() == g.layers.midlayergroup.get();
        }
        out.push_back(l);
    }
    return out;
}

TEST_F(DeathEffects, EachExplosionTypeStartsItsEffectAtTheDyingEnemyWithItsSound) {
    struct Case {
        int explosion_type;
        std::vector<Types> emitters; // in launch order
        std::optional<std::string> explosion_sound;
    };
    const std::vector<Case> cases = {
        {1, {explosion},                                 {}        },
        {2, {{"ExplosionFlashBigger"}, {"Bluering"}},    {}        },
        {3, {{"ExplosionFlashBigger"}, {"Pinkring"}},    {}        },
        {4, {{"ElectricSparksLong2", "ExplosionFlash"}}, {}        },
        {5, std::vector<Types>(9,                        explosion), {}},
        {0, {},                                            {}                                                   },
        {6, {},                                            {}},
        {1, {explosion},                                            std::string("silencer1")                                          }, // a template's own death sound replaces "explosion"
    };
    // On a level whose waves are still to come, so the level change a death asks for refuses and
    // no level start resets the effects meanwhile.
    g().campaign.current_level = 2;
    game::reset_level(g(), 2);
    double stamp = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.explosion_type);
        game::Enemy& e = enemy_at("scout", 600, 300, 20, 100);
        e.explosion_type = c.explosion_type;
        e.explosion_sound = c.explosion_sound;
        e.specialball.reset();
        const int before = g().effects.emitter_count;
        const std::size_t heard = sim(g()).played().size();
        ASSERT_TRUE(game::enemy_take_damage(g(), g().enemies.size() - 1, 1000));
        // The battleship's series comes one explosion every 100 ms.
        advance_to(stamp += 1000);

        const std::vector<Launched> launched = launched_since(g(), before);
        ASSERT_EQ(launched.size(), c.emitters.size());
        for (std::size_t i = 0; i < launched.size(); ++i) {
            SCOPED_TRACE(launched[i].name);
            EXPECT_EQ(launched[i].types, c.emitters[i]);
            EXPECT_TRUE(launched[i].in_midlayer);
            // At the enemy; the series scatters its nine within 100 units of it.
            const double spread = c.explosion_type == 5 ? 100 : 0;
            EXPECT_LE(std::fabs(launched[i].x - 600), spread);
            EXPECT_LE(std::fabs(launched[i].y - 300), spread);
        }
        const std::string sound = c.explosion_sound.value_or("explosion");
        const std::vector<double> volumes = plays_since(g(), heard, sound);
        ASSERT_EQ(volumes.size(), 1u) << sound;
        EXPECT_DOUBLE_EQ(volumes[0], 0.2 * g().sound.sound_volume_effects);
        if (c.explosion_sound) {
            EXPECT_TRUE(plays_since(g(), heard, "explosion").empty());
        }
        game::remove_all_enemies(g());
    }
}

// A hit that leaves the enemy alive sounds the kind's impact; a killing hit leaves the sound to the
// death. Only the missile has an impact sound.
TEST_F(DeathEffects, EachProjectileKindsImpactPlaysItsSound) {
    struct Case {
        game::ProjectileKind kind;
        std::optional<std::string> impact;
    };
    const std::vector<Case> cases = {
        {game::ProjectileKind::cannon_white, {}         },
        {game::ProjectileKind::blue_laser,   {}         },
        {game::ProjectileKind::missile,      "explosion"},
        {game::ProjectileKind::qualle,       {}         },
        {game::ProjectileKind::mine,         {}         },
    };
    for (const Case& c : cases) {
        for (bool kills : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + (kills ? " killing" : " not killing"));
            enemy_at("tank", 600, 300, 20, kills ? 1 : 1e6).specialball.reset();
            game::Projectile p = game::make_projectile(g(), c.kind, 600, 300, 0);
            p.damage = 5;
            g().layers.enemylayergroup->insert(p.image);
            g().projectiles.push_back(std::move(p));
            const std::size_t heard = sim(g()).played().size();
            game::projectile_check_enemy_collision(g(), g().projectiles.size() - 1);
            ASSERT_EQ(g().enemies.front().mode == game::EnemyMode::dead, kills);
            std::vector<double> at_impact;
            for (double v : plays_since(g(), heard, c.impact.value_or("explosion")))
                if (std::fabs(v - 0.15 * g().sound.sound_volume_effects) < 1e-9) at_impact.push_back(v);
            EXPECT_EQ(at_impact.size(), c.impact && !kills ? 1u : 0u);
            game::remove_all_projectiles(g());
            game::remove_all_enemies(g());
        }
    }
}

} // namespace
