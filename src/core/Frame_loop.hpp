// The game's entry and spine: module load, application events, initialize, the per-frame
// main_loop with its clocks and low-frame-rate guard, the background and the battlefield handlers.
#pragma once

#include "platform/Events.hpp"
#include "platform/Geometry.hpp"

#include <deque>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class Group;
class Image;
} // namespace platform

namespace game {

struct Game;

// Clocks and time base (ms), and the pause bookkeeping that pause and unpause keep.
struct Clock {
    double current_time = 0; // real time: latest frame stamp, also while paused
    double game_time = 0;    // gameplay time: stands still while paused
    double last_time = 0;
    double time_delta = 0;                   // 0 until the first running frame
    std::deque<double> interpolation_values; // newest first, at most interpolation_count
    static constexpr int interpolation_count = 7;
    static constexpr double faktor = 30;
    double TIME_FACTOR = 0;
    double fps = 0; // kept as a double: an all-zero mean would make an integer undefined
    static constexpr double speed_adjustment = 0.01;
    double zeitraffer = 1;
    double zeitgeraffert = 0;
    bool game_running = true;
    double game_pause_current_time = 0;
    double total_pause_time = 0;
    static constexpr double critical_fps_value = 7;
    static constexpr int critical_frames = 4;
    static constexpr double stall_ms = 1000; // a longer gap between two frames is paused time
    int critical_counter = 0;
    int memwarnings = 0;
    // The pause button's toggle while a dialog or tutorial panel is open (kept by pause/unpause);
    // battlefield taps and touches do nothing while it is set.
    bool button_pause = false;
    // A suspend or resume of the application paused the game: it stays paused, whatever other pause
    // ends meanwhile, until the player resumes it.
    bool application_pause = false;
};

// The game time a shot firing in this frame counts from for the next cooldown: the moment it came
// due when that lay within this frame, so a long frame does not lengthen every cooldown by what is
// left of it; now when it came due earlier (the shooter waited for a target), so missed shots are
// never caught up.
double volley_time(const Clock& clock, double reload_time, double cooldown);

// Ship life the ship regains in a running frame of this many ms: 0.05 for each frame of a 60 frames
// a second display, whatever the frame rate.
inline constexpr double regeneration_per_frame = 0.05;
inline constexpr double regeneration_frame_ms = 1000.0 / 60;
double regeneration(double frame_ms);

// The display layers: mainframe holds the eight layers, bottom to top, from initialize on.
struct Layers {
    std::shared_ptr<platform::Group> mainframe;
    std::shared_ptr<platform::Group> backgroundgroup;
    std::shared_ptr<platform::Group> alittlehighergroup;
    std::shared_ptr<platform::Group> towerlayergroup;
    std::shared_ptr<platform::Group> enemylayergroup;
    std::shared_ptr<platform::Group> groundgroup; // in enemylayergroup, below airgroup
    std::shared_ptr<platform::Group> airgroup;
    std::shared_ptr<platform::Group> midlayergroup;
    std::shared_ptr<platform::Group> circlelayergroup;
    std::shared_ptr<platform::Group> toplayergroup;
    std::shared_ptr<platform::Group> menulayergroup;
    std::shared_ptr<platform::Image> background; // none before the first set_background
};

// The screen metrics (content units) and the device class, set by the load step (the Game's
// `screen`).
struct Screen {
    double disp_width = 1024;
    double disp_height = 768;
    double d_h = 0;                   // content height minus viewable height
    double max_playable_height = 688; // viewable height minus 80
    bool iPad = true;
    bool iPhone = false;
    std::string device = "iPad";
    std::string platform = "other"; // "ios", "android", "simulator" or "other"
};

struct DeviceClass {
    bool iPad = true;
    bool iPhone = false;
    std::string device = "iPad"; // "iPad" or "iPhone"
};

// Phone below a viewable height of 700, then the model name "iPad" forces a tablet and the six
// phone model names force a phone.
DeviceClass device_class(double disp_height, std::string_view model);
// "ios", "android", "simulator" or "other" from the system's platform name.
std::string platform_family(std::string_view platform_name);

// Every module's load step, in order: the metrics, device class, layers and listeners exist after it.
void load_modules(Game& g);
// The listener of the application events.
void system_events(Game& g, platform::AppEvent event);
void on_memory_warning(Game& g);
void initialize(Game& g);
void main_loop(Game& g, double stamp);

// One step of a running frame, by the name the game's rules give it.
struct FrameStep {
    std::string_view name;
    void (*run)(Game&) = nullptr;
};
// What a running frame does after its clocks, in order.
std::span<const FrameStep> running_frame_steps();
bool on_tap(Game& g, const platform::TapEvent& event);
bool on_touch(Game& g, const platform::TouchEvent& event);
// The stage is never turned, so the point comes back unchanged.
platform::Vec2 get_autorotation_pos(double x, double y);
void set_background(Game& g, std::string_view name);

// Clock step 5 of main_loop on a running frame: game time, time_delta, the interpolation values,
// the low-frame-rate guard and TIME_FACTOR.
void advance_clocks(Game& g, double stamp);

} // namespace game
