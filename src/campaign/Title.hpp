// The title card: the level's title over a star backdrop for 2.78 s of real time, during which the
// game is paused; it also slides the HUD, the enemies-left bar and the technology bar into place.
#pragma once

#include "platform/Timers.hpp"
#include "platform/Tweens.hpp"

#include <memory>
#include <string_view>

namespace platform {
class Group;
class Text;
} // namespace platform

namespace game {

struct Game;

inline constexpr double title_fade_in_ms = 700;
inline constexpr double title_hold_ms = 1800; // from the call until the fade-out starts
inline constexpr double title_fade_out_ms = 980;

struct TitleCard {
    std::shared_ptr<platform::Text> title;            // the card's text; an empty one between cards
    std::shared_ptr<platform::Group> titlelayergroup; // in toplayergroup while a card shows
    // The pending steps of the card on screen, cancelled when it is replaced, so an old card's
    // timer can never fade out or unpause under a newer one.
    platform::TimerHandle fade_out_timer;
    platform::TweenHandle fade_tween;
};

// Start-up: the empty title text.
void title_init(Game& g);
// Shows the card with this text and pauses the game until it is removed.
void show_title(Game& g, std::string_view text);
void title_fade_out(Game& g);
// Takes the card away and resumes the game.
void remove_title(Game& g);
// The frame loop's title step: the card runs on its timer and tweens, so there is nothing to do.
void title_update(Game& g);

} // namespace game
