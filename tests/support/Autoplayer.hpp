// A player for a headless game: it decides on what the screen shows (Autoplayer_sight: the enemies
// drawn in the view, the rings as drawn, the overlay as it fades), at a pace in real time whatever the
// display's rate, and acts only by touches on what the screen shows (the load menu's buttons, the dialog
// screens, the info panels, the ring menus, the technology bar and its Buy pop-ups, the pause
// overlay, the final screen). It keeps one row per level played: how it ended and what it cost.
#pragma once

#include "core/Game.hpp"
#include "support/Autoplayer_sight.hpp"
#include "support/Game_fixture.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

struct AutoplayerOptions {
    bool hard = false;
    double frame_ms = 1000.0 / 60;
    unsigned seed = 1;
    // A lost level is resumed from the load menu this many times in all before the run gives up.
    int attempts_per_level = 1;
    // The final screen's replay is tapped once; the run ends when the replay's level is running.
    bool replay = true;
    // Above 1: the first visit of the load menu taps "Unlock all Levels" (shown only with the game's
    // ALL_LEVEL_DEBUG switch on) and turns the level chooser to this level by a drag before Resume.
    int from_level = 0;
    // Played after the campaign, at its final screen instead of the replay: each of these levels in
    // turn is resumed from the load menu (the chooser dragged to it, Resume, this difficulty) and
    // played to its end, and the game is taken back to the load menu by touches for the next one.
    std::vector<int> replay_levels;
    bool replays_hard = true;
    // Above 0: the replays begin once the campaign's row of this level has ended (won or crashed)
    // instead of at the final screen.
    int replays_after_level = 0;
};

enum class LevelEnd { won, lost, crashed, unfinished };
const char* level_end_name(LevelEnd end);

struct LevelRow {
    int level = 0;
    int attempt = 1;
    LevelEnd end = LevelEnd::unfinished;
    bool hard = false;            // the difficulty chosen for this play
    bool replay = false;          // one of the replay_levels, resumed after the campaign
    double life_share = 0;        // the ship's life at the end over its maximum
    double lowest_life_share = 1; // the lowest life during the level over its maximum (0 when lost)
    double money_spent = 0;
    double money_left = 0;
    std::string towers; // slot:kind[path steps] of every tower standing at the end
    std::string techs;  // technology initials with how often each was fired
    int techs_fired = 0;
    double game_ms = 0;                  // game time from the level's start to its end
    long frames = 0;                     // frames from the level's start to its end
    long lost_frame = -1;                // the frame of the level (from its start) at which the ship was lost
    std::vector<std::string> panels;     // the info panels shown, in order, by the callback that opens them
    std::vector<std::string> objectives; // the objectives the waves waited for, as each was fulfilled
    int waves_spawned = 0, waves = 0;    // of the level's waves, at its end
};

class Autoplayer {
  public:
    Autoplayer(GameFixture& fixture, AutoplayerOptions options = {});

    // One frame: decides, posts at most one press (or the next step of a started gesture), steps.
    void frame();
    // Frames until the predicate holds, the run has failed, or max_frames have passed; true when
    // the predicate held.
    bool run_until(const std::function<bool()>& done, long max_frames);
    // Plays from the load menu to the final screen (and its replay). True when it got there.
    bool play_campaign(long max_frames = 20'000'000);

    const std::vector<LevelRow>& rows() const { return rows_; }
    // Why the run stopped early: a stuck state or a level given up; empty otherwise.
    const std::string& failure() const { return failure_; }
    long frame_count() const { return frame_; }
    bool final_screen_seen() const { return final_screen_seen_; }
    // Every level of replay_levels has been played to its end.
    bool replays_done() const;
    bool replay_running() const { return replay_running_; }
    // Called after every frame (for pictures or extra checks).
    std::function<void(Autoplayer&)> after_frame;
    GameFixture& fixture() { return f_; }
    game::Game& g() { return f_.g(); }
    // One row as text, and the table's header.
    static std::string row_header();
    static std::string row_text(const LevelRow& row);

  private:
    void observe();
    void act();
    bool act_on_screens();
    void act_in_battle();
    bool follow_objective(const std::string& objective);
    bool build(int slot, int entry);
    bool upgrade(int slot, int path);
    bool buy_tech(game::SpellId id);
    bool fire_tech(game::SpellId id);
    bool tap_balls();
    bool fire_techs();
    bool build_or_upgrade();
    void press(double x, double y);
    void begin_row(int level);
    void end_row(LevelEnd end);
    double investment() const;
    std::string towers_text() const;

    GameFixture& f_;
    AutoplayerOptions o_;
    double stamp_ = 0;
    long frame_ = 0;
    // A gesture of several steps: each runs on its own frame, after the wait.
    std::vector<std::function<void()>> plan_;
    long wait_until_ = 0;
    double wait_until_stamp_ = 0;
    // The next decision in battle, in real time.
    double next_think_ = 0;
    PausedWatch paused_;
    // The tesla's reach on the last build ring seen; none before the first.
    std::optional<double> tesla_reach_;

    std::vector<LevelRow> rows_;
    std::optional<LevelRow> row_;
    double row_start_game_ms_ = 0;
    long row_start_frame_ = 0;
    int playing_level_ = 0;
    double last_life_ = 0, last_money_ = 0;
    double last_investment_ = 0, last_credit_ = 0;
    bool spending_frame_ = false;
    std::array<bool, game::spell_count> was_running_{};
    std::array<int, game::spell_count> fired_{};
    std::shared_ptr<platform::Group> last_panel_;
    int objective_wave_ = 0; // the first wave of the level not yet seen spawned
    int attempts_ = 0;
    bool lost_pending_ = false;
    bool final_screen_seen_ = false, replay_tapped_ = false, replay_running_ = false;
    bool crash_seen_ = false;
    double paused_since_ = -1;
    std::string towers_seen_;
    double menu_opened_at_ = -1;
    bool unlocked_ = false, from_level_loaded_ = false;
    bool drag_from_menu();
    // The level the chooser is to stand on before Resume; 0: none.
    int chooser_target() const;
    bool hard_now() const;
    // After the campaign: the replays. The index of the level being resumed or played, whether its
    // difficulty has been chosen (its row begins with the next level start), and whether its row has
    // ended and the game goes back to the load menu.
    bool replaying_ = false, replay_chosen_ = false, leaving_ = false;
    std::size_t replay_index_ = 0;
    bool leave_to_menu();
    std::string failure_;
};

} // namespace testing_support
