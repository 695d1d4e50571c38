// The ion cannon: an aimed technology. The aiming tap marks a point with a crosshair, a beam drops
// onto it two seconds later, then follows the player's drag at a limited speed and burns every
// enemy close to its point, per second of game time, until its duration is over and it fades.
#pragma once

#include "technologies/Spell_record.hpp"

#include <memory>
#include <optional>
#include <string>

namespace platform {
class Sprite;
} // namespace platform

namespace game {

struct Game;

inline constexpr double ion_base_damage = 2000; // per second, times strength
inline constexpr double ion_base_duration = 14000;
inline constexpr double ion_base_cooldown = 60000;
inline constexpr double ion_beam_w = 61, ion_beam_h = 801;
inline constexpr double ion_aim_w = 97, ion_aim_h = 97;

struct IonSpell : SpellRecord {
    std::shared_ptr<platform::Sprite> image;    // the beam, hanging above the group's origin
    std::shared_ptr<platform::Sprite> aimimage; // the crosshair; none once the beam has landed
    double sheet_w = ion_beam_w, sheet_h = ion_beam_h;
    double aim_sheet_w = ion_aim_w, aim_sheet_h = ion_aim_h;
    double x = 0, y = 0;                 // beam point
    double movepos_x = 0, movepos_y = 0; // drag point
    double splashradius = 60;            // added to an enemy's radius for a hit
    double splashdamage = ion_base_damage;
    double duration = ion_base_duration; // ms from the aiming tap to the fade
    double cast_delay = 2000;            // ms from the tap to the drop
    double cast_speed = 700;             // ms of the drop
    double move_speed = 35;              // px per frame x TIME_FACTOR / 6
    bool casted = false;                 // the drop has begun
    std::optional<std::string> emitter;  // the sparks about the beam point
    // The channel of the beam's hum that this beam started; none while silent.
    std::optional<int> ion_channel;
};

IonSpell get_ion_spell(const Game& g);
// The aiming tap at (x, y): the record is made with the factors as they stand now.
void set_ion_spell(Game& g, double x, double y);
// A new drag point; also while paused (the beam follows once the game runs).
void ion_spell_set_pos(Game& g, double x, double y);
void ion_spell_update(Game& g);
// The landing: sparks, hum, and the beam starts to burn.
void start_ion_effect(Game& g);
// Everything of the beam goes; nothing when no ion cannon is on the field.
void remove_ion_spell(Game& g);

} // namespace game
