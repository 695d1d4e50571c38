// Touch and tap dispatch. Each event is hit-tested at its own point; candidates are the objects with
// a listener of that kind under the point, topmost first (a group just below its own children),
// fixed before any handler runs; dead ones are skipped, and the event passes down until a handler
// consumes it. A touch that took the focus goes to its focus object alone. A short touch (ends
// within tap_distance of its start and tap_time after it began) is followed by a tap at its end.
#pragma once

#include "platform/DisplayObject.hpp"
#include "platform/Events.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace platform {

class Input {
  public:
    static constexpr double tap_distance = 10; // content units
    static constexpr double tap_time = 500;    // ms

    enum class Kind { touch, tap };

    // Delivers one touch phase at a content point; a short touch's "ended" is followed by a tap.
    void touch(Group& root, TouchPhase phase, double x, double y, std::int64_t id, double now);
    // Delivers a tap alone.
    void tap(Group& root, double x, double y, double now);
    // Sends "cancelled" for every touch still down (the window lost focus, the app was suspended).
    void cancel_all(Group& root, double now);

    // The object takes the rest of the touch's phases, until released or dead.
    void set_focus(std::int64_t id, const std::shared_ptr<DisplayObject>& object);
    void release_focus(std::int64_t id);
    std::shared_ptr<DisplayObject> focus(std::int64_t id) const;
    bool is_down(std::int64_t id) const { return touches_.count(id) > 0; }

    // The objects listening for kind under a content point, topmost first.
    static std::vector<std::shared_ptr<DisplayObject>> candidates(Group& root, double x, double y, Kind kind);

  private:
    struct Touch {
        double x_start = 0, y_start = 0;
        double x_last = 0, y_last = 0;
        double began = 0;
        bool far = false;
        std::weak_ptr<DisplayObject> focus;
    };
    void deliver(Group& root, const TouchEvent& e, Touch* t);

    std::map<std::int64_t, Touch> touches_;
};

} // namespace platform
