// The crash: the frame loop's branch when the ship is lost on the crash level, the cut-scene of the
// ship falling onto the planet, the crash state it leaves, the white flash and the story planet.
#pragma once

#include "platform/Timers.hpp"
#include "platform/Tweens.hpp"

#include <memory>
#include <vector>

namespace platform {
class Group;
class Image;
class RectShape;
} // namespace platform

namespace game {

struct Game;

inline constexpr double zwischensequenz_ms = 19500;
inline constexpr double zs_blinder_ms = 700;
inline constexpr double crash_life_share = 0.6; // of maxlife, what the crash leaves the ship

struct Crash {
    std::shared_ptr<platform::Image> story_planet_image; // in backgroundgroup while shown
    // From the crash branch until the cut-scene's end: nothing but that end may resume the game,
    // so the branch cannot run a second time under the first.
    bool crash_cutscene_active = false;
    // From the crash branch until the level changes or the cut-scene is cancelled: the crash level
    // has had its crash, so its end leads on to the next level.
    bool crashed = false;
    std::shared_ptr<platform::Group> cutscene; // above every layer while it runs
    std::vector<platform::TimerHandle> timers; // its sounds and its end
    std::vector<platform::TweenHandle> tweens;
};

// The frame loop's test on a running frame; true when the ship is lost and the frame must end.
bool crash_or_game_over(Game& g);
void play_zwischensequenz(Game& g);
// Stops a running cut-scene without its crash state (the load menu takes over).
void cancel_zwischensequenz(Game& g);
void show_zs_blinder(Game& g);
// What the player holds after the crash: no towers, the crash money, the technologies reset but
// for the repair, which is owned and ready.
void crash_holdings(Game& g);
// Wave callbacks.
void story_planet(Game& g);
void story_remove_planet(Game& g);
void register_crash_callbacks(Game& g);

} // namespace game
