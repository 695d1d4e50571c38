// The tower kinds' name conversions over their table.
#include "core/Tower_types.hpp"

namespace game {

const TowerKind& tower_kind(TowerType type) {
    for (const TowerKind& k : tower_kinds)
        if (k.type == type) return k;
    return tower_kinds[0]; // every enumerator has its row: the test walks them
}

std::string_view tower_type_name(TowerType type) {
    return tower_kind(type).name;
}

std::optional<TowerType> find_tower_type(std::string_view name) {
    for (const TowerKind& k : tower_kinds)
        if (k.name == name) return k.type;
    return {};
}

} // namespace game
