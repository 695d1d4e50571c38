// Modal alerts drawn in the game above everything: a title, a message and up to three buttons.
// While one is open it swallows every touch and tap beneath it; a press closes it and calls back
// with the button's index (1 for the first). Nothing blocks: the frame loop goes on.
// Also the store's rate-this-app pop-up, which on a desktop is such an alert naming the store
// and the application identifier it would open.
#pragma once

#include "platform/DisplayObject.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class Platform;

// Per-store identifiers (settings, never built in) and the stores the build supports, in order
// of preference.
struct RateOptions {
    std::string ios_app_id;
    std::string nook_ean;
    std::string amazon_app_id;
    std::vector<std::string> supported_stores;
};

class Alerts {
  public:
    // Destroy before the platform.
    explicit Alerts(Platform& platform);
    ~Alerts();
    Alerts(const Alerts&) = delete;
    Alerts& operator=(const Alerts&) = delete;

    // One to three buttons (more are left off, none gets "OK"). Returns the alert's id.
    int show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
             std::function<void(int index)> on_press = nullptr);
    // Closes without calling back.
    void close(int id);
    std::size_t open_count() const { return open_.size(); }

    struct Open {
        int id = 0;
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
    };
    // Oldest first; the last one is on top.
    std::vector<Open> open_alerts() const;
    // The content point at the middle of a button (1-based) of the topmost alert.
    std::optional<Vec2> button_position(int index) const;

    // Returns the id of the notice shown.
    int show_rate_popup(const RateOptions& options);

  private:
    struct Alert {
        Open info;
        std::shared_ptr<Group> group;
        std::vector<std::shared_ptr<DisplayObject>> buttons;
        std::function<void(int)> on_press;
    };
    void press(int id, int index);
    void keep_on_top();

    Platform& platform_;
    std::vector<Alert> open_;
    int next_id_ = 1;
    std::uint64_t step_id_ = 0;
};

} // namespace platform
