// Tower kinds: the enum, its one table of what differs per kind at build (name, sound, fixed values,
// picture) and the one conversion from a kind's name. The upgrade tables are in Tower_Data.
#pragma once

#include "core/Projectile_types.hpp"

#include <optional>
#include <string_view>

namespace game {

// The tower kinds. focused_laser is the battleship's turret: never built on a slot, never upgraded.
enum class TowerType { cannon, laser, missile, tesla, spelltower, focused_laser };

// What a kind has at build beyond its upgrade table's step 0, and the kind's name as level files
// carry it. Cooldowns in ms, rotation in degrees per frame times speed_adjustment, volume 0 to 1.
// A column with none: the step-0 row gives the value (the missile's rotation, most cooldowns), or
// the kind has no such field.
struct TowerKind {
    TowerType type;
    std::string_view name;
    bool buildable;                        // on the eight slots: the five the build ring offers
    std::optional<std::string_view> sound; // firing sound
    std::optional<double> sound_volume;    // none: the kind fires silently
    std::optional<double> rotation_speed;
    std::optional<double> cooldown; // the same at every step
    std::optional<double> chain_range_faktor;
    std::string_view image;             // the tower's picture; the tech tower's is a sheet
    std::optional<ProjectileKind> shot; // what it fires; none for the tech tower
};

// clang-format off
inline constexpr TowerKind tower_kinds[] = {
    // type                    name             build  sound        volume rotation cooldown chain image                           shot
    {TowerType::cannon,        "cannon",        true,  "silencer1", 0.4,   90,      {},      {},   "images/turret3.png",            ProjectileKind::cannon_white},
    {TowerType::laser,         "laser",         true,  "laser1",    0.3,   200,     {},      {},   "images/turret1.png",            ProjectileKind::blue_laser},
    {TowerType::missile,       "missile",       true,  "rocket",    0.25,  {},      3000,    {},   "images/turret4.png",            ProjectileKind::missile},
    {TowerType::tesla,         "tesla",         true,  "tesla",     0.5,   {},      1050,    0.5,  "images/turret2.png",            ProjectileKind::tesla},
    {TowerType::spelltower,    "spelltower",    true,  {},          {},    {},      1e19,    {},   "images/Sheets/spelltower.png",  {}},
    {TowerType::focused_laser, "focused_laser", false, {},          {},    {},      {},      {},   "",                              ProjectileKind::focused_laser},
};
// clang-format on

// The row of that kind.
const TowerKind& tower_kind(TowerType type);
std::string_view tower_type_name(TowerType type);
// The kind of that name, the turret's included; nothing for any other name. Text becomes a kind
// here and only here (level files, the build ring's table).
std::optional<TowerType> find_tower_type(std::string_view name);

} // namespace game
