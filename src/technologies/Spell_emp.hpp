// The EMP technology: a ring growing from the ship whose band pushes back, stuns and damages every
// enemy it meets once, with the effects' particle budget lowered while it runs.
#pragma once

#include "technologies/Spell_record.hpp"

#include <set>

namespace game {

struct Game;

struct EmpSpell : SpellRecord {
    double x = 0, y = 0;            // the ring's centre: the hull's position + (14, -84)
    double speed = 420;             // radius growth, px per second of game time
    double damage = 500;            // per enemy hit, times strength
    double freezeduration = 5000;   // ms of stun, times duration
    double pushback_duration = 400; // ms
    double pushback_range = 150;    // px to the right
    double duration = 3000;         // ms; the duration factor does not stretch it
    double buff_pp = 0;             // the particle budget at the start, as a late wave may lower it
    // Enemies the band has hit, by id: an enemy that cannot be stunned is hit once all the same.
    std::set<int> hit_ids;
};

inline constexpr double emp_base_damage = 500;
inline constexpr double emp_base_freeze = 5000;
inline constexpr double emp_base_cooldown = 60000;
inline constexpr double emp_band_depth = 200;
inline constexpr double emp_particle_share_running = 0.4;
inline constexpr double emp_centre_dx = 14, emp_centre_dy = -84;

EmpSpell get_emp_spell(const Game& g);
// Nothing while an EMP runs.
void set_emp_spell(Game& g);
void emp_spell_update(Game& g);
// Clears the record, which ends the lowered budget; nothing when none runs.
void remove_emp_spell(Game& g);
// The share of the player's particle budget the effects get: 0.4 while an EMP runs, else 1. The
// setting itself is never lowered, so a settings write or a wave's own lowering during an EMP
// cannot lose it.
double emp_particle_share(const Game& g);

} // namespace game
