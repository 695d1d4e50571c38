// The monkey's long run: many seeds, many frames, both layouts; one line per run and a tally.
// Exits non-zero when any run breaks a check or gets stuck.
//   monkey [--first N] [--seeds N] [--frames N per episode] [--layout tablet|phone|both]
//          [--start NAME]... [--verbose]
// NAME: load_menu, tutorial, crash_level, last_level or final_screen; all five in turn when none is given.
#include "support/Monkey.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs the monkey once per seed and layout and sums up the results. The arguments are read first,
// with start names turned into values by start_named; then the seeds are walked upwards from the
// first one. Each run gets a fresh options object and hands back a report, which is printed at
// once and merged into the totals for the closing tally. The exit code is 0 when no run failed, 1
// when at least one did, and 2 for a command line that can't be read.
testing_support::MonkeyStart start_named(const std::string& name) {
    using testing_support::MonkeyStart;
    for (MonkeyStart s : {MonkeyStart::load_menu, MonkeyStart::tutorial, MonkeyStart::crash_level,
                          MonkeyStart::last_level, MonkeyStart::final_screen})
        if (testing_support::start_name(s) == name) return s;
    // A name that matches nothing doesn't end the program; the run goes on from load_menu after
    // this notice.
    std::fprintf(stderr, "unknown start %s: load_menu is taken\n", name.c_str());
    return MonkeyStart::load_menu;
}

} // namespace

int main(int argc, char** argv) {
    std::uint64_t first = 1;
    int seeds = 10, frames = 4000;
    std::string layout = "both";
    bool verbose = false;
    std::vector<testing_support::MonkeyStart> starts;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Null at the last argument, so an option that lacks its value matches no branch below and
        // ends at the usage text. Branches that take a value advance i past it.
        const char* v = i + 1 < argc ? argv[i + 1] : nullptr;
        if (a == "--first" && v)
            first = std::strtoull(argv[++i], nullptr, 10);
        else if (a == "--seeds" && v)
            seeds = std::atoi(argv[++i]);
        else if (a == "--frames" && v)
            frames = std::atoi(argv[++i]);
        else if (a == "--layout" && v)
            layout = argv[++i];
        else if (a == "--start" && v)
            starts.push_back(start_named(argv[++i]));
        else if (a == "--verbose")
            verbose = true;
        else {
            std::fprintf(stderr, "usage: monkey [--first N] [--seeds N] [--frames N per episode] [--layout "
                                 "tablet|phone|both] [--start NAME]... [--verbose]\n");
            return 2;
        }
    }
    std::map<testing_support::Screen, long> screens;
    std::set<std::string> visited;
    int failures = 0;
    long total_frames = 0;
    double total_game_s = 0;
    // A steady clock can't jump when the system time is changed, so the durations hold over a long
    // run.
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t seed = first; seed < first + static_cast<std::uint64_t>(seeds); ++seed)
        for (const bool phone : {false, true}) {
            // Only the exact words tablet and phone drop a run. With "both", each seed runs twice,
            // tablet first, so the default 10 seeds make 20 runs.
            if ((phone && layout == "tablet") || (!phone && layout == "phone")) continue;
            testing_support::MonkeyOptions o;
            o.seed = seed;
            o.frames = frames;
            o.phone = phone;
            o.verbose = verbose;
            // Without --start the options keep their own default list instead of getting an empty
            // one.
            if (!starts.empty()) o.starts = starts;
            const auto t0 = std::chrono::steady_clock::now();
            const testing_support::MonkeyReport r = testing_support::run_monkey(o);
            const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            total_frames += r.frames;
            total_game_s += r.game_ms / 1000;
            // A screen not met before starts at 0 in the map, so the counts of all runs simply add
            // up.
            for (const auto& [s, n] : r.screens) screens[s] += n;
            visited.insert(r.visited.begin(), r.visited.end());
            // The failure text is a temporary string, which lives until the printf call has
            // finished, so its c_str stays valid.
            std::printf(
                "seed %llu %s: %d frames, %.0f s game time, %.0f s stamped, highest level %d, %d recoveries, "
                "%.1f s: %s\n",
                static_cast<unsigned long long>(seed), phone ? "phone " : "tablet", r.frames,
                r.game_ms / 1000, r.real_ms / 1000, r.highest_level, r.recoveries, secs,
                r.failure.empty()
                    ? "ok"
                    : ("FAILED at frame " + std::to_string(r.failed_frame) + ": " + r.failure).c_str());
            // Shows the line at once even when the output goes to a pipe or file, where it would
            // otherwise wait in the buffer.
            std::fflush(stdout);
            if (!r.failure.empty()) ++failures;
        }
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("\n%ld frames, %.0f s of game time, %.0f s of wall time, %d failing runs\nframes per screen:",
                total_frames, total_game_s, secs, failures);
    for (const auto& [s, n] : screens)
        std::printf(" %s %ld,", std::string(testing_support::screen_name(s)).c_str(), n);
    std::printf("\nvisited:");
    for (const auto& v : visited) std::printf(" %s", v.c_str());
    std::printf("\n");
    return failures ? 1 : 0;
}
