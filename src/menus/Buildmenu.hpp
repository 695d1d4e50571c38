// The build ring menu around an empty tower slot: five entries live or grey by price and build funds,
// the side panel with names, prices and descriptions, the range rings, the touch rules and the
// refresh that reopens the ring when money makes a grey entry affordable.
#pragma once

#include "core/Tower_types.hpp"
#include "platform/Events.hpp"
#include "platform/Geometry.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Group;
class Image;
} // namespace platform

namespace game {

struct Game;

struct BuildEntry {
    TowerType ttype;
    std::string_view icon; // "images/" + icon + ".png", "_grey" appended for a grey entry
    std::string_view name;
    std::string_view description;
    int r, g, b; // range ring and panel title colour
};

// Entries 1 to 5 in index order.
inline constexpr BuildEntry build_entries[5] = {
    {TowerType::cannon,     "button_cannon",     "Cannon Tower",
     "Allrounder, highly customizable as \nsniper, shotgun or machine gun tower",          165, 255, 0  },
    {TowerType::laser,      "button_laser",      "Laser Tower",
     "Medium range, fast lock-on and piercing: \ngood against many agile targets",         255, 250, 0  },
    {TowerType::missile,    "button_missile",    "Missile Tower",
     "Long range, high area damage, homing: \ngood against slow, strong units and groups", 255, 145, 0  },
    {TowerType::tesla,      "button_tesla",      "Tesla Tower",
     "Short range, instantaneous (chain) lightning, \nlife leech: last line of defense",   255, 50,  0  },
    {TowerType::spelltower, "button_spelltower", "Tech Tower",
     "No attack, improves technologies: \neffect strength, duration and cooldown",         255, 255, 255},
};

inline constexpr std::string_view ring_disk_path = "images/disk-256-256.png";
inline constexpr double ring_disk_size = 256;
inline constexpr double ring_disk_scale = 1.1;
inline constexpr double ring_radius = 80;
inline constexpr double range_ring_stroke = 15;
inline constexpr int range_ring_alpha = 155; // of 255
// Where each combat tower's icon sits on its range ring, right of the slot.
inline constexpr double range_icon_x[4] = {495, 560, 818, 371};
inline constexpr std::string_view max_tech_tower_title = "Maximum Tech Tower reached";

struct Buildmenu {
    std::shared_ptr<platform::Group> imagegroup; // the ring, in toplayergroup: set while open
    std::shared_ptr<platform::Group> ringgroup;  // range rings, in circlelayergroup
    std::shared_ptr<platform::Image> image_bg;
    std::array<std::shared_ptr<platform::Image>, 5> image{}, imageback{};
    // t1_cost to t5_cost: the price of an entry that was grey for lack of money at the opening.
    std::array<std::optional<double>, 5> cost{};
    // The opening touch's point; none after a reopen by the refresh.
    std::optional<platform::Vec2> tap_coords;
    std::shared_ptr<platform::Group> buildpanel; // the side panel's group, in toplayergroup
};

// Offset of entry i (1 to 5) from the slot centre: radius 80 at 165 + 60 i degrees.
platform::Vec2 get_buildslot_position(int i);
// The credit of "build_tower"; for the tech tower also "build_spell_tower".
double build_credit(const Game& g, bool tech_tower);
// That credit plus the ship's money as far as it is above 0 (objective_funds).
double build_funds(const Game& g, bool tech_tower);

void open_build_menu(Game& g, int slot, std::optional<platform::Vec2> point);
void close_build_menu(Game& g);
void buildmenu_update(Game& g);
// True, so the event goes no further, except on an in-game button: that touch is the button's.
bool build_tap(Game& g, const platform::TouchEvent& event);
bool build_tap(Game& g, const platform::TapEvent& event);
// "moep" on "ended" (not on an in-game button); consumes nothing, so the event reaches what lies
// below.
bool play_moep(Game& g, const platform::TouchEvent& event);
// What both ring menus share: the event at exactly the opening touch's point is swallowed; the
// phases "began" and "cancelled" act, and "ended" only on tablets; an image of the ring at an
// offset from the slot centre (none, with a console line, when the file is missing).
bool at_opening_point(const std::optional<platform::Vec2>& tap_coords, double x, double y);
bool ring_acting_phase(const Game& g, platform::TouchPhase phase);
std::shared_ptr<platform::Image> ring_image(Game& g, const std::string& path, platform::Vec2 at,
                                            const std::shared_ptr<platform::Group>& parent);
// The refusal sound at 0.7, at most one copy.
void play_refusal(Game& g);
// Both side panels: the stack of rows, whose top row starts at `top` and which is `height` tall,
// is scaled down uniformly when taller than max_height and then placed with its top-left corner
// at the screen point (500, 20).
void place_side_panel(platform::Group& stack, double top, double height, double max_height);
// A side panel's group in toplayergroup, just below the in-game buttons: the panel's first row
// reaches under the pause, sound and info buttons, which stay on top.
std::shared_ptr<platform::Group> new_side_panel_group(Game& g);

} // namespace game
