// Joins the three level groups of the campaign into one table in play order, holds the debug level
// with every kind of enemy, and turns a wave row's story hooks and flags into add_wave's options.
#include "campaign/Campaign_table.hpp"

namespace game {

namespace {

std::optional<std::string> present(std::string_view text) {
    if (text.empty()) return std::nullopt;
    return std::string(text);
}

} // namespace

std::span<const Level_row> campaign_table() {
    // Built on first use rather than at static initialisation, so no caller can see it half made.
    static const std::array<Level_row, CAMPAIGN_LEVEL_COUNT> table = [] {
        std::array<Level_row, CAMPAIGN_LEVEL_COUNT> all{};
        std::size_t i = 0;
        for (const auto* group : {&campaign_levels_01_07, &campaign_levels_08_14, &campaign_levels_15_21})
            for (const Level_row& level : *group) all[i++] = level;
        return all;
    }();
    return table;
}

const Level_row& all_units_debug_level() {
    // clang-format off
    static constexpr Wave_row waves[] = {
        {3, "scout",             1, "delta",    0, "", "", "debug_weak_towers", false, false},
        {3, "tank",              1, "delta", 6000, "", "", "", false, false},
        {3, "evade_plane",       1, "delta", 6000, "", "", "", false, false},
        {3, "bomber",            1, "delta", 6000, "", "", "", false, false},
        {3, "artillery",         1, "delta", 6000, "", "", "", false, false},
        {3, "shield",            1, "delta", 6000, "", "", "", false, false},
        {3, "specialball_scout", 1, "delta", 6000, "", "", "", false, false},
        {3, "mine",              1, "delta", 6000, "", "", "", false, false},
        {3, "stealth_plane",     1, "delta", 6000, "", "", "", false, false},
        {3, "stealth_gen",       1, "delta", 6000, "", "", "", false, false},
        {3, "super_plane",       1, "delta", 6000, "", "", "", false, false},
        {3, "angrymob",          1, "delta", 6000, "", "", "", false, false},
        {3, "large_scout",       1, "delta", 6000, "", "", "", false, false},
        {3, "large_tank",        1, "delta", 6000, "", "", "", false, false},
        {3, "large_bomber",      1, "delta", 6000, "", "", "", false, false},
        {3, "large_artillery",   1, "delta", 6000, "", "", "", false, false},
        {3, "scout",             1, "delta", 6000, "", "", "", false, false},
        {3, "tank",              1, "delta", 6000, "", "", "", false, false},
        {3, "evade_plane",       1, "delta", 6000, "", "", "", false, false},
        {3, "bomber",            1, "delta", 6000, "", "", "", false, false},
        {3, "artillery",         1, "delta", 6000, "", "", "", false, false},
    };
    // clang-format on
    static constexpr Level_row level{"All_units", "EpicTitle", "step1", 1, waves};
    return level;
}

Wave_options wave_options(const Wave_row& row) {
    Wave_options options;
    options.storyline = present(row.storyline);
    options.condition = present(row.condition);
    options.callback = present(row.callback);
    options.sync_speed = row.sync_speed;
    options.center = row.center;
    return options;
}

} // namespace game
