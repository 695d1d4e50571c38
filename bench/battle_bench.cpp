// One battlefield frame (ship repair, enemy fire and movement, tower fire, projectile flight and
// hits, special balls) with 150 enemies, 8 fully upgraded towers and 300 projectiles in flight.
#include "core/Game.hpp"
#include "core/Projectile.hpp"
#include "core/Ship.hpp"
#include "core/Specialball.hpp"
#include "core/Tower.hpp"
#include "core/Tower_Data.hpp"
#include "core/Tower_fire.hpp"
#include "platform/HeadlessBackend.hpp"
#include "platform/Platform.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t enemy_count = 150;
constexpr std::size_t projectile_count = 300;
constexpr double frame_ms = 16;

// Kinds that neither blast themselves nor split: the field keeps its size from frame to frame.
constexpr std::string_view kinds[] = {"scout",  "tank",   "super_plane", "artillery",   "large_tank",
                                      "bomber", "shield", "evade_plane", "large_scout", "stealth_gen"};

struct Battle {
    std::string documents = (std::filesystem::temp_directory_path() / "mothership-battle-bench").string();
    std::unique_ptr<platform::Platform> pf;
    std::unique_ptr<game::Game> g;
    double stamp = 0;

    Battle() {
        std::filesystem::create_directories(documents);
        platform::PlatformConfig config;
        config.resource_dir = MOTHERSHIP_TEST_RES_DIR;
        config.documents_dir = documents;
        auto backend =
            std::make_unique<platform::HeadlessBackend>(1024, 768, platform::OffscreenRenderer::automatic);
        pf = std::make_unique<platform::Platform>(std::move(backend), std::move(config));
        g = std::make_unique<game::Game>(*pf);
        pf->start();
        pf->on_frame({}); // the benchmark runs the battlefield steps itself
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

    ~Battle() {
        g.reset();
        pf.reset();
        std::error_code ec;
        std::filesystem::remove_all(documents, ec);
    }

    // Back to 150 living enemies spread over the field and about 300 player shots in flight.
    void top_up() {
        std::size_t i = 0;
        while (g->enemies.size() < enemy_count) {
            const double x = 420 + g->rng.unit() * 560;
            const double y = 40 + g->rng.unit() * (g->max_playable_height - 80);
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

    void frame() {
        g->clock.game_time += frame_ms;
        game::repair_ship(*g, 0.05);
        game::enemies_update(*g);
        game::towers_shoot(*g);
        game::projectiles_move(*g);
        game::specialballs_update(*g);
    }
};

void BM_BattleFrame(benchmark::State& state) {
    Battle battle;
    for (auto _ : state) {
        state.PauseTiming();
        // Timers, tweens and removals of the engine, then the field back to its size.
        battle.stamp += frame_ms;
        battle.pf->frame(battle.stamp);
        battle.g->ship.life = battle.g->ship.maxlife;
        battle.top_up();
        state.ResumeTiming();
        battle.frame();
    }
    state.counters["enemies"] = static_cast<double>(battle.g->enemies.size());
    state.counters["projectiles"] = static_cast<double>(battle.g->projectiles.size());
    state.counters["enemy_shots"] = static_cast<double>(battle.g->enemy_projectiles.size());
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
