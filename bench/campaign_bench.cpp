// The campaign's cost: a frame at the busiest moment of level 14 (the heaviest level) with eight
// upgraded towers firing into a full field, and the whole 21-level campaign played headless
// against real time. Both play the campaign as it can be played: a new game on Easy chosen in the
// load menu by touches, the dialogs off by their switch, the info panels and the rating prompt
// tapped away, the crash levels ending in their barrage and cut-scene; a scripted defence builds
// and upgrades, and keeps the ship's life up everywhere else.
#include "Brief.hpp"
#include "Temp_folder.hpp"
#include "campaign/Crash.hpp"
#include "campaign/Levels.hpp"
#include "campaign/Objectives.hpp"
#include "campaign/Tutorial_infopanels.hpp"
#include "campaign/Wave_scheduler.hpp"
#include "core/Game.hpp"
#include "core/Tower_upgrade.hpp"
#include "menus/Menu_load.hpp"
#include "platform/Alerts.hpp"
#include "platform/HeadlessBackend.hpp"
#include "platform/Platform.hpp"
#include "support/Recovery.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double frame_ms = 33;
// Far beyond any level's whole schedule of waves (the longest some 1000 s): a level still going
// after this many frames (about 55 minutes of game time) has stalled.
constexpr int stalled_level_frames = 100000;
// From the start event to level 1: the load menu's choice and its wait take a few dozen frames.
constexpr int load_menu_frames = 1000;
constexpr std::array<game::TowerType, 8> defence = {
    game::TowerType::cannon, game::TowerType::missile, game::TowerType::laser,   game::TowerType::tesla,
    game::TowerType::cannon, game::TowerType::laser,   game::TowerType::missile, game::TowerType::tesla};

struct Run {
    bench_support::TempFolder documents_folder{"mothership-campaign-bench"};
    std::string documents = documents_folder.path();
    std::unique_ptr<platform::Platform> pf;
    std::unique_ptr<game::Game> g;
    double stamp = 100;
    int frame = 0;
    bool hold_fire = false; // only the ship's life and the objectives are kept up; no building
    // Why the campaign cannot go on (a ship lost where it may not be, a level that never ends);
    // empty while it plays.
    std::string stalled;
    int level = 0, level_frames = 0;
    bool menu_left = false; // the load menu has closed on the new game
    int crashes = 0;        // crash cut-scenes begun: levels 3 and 21 end in theirs
    bool in_crash = false;

    Run() {
        std::filesystem::create_directories(documents);
        platform::PlatformConfig config;
        config.resource_dir = MOTHERSHIP_TEST_RES_DIR;
        config.documents_dir = documents;
        auto backend =
            std::make_unique<platform::HeadlessBackend>(1024, 768, platform::OffscreenRenderer::automatic);
        pf = std::make_unique<platform::Platform>(std::move(backend), std::move(config));
        g = std::make_unique<game::Game>(*pf);
        // The dialogs only stand the battle still; their switch leaves them out.
        g->switches.STORYLINE_DEBUG = true;
        pf->start();
        g->rng.seed(2024);
        while (g->campaign.current_level == 0 && frame < load_menu_frames) {
            advance();
            choose_new_game();
        }
        if (g->campaign.current_level == 0) stalled = "the load menu never started a new game";
        level = g->campaign.current_level;
        // A head start for the scripted defence, which builds without the tutorial's credits.
        g->ship.money += 1000;
    }
    bool playing() const { return stalled.empty(); }
    void press(const std::shared_ptr<platform::DisplayObject>& d) {
        if (const auto p = testing_support::centre_of(d)) press_at(p->x, p->y);
    }
    void press_at(double x, double y) {
        pf->post_touch(platform::TouchPhase::began, x, y, 1);
        pf->post_touch(platform::TouchPhase::ended, x, y, 1);
    }
    // New game, then Easy: each pressed once it shows, as a player does.
    void choose_new_game() {
        const game::Loadmenu& m = g->loadmenu;
        if (!m.is_open || m.buttons_dead) return;
        if (m.difficulty_chooser)
            press(testing_support::find_text(*m.difficulty_chooser, "> Easy <"));
        else
            press(m.txt_load2);
    }
    // The screens that stand the game still until tapped; true while one is up.
    bool tap_screens_away() {
        game::Game& G = *g;
        if (game::infotext_open(G)) {
            press(G.infopanels.infotext_pointer.back());
            return true;
        }
        // Level 9 asks for a rating: the player declines and plays on.
        if (G.alerts && G.alerts->open_count() > 0) {
            if (const auto no = G.alerts->button_position(2)) press_at(no->x, no->y);
            return true;
        }
        return false;
    }
    // The scripted defence of the campaign soak: all slots first, then upgrades; life kept up but
    // on the crash level, which ends in its barrage.
    void play() {
        game::Game& G = *g;
        if (tap_screens_away() || !G.clock.game_running) return;
        const bool crash_level = G.campaign.current_level == G.campaign.absturz_level;
        if (!crash_level && G.ship.life < G.ship.maxlife / 2) G.ship.life = G.ship.maxlife;
        if (const auto o = game::get_current_objective(G);
            o && *o != "kill_all" && !game::objective_fullfilled(G, *o))
            game::set_objective_fullfilled(G, *o);
        if (hold_fire || frame % 15 != 0) return;
        for (int slot = 1; slot <= 8; ++slot) {
            if (G.towers.count(slot)) continue;
            if (G.ship.money >= 100) game::set_tower(G, slot, defence[static_cast<std::size_t>(slot - 1)]);
            return;
        }
        if (G.ship.money < 400) return;
        game::upgrade_tower(G, 1 + (frame / 15) % 8, 1 + (frame / 120) % 3);
    }
    // One whole frame: the game's own per-frame callback with all its steps.
    void advance() {
        stamp += frame_ms;
        pf->frame(stamp);
        ++frame;
    }
    void step() {
        advance();
        play();
        watch();
    }
    // A ship lost outside the crash levels opens the load menu again, and nothing here plays on
    // from there; a level that outlasts its schedule by far has stalled.
    void watch() {
        const int now = g->campaign.current_level;
        if (now != level) {
            level = now;
            level_frames = 0;
        }
        if (g->crash.crash_cutscene_active && !in_crash) ++crashes;
        in_crash = g->crash.crash_cutscene_active;
        if (!g->loadmenu.is_open)
            menu_left = true;
        else if (menu_left)
            stalled = "the ship was lost on level " + std::to_string(now);
        if (++level_frames > stalled_level_frames) stalled = "level " + std::to_string(now) + " did not end";
    }
};

// Waves of level 14 up to the first one that waits for a cleared field: its densest stretch.
constexpr std::size_t dense_waves = 24;
// Life factor on the enemies of that stretch for the timed frames.
constexpr double toughening = 1e4;

bool dense_stretch_spawned(game::Game& g) {
    const game::Level* level = game::level_record(g, 14);
    if (!level || level->waves.size() < dense_waves) return true;
    return std::all_of(level->waves.begin(), level->waves.begin() + dense_waves,
                       [](const game::Wave& w) { return w.spawned; });
}

// Plays up to level 14, lets its densest stretch of waves spawn while the towers stand built but
// hold their fire (the ship's life kept up, so nothing ends), then upgrades all eight fully.
// False when the campaign stalled on the way.
bool to_busiest_moment_of_level_14(Run& run) {
    game::Game& g = *run.g;
    while (run.playing() && g.campaign.current_level < 14) run.step();
    if (!run.playing()) return false;
    std::map<int, std::optional<double>> cooldowns;
    for (auto& [slot, t] : g.towers) {
        cooldowns[slot] = t.cooldown;
        t.cooldown.reset();
    }
    run.hold_fire = true;
    while (run.playing() && g.campaign.current_level == 14 && !dense_stretch_spawned(g)) run.step();
    run.hold_fire = false;
    if (!run.playing()) return false;
    for (auto& [slot, cooldown] : cooldowns)
        if (auto found = g.towers.find(slot); found != g.towers.end()) found->second.cooldown = cooldown;
    g.ship.money = 1e9;
    for (int slot = 1; slot <= 8; ++slot) {
        if (!g.towers.count(slot)) game::set_tower(g, slot, defence[static_cast<std::size_t>(slot - 1)]);
        for (int path = 1; path <= 3; ++path)
            for (int step = 0; step < 5; ++step) game::upgrade_tower(g, slot, path);
    }
    // Eight fully upgraded towers clear even this field in a few frames; toughened enemies keep it
    // full, so every timed frame aims, fires, moves and hits into dozens of them.
    for (game::Enemy& e : g.enemies) {
        e.life *= toughening;
        e.current_life *= toughening;
    }
    return true;
}

void BM_level_14_busiest_frame(benchmark::State& state) {
    Run run;
    if (!to_busiest_moment_of_level_14(run)) {
        state.SkipWithError(run.stalled.c_str());
        return;
    }
    game::Game& g = *run.g;
    state.counters["enemies_at_start"] = static_cast<double>(g.enemies.size());
    std::vector<double> ms;
    std::size_t enemy_sum = 0, projectile_sum = 0, enemy_projectile_sum = 0, enemy_min = g.enemies.size();
    std::size_t projectile_max = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        run.advance();
        const auto t1 = std::chrono::steady_clock::now();
        const double d = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(d);
        ms.push_back(d * 1000);
        enemy_sum += g.enemies.size();
        enemy_min = std::min(enemy_min, g.enemies.size());
        projectile_sum += g.projectiles.size();
        projectile_max = std::max(projectile_max, g.projectiles.size());
        enemy_projectile_sum += g.enemy_projectiles.size();
        run.play(); // untimed: life and objectives kept up
    }
    const auto n = static_cast<double>(ms.size());
    std::nth_element(ms.begin(), ms.begin() + static_cast<std::ptrdiff_t>(ms.size() / 2), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["enemies_mean"] = static_cast<double>(enemy_sum) / n;
    state.counters["enemies_min"] = static_cast<double>(enemy_min);
    state.counters["enemies_end"] = static_cast<double>(g.enemies.size());
    state.counters["projectiles_mean"] = static_cast<double>(projectile_sum) / n;
    state.counters["projectiles_max"] = static_cast<double>(projectile_max);
    state.counters["enemy_projectiles_mean"] = static_cast<double>(enemy_projectile_sum) / n;
    state.counters["towers"] = static_cast<double>(std::count_if(
        g.towers.begin(), g.towers.end(), [](const auto& e) { return e.first <= game::max_towers; }));
}
// Budget: at most 1 ms per frame median.
BENCHMARK(BM_level_14_busiest_frame)
    ->UseManualTime()
    ->Iterations(bench_support::iterations(200))
    ->Unit(benchmark::kMicrosecond);

void BM_campaign_soak(benchmark::State& state) {
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        Run run;
        while (run.playing() && run.g->campaign.current_level <= 21) run.step();
        if (!run.playing()) {
            state.SkipWithError(run.stalled.c_str());
            break;
        }
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.counters["game_s"] = run.g->clock.game_time / 1000;
        state.counters["crashes"] = run.crashes;
        // Budget: at least 200 times faster than real time.
        state.counters["x_real_time"] = run.g->clock.game_time / 1000 / wall;
    }
}
BENCHMARK(BM_campaign_soak)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
