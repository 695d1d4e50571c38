// The upgrade display names and their per-path level caps.
#include "menus/XPMenu.hpp"

#include "core/Game.hpp"

namespace game {

// Fills a table of names and level caps by tower type and path, and answers lookups that go from a
// slot through its tower's type to one cell. The table must be filled first; until then a lookup
// finds an empty name and cap 0.
void xpmenu_init(Game& g) {
    for (int t = 0; t < 5; ++t)
        for (int p = 0; p < 3; ++p)
            g.xpmenu.towerupgrades[t][p] = {std::string(towerupgrade_names[t][p]), xpmenu_level_cap};
}

int tower_type_index(TowerType ttype) {
    if (ttype == TowerType::laser) return 2;
    if (ttype == TowerType::missile) return 3;
    if (ttype == TowerType::tesla) return 4;
    if (ttype == TowerType::spelltower) return 5;
    return 1;
}

namespace {

// The pointer aims into g's own table. A missile tower with path 2 has index 3 and so reads
// [2][1], "Missile Count".
const UpgradeName* entry(const Game& g, int slot, int path) {
    auto it = g.towers.find(slot);
    if (it == g.towers.end() || path < 1 || path > 3) return nullptr;
    return &g.xpmenu.towerupgrades[tower_type_index(it->second.ttype) - 1][path - 1];
}

} // namespace

std::string get_upgrade_name(const Game& g, int slot, int path) {
    const UpgradeName* e = entry(g, slot, path);
    return e ? e->name : std::string();
}

int get_upgrade_level_cap(const Game& g, int slot, int path) {
    const UpgradeName* e = entry(g, slot, path);
    return e ? e->current_level : 0;
}

} // namespace game
