// The objectives a wave can wait for, the credit that pays for the current one, and the banner
// text each objective asks the player with. Actions are reported here by the modules that do them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Game;

struct Objective {
    std::string name;
    bool fullfilled = false;
};

using Objectives = std::vector<Objective>;

// Every rebuild holds these, unfulfilled, in this order ("mob_splitting" may follow as tenth).
inline constexpr std::array<std::string_view, 9> standard_objectives = {
    "kill_all",  "upgrade_tower",  "build_tower",    "upgrade_spell_tower",   "build_spell_tower",
    "buy_spell", "buy_battleship", "activate_spell", "activate_repair_spell",
};

struct Objective_banner_row {
    std::string_view objective;
    std::string_view text;
};

// What the objective banner asks while an objective is current; an objective not listed here
// ("mob_splitting") shows no banner.
inline constexpr std::array<Objective_banner_row, 9> objective_banner_texts = {
    {
     {"kill_all", "Kill all enemies to continue"},
     {"upgrade_tower", "Upgrade a tower to continue"},
     {"build_tower", "Build a tower to continue"},
     {"build_spell_tower", "Build a tech tower to continue"},
     {"upgrade_spell_tower", "Upgrade a tech tower to continue"},
     {"buy_spell", "Buy a technology to continue"},
     {"activate_spell", "Activate a technology to continue"},
     {"activate_repair_spell", "Buy and activate the repair technology to continue"},
     {"buy_battleship", "Activate the battleship to continue"},
     }
};

// The banner's text for an objective; none for "mob_splitting" and for no objective.
std::optional<std::string_view> objective_banner_text(std::optional<std::string_view> objective);

// Empties the list and appends the standard objectives; then "mob_splitting" once when armed.
void init_objectives(Game& g);
// The condition of the first unspawned wave of the current level; none when there is no such
// level, every wave has spawned, or that wave waits for nothing.
std::optional<std::string> get_current_objective(const Game& g);
// The flag of the first objective of that name; false when the list has none.
bool objective_fullfilled(const Game& g, std::string_view name);
// Marks the first objective of that name; true when the list has one (already fulfilled or not).
// Fulfilling the current objective first hides the banner and stops the tutorial markers.
bool set_objective_fullfilled(Game& g, std::string_view name);
void remove_objective(Game& g, std::string_view name);
void create_objective(Game& g, std::string_view name);
// The credit, when that objective is the current one; 0 otherwise.
double get_objective_money(const Game& g, std::string_view name);
// What a spender with this credit can pay: the credit plus the ship's money as far as it is above
// 0. A debt, which a purchase the credit backed may leave, must not eat into the credit that the
// tutorial hands out for the very step its banner asks for, or the tutorial waits for good.
double objective_funds(const Game& g, double credit);

} // namespace game
