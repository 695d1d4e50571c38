// The two controls the game's settings need, drawn in its UI style: a horizontal slider with a
// value 0..100 (drag or tap, a listener told of each phase) and an on/off switch (a tap toggles
// it, a listener is told the new state). Both swallow the touches and taps they get.
#pragma once

#include "platform/DisplayObject.hpp"

#include <functional>
#include <memory>

namespace platform {

class Platform;
class RectShape;
class CircleShape;

enum class SliderPhase { began, moved, ended };

struct SliderEvent {
    int value = 0;
    SliderPhase phase = SliderPhase::began;
};

class Slider : public Group {
  public:
    static constexpr double height = 30;

    // Its left edge at `left` and top at `top` of the parent (the stage when none), `width` long.
    static std::shared_ptr<Slider> create(Platform& platform, double left, double top, double width,
                                          int value, std::function<void(const SliderEvent&)> listener,
                                          const std::shared_ptr<Group>& parent = nullptr);
    int value() const { return value_; }
    // Moves the knob without telling the listener.
    void set_value(int value);
    double length() const { return length_; }

  private:
    void show();
    bool touched(const TouchEvent& e);

    Platform* platform_ = nullptr;
    double length_ = 200;
    int value_ = 0;
    bool dragging_ = false;
    std::function<void(const SliderEvent&)> listener_;
    std::shared_ptr<RectShape> track_, filled_, hit_;
    std::shared_ptr<CircleShape> knob_;
};

class OnOffSwitch : public Group {
  public:
    static constexpr double width = 80;
    static constexpr double height = 32;

    static std::shared_ptr<OnOffSwitch> create(Platform& platform, double left, double top, bool on,
                                               std::function<void(bool on)> on_release,
                                               const std::shared_ptr<Group>& parent = nullptr);
    bool is_on() const { return on_; }
    // Shows the state without telling the listener.
    void set_on(bool on);

  private:
    void show();

    bool on_ = false;
    std::function<void(bool)> listener_;
    std::shared_ptr<RectShape> back_, hit_;
    std::shared_ptr<CircleShape> knob_;
};

} // namespace platform
