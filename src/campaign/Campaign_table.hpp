// The campaign as constant data: the 21 levels in play order, each with its waves, one row a wave.
// init_levels walks it once at start-up; the rows themselves live in the Campaign_levels_* files.
#pragma once

#include "campaign/Levels.hpp"

#include <array>
#include <span>
#include <string_view>

namespace game {

// One wave as the table writes it. `level` is the absolute wave level (add_wave takes it relative
// to the level's `enemy_level`); `delay` is in whole milliseconds. An empty storyline, condition or
// callback means the wave has none.
struct Wave_row {
    int no;
    std::string_view etype;
    int level;
    std::string_view formation;
    int delay;
    std::string_view storyline;
    std::string_view condition;
    std::string_view callback;
    bool sync_speed;
    bool center;
};

// One level as the table writes it: the name goes into the title as "Level N: " + name.
struct Level_row {
    std::string_view name;
    std::string_view song;
    std::string_view background;
    int enemy_level;
    std::span<const Wave_row> waves;
};

inline constexpr int CAMPAIGN_LEVEL_COUNT = 21;

// The table's three groups of seven levels, each in its own file; campaign_table() joins them.
extern const std::array<Level_row, 7> campaign_levels_01_07;
extern const std::array<Level_row, 7> campaign_levels_08_14;
extern const std::array<Level_row, 7> campaign_levels_15_21;

// The campaign in play order: element 0 is level 1.
std::span<const Level_row> campaign_table();
// The level that the debug switch ALL_UNITS_DEBUG puts before level 1: every kind of enemy in
// turn against a few ready-made towers.
const Level_row& all_units_debug_level();

// The options add_wave takes for a row: its story hooks and flags, absent where the row has none.
Wave_options wave_options(const Wave_row& row);

// The level add_wave takes for a row: relative to the level's enemy level.
constexpr int relative_level(const Level_row& level, const Wave_row& row) {
    return row.level - level.enemy_level;
}

} // namespace game
