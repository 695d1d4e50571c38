// The campaign's cost: a frame at the busiest moment of level 14 (the heaviest level) with eight
// upgraded towers, and the whole 21-level campaign played headless against real time.
#include "campaign/Levels.hpp"
#include "campaign/Wave_scheduler.hpp"
#include "core/Game.hpp"
#include "menus/Upgrademenu.hpp"
#include "platform/HeadlessBackend.hpp"
#include "platform/Platform.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double frame_ms = 33;
constexpr std::array<const char*, 8> defence = {"cannon", "missile", "laser",   "tesla",
                                                "cannon", "laser",   "missile", "tesla"};

struct Run {
    std::string documents = (std::filesystem::temp_directory_path() / "mothership-campaign-bench").string();
    std::unique_ptr<platform::Platform> pf;
    std::unique_ptr<game::Game> g;
    double stamp = 100;
    int frame = 0;

    Run() {
        std::filesystem::create_directories(documents);
        platform::PlatformConfig config;
        config.resource_dir = MOTHERSHIP_TEST_RES_DIR;
        config.documents_dir = documents;
        auto backend =
            std::make_unique<platform::HeadlessBackend>(1024, 768, platform::OffscreenRenderer::automatic);
        pf = std::make_unique<platform::Platform>(std::move(backend), std::move(config));
        g = std::make_unique<game::Game>(*pf);
        pf->start();
        g->rng.seed(2024);
        pf->frame(stamp);
        game::next_level(*g);
        g->ship.money += 1000;
    }
    // The scripted defence of the campaign soak: all slots first, then upgrades; life kept up.
    void play() {
        game::Game& G = *g;
        if (G.ship.life < G.ship.maxlife / 2) G.ship.life = G.ship.maxlife;
        if (const auto o = game::get_current_objective(G);
            o && *o != "kill_all" && !game::objective_fullfilled(G, *o))
            game::set_objective_fullfilled(G, *o);
        if (frame % 15 != 0) return;
        for (int slot = 1; slot <= 8; ++slot) {
            if (G.towers.count(slot)) continue;
            if (G.ship.money >= 100) game::set_tower(G, slot, defence[static_cast<std::size_t>(slot - 1)]);
            return;
        }
        if (G.ship.money < 400) return;
        game::upgrade_tower(G, 1 + (frame / 15) % 8, 1 + (frame / 120) % 3);
    }
    void step() {
        stamp += frame_ms;
        pf->frame(stamp);
        ++frame;
        play();
    }
};

// Plays up to level 14, then to the moment its field holds the most enemies.
void to_busiest_moment_of_level_14(Run& run) {
    game::Game& g = *run.g;
    while (g.current_level < 14) run.step();
    // A first pass finds the peak; a second run of the same seed stops there.
    std::size_t peak = 0;
    int peak_frame = run.frame;
    {
        Run probe;
        while (probe.g->current_level < 14) probe.step();
        while (probe.g->current_level == 14) {
            probe.step();
            if (probe.g->enemies.size() > peak) {
                peak = probe.g->enemies.size();
                peak_frame = probe.frame;
            }
        }
    }
    while (run.frame < peak_frame) run.step();
    // Eight towers fully upgraded for the measured frames.
    g.ship.money = 1e9;
    for (int slot = 1; slot <= 8; ++slot) {
        if (!g.towers.count(slot)) game::set_tower(g, slot, defence[static_cast<std::size_t>(slot - 1)]);
        for (int path = 1; path <= 3; ++path)
            for (int step = 0; step < 5; ++step) game::upgrade_tower(g, slot, path);
    }
}

void BM_level_14_busiest_frame(benchmark::State& state) {
    Run run;
    to_busiest_moment_of_level_14(run);
    std::vector<double> ms;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        run.step();
        const auto t1 = std::chrono::steady_clock::now();
        const double d = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(d);
        ms.push_back(d * 1000);
    }
    std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(ms.size() / 2), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["enemies"] = static_cast<double>(run.g->enemies.size());
}
// Budget: at most 1 ms per frame median.
BENCHMARK(BM_level_14_busiest_frame)->UseManualTime()->Iterations(200)->Unit(benchmark::kMicrosecond);

void BM_campaign_soak(benchmark::State& state) {
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        Run run;
        while (run.g->current_level <= 21) run.step();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.counters["game_s"] = run.g->game_time / 1000;
        // Budget: at least 200 times faster than real time.
        state.counters["x_real_time"] = run.g->game_time / 1000 / wall;
    }
}
BENCHMARK(BM_campaign_soak)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
