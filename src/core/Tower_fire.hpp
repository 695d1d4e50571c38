// Tower firing once per running frame (fade-in, turning, single shots, spread and stream volleys,
// beams) and the three ways a tower goes: at once, with a 400 ms fade, and all at once.
#pragma once

namespace game {

struct Game;
struct Tower;

inline constexpr double tower_fade_in_step = 0.035; // alpha per frame at TIME_FACTOR 1
inline constexpr double tower_fade_out_ms = 400;
inline constexpr double stream_volley_ms = 750; // the last shot of a stream leaves this late
inline constexpr double volley_spacing = 3;     // degrees between the shots of a volley

// Slots 1-8 and the battleship turrets 97-99.
void towers_shoot(Game& g);
// The firing sound at the tower type's volume; nothing for a tower without sound or of another type.
void play_tower_sound(Game& g, const Tower& t);
// Degrees from the tower's direction of shot i (from 1) of a volley of n.
double volley_offset(int i, int n);
// Without refund or effect; nothing for an empty slot.
void fast_remove_tower(Game& g, int slot);
// With a 400 ms fade, during which the tower stays, turns and fires but counts as gone for the rings
// and the final enemy (tower_sold_and_fading); nothing for an empty slot.
void remove_tower(Game& g, int slot);
// Slots 1 to 8; battleship turrets stay.
void remove_all_towers(Game& g);
// A tower that comes while the game is paused (restored by a load, pre-built by the tutorial, built
// under the player's pause) is shown whole at once: the fade-in of a new build runs only on running
// frames, and a level often begins paused under its title card and a dialog.
void show_tower_at_once(Game& g, int slot);

} // namespace game
