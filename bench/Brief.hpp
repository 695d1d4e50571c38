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

// Seconds; the library's own default is 0.5.
inline double min_time(double full = 0.5) {
    return brief_run() ? 0.01 : full;
}

} // namespace bench_support
