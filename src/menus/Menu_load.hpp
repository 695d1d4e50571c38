// The load menu's record. Its screen, level chooser and difficulty choice join here; the pause
// rules already read whether it is open.
#pragma once

namespace game {

struct Loadmenu {
    bool is_open = false; // set at the very end of opening, cleared when it closes
};

} // namespace game
