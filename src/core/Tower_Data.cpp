// Readers of the upgrade tables: one step of one path as a price and its values, the path labels and the
// total price paid for a tower.
#include "core/Tower_Data.hpp"

#include <initializer_list>

namespace game {

namespace {

// Turns a tower type, a path from 1 to 3 and a step from 0 to 5 into one price with its stat
// values. Every read of the upgrade tables goes through path_step, which checks path and step
// before one of the per-type readers indexes its table. The public functions hand out either the
// values or the cost of that result, and their text-key overloads first translate the key to a
// path number. Labels come from a separate constant table that knows no steps. Nothing here is
// modified at run time, so the calls need no order.
struct PathStep {
    int cost = 0;
    UpgradeValues values;
};

// For stats whose table name is also the tower record's field name. Both are views, so the text
// must outlive the result; string literals do.
UpgradeStat stat(std::string_view field, double value) {
    return {field, field, value};
}

// The list may hold at most three stats, the size of the array; there is no check, and a fourth
// would be written past its end. The missile's first two paths already use all three.
UpgradeValues values_of(std::initializer_list<UpgradeStat> stats) {
    UpgradeValues v;
    for (const UpgradeStat& s : stats) v.stats[v.count++] = s;
    return v;
}

// The order of the values inside each path is the upgrade panel's; the missile's second path answers
// `dmg_multiply` before `rotation_speed`, unlike its table's columns.
PathStep cannon_step(int path, int step) {
    // The step is used as an index unchecked, here and in the other readers; path_step has already
    // limited it to 0 to 5.
    const CannonStep& r = cannon_upgrades[step];
    switch (path) {
    case 1:
        return {r.p1_cost, values_of({stat("damage", r.damage), stat("range", r.range)})};
    case 2:
        return {r.p2_cost, values_of({stat("cooldown", r.cooldown)})};
    // Path 3: path_step lets no other number get this far.
    default:
        return {r.p3_cost, values_of({stat("shots", r.shots), stat("dmg_multiply", r.dmg_multiply)})};
    }
}

PathStep laser_step(int path, int step) {
    const LaserStep& r = laser_upgrades[step];
    switch (path) {
    case 1:
        // Damage does not rise with every step: going from step 0 to 1 lifts pierce from 0 to 1
        // but lowers damage from 80 to 50.
        return {r.p1_cost, values_of({stat("pierce", r.pierce), stat("damage", r.damage)})};
    case 2:
        return {r.p2_cost, values_of({stat("cooldown", r.cooldown)})};
    default:
        return {r.p3_cost, values_of({stat("freezeduration", r.freezeduration),
                                      stat("pushback_range", r.pushback_range)})};
    }
}

PathStep missile_step(int path, int step) {
    const MissileStep& r = missile_upgrades[step];
    switch (path) {
    case 1:
        return {r.p1_cost, values_of({stat("damage", r.damage), stat("splashradius", r.splashradius),
                                      stat("splashdamage", r.splashdamage)})};
    case 2:
        return {r.p2_cost, values_of({stat("shots", r.shots), stat("dmg_multiply", r.dmg_multiply),
                                      stat("rotation_speed", r.rotation_speed)})};
    default:
        return {r.p3_cost, values_of({stat("homingness", r.homingness), stat("speed", r.speed)})};
    }
}

PathStep tesla_step(int path, int step) {
    const TeslaStep& r = tesla_upgrades[step];
    switch (path) {
    case 1:
        return {r.p1_cost, values_of({stat("chain_lightning", r.chain_lightning),
                                      stat("dmg_multiply", r.dmg_multiply)})};
    case 2:
        return {r.p2_cost, values_of({stat("duration", r.duration), stat("damage", r.damage)})};
    default:
        return {r.p3_cost, values_of({stat("leech", r.leech)})};
    }
}

// The tech tower keeps its factors under names of their own, so that they never collide with the
// `cooldown` and `duration` that every tower record carries for firing.
PathStep spelltower_step(int path, int step) {
    const SpelltowerStep& r = spelltower_upgrades[step];
    switch (path) {
    case 1:
        return {
            r.p1_cost, values_of({{"effectstrength", "spell_effectstrength", r.effectstrength}}
             )
        };
    case 2:
        return {
            r.p2_cost, values_of({{"duration", "spell_duration", r.duration}}
             )
        };
    default:
        return {
            r.p3_cost, values_of({{"cooldown", "spell_cooldown", r.cooldown}}
             )
        };
    }
}

std::optional<PathStep> path_step(TowerType ttype, int path, int step) {
    // Must come before the switch, because the readers index with the step and take any path other
    // than 1 or 2 as the third. Step 0 passes and yields the build values.
    if (path < 1 || path > upgrade_path_count || step < 0 || step > upgrade_max_step) return {};
    switch (ttype) {
    case TowerType::cannon:
        return cannon_step(path, step);
    case TowerType::laser:
        return laser_step(path, step);
    case TowerType::missile:
        return missile_step(path, step);
    case TowerType::tesla:
        return tesla_step(path, step);
    case TowerType::spelltower:
        return spelltower_step(path, step);
    // The turret has no upgrade table, so it has neither price nor values.
    case TowerType::focused_laser:
        return {};
    }
    return {};
}

struct PathLabels {
    TowerType ttype;
    // Indexed by path number minus 1. A path can have fewer labels than values: the missile's
    // first has two labels for three values, leaving splashdamage without one.
    std::array<AbilityName, 3> paths;
};

// Path labels as the upgrade panel shows them, first label beside the first value.
constexpr std::array<PathLabels, 5> ability_names{
    {
     {TowerType::cannon,
         {{{{"Damage", "Range"}, 2}, {{"Fires every (ms)"}, 1}, {{"Bullets", "Damage x"}, 2}}}},
     {TowerType::laser,
         {{{{"Pierce", "Damage"}, 2}, {{"Fires every (ms)"}, 1}, {{"Stun Duration", "Pushback"}, 2}}}},
     {TowerType::missile,
         {{{{"Damage", "Radius"}, 2}, {{"Missiles", "Damage x"}, 2}, {{"Homingness"}, 1}}}},
     {TowerType::tesla,
         {{{{"Sparks", "Damage x"}, 2}, {{"Duration", "Damage/frame"}, 2}, {{"Life Leech"}, 1}}}},
     {TowerType::spelltower,
         {{{{"Special Strength"}, 1}, {{"Special Duration"}, 1}, {{"Special Cooldown"}, 1}}}},
     }
};

} // namespace

std::optional<int> upgrade_path_number(std::string_view path) {
    if (path == "ability1") return 1;
    if (path == "ability2") return 2;
    if (path == "ability3") return 3;
    return {};
}

UpgradeValues get_upgrade_values(TowerType ttype, int path, int step) {
    const std::optional<PathStep> s = path_step(ttype, path, step);
    // A refused request becomes a set with count 0, so a loop over it simply does not run.
    return s ? s->values : UpgradeValues{};
}

UpgradeValues get_upgrade_values(TowerType ttype, std::string_view path, int step) {
    const std::optional<int> p = upgrade_path_number(path);
    return p ? get_upgrade_values(ttype, *p, step) : UpgradeValues{};
}

std::optional<int> get_upgrade_cost(TowerType ttype, int path, int step) {
    const std::optional<PathStep> s = path_step(ttype, path, step);
    // An empty result means no such step, which a caller can tell apart from a price of 0.
    if (!s) return {};
    return s->cost;
}

std::optional<int> get_upgrade_cost(TowerType ttype, std::string_view path, int step) {
    const std::optional<int> p = upgrade_path_number(path);
    if (!p) return {};
    return get_upgrade_cost(ttype, *p, step);
}

AbilityName get_ability_name(TowerType ttype, std::string_view path) {
    for (const PathLabels& t : ability_names) {
        if (t.ttype != ttype) continue;
        const std::optional<int> p = upgrade_path_number(path);
        // A listed type with an unknown key gets count 0, unlike the turret, which matches no row
        // and leaves the loop.
        return p ? t.paths[*p - 1] : AbilityName{};
    }
    return {{""}, 1};
}

std::optional<int> get_tower_costs(TowerType ttype) {
    // Step 0 carries a cost on all three paths, but only the first path's counts as the build
    // price.
    return get_upgrade_cost(ttype, 1, 0);
}

// A cannon with steps 2, 1 and 0 comes to 100 to build, 25 + 50 on the first path and 25 on the
// second: 200.
std::optional<int> get_total_tower_cost(TowerType ttype, int ability1, int ability2, int ability3) {
    std::optional<int> total = get_tower_costs(ttype);
    if (!total) return {};
    const std::array<int, 3> reached{ability1, ability2, ability3};
    for (int path = 1; path <= upgrade_path_count; ++path) {
        const int steps = reached[path - 1];
        // Checked before the inner loop, so each cost looked up there exists and can be
        // dereferenced.
        if (steps < 0 || steps > upgrade_max_step) return {};
        // Starts at 1 because the build price already covers step 0; a path still at 0 adds
        // nothing.
        for (int step = 1; step <= steps; ++step) *total += *get_upgrade_cost(ttype, path, step);
    }
    return total;
}

} // namespace game
