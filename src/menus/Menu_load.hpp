// The load menu: the game's start and game-over screen with its Resume and New game buttons, the
// delete confirmation, the Easy and Hard choice, and the two ways into a level.
#pragma once

#include "platform/Events.hpp"
#include "platform/Timers.hpp"
#include "platform/Tweens.hpp"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace platform {
class Group;
class Image;
} // namespace platform

namespace game {

struct Game;

inline constexpr std::string_view load_menu_song = "ZediVavazud";
inline constexpr double new_glow_delay_ms = 800;
inline constexpr double choice_fade_ms = 600;
inline constexpr double choice_wait_ms = 840; // from Easy or Hard to the load or the new game
inline constexpr double close_delay_ms = 600;

enum class LoadMenuMode { start, game_over };
enum class ChooserMode { restart, fresh }; // resume a saved level, or a new game

struct Loadmenu {
    bool is_open = false;                   // set at the very end of opening, cleared when it closes
    std::shared_ptr<platform::Group> image; // root, centred on the view, in menulayergroup
    std::shared_ptr<platform::Group> backgroup, frontgroup, image_bg;
    std::shared_ptr<platform::Group> loadbutton, newbutton;
    std::shared_ptr<platform::Image> load_blue, load_green, load_white, load_whiter, txt_load;
    std::shared_ptr<platform::Image> load_blue2, load_green2, load_white2, load_whiter2, txt_load2;
    std::shared_ptr<platform::Image> ship_image, title_image, logo_image;
    std::shared_ptr<platform::Group> difficulty_chooser; // the overlay shown, or none
    // The ten button-glow tweens: blue, green, caption, white, second white; Resume then New game.
    std::array<platform::TweenHandle, 10> glow_tweens{};
    platform::TimerHandle new_glow_timer, choice_timer, close_timer;
    bool buttons_dead = false; // after Easy or Hard
    // Which opening the pending timers belong to: a reopened menu disowns the old ones.
    unsigned generation = 0;
    // The frame in which an overlay went: the tap that follows its touch must not reach a button
    // beneath it and open a second overlay.
    std::optional<double> overlay_gone_at;
};

void open_load_menu(Game& g, LoadMenuMode mode, std::optional<int> level = std::nullopt);
void close_load_menu(Game& g);
void load_menu_load(Game& g);
void load_menu_restart(Game& g);
bool on_tap_restart(Game& g);
bool on_tap_new(Game& g);
void difficulty_chooser(Game& g, ChooserMode mode);
bool difficulty_chooser_touch(Game& g, bool easy, ChooserMode mode, const platform::TouchEvent& event);
void reset_chooser(Game& g);
bool reset_chooser_touch(Game& g, bool yes, const platform::TouchEvent& event);
void close_difficulty_chooser(Game& g);

} // namespace game
