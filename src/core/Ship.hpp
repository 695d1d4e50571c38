// The mothership: its one record (life, money, the fixed shield circle, its display parts) and what
// damages it, repairs it, flashes its shield and tells whether it still lives.
#pragma once

#include <array>
#include <memory>
#include <string_view>

namespace platform {
class Group;
class Image;
class Sprite;
class SpriteSheet;
} // namespace platform

namespace game {

struct Game;

inline constexpr std::string_view hull_path = "images/m-t7.png";
inline constexpr std::string_view traces_path = "images/crash-traces.png";
inline constexpr std::string_view shadow_path = "images/Sheets/mothership-shadow.png";
inline constexpr std::string_view burn_mark_path = "images/mothership-damage.png";
inline constexpr std::string_view light_animation_path = "images/Sheets/mothership-animation.png";
inline constexpr int light_animation_animation_frames = 29;
inline constexpr std::string_view life_ring_path = "images/Sheets/mothership-lifering.png";
inline constexpr int life_ring_animation_frames = 11;
inline constexpr std::string_view shield_high_path = "images/bs_spell_shield1.png";
inline constexpr std::string_view shield_mid_path = "images/bs_spell_shield2.png";
inline constexpr std::string_view shield_low_path = "images/bs_spell_shield3.png";
inline constexpr std::string_view slot_marker_path = "images/Sheets/ring.png";
inline constexpr std::string_view slot_marker_path_iphone = "images/Sheets/ring2.png";

// The hull stands at (hull_x, disp_height / 2); the tower slots and the ship's parts hang off it.
inline constexpr double hull_x = 186;

struct Ship {
    double life = 0;    // 0 or less: destroyed; kept within [0, maxlife] by damage and repair
    double maxlife = 0; // start life, never changed after init_ship
    double money = 0;   // fractional (kill money) and may go negative (the final enemy takes it)

    // The shield circle enemy fire must reach: fixed content units on every screen, unlike the hull.
    double radius = 550;
    double shield_x = -170;
    double shield_y = 300;

    double alarm_below = 1250; // the alarm re-arms only above alarm_below + 100
    bool alarm_played = true;  // unarmed at load until a hit leaves the ship above the re-arm line
    bool burn_marks_visible = false;

    std::shared_ptr<platform::Group> backgroup;  // below frontgroup, both in alittlehighergroup
    std::shared_ptr<platform::Group> frontgroup; // glows, slot markers, impacts
    std::shared_ptr<platform::Image> image;      // the hull: anchor of the tower slots
    std::shared_ptr<platform::Image> traces;
    std::shared_ptr<platform::Image> shadow;
    std::shared_ptr<platform::Image> burn_mark;
    std::shared_ptr<platform::Sprite> light_animation_sprite; // from the sprite-sheet cache
    std::shared_ptr<platform::Sprite> life_image;             // the life ring; shows one frame
    double life_ring_x = 25;
    double life_ring_y = -90;

    std::shared_ptr<platform::Image> shield_high_image; // life above 70 %
    std::shared_ptr<platform::Image> shield_mid_image;  // above 30 % up to 70 %
    std::shared_ptr<platform::Image> shield_low_image;  // 30 % or less
    double shield_alpha = 0.14;
    double shield_scale = 2.4;
    double shield_rotation = 15;
    double shield_fadespeed = 500; // ms of each glow fade

    std::string_view shield_impact_path = "images/Sheets/mothership-shield-impact.png";
    double shield_impact_duration = 400;
    std::shared_ptr<platform::SpriteSheet> shield_impact_sheet; // the impact animation's frames

    std::array<std::shared_ptr<platform::Image>, 8> slot_markers; // index 0 is tower slot 1
};

// Builds the display parts and sets life, maxlife and money from start_values. Called once, before
// the tower slots are made.
void init_ship(Game& g);
bool check_ship_alive(const Game& g);
// An enemy shot or a mine reached the ship; 0 only refreshes the ring, the burn mark and the alarm.
void ship_take_damage(Game& g, double damage);
// Adds life up to maxlife; 0 only refreshes the ring.
void repair_ship(Game& g, double amount);
// An impact where an enemy shot touched the shield circle, and the shield flash.
void show_impact(Game& g, double x, double y);

// The life ring's frame (1 to 11) for this much life of maxlife.
int life_ring_frame(double life, double maxlife);
void update_life_ring(Game& g);
// Crash traces, shadow and burn mark belong to planet surfaces: shown with the burn marks on, all
// three hidden with them off (space backgrounds).
void set_ship_ground_marks(Game& g, bool visible);

} // namespace game
