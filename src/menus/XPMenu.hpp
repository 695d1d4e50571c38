// The upgrade display names: per tower type and path the name the upgrade panel shows in its titles,
// and the highest level the upgrade ring offers on that path.
#pragma once

#include "core/Tower_types.hpp"

#include <array>
#include <string>
#include <string_view>

namespace game {

struct Game;

struct UpgradeName {
    std::string name;
    int current_level = 0; // this path's level cap on the ring, not the campaign's current level
};

struct XPMenu {
    // [tower-type index 1..5 - 1][path 1..3 - 1]: cannon, laser, missile, tesla, tech tower.
    std::array<std::array<UpgradeName, 3>, 5> towerupgrades{};
};

inline constexpr int xpmenu_level_cap = 5;

// One row per tower type in index order, one column per path.
inline constexpr std::string_view towerupgrade_names[5][3] = {
    {"Sniper",          "Rate of Fire",      "Spread"    }, // cannon
    {"Pierce",          "Rate of Fire",      "Stun"      }, // laser
    {"Splashdamage",    "Missile Count",     "Homingness"}, // missile
    {"Chain Lightning", "Duration of Spark", "Life Leech"}, // tesla
    {"Effect strength", "Duration",          "Cooldown"  }, // tech tower
};

// Builds towerupgrades anew: the fifteen names, each path open up to level 5.
void xpmenu_init(Game& g);
// cannon 1, laser 2, missile 3, tesla 4, spelltower 5; the turret counts as a cannon.
int tower_type_index(TowerType ttype);
// The display name of path 1..3 of the slot's tower; "" without a tower or for another path.
std::string get_upgrade_name(const Game& g, int slot, int path);
// The ring's level cap of that path for the slot's tower; 0 without a tower or for another path.
int get_upgrade_level_cap(const Game& g, int slot, int path);

} // namespace game
