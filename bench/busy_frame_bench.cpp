// Drawing a real busy frame of level 14: the level's own scene, HUD and enemies-left bar, a tower
// of every buildable kind on the eight slots fully upgraded and firing into a field of the level's
// enemies, with the shots, beams, explosions and particles that makes. The scene is built directly
// (the level started, the field placed, three seconds of battle played) rather than reached by
// playing the campaign: the bench builds it once, in about a second, and every benchmark below draws
// it (the steady one first, then the battle goes on).
// Counters per frame: draw calls, texture uploads and blended pixels, which do not depend on the
// machine's load; the times are the whole frame on SDL's OpenGL renderer offscreen and the layer's
// own work (tree walk and batching, nothing sent to the rasteriser).
#include "Temp_folder.hpp"
#include "campaign/Levels.hpp"
#include "core/Enemy.hpp"
#include "core/Game.hpp"
#include "core/Tower.hpp"
#include "core/Tower_upgrade.hpp"
#include "menus/Menu_load.hpp"
#include "menus/Menus.hpp"
#include "platform/HeadlessBackend.hpp"
#include "platform/Platform.hpp"

#include <SDL.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double frame_ms = 16;
constexpr int level = 14;
// The level's waves up to its last stretch: their enemies, in their numbers, make the field.
constexpr std::size_t field_waves = 24;
// Life factor on the field, so the timed frames still find it full.
constexpr double toughening = 1e6;
// Battle played before the timed frames: shots in flight, beams, explosions and their particles.
constexpr double warm_up_ms = 3000;
constexpr std::array<game::TowerType, 8> defence = {
    game::TowerType::cannon,     game::TowerType::laser,  game::TowerType::missile, game::TowerType::tesla,
    game::TowerType::spelltower, game::TowerType::cannon, game::TowerType::laser,   game::TowerType::missile};

struct BusyLevel {
    bench_support::TempFolder documents_folder{"mothership-busy-frame-bench"};
    std::unique_ptr<platform::Platform> pf;
    platform::HeadlessBackend* backend = nullptr;
    std::unique_ptr<game::Game> g;
    double stamp = 100;

    BusyLevel() {
        platform::PlatformConfig config;
        config.resource_dir = MOTHERSHIP_TEST_RES_DIR;
        config.documents_dir = documents_folder.path();
        auto b = std::make_unique<platform::HeadlessBackend>(1024, 768, platform::OffscreenRenderer::opengl);
        backend = b.get();
        pf = std::make_unique<platform::Platform>(std::move(b), std::move(config));
        g = std::make_unique<game::Game>(*pf);
        game::Game& G = *g;
        pf->start();
        G.rng.seed(14);
        game::close_load_menu(G);
        game::resume_game(G);
        pf->frame(stamp);
        // The level begins as after the previous one: its scene, song, title card, HUD and bar. Its
        // first wave is put off by an hour, and every later one waits for it, so the field is the
        // one placed below and the level never ends.
        G.campaign.current_level = level - 1;
        for (game::Wave& w : game::level_record(G, level - 1)->waves) w.spawned = true;
        game::next_level(G);
        game::Level& l = *game::level_record(G, level);
        l.waves.front().delay = 3600 * 1000;
        // The card holds the game paused for a few seconds of frames that cost next to nothing.
        while (G.title_card.titlelayergroup) advance();
        G.ship.money = 1e9;
        for (int slot = 1; slot <= game::max_towers; ++slot) {
            game::set_tower(G, slot, defence[static_cast<std::size_t>(slot - 1)]);
            for (int path = 1; path <= 3; ++path)
                for (int step = 0; step < 5; ++step) game::upgrade_tower(G, slot, path);
        }
        for (std::size_t i = 0; i < field_waves && i < l.waves.size(); ++i) {
            for (int n = 0; n < l.waves[i].no; ++n) {
                const double x = 380 + G.rng.unit() * 600;
                const double y = 40 + G.rng.unit() * (G.screen.max_playable_height - 80);
                game::add_enemy(G, x, y, l.waves[i].etype);
                game::Enemy& e = G.enemies.back();
                e.life *= toughening;
                e.current_life *= toughening;
            }
        }
        const double battle_start = stamp;
        while (stamp < battle_start + warm_up_ms) advance();
    }

    ~BusyLevel() {
        g.reset();
        pf.reset();
    }

    // One whole game frame; the ship is kept alive so the level goes on.
    void advance() {
        stamp += frame_ms;
        pf->frame(stamp);
        g->ship.life = g->ship.maxlife;
    }
};

void finish_frame(SDL_Renderer* r) {
    Uint32 px = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA8888, &px, 4);
    benchmark::DoNotOptimize(px);
}

void report(benchmark::State& state, const BusyLevel& busy, const platform::RenderStats& sum, double frames,
            int max_uploads) {
    state.counters["draw_calls"] = sum.draw_calls / frames;
    state.counters["uploads"] = sum.uploads / frames;
    state.counters["uploads_max"] = max_uploads;
    state.counters["late_uploads"] = sum.late_uploads / frames;
    state.counters["blended_px"] = sum.blended_pixels / frames;
    state.counters["quads"] = sum.quads / frames;
    state.counters["objects"] = sum.objects / frames;
    state.counters["enemies"] = static_cast<double>(busy.g->enemies.size());
    state.counters["shots"] = static_cast<double>(busy.g->projectiles.size());
}

void add(platform::RenderStats& sum, const platform::RenderStats& s) {
    sum.draw_calls += s.draw_calls;
    sum.uploads += s.uploads;
    sum.late_uploads += s.late_uploads;
    sum.blended_pixels += s.blended_pixels;
    sum.quads += s.quads;
    sum.objects += s.objects;
}

// The one scene, built on first use and shared by the benchmarks and their repetitions.
BusyLevel& scene() {
    static BusyLevel busy;
    return busy;
}

using Draw = platform::RenderStats (*)(BusyLevel&, const std::shared_ptr<platform::RendererLife>&);

// Frames drawn by `draw`, with a game frame (untimed) before each when `battle` is set.
void run(benchmark::State& state, bool battle, Draw draw) {
    BusyLevel& busy = scene();
    auto r = busy.backend->offscreen_renderer();
    if (!r) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    busy.pf->render(r); // what is new reaches the GPU before the timed frames
    platform::RenderStats sum;
    int max_uploads = 0;
    for (auto _ : state) {
        if (battle) {
            state.PauseTiming();
            busy.advance();
            state.ResumeTiming();
        }
        const platform::RenderStats s = draw(busy, r);
        add(sum, s);
        max_uploads = std::max(max_uploads, s.uploads);
    }
    report(state, busy, sum, static_cast<double>(state.iterations()), max_uploads);
}

platform::RenderStats whole_frame(BusyLevel& busy, const std::shared_ptr<platform::RendererLife>& r) {
    const platform::RenderStats s = busy.pf->render(r);
    finish_frame(r->renderer);
    return s;
}

platform::RenderStats layer_only(BusyLevel& busy, const std::shared_ptr<platform::RendererLife>& r) {
    return busy.pf->render(r, false);
}

// The same frame drawn again and again: what a steady frame costs, with nothing new to upload.
void BM_BusyFrameSteady(benchmark::State& state) {
    run(state, false, whole_frame);
    state.SetLabel(scene().backend->renderer_name());
}

// The battle going on: a game frame (untimed) before every drawn frame.
void BM_BusyFrameBattle(benchmark::State& state) {
    run(state, true, whole_frame);
    state.SetLabel(scene().backend->renderer_name());
}

// The layer's own work on the battle going on: the tree walked and the batches built, nothing sent.
void BM_BusyLayerWork(benchmark::State& state) {
    run(state, true, layer_only);
}

BENCHMARK(BM_BusyFrameSteady)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BusyFrameBattle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BusyLayerWork)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
