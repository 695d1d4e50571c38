// The final screen after the last level: "You won!", the way back to the load menu, and the
// replay that starts over from level 4 in the crash state.
#pragma once

#include <memory>

namespace platform {
class Group;
} // namespace platform

namespace game {

struct Game;

inline constexpr double final_fade_ms = 1500;
inline constexpr int replay_level = 4;

struct FinalScreen {
    std::shared_ptr<platform::Group> final_screen; // root in menulayergroup; none while not shown
    double font_multiplier = 0.9;                  // 0.75 on phones
    bool leaving = false;                          // a button was tapped: the screen is fading out
};

void show_final_screen(Game& g);
bool final_screen_back(Game& g);
bool final_screen_replay(Game& g);

} // namespace game
