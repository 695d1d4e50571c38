// The level chooser: a drum of level numbers on the load menu's Resume button, dragged and flung
// on real time, braked, snapped to the nearest slot and held between end stops.
#pragma once

#include "platform/Events.hpp"

#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace platform {
class Group;
} // namespace platform

namespace game {

struct Game;

struct LevelChooser {
    std::shared_ptr<platform::Group> image; // in the Resume button group
    // By level: 1 and the reached levels whose files read back; y = offset from centre.
    std::map<int, std::shared_ptr<platform::Group>> level_slots;
    bool swipe = false;
    std::deque<double> buff_y, buff_times; // the last four drag samples, newest first
    double crit_velocity = 0.1;            // units per ms: below it the drum snaps
    double velocity = 0;                   // units per ms, downward positive; slots move at a quarter
    double last_time = 0;                  // current_time of the last repaint
    double delta = 0;                      // shift the next repaint applies
    double deceleration = 0.02;            // per 10 ms
    int level_chosen = 0;                  // the slot to bring to the centre; 0: none
    double bild_abstand = 35;              // slot spacing
    double start_y = 0;
    double start_time = 0;
    int view_count = 5;
    // Set once the resume path has started: drags are refused, slot taps still count.
    bool drag_locked = false;
};

// Builds the drum (not placed in any group): a slot for level 1 and for every level after it, up to
// the first with nothing under its file's name, whose level file reads as valid; the level given
// (or the nearest offered one below it), or the last slot, sits at the centre.
void create_level_chooser(Game& g, std::optional<int> level);
// Every frame, paused or not: repaints while the load menu and the drum exist.
void level_chooser_update(Game& g);
void level_chooser_repaint(Game& g);
bool level_chooser_touch(Game& g, const platform::TouchEvent& event);
// The level of the slot nearest the centre; ties go to the higher level.
int get_closest_level(const Game& g);
// A touch that ends off the drum (on the star background) snaps it.
void level_chooser_snap(Game& g);

} // namespace game
