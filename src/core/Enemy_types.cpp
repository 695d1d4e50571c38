// Lookup of the enemy templates by type key.
#include "core/Enemy_types.hpp"

namespace game {

const EnemyType* find_enemy_type(std::string_view key) {
    for (const EnemyTypeEntry& e : enemy_types)
        if (e.key == key) return &e.type;
    return nullptr;
}

} // namespace game
