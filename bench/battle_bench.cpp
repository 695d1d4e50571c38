// One battlefield frame (ship repair, enemy fire and movement, tower fire, projectile flight and
// hits, special balls) with 150 enemies, 8 fully upgraded towers and 300 projectiles topped up
// before each frame.
#include "Battlefield.hpp"
#include "Brief.hpp"

#include <benchmark/benchmark.h>

namespace {

void BM_BattleFrame(benchmark::State& state) {
    bench_support::Battlefield battle(150, 300);
    for (auto _ : state) {
        state.PauseTiming();
        // Timers, tweens and removals of the engine, then the field back to its size.
        battle.engine_frame();
        battle.refill();
        state.ResumeTiming();
        battle.battle_frame();
    }
    state.counters["enemies"] = static_cast<double>(battle.g->enemies.size());
    state.counters["projectiles"] = static_cast<double>(battle.g->projectiles.size());
    state.counters["enemy_shots"] = static_cast<double>(battle.g->enemy_projectiles.size());
}
BENCHMARK(BM_BattleFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Apply(bench_support::brief_min_time)
    ->Repetitions(bench_support::repetitions(5))
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
