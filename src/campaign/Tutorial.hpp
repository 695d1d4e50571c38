// The tutorial's own tools: the objective banner, the golden-ring markers with the credit that pays
// for the first steps, the two towers that stand ready in level 1 and the battleship loan.
#pragma once

#include "platform/Timers.hpp"
#include "platform/Tweens.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class RectShape;
class Text;
} // namespace platform

namespace game {

struct Game;

inline constexpr double tutorial_text_size = 30;
inline constexpr double tutorial_above_bottom = 140; // the banner's centre above the view's bottom
inline constexpr double tutorial_band_height = 35;
inline constexpr double tutorial_band_alpha = 0.7;
inline constexpr double tutorial_show_ms = 1000;
inline constexpr double tutorial_hide_ms = 600;
inline constexpr double tutorial_marker_ms = 500;
inline constexpr double tutorial_spell_marker_rise = 18;

struct Tutorial {
    std::shared_ptr<platform::Text> tutorial_text; // in toplayergroup, transparent while hidden
    std::shared_ptr<platform::RectShape> tut_back; // the band under the text
    // The objective the banner handled last: "" at program start, none when it was none. Kept
    // across new games and loads, so a banner is never repeated for the same objective.
    std::optional<std::string> tut_current = std::string();
    platform::TimerHandle tut_timer;        // the marker ticks; at most one runs
    std::vector<std::string> tick_emitters; // the markers drawn at the latest tick
};

void tutorial_create(Game& g);
void tutorial_update(Game& g);
// The banner stands behind what the player opens over its line: while a ring's side panel or a Buy
// pop-up is open it is not drawn (its fades and its objective go on unseen), and it shows again when
// the last of them closes. Called wherever one of them opens or closes.
void tutorial_make_way(Game& g);
void show_tutorial(Game& g, std::string_view text);
void remove_tutorial(Game& g);
void tut_blink_off(Game& g);
// A new game's tutorial as at the first start: the banner hidden at once and the markers gone,
// with the last tick's; tut_current is kept.
void tutorial_new_game(Game& g);

// The wave callbacks.
void empty_slots_blink_on(Game& g);
void one_tower_slot_blink_on(Game& g);
void repair_blink_on(Game& g);
void spelltower_blink_on(Game& g);
void set_tutorial_battleship(Game& g);
void set_tutorial_towers(Game& g);
void debug_weak_towers(Game& g);
// The load menu's debug unlock: every prepared level file of the resource folder's "debug/" copied
// over the player's level file of that level, then the load menu opened afresh on them.
void unlock_all_levels(Game& g);
inline constexpr std::string_view prepared_level_folder = "debug/";
void register_tutorial_callbacks(Game& g);

} // namespace game
