// The debug and tracking switches: set once, never changed by the game (tests may turn one on).
#pragma once

namespace game {

// The Game's `switches`.
struct Switches {
    bool ALL_UNITS_DEBUG = false;
    bool CONDITION_DEBUG = false;
    bool FPS_DEBUG = false;
    bool DMG_DEBUG = false;
    bool HIT_DEBUG = false;
    bool STORYLINE_DEBUG = false;
    bool ALL_LEVEL_DEBUG = false;
    bool SEND_DEBUG_DATA = false;
    bool GET_DEBUG_DATA = false;
    bool MUSIC_DEBUG = false;
    bool SOUNDEFFECT_DEBUG = false;
    bool PAUSE_DURING_TOWERMENUS = false;
    bool PRINT_TRACKING = false;
    bool TRACKING = false;
    bool SOUNDS_PRELOAD = true;
    bool PRINT_MONEY_PER_LEVEL = false;
};

} // namespace game
