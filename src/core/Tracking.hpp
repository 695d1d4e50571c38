// The event log: time-stamped entries of player actions and game steps, kept in memory only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Game;

struct TrackingEntry {
    std::string deviceID;
    double system_timer = 0; // "system-timer": ms since the application started
    double os_clock = 0;     // "os-clock": processor seconds
    std::string os_date;     // "os-date"
    double os_time = 0;      // "os-time": calendar seconds
    double game_time = 0;    // "game-time"
    std::string event;
    double life = 0;
    double money = 0;
};

using TrackingData = std::vector<TrackingEntry>;

// Adds an entry while TRACKING is on (and prints it with PRINT_TRACKING); nothing otherwise.
void track(Game& g, std::string_view event);

} // namespace game
