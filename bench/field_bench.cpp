// How a battle's cost grows with its field: whole frames (the engine's timers and tweens, then the
// battlefield steps) with 8 fully upgraded towers and enemies/shots of 50/100 up to 400/800, each
// topped up before every frame. A doubling of the field should cost about twice, not four times.
//
// Every repetition times the same frames of the same battle, whatever the machine's speed: the
// field starts spread at random and takes some 400 frames to settle (the enemies walk to where
// they stop and bunch there, the planes spend their first dodges), so a run whose frame count
// followed the clock would time a different share of that opening on a faster or a busier machine.
// The opening is played untimed (it also touches every page the battle will use), then a fixed
// number of frames is timed.
#include "Battlefield.hpp"
#include "Brief.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr int opening_frames = 500;
constexpr int timed_frames = 500;

void BM_FieldFrame(benchmark::State& state) {
    bench_support::Battlefield battle(static_cast<std::size_t>(state.range(0)),
                                      static_cast<std::size_t>(state.range(1)));
    for (int frame = 0; frame < opening_frames; ++frame) {
        battle.refill();
        battle.engine_frame();
        battle.battle_frame();
    }
    double shots = 0;
    for (auto _ : state) {
        state.PauseTiming();
        shots += static_cast<double>(battle.g->projectiles.size());
        battle.refill();
        state.ResumeTiming();
        battle.engine_frame();
        battle.battle_frame();
    }
    // Shots still flying at the end of a frame, on average: the rest hit or left.
    state.counters["shots_after"] = shots / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FieldFrame)
    ->ArgNames({"enemies", "shots"})
    ->Args({50, 100})
    ->Args({100, 200})
    ->Args({200, 400})
    ->Args({400, 800})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench_support::iterations(timed_frames))
    ->Repetitions(bench_support::repetitions(7))
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
