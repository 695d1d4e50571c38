// Getting the game running again the way a player would: look at what is on screen, tap what
// closes or resumes it, wait where only waiting helps, and give up after a number of taps, naming
// the screen that would not let go. Shared by the monkey test and the autoplayer.
#pragma once

#include "platform/Geometry.hpp"
#include "support/Game_fixture.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class DisplayObject;
class Group;
} // namespace platform

namespace testing_support {

// What stands between the player and a running battle, the topmost first.
enum class Screen {
    running,
    alert,          // a modal alert (the rating prompt, the store notice)
    confirmation,   // the load menu's delete confirmation
    difficulty,     // the load menu's Easy / Hard choice
    load_menu_busy, // Easy or Hard was chosen: the menu loads on its own timers
    load_menu,      // the load menu with Resume and New game
    final_screen,   // "You won!"
    final_leaving,  // the final screen fading out after a button
    crash_cutscene, // the ship falling: only time ends it
    button_pause,   // the player's own pause over a dialog or an info panel
    info_panel,     // a tutorial info panel
    dialog,         // a dialog screen of a storyline
    help_overlay,   // the info button's picture
    pause_overlay,  // "Paused" with the settings
    title_card,     // a level's title, on its own timer
    ring_menu,      // a ring menu that paused the game (level 1)
    paused,         // paused with nothing on screen but the pause button's play icon
};

std::string_view screen_name(Screen s);

// The game runs and nothing holds it: the battle moves on by itself.
bool game_is_running(const game::Game& g);
Screen what_is_on_screen(const game::Game& g);
// Where a player taps to get past s, in content units; none when waiting is all there is to do.
std::optional<platform::Vec2> way_out(const game::Game& g, Screen s);

// The box an object and its visible descendants cover, in content units; none for an object that
// draws nothing.
std::optional<platform::RectF> content_box(const platform::DisplayObject& o);
// The first live, shown text object under root that reads exactly `text`.
std::shared_ptr<platform::DisplayObject> find_text(const platform::Group& root, std::string_view text);
// Whether o and all its parents are alive and shown (alpha above 0).
bool on_screen(const platform::DisplayObject& o);
// Where a player puts a finger to touch what o draws: the middle of its box; none when it is not on
// screen or draws nothing.
std::optional<platform::Vec2> centre_of(const std::shared_ptr<platform::DisplayObject>& o);

struct RecoveryOptions {
    int max_taps = 40;
    double frame_ms = 33;
    // Frames stepped after each tap before looking again, and the whole waiting budget.
    double settle_ms = 700;
    double max_wait_ms = 120000;
    // Called after every frame the routine steps; false stops it at once (a check broke).
    std::function<bool()> after_each_frame;
};

struct RecoveryResult {
    bool running = false;
    int taps = 0;
    double waited_ms = 0;
    Screen stuck = Screen::running; // the screen that held when it gave up
    std::string path;               // the screens passed, in order ("load_menu > difficulty > ...")
};

// Taps and steps frames on f until the game runs; gives up after max_taps taps or max_wait_ms.
RecoveryResult recover(GameFixture& f, const RecoveryOptions& options = {});

} // namespace testing_support
