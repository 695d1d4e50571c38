// The upgrade ring menu around a built tower and its side panel: the path entries, the sell hold and
// its sell bar. The upgrade and sell rules themselves are in core/Tower_upgrade.
#pragma once

#include "platform/Events.hpp"
#include "platform/Geometry.hpp"
#include "platform/Tweens.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class DisplayObject;
class Group;
class Image;
class RectShape;
} // namespace platform

namespace game {

struct Game;

inline constexpr double sell_timer_duration = 700; // ms of real time a sell hold must exceed
inline constexpr double sell_bar_width = 500;

// Icon bases of the paths, "images/upgrade/" + base + ".png", by tower-type index (1..5) and path.
// The laser's path 2 shows the cannon's file; the tech tower's duration path shows the file named
// cooldown and its cooldown path the file named effectlength.
inline constexpr std::string_view upgrade_icons[5][3] = {
    {"cannon_sniper",          "cannon_frequency",  "cannon_shotgun"      },
    {"laser_piercing",         "cannon_frequency",  "laser_stun"          },
    {"missile_splash",         "missile_numbers",   "missile_homing"      },
    {"tesla_chain",            "tesla_burstlength", "tesla_leech"         },
    {"special_effectstrength", "special_cooldown",  "special_effectlength"},
};

struct Upgrademenu {
    std::shared_ptr<platform::Group> imagegroup; // the ring, in toplayergroup: set while open
    std::shared_ptr<platform::Group> ringgroup;  // range rings, in circlelayergroup
    std::shared_ptr<platform::Image> image_bg;
    std::array<std::shared_ptr<platform::Image>, 3> image_up{}, image_upback{};
    std::shared_ptr<platform::Image> image_sell_bg, image_sell;
    // ab1_cost to ab3_cost: the next level's price of a path the funds fell short of at the opening.
    std::array<std::optional<double>, 3> cost{};
    std::optional<platform::Vec2> tap_coords; // none after a reopen by the refresh
    // upgradepanel: the side panel, its sell bar and the bar's growth tween.
    std::shared_ptr<platform::Group> panel; // in toplayergroup, above the ring
    std::shared_ptr<platform::RectShape> timer;
    platform::TweenHandle transition_pointer;
    double sell_timer_start = 0; // current_time when the running hold began; 0: no hold
    // Pictures of towers sold or taken, still fading on their slots: no ring opens on them.
    std::vector<std::weak_ptr<platform::DisplayObject>> sold;
};

// A tower's faded removal (a sale, the final enemy's theft) records its picture, so that the tower,
// which keeps its slot while it fades, counts as gone for whatever looks at it meanwhile (this ring,
// the final enemy's balls).
void remember_sold(Game& g, int slot);
bool tower_sold_and_fading(const Game& g, int slot);

// Offsets from the slot centre, radius 80: path n (1..3) at 165 + 80 n degrees, the sell entry at 135.
platform::Vec2 get_upgradeslot_position(int n);
// The sell entry's offset for a slot at slot_x and an entry of this half width: at 135 degrees, or,
// where it would reach past the view's left edge there (the leftmost slots), slid down the ring
// towards 90 degrees just far enough to lie whole in the view.
platform::Vec2 get_sellslot_position(double slot_x, double half_width);
void start_sell_timer_animation(Game& g);
void reset_sell_timer(Game& g);

void open_upgrade_menu(Game& g, int slot, std::optional<platform::Vec2> point);
void close_upgrade_menu(Game& g);
void upgrademenu_update(Game& g);
// Always true.
bool upgrade_tap(Game& g, const platform::TouchEvent& event);
bool upgrade_tap(Game& g, const platform::TapEvent& event);

// The text of a path row's value box for the slot's tower.
std::string upgrade_values_text(const Game& g, int slot, int path);

} // namespace game
