// Level and wave records of the campaign: a level with its ordered waves, and one wave's enemies,
// placement, timing and story hooks. The builders, resets and scheduler that use them join here.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game {

// One wave of a level. `no` enemies of type `etype` (a key of `enemy_types`) at the absolute
// wave level `level`, placed in `formation`. `delay` is in whole milliseconds: for a level's first
// wave the time since the level started, for every later wave the time since the previous spawn.
struct Wave {
    int no = 0; // lowered in place by the spawner when the wave does not fit on the screen
    std::string etype;
    int level = 0; // may be negative; life scales by 1.095 to this power
    std::string formation;
    int delay = 0;
    bool spawned = false;
    std::optional<std::string> storyline; // storyline shown when the wave spawns
    std::optional<std::string> condition; // objective that must be fulfilled before it may spawn
    std::optional<std::string> callback;  // name of the wave callback run when it spawns
    bool sync_speed = false;              // takes the speed of the previous wave's last enemy
    bool center = false;                  // no random vertical shift; a "line" runs along the middle
};

// One level of the campaign. `waves` holds the waves in spawn order: wave n is waves[n - 1].
struct Level {
    std::string title;      // "Level " + index + ": " + name
    std::string song;       // played as "sounds/" + song + ".mp3"
    std::string background; // shown from "images/" + background + ".png"
    int enemy_level = 0;    // added to every wave's relative level when the wave is defined
    std::vector<Wave> waves;
};

// The named options a wave is defined with; absent entries stay absent on the wave.
struct Wave_options {
    std::optional<std::string> storyline;
    std::optional<std::string> condition;
    std::optional<std::string> callback;
    bool sync_speed = false;
    bool center = false;
};

} // namespace game
