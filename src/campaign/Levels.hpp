// Level and wave records of the campaign: a level with its ordered waves, and one wave's enemies,
// placement, timing and story hooks; the builders, resets, wave callbacks and level progression.
#pragma once

#include "core/Enemy_types.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One wave of a level. `no` enemies of type `etype` (a key of `enemy_types`) at the absolute
// wave level `level`, placed in `formation`. `delay` is in whole milliseconds: for a level's first
// wave the time since the level started, for every later wave the time since the previous spawn.
struct Wave {
    int no = 0; // lowered in place by the spawner when the wave does not fit on the screen
    std::string etype;
    int level = 0; // may be negative; life scales by 1.095 to this power
    std::string formation;
    int delay = 0;
    bool spawned = false;
    std::optional<std::string> storyline; // storyline shown when the wave spawns
    std::optional<std::string> condition; // objective that must be fulfilled before it may spawn
    std::optional<std::string> callback;  // name of the wave callback run when it spawns
    bool sync_speed = false;              // takes the speed of the previous wave's last enemy
    bool center = false;                  // no random vertical shift; a "line" runs along the middle
};

// One level of the campaign. `waves` holds the waves in spawn order: wave n is waves[n - 1].
struct Level {
    std::string title;      // "Level " + index + ": " + name
    std::string song;       // played as "sounds/" + song + ".mp3"
    std::string background; // shown from "images/" + background + ".png"
    int enemy_level = 0;    // added to every wave's relative level when the wave is defined
    std::vector<Wave> waves;
};

// The named options a wave is defined with; absent entries stay absent on the wave.
struct Wave_options {
    std::optional<std::string> storyline;
    std::optional<std::string> condition;
    std::optional<std::string> callback;
    bool sync_speed = false;
    bool center = false;
};

struct Game;

inline constexpr int no_absturz_level = 99; // `absturz_level` while no level is the crash level

// The campaign's progress through its levels and waves, and the credit of the current objective
// (the Game's `campaign`).
struct CampaignState {
    int current_level = 0;                       // 0 before the first level, N + 1 after the last
    bool campaign_over_logged = false;           // the console has been told the campaign is over
    double current_level_starttime = 0;          // game time: base of the first wave's delay
    double current_wave_starttime = 0;           // game time of the latest spawn: base of later delays
    int absturz_level = no_absturz_level;        // the crash level; never reset during a run
    std::optional<double> last_wave_speed;       // none at start; never reset, so it crosses levels and loads
    LevelMoneyAdjustment level_money_adjustment; // kill-money factor of one level
    double objective_money = 0;                  // credit spendable only on the current objective
    bool mob_splitting_objective = false;        // armed by a wave callback for the next rebuild
};

// Wave callbacks by the name the campaign table gives them. Each module registers its own when it
// is built; a wave naming one that is not registered spawns without it.
using Wave_callback = std::function<void(Game&)>;
using Wave_callbacks = std::map<std::string, Wave_callback, std::less<>>;

// Level n (1 to N) of the table; null for any other number, so levels named by a file or a
// stale state are never read out of range.
Level* level_record(Game& g, int n);
const Level* level_record(const Game& g, int n);
int level_count(const Game& g);

// Appends level N + 1, titled "Level " + (N + 1) + ": " + name.
void add_level_with_song_and_background(Game& g, std::string_view name, std::string_view song,
                                        std::string_view background, int enemy_level);
// Appends a wave to the level added last; the level is relative to that level's enemy level and
// the delay in seconds (kept as whole milliseconds). Nothing when no level exists yet.
void add_wave(Game& g, int count, std::string_view etype, int relative_level, std::string_view formation,
              double delay_seconds, const Wave_options& options = {});
// Both start times to game_time and every wave of level n unspawned; `no` keeps a lowered value.
void reset_level(Game& g, int n);
void reset_all_levels(Game& g);
// Fills `levels` from the campaign table and registers this module's wave callbacks.
void init_levels(Game& g);

void register_wave_callback(Game& g, std::string name, Wave_callback fn);
// Runs the callback of that name; false (with one console line) when none is registered.
bool run_wave_callback(Game& g, std::string_view name);

// The level-end test and the level change: false while paused or while enemies or waves remain;
// true when it started the next level or opened the final screen.
bool next_level(Game& g);
// A level's look and sound as a level start gives them: background, ground marks and enemy
// shadows to match it, and its song.
void set_level_scene(Game& g, const Level& level);

// This module's wave callbacks.
void set_level_money_less(Game& g); // kill money x 0.7 on the current level
void set_level_money_half(Game& g); // kill money x 0.4 on the current level
// Levels 20 and 21 lower the effects' budget for a stretch of waves, and give it back.
void set_particle_low(Game& g);
void set_particle_back(Game& g);
// The budget as that lowering leaves it (unchanged when none is in force).
double wave_particle_budget(const Game& g, double budget);
void set_absturz(Game& g); // the current level becomes the crash level
void make_icier_background(Game& g);
void play_final_enemy_sound(Game& g);
void play_after_final_enemy_sound(Game& g);
void robot_attackable(Game& g); // the last listed enemy (the robot plane) becomes a target
void make_all_villain(Game& g); // every listed enemy becomes a target
// 400 ms later every listed angry mob splits six times, is no target and does damage 4.
void make_strong_mob(Game& g);
void set_mob_splitting_objective(Game& g);
// Debug report (PRINT_MONEY_PER_LEVEL): per level the kill money of its waves (type money x 1.2 x
// count) and its sum of delays as minutes and seconds, then the totals; the lines it printed.
std::vector<std::string> print_money_per_level(const Game& g);

} // namespace game
