// The player record: the save slot that names the save files.
#pragma once

namespace game {

struct Player {
    // Forms "slot" + saveslot + ".txt" and "slot" + saveslot + "Level" + level + ".txt"; never changed.
    int saveslot = 1;
};

} // namespace game
