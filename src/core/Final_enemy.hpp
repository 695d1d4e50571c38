// The final enemy: its state beyond the common enemy record (the balls it sends to take towers and
// money, and what they took), its constructor, stand-off and retreat, target choice, salvos, the
// removal of its balls and the end mode. Its damage and death are the common ones of Enemy_damage.
#pragma once

#include "core/Enemy_types.hpp"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Sprite;
}

namespace game {

struct Game;
struct Enemy;

// The step of the target choice that picked a tower; a ball bound for the ship has none.
enum class KillStep { spell, bigger9, no5, random };
std::string_view kill_step_name(KillStep step);

inline constexpr std::string_view bossball_sheet = "images/Sheets/bossball.png";
inline constexpr double bossball_frame = 49;
inline constexpr int bossball_frames = 30;
inline constexpr double bossball_frame_ms = 1000;
inline constexpr double bossball_fade_ms = 500; // after it took its prize

// A ball in flight, entry of `special_projectiles`.
struct FinalEnemyBall {
    int id = 0;                   // target: tower slot 1 to 8, 0 the ship, -1 while a new one is chosen
    std::optional<KillStep> type; // the step that chose the tower; none for the ship
    double speed = 0;             // hundredths of a px per frame at TIME_FACTOR 1
    double m = 0;                 // the value it will take
    std::shared_ptr<platform::Sprite> image; // above every layer; its id finds the ball again
    std::string emitter;                     // its trail
    bool on_delete = false;                  // took its prize and fades out
};

// An entry of `towers_killed`: what one ball took.
struct TowerKilled {
    std::optional<KillStep> type;
    double m = 0;
};

// The template's own fields, copied at spawn, and two lists that every final enemy starts empty.
struct FinalEnemyState : FinalEnemyFields {
    std::vector<FinalEnemyBall> special_projectiles; // in launch order, walked last to first
    std::vector<TowerKilled> towers_killed;
};

// What the target choice answers: slot 0 is the ship.
struct KillTarget {
    int slot = 0;
    std::optional<KillStep> type;
};

// The constructor that add_enemy calls for the key "final_enemy"; none when a sheet is missing.
std::optional<Enemy> final_enemy_create(Game& g);
// Per frame, after the common movement steps: advance, stand, retreat, launches and the balls.
void final_enemy_move(Game& g, std::size_t index);
// Per frame, in place of the common fire rule: the three-barrel salvo.
void final_enemy_shoot(Game& g, std::size_t index);
KillTarget final_enemy_find_tower_to_kill(const Game& g, const Enemy& boss);
// Whether one of the boss's balls has that slot as its target.
bool final_enemy_tower_in_focus(const Enemy& boss, int slot);
// How many of the boss's takings that step chose.
int final_enemy_tower_killed_already(const Enemy& boss, KillStep step);
// Its balls in flight go, taking nothing; what they took stays taken.
void final_enemy_destroy(Game& g, Enemy& boss);
// Wave callback: no more balls and no retreat for any final enemy on the field.
void final_enemy_set_end_mode(Game& g);

} // namespace game
