// Plays the campaign with the autoplayer on a headless game and prints one row per level played:
// how it ended, the life left, the money spent and left, the technologies fired, the game time, the
// frame of a loss and the towers standing. Modes:
//   autoplay [--easy|--hard|--both] [--fps N] [--seed N] [--attempts N] [--pictures DIR]
//   any mode with --device phone: the phone's layout (1024 x 640, "iPhone") instead of the tablet's
//   autoplay --compare-fps [--seed N]   (Easy at 30, 60 and 120 frames a second, level by level)
//   autoplay --hard-from-easy [--seed N] [--seeds K] [--fps N] [--attempts N]
//       (the Easy campaign, then every level resumed from its saved start on Hard and played once;
//        with K seeds from N, a summary per level over them)
#include "campaign/Storyscreens.hpp"
#include "campaign/Tutorial_infopanels.hpp"
#include "core/Enemy.hpp"
#include "core/Enemy_types.hpp"
#include "menus/Level_chooser.hpp"
#include "support/Autoplayer.hpp"
#include "support/Game_fixture.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using testing_support::Autoplayer;
using testing_support::AutoplayerOptions;
using testing_support::GameFixture;
using testing_support::GameOptions;
using testing_support::LevelRow;

// Drives a headless game through the campaign once or several times and turns the outcome into
// tables. Each call of play() builds its own fixture and Autoplayer and returns a Run, which the
// print functions only read. main() takes one of three paths: the Hard replays first, then the
// frame-rate comparison, otherwise the plain Easy and Hard campaigns. Campaign and replay rows
// travel in the same vector, told apart by `replay`, and the row tables and summaries filter on
// that flag. The exit status is 0 for success, 1 when a run stopped early or the rates disagree,
// and 2 for bad arguments.
struct Run {
    std::vector<LevelRow> rows;
    std::string failure;
    bool finished = false;
    double wall_s = 0, game_s = 0;
    long frames = 0;
};

// Pictures a player would remember: level 1 under way, a crash, the final enemy, the final screen.
void take_pictures(Autoplayer& a, const std::string& dir, std::vector<std::string>& taken,
                   double& crash_start) {
    game::Game& g = a.g();
    // Answers true once per name and records it at that moment. It therefore has to stand last in
    // each condition below: placed earlier, it would use up the picture on a frame that fails the
    // other tests.
    const auto want = [&](const std::string& name) {
        if (std::find(taken.begin(), taken.end(), name) != taken.end()) return false;
        taken.push_back(name);
        return true;
    };
    const auto shoot = [&](const std::string& name) { a.fixture().pf().snapshot(dir + "/" + name + ".png"); };
    if (g.campaign.current_level == 1 && g.towers.size() >= 4 && g.clock.game_running &&
        g.enemies.size() >= 5 && want("level1"))
        shoot("level1");
    // The crash some nine seconds into its cut-scene: the ship falling among the explosions.
    if (!g.crash.cutscene)
        crash_start = 0;
    else if (crash_start == 0)
        crash_start = g.clock.current_time;
    else if (g.clock.current_time - crash_start > 9000 && want("crash"))
        shoot("crash");
    // Waits until the boss is at least 150 px inside the right edge and has special projectiles
    // out, so that the picture shows it in action.
    for (const game::Enemy& e : g.enemies)
        if (e.boss && g.clock.game_running && e.image && e.image->x() < g.screen.disp_width - 150 &&
            !e.boss->special_projectiles.empty() && want("final_enemy"))
            shoot("final_enemy");
    // An alpha of 1 means the screen has finished fading in.
    if (g.final_screen.final_screen && g.final_screen.final_screen->alpha() >= 1 && want("final_screen"))
        shoot("final_screen");
}

Run play(bool phone, bool hard, double fps, unsigned seed, int attempts, const std::string& pictures,
         int from = 0, const std::vector<int>& replays = {}) {
    GameOptions go;
    go.load_menu = true;
    if (phone) go = testing_support::phone_layout(go);
    GameFixture f(go);
    // The debug switch that adds "Unlock all Levels" to the load menu.
    f.g().switches.ALL_LEVEL_DEBUG = from > 1;
    f.start();
    AutoplayerOptions o;
    o.hard = hard;
    o.frame_ms = 1000.0 / fps;
    o.seed = seed;
    o.attempts_per_level = attempts;
    o.from_level = from;
    o.replay_levels = replays;
    Autoplayer a(f, o);
    std::vector<std::string> taken;
    if (std::getenv("AUTOPLAY_TRACE"))
        a.after_frame = [](Autoplayer& p) {
            game::Game& g = p.g();
            if (p.frame_count() % 60 != 0) return;
            std::printf(
                "f%ld lvl %d run %d menu %d chooser %d dead %d title %d story %d info %d pause %d final %d "
                "money %.0f life %.0f towers %zu enemies %zu slot %d\n",
                p.frame_count(), g.campaign.current_level, g.clock.game_running, g.loadmenu.is_open,
                static_cast<bool>(g.loadmenu.difficulty_chooser), g.loadmenu.buttons_dead,
                static_cast<bool>(g.title_card.titlelayergroup), game::is_storyscreen_open(g),
                game::infotext_open(g), static_cast<bool>(g.pause_overlay.pause_menu),
                static_cast<bool>(g.final_screen.final_screen), g.ship.money, g.ship.life, g.towers.size(),
                g.enemies.size(), g.active_slot_id);
            if (g.loadmenu.is_open && g.loadmenu.image) {
                std::printf("   chooser at level %d\n", game::get_closest_level(g));
            }
            if (std::getenv("AUTOPLAY_TRACE")[0] == '2')
                for (const game::Enemy& e : g.enemies)
                    std::printf("   %s at %.0f,%.0f life %.0f/%.0f mode %d\n",
                                std::string(game::etype_name(e.etype)).c_str(), e.image ? e.image->x() : -1,
                                e.image ? e.image->y() : -1, e.current_life, e.life,
                                static_cast<int>(e.mode));
        };
    if (!pictures.empty()) {
        std::filesystem::create_directories(pictures);
        a.after_frame = [&, crash_start = 0.0](Autoplayer& p) mutable {
            take_pictures(p, pictures, taken, crash_start);
        };
    }
    const auto t0 = std::chrono::steady_clock::now();
    Run r;
    r.finished = a.play_campaign();
    r.wall_s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.rows = a.rows();
    r.failure = a.failure();
    r.frames = a.frame_count();
    r.game_s = a.g().clock.current_time / 1000;
    return r;
}

// The campaign's rows (the replays have their own table).
void print(const char* title, const Run& r,
           const char* finished = "campaign played to the final screen's replay") {
    std::printf("== %s\n%s\n", title, Autoplayer::row_header().c_str());
    for (const LevelRow& row : r.rows)
        if (!row.replay) std::printf("%s\n", Autoplayer::row_text(row).c_str());
    // 3600 s of game time played in 60 s prints as 60x; the tiny floor avoids a division by zero.
    // The joined "stopped" text is a temporary that lives until the call ends, so passing its
    // c_str() is valid.
    std::printf("%s; %ld frames, %.0f s on the game's clock in %.1f s: %.0fx real time\n",
                r.finished ? finished : ("stopped: " + r.failure).c_str(), r.frames, r.game_s, r.wall_s,
                r.game_s / std::max(r.wall_s, 1e-9));
    std::fflush(stdout);
}

// The death wave: the last wave spawned when the ship went; "-" when it lived.
std::string death_wave(const LevelRow& row) {
    // A level lost after seven waves had spawned gives "7".
    if (row.end != testing_support::LevelEnd::lost && row.end != testing_support::LevelEnd::crashed)
        return "-";
    return std::to_string(row.waves_spawned);
}

void print_replays(const Run& r) {
    std::vector<LevelRow> hard;
    for (const LevelRow& row : r.rows)
        if (row.replay) hard.push_back(row);
    // Replays are played from the last level down, so they have to be put back into ascending
    // order for the table.
    std::sort(hard.begin(), hard.end(),
              [](const LevelRow& a, const LevelRow& b) { return a.level < b.level; });
    std::printf("== Hard, each level resumed from the Easy run's saved start\n"
                "level end       life lowest  death_wave  spent   left  techs      game_s  waves\n");
    // The life figures are shares of full life and are scaled to percent here: 0.35 prints as 35%.
    for (const LevelRow& row : hard)
        std::printf("%5d %-8s %4.0f%%  %4.0f%%  %10s %6.0f %6.0f  %-9s %7.1f  %2d/%-2d\n", row.level,
                    testing_support::level_end_name(row.end), 100 * row.life_share,
                    100 * row.lowest_life_share, death_wave(row).c_str(), row.money_spent, row.money_left,
                    row.techs.empty() ? "-" : row.techs.c_str(), row.game_ms / 1000, row.waves_spawned,
                    row.waves);
    std::fflush(stdout);
}

// Per level over the seeds: how the plays ended, the mean life at the end, the mean and the least of
// the lowest life, and the death waves.
void print_summary(const char* title, const std::vector<Run>& runs, bool replays) {
    // Running totals for one level. `end` and `lowest` are sums, divided by `plays` when printed,
    // while `least` starts at full life and can only fall. Lowest shares of 0.5, 0.25 and 0.75
    // give a mean of 50% and a least of 25%.
    struct Sum {
        int plays = 0, won = 0, lost = 0, crashed = 0;
        double end = 0, lowest = 0, least = 1;
        std::string deaths;
    };
    std::map<int, Sum> by_level;
    for (const Run& r : runs)
        for (const LevelRow& row : r.rows) {
            if (row.replay != replays) continue;
            // The first row of a level creates its entry, so `plays` is at least 1 wherever it is
            // used as a divisor. The map also keeps the levels in ascending order for printing.
            Sum& s = by_level[row.level];
            ++s.plays;
            // Each comparison adds 0 or 1.
            s.won += row.end == testing_support::LevelEnd::won;
            s.lost += row.end == testing_support::LevelEnd::lost;
            s.crashed += row.end == testing_support::LevelEnd::crashed;
            s.end += row.life_share;
            s.lowest += row.lowest_life_share;
            s.least = std::min(s.least, row.lowest_life_share);
            // Any end other than a win adds an entry, so one that is neither lost nor crashed
            // shows up as "-".
            if (row.end != testing_support::LevelEnd::won) s.deaths += " " + death_wave(row);
        }
    std::printf("== %s over %zu seeds\nlevel plays won lost crash  end(mean)  lowest(mean)  lowest(least)  "
                "death_waves\n",
                title, runs.size());
    for (const auto& [level, s] : by_level)
        std::printf("%5d %5d %3d %4d %5d  %8.0f%%  %11.0f%%  %12.0f%% %s\n", level, s.plays, s.won, s.lost,
                    s.crashed, 100 * s.end / s.plays, 100 * s.lowest / s.plays, 100 * s.least,
                    s.deaths.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    bool easy = true, hard = true, compare = false, hard_from_easy = false, phone = false;
    int seeds = 1;
    double fps = 60;
    unsigned seed = 1;
    int attempts = 3, from = 0;
    std::string pictures;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "%s needs a value\n", a.c_str());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--easy")
            easy = true, hard = false;
        else if (a == "--hard")
            easy = false, hard = true;
        else if (a == "--both")
            easy = hard = true;
        else if (a == "--fps")
            fps = std::stod(next());
        else if (a == "--seed")
            seed = static_cast<unsigned>(std::stoul(next()));
        else if (a == "--attempts")
            attempts = std::max(1, std::stoi(next()));
        else if (a == "--pictures")
            pictures = next();
        else if (a == "--compare-fps")
            compare = true;
        else if (a == "--from")
            from = std::stoi(next());
        else if (a == "--hard-from-easy")
            hard_from_easy = true;
        else if (a == "--seeds")
            seeds = std::max(1, std::stoi(next()));
        else if (a == "--device") {
            const std::string d = next();
            if (d != "phone" && d != "tablet") {
                std::fprintf(stderr, "--device is phone or tablet\n");
                return 2;
            }
            phone = d == "phone";
        } else {
            std::fprintf(
                stderr,
                "usage: autoplay [--easy|--hard|--both] [--fps N] [--seed N] [--attempts N] "
                "[--pictures DIR] [--from LEVEL] | --compare-fps [--seed N] | --hard-from-easy "
                "[--seed N] [--seeds K] [--fps N] [--attempts N]; any with [--device phone|tablet]\n");
            return 2;
        }
    }
    if (hard_from_easy) {
        // Backwards from the last level: a won replay writes the next level's file, which then
        // has been measured already, so every level starts as the Easy run left it.
        std::vector<int> levels;
        for (int level = 21; level >= 1; --level) levels.push_back(level);
        std::vector<Run> runs;
        bool all = true;
        for (int k = 0; k < seeds; ++k) {
            const unsigned s = seed + static_cast<unsigned>(k);
            runs.push_back(play(phone, false, fps, s, attempts, "", 0, levels));
            print(("Easy campaign, seed " + std::to_string(s)).c_str(), runs.back(),
                  "campaign and every Hard replay played");
            print_replays(runs.back());
            all = all && runs.back().finished;
        }
        if (seeds > 1) {
            print_summary("Easy campaign", runs, false);
            print_summary("Hard replays", runs, true);
        }
        return all ? 0 : 1;
    }
    if (compare) {
        std::vector<Run> runs;
        for (double f : {30.0, 60.0, 120.0}) {
            runs.push_back(play(phone, false, f, seed, 1, ""));
            print(("Easy at " + std::to_string(static_cast<int>(f)) + " fps").c_str(), runs.back());
        }
        std::printf("== level ends compared (30 / 60 / 120 fps)\n");
        bool same = true;
        const std::size_t n = std::max({runs[0].rows.size(), runs[1].rows.size(), runs[2].rows.size()});
        for (std::size_t i = 0; i < n; ++i) {
            std::string ends;
            // Spreads only over the rates that reached the level: a run stopped earlier has no end there.
            double life_lo = 1e300, life_hi = -1e300, money_lo = 1e300, money_hi = -1e300;
            int level = 0;
            const char* first = nullptr;
            for (int k = 0; k < 3; ++k) {
                const bool reached = i < runs[k].rows.size();
                const char* e = reached ? testing_support::level_end_name(runs[k].rows[i].end) : "-";
                if (reached) {
                    const auto& row = runs[k].rows[i];
                    level = row.level;
                    life_lo = std::min(life_lo, row.life_share), life_hi = std::max(life_hi, row.life_share);
                    money_lo = std::min(money_lo, row.money_left),
                    money_hi = std::max(money_hi, row.money_left);
                }
                if (!first)
                    first = e;
                else if (std::strcmp(first, e) != 0)
                    same = false;
                ends += std::string(k ? " / " : "") + e;
            }
            std::printf("level %2d: %-26s life spread %5.1f points, money spread %6.0f\n", level,
                        ends.c_str(), 100 * (life_hi - life_lo), money_hi - money_lo);
        }
        std::printf(same ? "every level ends the same way at the three rates\n"
                         : "the rates end some level differently\n");
        return same ? 0 : 1;
    }
    bool ok = true;
    if (easy) {
        Run r = play(phone, false, fps, seed, attempts, pictures, from);
        print("Easy", r);
        ok = ok && r.finished;
    }
    if (hard) {
        Run r = play(phone, true, fps, seed, attempts, easy ? "" : pictures, from);
        print("Hard", r);
        ok = ok && r.finished;
    }
    return ok ? 0 : 1;
}
