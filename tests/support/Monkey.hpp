// The monkey: a seeded player with no plan. It touches, taps, holds, double-taps and drags over
// whatever is on screen (mostly on the live objects that listen, sometimes anywhere), storms the
// pause button and the application's suspend and resume, and steps frames from 0 ms to 60 s; after
// every frame it checks what must always hold, and now and then that touches alone get the game
// running again.
#pragma once

#include "support/Game_fixture.hpp"
#include "support/Recovery.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// The rules that must hold after every frame: every number in the records finite, money and life
// in range, lists bounded, at most one ring and one overlay of each kind, no channel paused while
// the game runs, time never running back, and the battle standing still while a dialog, an info
// panel, the help overlay or the standing pause overlay holds it. One checker per game: it remembers since
// when two overlays of a kind are up, and the clocks and the holders of the previous check.
class Invariants {
  public:
    // The first rule the game's state breaks, or "" when all hold.
    std::string check(const game::Game& g);

  private:
    std::string check_clocks(const game::Game& g);
    std::map<std::string, double> double_since_; // current_time at which two of a kind appeared
    std::optional<double> game_time_, total_pause_time_;
    // What held the game at the previous check: the dialog by its start, the panel and the overlays
    // themselves (held here, so no later object takes their place).
    struct Holders {
        std::optional<double> dialog;
        std::shared_ptr<const platform::DisplayObject> panel, overlay, help;
    };
    Holders held_;
};

// Writes the level files a player who has reached `highest` would have (levels 1 to highest, with
// the money such a player carries), then reopens the load menu so its chooser offers them.
void seed_saves(GameFixture& f, int highest);

// Where an episode of the run begins: each one is a fresh game, so every run passes the screens
// that lie deep in the campaign however its taps fall.
enum class MonkeyStart {
    load_menu,    // the start screen, with the saves of a player who has reached saved_levels
    tutorial,     // the first frame starts level 1 with its title card, as after New game
    crash_level,  // on level 3 as its crash barrage destroys the ship: the cut-scene, the crash state
    last_level,   // on level 21 likewise: its cut-scene leads to the final screen
    final_screen, // the final screen, as the level-end test shows it after the last level
};
std::string_view start_name(MonkeyStart s);

struct MonkeyOptions {
    std::uint64_t seed = 1;
    // Per episode.
    int frames = 3000;
    std::vector<MonkeyStart> starts = {MonkeyStart::load_menu, MonkeyStart::tutorial,
                                       MonkeyStart::crash_level, MonkeyStart::last_level,
                                       MonkeyStart::final_screen};
    bool phone = false;
    // Level files 1 to this are on the device before the game starts; 0 for none.
    int saved_levels = 21;
    // Every this many frames (and at the end) the game must be got running by touches alone.
    int recovery_every = 700;
    // Prints one line per recovery and the screens' tally at the end.
    bool verbose = false;
};

struct MonkeyReport {
    int frames = 0;
    double game_ms = 0;  // game time played
    double real_ms = 0;  // stamps stepped
    std::string failure; // "" when every check held
    int failed_frame = -1;
    int recoveries = 0;
    int highest_level = 0;
    // Frames spent on each screen, and the places the monkey passed that are no screen of their own.
    std::map<Screen, int> screens;
    std::set<std::string> visited; // "build_ring", "upgrade_ring", "buy_popup", "chooser_drag", ...
    std::map<std::string, int> actions;
};

MonkeyReport run_monkey(const MonkeyOptions& options);

} // namespace testing_support
