// Pause and unpause with the game-time bookkeeping, the pause overlay and its four settings, the
// in-game buttons with the help overlay, the close functions and the menus' per-frame update.
#pragma once

#include "platform/Geometry.hpp"
#include "platform/Tweens.hpp"

#include <memory>
#include <string_view>

namespace platform {
class Group;
class Image;
class OnOffSwitch;
class RectShape;
class Slider;
class Text;
} // namespace platform

namespace game {

struct Game;

// At most one overlay exists; it exists exactly while pause_text is set.
struct PauseOverlay {
    std::shared_ptr<platform::Group> pause_menu; // root, in toplayergroup
    std::shared_ptr<platform::Text> pause_text;  // "Paused"
    std::shared_ptr<platform::RectShape> pause_back;
    std::shared_ptr<platform::Group> back_main_menu;
    platform::TweenHandle pause_text_trans; // the fade in progress; 0 when none
    std::shared_ptr<platform::OnOffSwitch> onOffSwitch;
    std::shared_ptr<platform::Group> effects_panel; // the switch's parent: it is rebuilt there
    std::shared_ptr<platform::Slider> fx_slider, music_slider, effects_slider;
    bool fading_out = false; // pause_text_fade_out has begun the overlay's end
};

struct GameMenu {
    std::shared_ptr<platform::Group> imagegroup; // in toplayergroup; the enemies-left bar joins it
    std::shared_ptr<platform::Image> pause_button;
    std::shared_ptr<platform::Image> sound_button;
    std::shared_ptr<platform::Image> info_button; // tablets only
    std::shared_ptr<platform::Image> info_screen; // the help overlay while shown
    // The pause button paused every audio channel. Only the pause button resumes them by its own
    // rule, so every other way out of the pause resumes them through this mark; without it an
    // effect caught mid-play keeps its channel and its max_count mark for the rest of the run.
    bool channels_paused = false;
};

// A text centred on a black box: the load menu's debug buttons.
struct NewButton {
    std::shared_ptr<platform::Group> group;
    std::shared_ptr<platform::RectShape> box;
    std::shared_ptr<platform::Text> text;
    void setTextColor(platform::Color c);
    void setBgColor(platform::Color c);
    void setFrame(platform::Color c, double width);
};

inline constexpr std::string_view pause_text_string = "Paused";
inline constexpr std::string_view back_main_menu_string = "Back to main menu";
inline constexpr double pause_fade_ms = 1000;

// ---- pause and the clocks
void pause(Game& g);
// Who resumes, where it matters: a dialog screen, an info panel, the help overlay and the standing
// pause overlay hold the game paused until their own end, and every other end of a pause is refused
// meanwhile.
enum class Unpauser {
    other,
    info_panel,   // the panels' close, 200 ms after it began
    help_overlay, // the help overlay's removal
    player        // the pause button, "Paused", "Back to main menu"
};
// Refused unless paused and the load menu is closed; refused while a dialog screen is open, while
// an info panel is open (but to the panels' close and the player), while the help overlay stands
// (but to its own removal) and while the pause overlay stands (but to the player).
void unpause(Game& g, Unpauser by = Unpauser::other);
// The bookkeeping of a successful unpause without its refusal: the new-game start sets the game
// running this way while the load menu is still open.
void resume_game(Game& g);
// The pause button's action; true (the tap is consumed).
bool switch_pause(Game& g);
// A dialog screen or a tutorial info panel is open: they have paused the game themselves.
bool dialog_or_panel_open(const Game& g);

// ---- the pause overlay
// The overlay is up and not fading out.
bool pause_overlay_stands(const Game& g);
void pause_text_fade_in(Game& g);
void pause_text_fade_out(Game& g);
void remove_pause_text(Game& g);
void cancel_pause_transitions(Game& g);
// The overlay's controls, with a new value v of 0..100 (the switch: its new state).
void set_fx_volume(Game& g, int v);
void set_music_volume(Game& g, int v);
void set_effects_budget(Game& g, int v);
void set_animations(Game& g, bool on);

// Kills every enemy while the game runs.
void nuke(Game& g);

// ---- in-game buttons and the help overlay
void create_game_menu(Game& g);
void update_pause_button(Game& g);
void set_pause_button_unpause(Game& g);
bool show_info_screen(Game& g);
// The point (content units) lies on the pause, sound or info button: the ring panels that reach
// under them leave such a touch to the button.
bool on_game_menu_button(const Game& g, double x, double y);
// True when it removed the help overlay.
bool remove_info_screen(Game& g);

// ---- the close functions and the per-frame update
void close_menus(Game& g);
// Leaves the dialog line alone.
void close_menus2(Game& g);
// Leaves the info box open.
void close_menus3(Game& g);
void menus_update(Game& g);
bool back_to_main_menu(Game& g);
// The text in the system font (bold or not) at that size, the box reaching margin beyond it on
// every side with that corner radius; the group is made off the stage, centred on its origin.
NewButton newButton(Game& g, std::string_view text, bool bold, double size, double margin, double radius);

} // namespace game
