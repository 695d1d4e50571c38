// The tests run every bench once, briefly, with MOTHERSHIP_BENCH_BRIEF set: to see that it ends and
// breaks nothing, not to read its figures. These shrink a bench's own counts for that run only.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

namespace bench_support {

inline bool brief_run() {
    return std::getenv("MOTHERSHIP_BENCH_BRIEF") != nullptr;
}

// A few iterations still take every path of the timed loop.
inline benchmark::IterationCount iterations(benchmark::IterationCount full) {
    return brief_run() ? std::min<benchmark::IterationCount>(full, 3) : full;
}

inline int repetitions(int full) {
    return brief_run() ? 1 : full;
}

// Seconds, for a bench that sets its own.
inline double min_time(double full) {
    return brief_run() ? 0.01 : full;
}

// For a bench on the library's own time (Apply): a hundredth of a second when run briefly, and
// otherwise nothing is set, so its name and figure are unchanged.
inline void brief_min_time(benchmark::internal::Benchmark* b) {
    if (brief_run()) b->MinTime(0.01);
}

} // namespace bench_support
