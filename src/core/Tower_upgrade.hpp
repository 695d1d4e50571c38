// The upgrade and sell rules of a built tower: the funds test, the payment, the per-type appliers
// that copy a table row into the record, and the 80 % refund. The ring that offers them is in menus.
#pragma once

#include <optional>

namespace game {

struct Game;
struct Tower;

inline constexpr int max_ability_level = 5;
inline constexpr int max_abilities = 15;
inline constexpr double TOWER_SELL_PERCENTAGE = 0.8;

// The step reached on path 1..3 ("ability1" to "ability3"), and on all three together.
int upgrade_level(const Tower& t, int path);
int upgrade_levels_sum(const Tower& t);
// The next step's price on the path; none for a full path, whose step 6 the tables do not hold.
std::optional<double> next_upgrade_price(const Tower& t, int path);

// The credit of "upgrade_tower"; for a tech tower also "upgrade_spell_tower".
double upgrade_credit(const Game& g, bool tech_tower);
// That credit plus the ship's money as far as it is above 0 (objective_funds).
double upgrade_funds(const Game& g, bool tech_tower);
// floor(total cost x 0.8); 0 for an empty slot.
int sell_refund(const Game& g, int slot);

// path is 1..3 ("ability1" to "ability3").
void upgrade_tower(Game& g, int slot, int path);
void upgrade_cannon_tower(Game& g, int slot, int path);
void upgrade_laser_tower(Game& g, int slot, int path);
void upgrade_missile_tower(Game& g, int slot, int path);
void upgrade_tesla_tower(Game& g, int slot, int path);
void upgrade_spell_tower(Game& g, int slot, int path);
// Pays the refund and removes the tower; nothing for an empty slot.
void sell_tower(Game& g, int slot);

} // namespace game
