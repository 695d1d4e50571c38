// The repair technology: the ship's life restored gradually over three seconds of game time.
#pragma once

#include "technologies/Spell_record.hpp"

namespace game {

struct Game;

struct RepairSpell : SpellRecord {
    double x = 200, y = 300;     // its (empty) group's place
    double repair = 2000;        // total life to restore, times strength^0.33
    double already_repaired = 0; // life restored so far
    double duration = 3000;      // ms; the duration factor does not stretch it
};

inline constexpr double repair_base = 2000;
inline constexpr double repair_strength_power = 0.33;
inline constexpr double repair_base_cooldown = 60000;

RepairSpell get_repair_spell(const Game& g);
// Nothing while a repair runs.
void set_repair_spell(Game& g);
void repair_spell_update(Game& g);
void remove_repair_spell(Game& g);

} // namespace game
