// The fleet: twelve small fighters launched from two bays of the ship. Each flies out, picks the
// nearest enemy not already crowded by fighters, homes in with a limited turn rate, then circles it
// close by, beaming it every frame, and picks again when its target dies or cloaks. At the end of
// the fleet's time every fighter vanishes where it is.
#pragma once

#include "core/Projectile.hpp"
#include "platform/Geometry.hpp"
#include "technologies/Spell_record.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Group;
class Image;
} // namespace platform

namespace game {

struct Game;

inline constexpr double fleet_base_duration = 18000;
inline constexpr double fleet_base_cooldown = 135000;
inline constexpr double fleet_base_damage = 23; // per frame at TIME_FACTOR 1, times strength
inline constexpr int fleet_ship_count = 12;

enum class FleetMode { cast, exit };
enum class FleetShipMode { start, move, attack };

struct FleetShip {
    FleetShipMode mode = FleetShipMode::start;
    // The fighter: its position and rotation are the fighter's; holds shadow (if any) below front.
    std::shared_ptr<platform::Group> image;
    std::shared_ptr<platform::Image> front;
    std::shared_ptr<platform::Image> shadow; // only when enemy shadows were on at its launch
    double damage = fleet_base_damage;
    double radius = 5;
    double range = 40;        // gap to the target's edge at which the attack begins
    double movespeed = 600;   // hundredths of px per frame at TIME_FACTOR 1
    double homingness = 9;    // degrees per frame at TIME_FACTOR 1
    double driftspeed = 250;  // hundredths of a degree per frame: the orbit's advance
    double direction = 15;    // heading in degrees, also the group's rotation
    double heading = 0;       // towards the chosen target, from the latest choice
    int current_enemy_id = 0; // 0: none
    int bay_nr = 1;
    std::optional<Projectile> projectile; // the beam while attacking; the fighter deals the damage
    std::string emitter;                  // the glow where the beam meets the target
    std::shared_ptr<platform::Group> emittergroup;
    std::optional<int> soundchannel; // its looping attack hum
};

struct FleetSpell : SpellRecord {
    FleetMode mode = FleetMode::cast;
    std::vector<FleetShip> ships; // in launch order
    int ship_count = fleet_ship_count;
    std::array<platform::Vec2, 2> bay_pos{}; // hull + (154, -49) and + (134, 21)
    double bay_cooldown = 400;               // ms of game time between launches
    double bay_reload_time = 0;
    int bay_last_used = 2;           // so the first fighter takes bay 1
    double bay_visual_distance = 60; // beyond this from its bay a fighter is drawn above the ship
    double bay_out_distance = 300;   // beyond this it starts hunting
    int min_target_count = 4;        // least share limit of the target choice
    double max_allowed_radius = 140; // largest orbit radius and beam length
    double duration = fleet_base_duration;
};

// The best target from (x, y): heading in degrees (-90..270), centre distance and id; all 0 when
// no enemy may be chosen.
struct FleetTarget {
    double heading = 0;
    double distance = 0;
    int id = 0;
};

FleetSpell get_fleet_spell(const Game& g);
// Nothing while a fleet runs.
void set_fleet_spell(Game& g);
void fleet_spell_update(Game& g);
// Every fighter vanishes with its beam, glow and hum; nothing when no fleet runs.
void remove_fleet_spell(Game& g);

FleetTarget get_possible_enemy(const Game& g, double x, double y);
// Fighters whose current target is that enemy.
int count_ships_on_enemy(const Game& g, int id);
// Turns the fighter towards the heading by at most its turn rate; across the wrap it first jumps a
// full turn and waits for the next frame.
void fleet_homing(Game& g, FleetShip& s, double heading);
// Heading in degrees from (x, y) to (tx, ty), in -90..270.
double fleet_get_direction(double x, double y, double tx, double ty);

} // namespace game
