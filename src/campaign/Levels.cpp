// The level table's builders and resets, init_levels over the campaign table, the wave-callback
// registry with this module's own callbacks, and next_level: the level-end test and level change.
#include "campaign/Levels.hpp"

#include "campaign/Campaign_table.hpp"
#include "campaign/Objectives.hpp"
#include "campaign/Title.hpp"
#include "campaign/Wave_scheduler.hpp"
#include "core/Game.hpp"
#include "menus/Final_screen.hpp"
#include "menus/Hud.hpp"
#include "menus/Menus.hpp"
#include "platform/Console.hpp"
#include "saves/Savegame.hpp"

#include <cmath>

namespace game {

// Levels count from 1 and the container from 0, so level 1 is element 0. The pointer refers to the
// element inside g.levels, so it must not be kept across init_levels, which clears them.
Level* level_record(Game& g, int n) {
    if (n < 1 || n > static_cast<int>(g.levels.size())) return nullptr;
    return &g.levels[static_cast<std::size_t>(n - 1)];
}

const Level* level_record(const Game& g, int n) {
    if (n < 1 || n > static_cast<int>(g.levels.size())) return nullptr;
    return &g.levels[static_cast<std::size_t>(n - 1)];
}

int level_count(const Game& g) {
    return static_cast<int>(g.levels.size());
}

// The number in the title is the count before the append plus one: the first level added becomes
// "Level 1". With the debug level in front, the campaign's first level is therefore titled "Level
// 2".
void add_level_with_song_and_background(Game& g, std::string_view name, std::string_view song,
                                        std::string_view background, int enemy_level) {
    Level level;
    level.title = "Level " + std::to_string(g.levels.size() + 1) + ": " + std::string(name);
    level.song = std::string(song);
    level.background = std::string(background);
    level.enemy_level = enemy_level;
    g.levels.push_back(std::move(level));
}

void add_wave(Game& g, int count, std::string_view etype, int relative_level, std::string_view formation,
              double delay_seconds, const Wave_options& options) {
    if (g.levels.empty()) {
        platform::console("add_wave: no level to add the wave to");
        return;
    }
    Level& level = g.levels.back();
    Wave w;
    w.storyline = options.storyline;
    w.condition = options.condition;
    w.callback = options.callback;
    w.sync_speed = options.sync_speed;
    w.center = options.center;
    w.no = count;
    w.etype = std::string(etype);
    // This undoes the subtraction in the table's relative_level: a row at level 12 under enemy
    // level 5 arrives here as 7 and is stored as 12 again.
    w.level = relative_level + level.enemy_level;
    w.formation = std::string(formation);
    // Rounded, so decimal seconds such as 16.15 keep their exact milliseconds.
    w.delay = static_cast<int>(std::llround(delay_seconds * 1000));
    w.spawned = false;
    level.waves.push_back(std::move(w));
}

// The start times move before the lookup, so both delay bases restart even when n names no level.
void reset_level(Game& g, int n) {
    g.campaign.current_level_starttime = g.clock.game_time;
    g.campaign.current_wave_starttime = g.clock.game_time;
    Level* level = level_record(g, n);
    if (!level) {
        platform::console("reset_level: there is no level " + std::to_string(n));
        return;
    }
    for (Wave& w : level->waves) w.spawned = false;
}

// Sets the start times itself because the loop does not run while the table is empty.
void reset_all_levels(Game& g) {
    g.campaign.current_level_starttime = g.clock.game_time;
    g.campaign.current_wave_starttime = g.clock.game_time;
    for (int n = 1; n <= level_count(g); ++n) reset_level(g, n);
}

void init_levels(Game& g) {
    g.levels.clear();
    g.campaign.current_level_starttime = g.clock.game_time;
    // The table holds milliseconds and add_wave takes seconds, so a delay of 16150 goes in as
    // 16.15 and is rounded back to 16150.
    auto add = [&g](const Level_row& level) {
        add_level_with_song_and_background(g, level.name, level.song, level.background, level.enemy_level);
        for (const Wave_row& row : level.waves)
            add_wave(g, row.no, row.etype, relative_level(level, row), row.formation, row.delay / 1000.0,
                     wave_options(row));
    };
    // Before level 1, so every campaign level moves up by one.
    if (g.switches.ALL_UNITS_DEBUG) add(all_units_debug_level());
    for (const Level_row& level : campaign_table()) add(level);
    // The names must match the callback text in the table's rows exactly, since run_wave_callback
    // looks them up by that text when a wave asks for one.
    register_wave_callback(g, "set_level_money_less", set_level_money_less);
    register_wave_callback(g, "set_level_money_half", set_level_money_half);
    register_wave_callback(g, "set_particle_low", set_particle_low);
    register_wave_callback(g, "set_particle_back", set_particle_back);
    register_wave_callback(g, "set_absturz", set_absturz);
    register_wave_callback(g, "make_icier_background", make_icier_background);
    register_wave_callback(g, "play_final_enemy_sound", play_final_enemy_sound);
    register_wave_callback(g, "play_after_final_enemy_sound", play_after_final_enemy_sound);
    register_wave_callback(g, "final_enemy_set_end_mode", final_enemy_set_end_mode);
    register_wave_callback(g, "robot_attackable", robot_attackable);
    register_wave_callback(g, "make_all_villain", make_all_villain);
    register_wave_callback(g, "make_strong_mob", make_strong_mob);
    register_wave_callback(g, "set_mob_splitting_objective", set_mob_splitting_objective);
    register_wave_callback(g, "rate_the_game", rate_the_game);
    register_crash_callbacks(g);
    register_tutorial_callbacks(g);
    register_info_panels(g);
}

// Registering a name again replaces its function, so running init_levels twice leaves no
// duplicates.
void register_wave_callback(Game& g, std::string name, Wave_callback fn) {
    g.wave_callbacks[std::move(name)] = std::move(fn);
}

// The map's std::less<> lets find take the string_view without building a string. An entry holding
// an empty function counts as unregistered, because calling it would throw.
bool run_wave_callback(Game& g, std::string_view name) {
    auto it = g.wave_callbacks.find(name);
    if (it == g.wave_callbacks.end() || !it->second) {
        platform::console("Wave callback " + std::string(name) +
                          " is not available; the wave spawns without it");
        return false;
    }
    // A copy: a callback may register others while it runs.
    Wave_callback fn = it->second;
    fn(g);
    return true;
}

bool next_level(Game& g) {
    if (!g.clock.game_running) return false;
    const int last = level_count(g);
    if (g.campaign.current_level < 0) {
        // Only a damaged level file could leave this; the level loader refuses such files.
        platform::console("next_level: no level " + std::to_string(g.campaign.current_level));
        return false;
    }
    if (g.campaign.current_level > 0) {
        if (g.campaign.current_level > last) {
            // Once: until the final screen pauses the game this branch runs on every frame.
            if (!g.campaign.campaign_over_logged)
                platform::console("Level " + std::to_string(g.campaign.current_level) + " of " +
                                  std::to_string(last) + ": the campaign is over");
            g.campaign.campaign_over_logged = true;
            show_final_screen(g);
            return true;
        }
        if (!all_enemies_are_dead(g)) return false;
        set_objective_fullfilled(g, "kill_all");
        if (!all_wave_spawned(g)) return false;
        // A crash level's story goes on from the crash: a ship that outlived its barrage (a phone's
        // field fits fewer of its mines, and a repair may have come at the right moment) is brought
        // down here, and the next running frame plays the cut-scene instead of the next level.
        if (g.campaign.current_level == g.campaign.absturz_level && !g.crash.crashed) {
            g.ship.life = 0;
            return false;
        }
    }
    track(g, "Next Level");
    close_menus(g);
    g.campaign.current_level += 1;
    g.crash.crashed = false;
    g.campaign.current_level_starttime = g.clock.game_time;
    g.campaign.campaign_over_logged = false;
    if (g.campaign.current_level <= last) {
        // Before the repair below, so both files hold the life the previous level ended with.
        save_level(g);
        save_level(g, g.campaign.current_level);
    }
    init_objectives(g);
    enemies_left_update(g);
    set_particle_back(g);
    const Level* level = level_record(g, g.campaign.current_level);
    if (!level || level->title.empty()) return true;
    show_title(g, level->title);
    remove_all_projectiles_except_mines(g);
    particles_reset(g);
    repair_ship(g, g.ship.maxlife);
    set_level_scene(g, *level);
    return true;
}

// An empty background leaves ground marks and shadows as they were, and an empty song leaves the
// music playing.
void set_level_scene(Game& g, const Level& level) {
    set_background(g, level.background);
    if (!level.background.empty()) {
        // Space has no ground for traces, burn marks or shadows.
        const bool space = level.background == "starfield" || level.background == "starfield1";
        set_ship_ground_marks(g, !space);
        if (space)
            set_enemy_shadows_invisible(g);
        else
            set_enemy_shadows_visible(g);
    }
    if (!level.song.empty()) set_background_music(g, level.song);
}

std::vector<std::string> print_money_per_level(const Game& g) {
    std::vector<std::string> lines;
    // Rounds to whole seconds before splitting: 95400 ms becomes 95 s and prints as "1 min 35 s".
    auto time_text = [](double ms) {
        const auto s = static_cast<long long>(std::llround(ms / 1000));
        return std::to_string(s / 60) + " min " + std::to_string(s % 60) + " s";
    };
    double all_money = 0, all_ms = 0;
    for (int n = 1; n <= level_count(g); ++n) {
        const Level& level = *level_record(g, n);
        double money = 0, ms = 0;
        for (const Wave& w : level.waves) {
            // Three enemies worth 10 each count as 36. An unknown type adds no money, though its
            // delay still counts below. The spawner may lower `no` in place, so a report made
            // after waves have spawned can show less.
            if (const EnemyType* type = find_enemy_type(w.etype)) money += type->money * 1.2 * w.no;
            ms += w.delay;
        }
        all_money += money;
        // The total adds unrounded milliseconds, so it can differ slightly from the sum of the
        // printed times.
        all_ms += ms;
        lines.push_back("Level " + std::to_string(n) + ": money " + platform::number_text(money) + ", " +
                        time_text(ms));
    }
    lines.push_back("All levels: money " + platform::number_text(all_money) + ", " + time_text(all_ms));
    for (const std::string& line : lines) platform::console(line);
    return lines;
}

void set_level_money_less(Game& g) {
    g.campaign.level_money_adjustment = {g.campaign.current_level, 0.7};
}

// Replaces an earlier adjustment instead of multiplying with it: 0.7 followed by this gives 0.4,
// not 0.28.
void set_level_money_half(Game& g) {
    g.campaign.level_money_adjustment = {g.campaign.current_level, 0.4};
}

// The lowering lies over the player's setting instead of replacing it: a settings write while it
// holds keeps what the player chose, and a slider moved meanwhile is lowered in the same way.
void set_particle_low(Game& g) {
    g.effects.particle_low = true;
}

void set_particle_back(Game& g) {
    g.effects.particle_low = false;
}

// While lowered, a budget of 1.0 becomes 0.4 and 0.5 becomes 0.25, while 0.25 or less passes
// unchanged. The result is only returned, so the setting itself stays as it is.
double wave_particle_budget(const Game& g, double budget) {
    if (!g.effects.particle_low) return budget;
    // 0.6 itself falls between the two rules; it takes the lower budget of 0.25.
    if (budget > 0.25 && budget <= 0.6) return 0.25;
    if (budget > 0.6) return budget * 0.4;
    return budget;
}

// crash_or_game_over compares the current level with this one, so a ship lost earlier on the same
// level, before this callback has run, still ends in a game over.
void set_absturz(Game& g) {
    g.campaign.absturz_level = g.campaign.current_level;
}

// Changes the picture only: ground marks and shadows stay, and the level record keeps its own
// background, which set_level_scene would show again.
void make_icier_background(Game& g) {
    set_background(g, "step5");
}

void play_final_enemy_sound(Game& g) {
    set_background_music(g, "FinalEnemy");
}

void play_after_final_enemy_sound(Game& g) {
    set_background_music(g, "UltimateForce");
}

void robot_attackable(Game& g) {
    // The waves between the robot's and this one place nothing, so the robot is the last listed.
    if (!g.enemies.empty()) g.enemies.back().civilian = false;
}

// Reaches only the enemies listed at this moment; those spawned later keep the flag they are
// created with.
void make_all_villain(Game& g) {
    for (Enemy& e : g.enemies) e.civilian = false;
}

void make_strong_mob(Game& g) {
    // Real time, so it also lands while the wave's dialog has paused the game.
    g.pf.timer_after(400, [&g] {
        // The list is read when the timer fires, so mobs added during the 400 ms are changed too
        // and those already gone are not touched.
        for (Enemy& e : g.enemies) {
            if (e.etype != Etype::angrymob) continue;
            e.divide_max = 6;
            e.civilian = true;
            e.damage = 4;
        }
    });
}

// The objective is added to the present list at once, and the flag makes the next init_objectives
// add it again after clearing that list. That rebuild also lowers the flag, so the objective
// survives one rebuild only.
void set_mob_splitting_objective(Game& g) {
    create_objective(g, "mob_splitting");
    g.campaign.mob_splitting_objective = true;
}

} // namespace game
