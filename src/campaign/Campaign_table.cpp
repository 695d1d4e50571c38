// Joins the three level groups of the campaign into one table in play order, and turns a wave
// row's story hooks and flags into the options that add_wave reads.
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
