// The objective list, rebuilt at every wave spawn, the current objective taken from the first
// unspawned wave, fulfilment reports and the objective money's budget.
#include "campaign/Objectives.hpp"

#include "campaign/Levels.hpp"
#include "core/Game.hpp"
#include "platform/Console.hpp"

#include <algorithm>

namespace game {

std::optional<std::string_view> objective_banner_text(std::optional<std::string_view> objective) {
    if (!objective) return std::nullopt;
    for (const Objective_banner_row& row : objective_banner_texts)
        if (row.objective == *objective) return row.text;
    return std::nullopt;
}

void init_objectives(Game& g) {
    g.objectives.clear();
    for (std::string_view name : standard_objectives) g.objectives.push_back({std::string(name), false});
    // Armed by a wave callback for the span up to the next spawn: this rebuild keeps it, the next drops it.
    if (g.campaign.mob_splitting_objective) {
        g.objectives.push_back({"mob_splitting", false});
        g.campaign.mob_splitting_objective = false;
    }
    if (g.switches.CONDITION_DEBUG) platform::console("Objectives resetet");
}

std::optional<std::string> get_current_objective(const Game& g) {
    const Level* level = level_record(g, g.campaign.current_level);
    if (!level) return std::nullopt;
    for (const Wave& wave : level->waves)
        if (!wave.spawned) return wave.condition;
    return std::nullopt;
}

bool objective_fullfilled(const Game& g, std::string_view name) {
    for (const Objective& o : g.objectives)
        if (o.name == name) return o.fullfilled;
    return false;
}

bool set_objective_fullfilled(Game& g, std::string_view name) {
    track(g, "Set Objective Fulfilled: " + std::string(name));
    if (get_current_objective(g) == name) {
        remove_tutorial(g);
        tut_blink_off(g);
    }
    for (Objective& o : g.objectives) {
        if (o.name != name) continue;
        o.fullfilled = true;
        if (g.switches.CONDITION_DEBUG) platform::console("Objective " + std::string(name) + " fullfilled!");
        return true;
    }
    return false;
}

void remove_objective(Game& g, std::string_view name) {
    std::erase_if(g.objectives, [name](const Objective& o) { return o.name == name; });
}

void create_objective(Game& g, std::string_view name) {
    g.objectives.push_back({std::string(name), false});
}

double get_objective_money(const Game& g, std::string_view name) {
    return get_current_objective(g) == name ? g.campaign.objective_money : 0;
}

double objective_funds(const Game& g, double credit) {
    return credit + std::max(g.ship.money, 0.0);
}

} // namespace game
