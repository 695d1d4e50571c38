// The wave scheduler and spawner: the per-frame walk over the current level's waves, the spawn
// with its storyline, callback and objective rebuild, the ten formations and the enemy scaling.
#include "campaign/Wave_scheduler.hpp"

#include "campaign/Levels.hpp"
#include "campaign/Objectives.hpp"
#include "core/Game.hpp"
#include "platform/Console.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

int formation_fit(std::string_view formation, double H, double dy, double h) {
    if (h <= 0) return 0;
    int fit = static_cast<int>(std::floor((H - std::abs(dy)) / h));
    // A type taller than the screen fits none, and none stays none: the count must never go negative.
    fit = std::max(fit, 0);
    const bool odd_only = formation == "claw" || formation == "s" || formation == "s2";
    if (odd_only && fit > 0 && fit % 2 == 0) fit -= 1;
    return fit;
}

std::optional<platform::Vec2> formation_position(std::string_view formation, const Formation_frame& f, int i,
                                                 platform::Rng& rng) {
    const double x0 = formation_x0;
    const double sp = (f.H - std::abs(f.dy)) / (f.n + 1);
    const double yb = f.h / 2 + std::max(f.dy, 0.0);
    const int half = (f.n + 1) / 2;
    const double row = sp * i + yb;         // evenly spaced rows
    const double mid = sp * (i - 0.5) + yb; // the same, half a step higher, for the curved shapes
    // Distance from the middle of the wave, 1 for the one or two middle enemies.
    const int k = i <= half ? half + 1 - i : i - half + 1;
    const bool upper = i <= half;
    const double half2 = static_cast<double>(half) * half;
    const double half4 = half2 * half2;
    const double k4 = static_cast<double>(k) * k * k * k;

    if (formation == "diagonal") return platform::Vec2{x0 + 100.0 * i, row};
    if (formation == "diagonal2") return platform::Vec2{diagonal2_x0 + 100.0 * i, f.H - row};
    if (formation == "line") return platform::Vec2{x0 + 100.0 * i, f.line_y};
    if (formation == "wall") return platform::Vec2{x0 + i, row};
    if (formation == "slight_chaos")
        return platform::Vec2{x0 + static_cast<double>(rng.between(1, 200)), row};
    if (formation == "chaos") return platform::Vec2{x0 + static_cast<double>(rng.between(1, 800)), row};
    if (formation == "delta") return platform::Vec2{x0 + 100.0 * k, mid};
    if (formation == "claw") return platform::Vec2{x0 + 20 * half2 - 20.0 * k * k, mid};
    if (formation == "s") return platform::Vec2{upper ? x0 + half4 - k4 : x0 + half4 + k4, mid};
    if (formation == "s2") return platform::Vec2{upper ? x0 + half4 + k4 : x0 + half4 - k4, mid};
    return std::nullopt;
}

void levels_update(Game& g) {
    Level* level = level_record(g, g.campaign.current_level);
    if (!level) return;
    // Index access: a spawn runs callbacks, but the table itself is never rebuilt during a run.
    // No game_running test inside the walk: a storyline pauses the game, and the walk goes on.
    for (std::size_t i = 0; i < level->waves.size(); ++i) {
        Wave& wave = level->waves[i];
        if (wave.spawned) continue;
        if (wave.condition && !objective_fullfilled(g, *wave.condition)) continue;
        if (i == 0) {
            if (wave.delay <= g.clock.game_time - g.campaign.current_level_starttime) spawn_wave(g, wave);
            continue;
        }
        if (!level->waves[i - 1].spawned) continue;
        if (wave.delay <= g.clock.game_time - g.campaign.current_wave_starttime || all_enemies_are_dead(g)) {
            // What is left of a credit dies with the objective it was given for.
            if (wave.condition) g.campaign.objective_money = 0;
            spawn_wave(g, wave);
        }
    }
    next_level(g);
}

void spawn_wave(Game& g, Wave& wave) {
    track(g, "Spawn Wave, etype = " + wave.etype + ", no = " + std::to_string(wave.no) + ", story = " +
                 wave.storyline.value_or("-") + ", wave = " + platform::number_text(wave.level));
    if (wave.storyline) show_storyline(g, *wave.storyline);
    // Before the placement, so a callback acting on "the last enemy" finds the previous wave's.
    if (wave.callback) run_wave_callback(g, *wave.callback);
    wave.spawned = true;
    g.campaign.current_wave_starttime = g.clock.game_time;
    init_objectives(g);
    if (wave.no <= 0) return;

    const EnemyType* type = find_enemy_type(wave.etype);
    if (!type) {
        platform::console("spawn_wave: no enemy type " + wave.etype);
        return;
    }
    Formation_frame frame;
    frame.H = g.screen.max_playable_height;
    if (wave.center) {
        frame.dy = 0;
        frame.line_y = frame.H / 2;
    } else {
        frame.dy = static_cast<double>(g.rng.between(1, 100) - 50);
        frame.line_y = static_cast<double>(g.rng.between(1, static_cast<std::int64_t>(std::floor(frame.H))));
    }
    frame.h = type->height;
    const int fit = formation_fit(wave.formation, frame.H, frame.dy, frame.h);
    if (fit < wave.no) {
        platform::console("Of " + std::to_string(wave.no) + " " + wave.etype + " enemies initialized, only " +
                          std::to_string(fit) + " fitted on the screen");
        // In the record itself: a replay of the level in this run starts from the lowered count.
        wave.no = fit;
    }
    frame.n = std::min(wave.no, fit);

    // Every enemy of a synchronised wave takes the speed the previous wave ended with.
    const std::optional<double> previous_speed = g.campaign.last_wave_speed;
    for (int i = 1; i <= frame.n; ++i) {
        const std::optional<platform::Vec2> at = formation_position(wave.formation, frame, i, g.rng);
        if (!at) break;
        const std::size_t before = g.enemies.size();
        add_enemy(g, at->x, at->y, wave.etype);
        // An enemy that could not be made must not pass its scaling on to the one before it.
        if (g.enemies.size() == before) continue;
        make_last_enemy_stronger(g, wave.level);
        if (wave.sync_speed) sync_last_enemy_speed(g, previous_speed);
    }
    if (!g.enemies.empty()) g.campaign.last_wave_speed = g.enemies.back().speed;
}

void make_last_enemy_stronger(Game& g, int level) {
    if (g.enemies.empty()) return;
    Enemy& e = g.enemies.back();
    const double m = std::pow(enemy_level_multiplicator, level);
    e.life *= m;
    e.current_life *= m;
    e.level = level;
    const double f = g.campaign.level_money_adjustment.level == g.campaign.current_level
                         ? g.campaign.level_money_adjustment.factor
                         : 1.0;
    // The level number, not the wave level, raises the kill money.
    e.money = e.money * 1.2 * (g.campaign.current_level + 49) / 50 * f;
}

void sync_last_enemy_speed(Game& g, std::optional<double> speed) {
    if (!speed || g.enemies.empty()) return;
    g.enemies.back().speed = *speed;
}

bool all_wave_spawned(const Game& g) {
    const Level* level = level_record(g, g.campaign.current_level);
    if (!level) return false;
    return std::all_of(level->waves.begin(), level->waves.end(), [](const Wave& w) { return w.spawned; });
}

} // namespace game
