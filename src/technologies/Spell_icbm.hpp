// The ICBM: a salvo of unguided rockets from four silos under the ship. Each flies out below the
// view, turns, and comes back straight onto a random point of the field's right part, where it
// bursts and hits every enemy in its splash circle once. It ends with its last impact.
#pragma once

#include "platform/Geometry.hpp"
#include "technologies/Spell_record.hpp"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class Sprite;
} // namespace platform

namespace game {

struct Game;

inline constexpr double icbm_base_damage = 2750;
inline constexpr double icbm_base_rockets = 10; // times duration, rounded down
inline constexpr double icbm_base_cooldown = 75000;
// The four silos, in firing order: offsets from the hull's position.
inline constexpr std::array<platform::Vec2, 4> icbm_silos = {
    platform::Vec2{-151, 231},
    platform::Vec2{-101, 241},
    platform::Vec2{-36,  256},
    platform::Vec2{14,   271}
};

enum class RocketMode { out, in };

struct Rocket {
    std::shared_ptr<platform::Sprite> image; // in the ICBM group; its position is the rocket's
    double sheet_w = 97, sheet_h = 33;
    RocketMode mode = RocketMode::out;
    double aim_x = 0, aim_y = 0;
};

struct IcbmSpell : SpellRecord {
    std::string_view image_path = "images/Sheets/icbm.png";
    double image_width = 97, image_height = 33;
    int image_frames = 4;
    double image_frame_speed = 700;
    double angle_out = 105; // degrees: down and slightly left
    double angle_in = -65;  // the rotation a rocket turns to
    std::array<platform::Vec2, 4> start{};
    int last_slot_fired = 4; // so the first rocket leaves silo 1
    std::vector<Rocket> rockets;
    double rocket_cooldown = 370; // ms of game time between launches
    double last_rocket_spawned = 0;
    int rocket_count = 0;
    int max_rockets = 10;
    double rocket_peak = 400;      // px below the view's bottom edge where a rocket turns
    double move_speed = 900;       // hundredths of px per frame at TIME_FACTOR 1
    double min_rocket_range = 350; // aim points lie right of this x
    double splashradius = 140;     // added to an enemy's radius for a hit
    double splashdamage = icbm_base_damage;
};

IcbmSpell get_icbm_spell(const Game& g);
void set_icbm_spell(Game& g);
void icbm_spell_update(Game& g);
// Rockets still in flight vanish without bursting; nothing when no salvo runs.
void remove_icbm_spell(Game& g);

} // namespace game
