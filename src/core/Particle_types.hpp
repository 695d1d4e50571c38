// The particle types the game registers and the recipes that combine them into effects.
#pragma once

#include <string_view>

namespace game {

struct Game;

// Registers every particle type on an empty particle library.
void create_particle_types(Game& g);

} // namespace game
