// A battlefield for the benches: a headless game with 8 fully upgraded towers of all four types,
// a given number of immortal enemies of ten kinds spread over the field and cannon shots in flight,
// topped up to those numbers before every frame.
#pragma once

#include "Temp_folder.hpp"
#include "core/Game.hpp"
#include "core/Projectile.hpp"
#include "core/Ship.hpp"
#include "core/Specialball.hpp"
#include "core/Tower.hpp"
#include "core/Tower_Data.hpp"
#include "core/Tower_fire.hpp"
#include "core/Tower_types.hpp"
#include "platform/HeadlessBackend.hpp"
#include "platform/Platform.hpp"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unistd.h>

namespace bench_support {

inline constexpr double frame_ms = 16;

// Kinds that neither blast themselves nor split: the field keeps its size from frame to frame.
inline constexpr std::string_view kinds[] = {"scout",  "tank",   "super_plane", "artillery",   "large_tank",
                                             "bomber", "shield", "evade_plane", "large_scout", "stealth_gen"};

struct Battlefield {
    std::size_t enemy_count;
    std::size_t projectile_count;
    TempFolder documents_folder{"mothership-battlefield-bench"};
    std::string documents = documents_folder.path();
    std::unique_ptr<platform::Platform> pf;
    std::unique_ptr<game::Game> g;
    double stamp = 0;

    Battlefield(std::size_t enemies, std::size_t projectiles)
        : enemy_count(enemies), projectile_count(projectiles) {
        platform::PlatformConfig config;
        config.resource_dir = MOTHERSHIP_TEST_RES_DIR;
        config.documents_dir = documents;
        auto backend =
            std::make_unique<platform::HeadlessBackend>(1024, 768, platform::OffscreenRenderer::automatic);
        pf = std::make_unique<platform::Platform>(std::move(backend), std::move(config));
        g = std::make_unique<game::Game>(*pf);
        pf->start();
        pf->on_frame({}); // the bench runs the battlefield steps itself
        g->rng.seed(5);
        g->clock.game_running = true;
        g->clock.TIME_FACTOR = 1;
        g->ship.money = 1e9;
        const game::TowerType types[] = {game::TowerType::cannon, game::TowerType::laser,
                                         game::TowerType::missile, game::TowerType::tesla};
        for (int slot = 1; slot <= 8; ++slot) {
            game::set_tower(*g, slot, types[(slot - 1) % 4]);
            game::Tower& t = g->towers.at(slot);
            for (int path = 1; path <= 3; ++path) {
                game::set_tower_field(t, "ability" + std::to_string(path), 5.0);
                for (const game::UpgradeStat& s : game::get_upgrade_values(t.ttype, path, 5))
                    game::set_tower_field(t, s.tower_field, s.value);
            }
        }
        top_up();
    }

    ~Battlefield() {
        g.reset();
        pf.reset();
    }

    // Back to the living enemies spread over the field and the player shots in flight.
    void top_up() {
        std::size_t i = 0;
        while (g->enemies.size() < enemy_count) {
            const double x = 420 + g->rng.unit() * 560;
            const double y = 40 + g->rng.unit() * (g->screen.max_playable_height - 80);
            game::add_enemy(*g, x, y, kinds[i++ % std::size(kinds)]);
            game::Enemy& e = g->enemies.back();
            e.life = e.current_life = 1e12;
        }
        while (g->projectiles.size() < projectile_count) {
            const double x = 300 + g->rng.unit() * 700;
            const double y = 20 + g->rng.unit() * 700;
            game::Projectile p =
                game::make_projectile(*g, game::ProjectileKind::cannon_white, x, y, g->rng.unit() * 360);
            p.damage = 1;
            g->layers.enemylayergroup->insert(p.image);
            g->projectiles.push_back(std::move(p));
        }
    }

    // The engine's part of a frame: input, timers, tweens and their completions, sprites.
    void engine_frame() {
        stamp += frame_ms;
        pf->frame(stamp);
    }

    // The battlefield steps of the frame loop.
    void battle_frame() {
        g->clock.game_time += frame_ms;
        game::repair_ship(*g, 0.05);
        game::enemies_update(*g);
        game::towers_shoot(*g);
        game::projectiles_move(*g);
        game::specialballs_update(*g);
    }

    // Untimed between frames: the ship kept alive and the field back to its size.
    void refill() {
        g->ship.life = g->ship.maxlife;
        top_up();
    }
};

} // namespace bench_support
