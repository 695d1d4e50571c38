// Upgrade tables of the five tower types (price and stat values per path and step) and their readers.
// Constant data only: building and upgrading copy from here, the ring menus show it, the sale prices it.
#pragma once

#include "core/Tower_types.hpp"

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string_view>

namespace game {

// Every type has three paths ("ability1" to "ability3") of five steps; step 0 holds the values at build.
inline constexpr int upgrade_max_step = 5;
inline constexpr int upgrade_path_count = 3;

// Units of every table below: costs in money; `damage` per shot before `dmg_multiply` (tesla: per frame at
// TIME_FACTOR 1); `range`, `splashradius`, `pushback_range` in units; `cooldown`, `freezeduration` and the
// tesla's `duration` in ms; `rotation_speed` in degrees per frame times speed_adjustment; `homingness` in
// degrees per frame; missile `speed` in units per frame; `leech` in life per frame; the tech tower's three
// columns are factors on the technologies' strength, duration and cooldown.

struct CannonStep {
    int p1_cost;
    double damage;
    double range;
    int p2_cost;
    double cooldown;
    int p3_cost;
    double shots;
    double dmg_multiply;
};

struct LaserStep {
    int p1_cost;
    double pierce;
    double damage;
    int p2_cost;
    double cooldown;
    int p3_cost;
    double freezeduration;
    double pushback_range;
};

struct MissileStep {
    int p1_cost;
    double damage;
    double splashradius;
    double splashdamage;
    int p2_cost;
    double shots;
    double rotation_speed;
    double dmg_multiply;
    int p3_cost;
    double homingness;
    double speed;
};

struct TeslaStep {
    int p1_cost;
    double chain_lightning;
    double dmg_multiply;
    int p2_cost;
    double duration;
    double damage;
    int p3_cost;
    double leech;
};

struct SpelltowerStep {
    int p1_cost;
    double effectstrength;
    int p2_cost;
    double duration;
    int p3_cost;
    double cooldown;
};

// Rows are steps 0 to 5.

// p1 cost, damage, range | p2 cost, cooldown | p3 cost, shots, dmg_multiply
inline constexpr CannonStep cannon_upgrades[] = {
    {100,  70,  500, 100,  2000, 100,  1,  1   },
    {25,   85,  550, 25,   1700, 25,   2,  0.6 },
    {50,   110, 610, 50,   1300, 50,   3,  0.5 },
    {125,  155, 680, 125,  850,  125,  4,  0.6 },
    {300,  280, 770, 300,  450,  300,  6,  0.75},
    {1000, 750, 900, 1000, 170,  1000, 13, 1   },
};

// p1 cost, pierce, damage | p2 cost, cooldown | p3 cost, freezeduration, pushback_range
inline constexpr LaserStep laser_upgrades[] = {
    {100,  0,  80,  100,  1300, 100,  0,    0 },
    {25,   1,  50,  25,   1050, 25,   150,  0 },
    {50,   1,  72,  50,   800,  50,   250,  0 },
    {125,  2,  80,  125,  550,  125,  400,  20},
    {300,  5,  90,  300,  300,  300,  600,  35},
    {1000, 10, 180, 1000, 120,  1000, 1000, 75},
};

// p1 cost, damage, splashradius, splashdamage | p2 cost, shots, rotation_speed, dmg_multiply |
// p3 cost, homingness, speed
inline constexpr MissileStep missile_upgrades[] = {
    {100,  110,  25,  30,  100,  1, 30, 1,   100,  0,   10  },
    {25,   140,  35,  40,  25,   2, 40, 0.7, 25,   0.5, 10  },
    {50,   200,  45,  55,  50,   3, 50, 0.6, 50,   1.1, 11  },
    {125,  285,  55,  80,  125,  4, 60, 0.7, 125,  1.7, 12.5},
    {300,  520,  70,  150, 300,  5, 70, 0.9, 300,  3.2, 14  },
    {1000, 1350, 100, 400, 1000, 6, 80, 2.2, 1000, 4.8, 16  },
};

// p1 cost, chain_lightning, dmg_multiply | p2 cost, duration, damage | p3 cost, leech
inline constexpr TeslaStep tesla_upgrades[] = {
    {100,  0, 1,   100,  1000, 4.3, 100,  0   },
    {25,   1, 0.8, 25,   1200, 5.5, 25,   0.1 },
    {50,   2, 0.7, 50,   1500, 6.5, 50,   0.15},
    {125,  3, 0.8, 125,  2400, 8.7, 125,  0.25},
    {300,  4, 1.2, 300,  3500, 15,  300,  0.4 },
    {1000, 5, 2.5, 1000, 5000, 35,  1000, 0.7 },
};

// p1 cost, effectstrength | p2 cost, duration | p3 cost, cooldown
inline constexpr SpelltowerStep spelltower_upgrades[] = {
    {100,  1.2,  100, 1.05,  100, 1.05 },
    {50,   1.3,  15,  1.075, 15,  1.075},
    {75,   1.45, 25,  1.12,  25,  1.12 },
    {175,  1.8,  60,  1.2,   60,  1.2  },
    {450,  2.75, 150, 1.4,   150, 1.4  },
    {1500, 5.4,  500, 2,     500, 2    },
};

static_assert(std::size(cannon_upgrades) == upgrade_max_step + 1 &&
              std::size(laser_upgrades) == upgrade_max_step + 1 &&
              std::size(missile_upgrades) == upgrade_max_step + 1 &&
              std::size(tesla_upgrades) == upgrade_max_step + 1 &&
              std::size(spelltower_upgrades) == upgrade_max_step + 1);

// "ability1" to "ability3" -> 1 to 3; nothing for any other key.
std::optional<int> upgrade_path_number(std::string_view path);

// One value of a step. `field` is the table's name; `tower_field` the tower record's name for it, which
// differs only for the tech tower's factors (`spell_effectstrength`, `spell_duration`, `spell_cooldown`).
struct UpgradeStat {
    std::string_view field;
    std::string_view tower_field;
    double value = 0;
};

// One to three values in the order the upgrade panel pairs them with the path's labels; empty = nothing.
struct UpgradeValues {
    std::array<UpgradeStat, 3> stats{};
    std::size_t count = 0;

    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    const UpgradeStat& operator[](std::size_t i) const { return stats[i]; }
    const UpgradeStat* begin() const { return stats.data(); }
    const UpgradeStat* end() const { return stats.data() + count; }
};

// The path's stat values at that step (0 to 5); empty for the turret, another path or step.
UpgradeValues get_upgrade_values(TowerType ttype, int path, int step);
UpgradeValues get_upgrade_values(TowerType ttype, std::string_view path, int step);

// The price of that step of the path; nothing for the turret, another path or step.
std::optional<int> get_upgrade_cost(TowerType ttype, int path, int step);
std::optional<int> get_upgrade_cost(TowerType ttype, std::string_view path, int step);

// The path's one or two labels. The turret answers the single label ""; another path of a
// buildable kind answers nothing (count 0).
struct AbilityName {
    std::array<std::string_view, 2> labels{};
    std::size_t count = 0;
};
AbilityName get_ability_name(TowerType ttype, std::string_view path);

// The build price: the step-0 cost of path 1; nothing for the turret.
std::optional<int> get_tower_costs(TowerType ttype);

// What a tower of that type with those steps reached has cost in all: the build price plus, per path,
// the prices of its steps 1 up to the step reached, at that path's own prices. Nothing for the turret
// or a step outside 0 to 5 (steps restored from a file must not index past the tables).
std::optional<int> get_total_tower_cost(TowerType ttype, int ability1, int ability2, int ability3);

} // namespace game
