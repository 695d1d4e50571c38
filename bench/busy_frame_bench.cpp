// Drawing a real busy frame of level 14: the level's own scene, HUD and enemies-left bar, a tower
// of every buildable kind on the eight slots fully upgraded and firing into a field of the level's
// enemies, with the shots, beams, explosions and particles that makes. The scene is built directly
// (the level started, the field placed, three seconds of battle played) rather than reached by
// playing the campaign: the bench builds it once, in about a second, and every benchmark below draws
// it (the steady one first, then the battle goes on).
// Counters per frame: draw calls, texture uploads and blended pixels, which do not depend on the
// machine's load; the times are the whole frame on SDL's OpenGL renderer offscreen and the layer's
// own work (tree walk and batching, nothing sent to the rasteriser).
#include "Brief.hpp"
#include "Busy_level.hpp"

#include <SDL.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using bench_support::BusyLevel;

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

// Every image from its own texture and shapes untextured: the drawing as it was before the atlas
// pages took images, for comparison under the same load.
platform::RenderStats whole_frame_own_textures(BusyLevel& busy,
                                               const std::shared_ptr<platform::RendererLife>& r) {
    const platform::RenderStats s = busy.pf->render(r, true, false);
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

void BM_BusyFrameSteadyOwnTextures(benchmark::State& state) {
    run(state, false, whole_frame_own_textures);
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
    ->Iterations(bench_support::iterations(40))
    ->Repetitions(bench_support::repetitions(5))
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BusyFrameSteadyOwnTextures)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench_support::iterations(40))
    ->Repetitions(bench_support::repetitions(5))
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BusyFrameBattle)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench_support::iterations(40))
    ->Repetitions(bench_support::repetitions(5))
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BusyLayerWork)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench_support::iterations(200))
    ->Repetitions(bench_support::repetitions(5))
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
