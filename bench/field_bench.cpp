// How a battle's cost grows with its field: whole frames (the engine's timers and tweens, then the
// battlefield steps) with 8 fully upgraded towers and enemies/shots of 50/100 up to 400/800, each
// topped up before every frame. A doubling of the field should cost about twice, not four times.
#include "Battlefield.hpp"

#include <benchmark/benchmark.h>

namespace {

void BM_FieldFrame(benchmark::State& state) {
    bench_support::Battlefield battle(static_cast<std::size_t>(state.range(0)),
                                      static_cast<std::size_t>(state.range(1)));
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
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
