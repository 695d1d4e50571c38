// The events the layer hands to the game: touches with phases, taps, and application events.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace platform {

class DisplayObject;

enum class TouchPhase { began, moved, ended, cancelled };

// Points are content units. target is the object whose listener is being called.
struct TouchEvent {
    TouchPhase phase = TouchPhase::began;
    double x = 0;
    double y = 0;
    double x_start = 0;
    double y_start = 0;
    double time = 0;     // the frame's time stamp in ms
    std::int64_t id = 1; // one id per finger; the mouse is touch 1
    std::shared_ptr<DisplayObject> target;
};

struct TapEvent {
    double x = 0;
    double y = 0;
    double time = 0;
    std::shared_ptr<DisplayObject> target;
};

// A listener answers true to consume the event, so it reaches no object below.
using TouchListener = std::function<bool(const TouchEvent&)>;
using TapListener = std::function<bool(const TapEvent&)>;

enum class AppEvent { start, suspend, resume, exit };

} // namespace platform
