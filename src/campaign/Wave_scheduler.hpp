// The wave scheduler: which waves of the current level spawn now, the spawn itself with its
// formations fitted to the screen, and the scaling of each placed enemy by wave and level.
#pragma once

#include "platform/Geometry.hpp"

#include <optional>
#include <string_view>

namespace platform {
class Rng;
}

namespace game {

struct Game;
struct Wave;

// Where a wave's formation starts: just beyond the right edge of the content area.
inline constexpr double formation_x0 = 1124;
// "diagonal2" starts from this fixed x, a little left of formation_x0.
inline constexpr double diagonal2_x0 = 1100;

// What one placement needs: the playable height H, the vertical shift dy, the height h one enemy
// of the type takes, the y of a "line", and the number n placed.
struct Formation_frame {
    double H = 0;
    double dy = 0;
    double h = 0;
    double line_y = 0;
    int n = 0;
};

// How many enemies of height h fit into the playable height with this shift; claws and the two
// s-curves need an odd count. Never below 0.
int formation_fit(std::string_view formation, double H, double dy, double h);
// Position of enemy i (1 to n, from the top) of the formation; none for an unknown formation. The
// two chaos formations draw their x from rng.
std::optional<platform::Vec2> formation_position(std::string_view formation, const Formation_frame& f, int i,
                                                 platform::Rng& rng);

// Every running frame: spawns the due waves of the current level, then runs the level-end test.
void levels_update(Game& g);
// Spawns the wave now: story, callback, objectives, then its enemies in formation.
void spawn_wave(Game& g, Wave& wave);
// Scales the last listed enemy by the wave level (life) and the level's money factor (kill money).
void make_last_enemy_stronger(Game& g, int level);
// Gives the last listed enemy this speed; nothing for none.
void sync_last_enemy_speed(Game& g, std::optional<double> speed);
// Every wave of the current level has spawned; false when the current level is not in the table.
bool all_wave_spawned(const Game& g);

} // namespace game
