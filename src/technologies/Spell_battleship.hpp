// The battleship: a warship that rises from below the view to the middle of the field with three
// laser turrets (tower slots 97 to 99), launches homing drones in waves, and soaks up the enemy
// fire that meets it until its time is over and it leaves upwards, or its life is gone and it
// blows up. The tutorial lends it once; the loan ends with its flight.
#pragma once

#include "core/Tower.hpp"
#include "platform/Geometry.hpp"
#include "technologies/Spell_record.hpp"

#include <array>
#include <cstddef>
#include <memory>

namespace platform {
class Image;
} // namespace platform

namespace game {

struct Game;

inline constexpr double battleship_base_duration = 24000;
inline constexpr double battleship_base_cooldown = 165000;
inline constexpr double battleship_life = 1500;  // not scaled by the factors
inline constexpr double turret_base_damage = 50; // times strength at the start
inline constexpr double drone_bay_dx = 55, drone_bay_dy = 38;

// "move" from the start until it leaves or dies: only then does it take hits.
enum class BattleshipMode { move, move_out, dead };

struct BattleshipSpell : SpellRecord {
    BattleshipMode mode = BattleshipMode::move;
    // In spelleffectgroup, bottom to top: shadow, hull, the three shields; the turrets above them.
    std::shared_ptr<platform::Image> image;
    std::shared_ptr<platform::Image> shadow;
    std::shared_ptr<platform::Image> shield_high_image; // life above 70 %
    std::shared_ptr<platform::Image> shield_mid_image;  // above 30 % up to 70 %
    std::shared_ptr<platform::Image> shield_low_image;  // 30 % or less
    double shield_alpha = 0.4, shield_fadespeed = 300;
    // Turret points in the group, for slots 97, 98, 99.
    std::array<platform::Vec2, 3> towers = {
        platform::Vec2{-13, -57},
        platform::Vec2{13,  -57},
        platform::Vec2{17,  90 }
    };
    double start_x = 450, start_y = 0; // below the view
    double final_x = 450, final_y = 0; // its station
    double speed = 250;                // hundredths of px per frame at TIME_FACTOR 1
    double max_life = battleship_life, life = battleship_life;
    double radius = 200; // enemy shots meeting this circle hit it
    double bay_cooldown = 2000, bay_delay = 200;
    int bay_shots = 5;
    double bay_reload_time = 0;
    double duration = battleship_base_duration;
};

BattleshipSpell get_battleship_spell(const Game& g);
// A turret of slots 97 to 99, its image not yet placed.
Tower set_battleship_tower(Game& g);
void set_battleship_spell(Game& g);
void battleship_spell_update(Game& g);
// Whether the enemy shot at (x, y) of that radius meets a battleship on duty (mode "move").
bool battleship_meets_shot(const Game& g, double x, double y, double radius);
// enemy_projectiles[index] hit the battleship: life, shield flash or death; the shot is used up.
bool battleship_take_damage(Game& g, std::size_t index);
// Cooldown, grey button, visuals gone, loan ended; nothing when no battleship is there.
void remove_battleship_spell(Game& g);

} // namespace game
