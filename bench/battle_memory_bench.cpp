// Resident memory over ten minutes of busy battle on level 14, headless: the busy scene of the
// render bench with enemies that die (their life x 30) and new ones coming in from the right to keep
// the field at its size, the ship's life falling and repaired, every frame prepared and batched for
// the offscreen renderer (texts into the atlas, images onto its pages) without the rasteriser.
// Counters: resident MB after each minute of game time, and the atlas's pages at the end.
#include "Busy_level.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <unistd.h>

namespace {

double resident_mb() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

constexpr double life_factor = 30;
constexpr int minutes = 10;

void BM_TenMinutesOfBusyBattle(benchmark::State& state) {
    for (auto _ : state) {
        bench_support::BusyLevel busy(life_factor);
        busy.full_life = false;
        auto r = busy.backend->offscreen_renderer();
        if (!r) {
            state.SkipWithError("no offscreen renderer");
            return;
        }
        const std::size_t field = busy.g->enemies.size();
        const double start = busy.g->clock.game_time;
        long uploads = 0, kills_seen = 0;
        state.counters["rss_mb_start"] = resident_mb();
        for (int minute = 1; minute <= minutes; ++minute) {
            while (busy.g->clock.game_time < start + minute * 60000.0) {
                busy.advance();
                while (busy.g->enemies.size() < field) {
                    busy.add_enemy_from_the_right(life_factor);
                    ++kills_seen;
                }
                uploads += busy.pf->render(r, false).uploads;
            }
            char name[32];
            std::snprintf(name, sizeof name, "rss_mb_min%02d", minute);
            state.counters[name] = resident_mb();
        }
        state.counters["enemies_replaced"] = double(kills_seen);
        state.counters["uploads"] = double(uploads);
    }
}
BENCHMARK(BM_TenMinutesOfBusyBattle)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
