// Special balls: dropped by killed enemies, they hover, then fly faster and faster to the ship and
// repair it on arrival; a tap sends one off at once.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {
class Sprite;
}

namespace game {

struct Game;

struct Specialball {
    std::shared_ptr<platform::Sprite> image; // from the sprite-sheet cache; its id finds the record
    std::string image_url = "images/Sheets/leuchtkugel.png";
    double image_width = 33;
    double image_height = 33;
    int image_frames = 24;
    double freezetime = 5000; // ms of game time it hovers; 0 after a tap
    double load_time = 0;     // start of the hover: game time at creation or at the tap
    double move_speed_factor = 0.02;
    double move_speed = 0; // units per frame at TIME_FACTOR 1
    double final_x = 0;    // the point on the ship it flies to, fixed at creation
    double final_y = 0;
    double health_up = 150; // life it gives the ship on arrival
};

using SpecialballList = std::vector<Specialball>;

inline constexpr double specialball_low_life_share = 0.4; // below it a ball repairs double
inline constexpr double specialball_repair = 150;
inline constexpr double specialball_repair_low = 300;

void create_specialball(Game& g, double x, double y);
void specialballs_update(Game& g);
// Every ball, last first, without repairing the ship.
void remove_all_specialballs(Game& g);

} // namespace game
