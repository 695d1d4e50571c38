// Slider and on/off switch built from the platform's shapes.
#include "platform/Widgets.hpp"

#include "platform/Platform.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// White at three-tenths opacity, so the unfilled part of the bar stays fainter than the opaque
// fill and knob.
const Color track_colour{1, 1, 1, 0.3f};
const Color fill_colour{0.35f, 0.65f, 1, 1};
const Color knob_colour{1, 1, 1, 1};
const Color on_colour{0.2f, 0.72f, 0.3f, 1};
const Color off_colour{0.35f, 0.35f, 0.35f, 1};

// An invisible rectangle that still takes touches: the controls are hit over their whole box.
std::shared_ptr<RectShape> hit_area(Platform& p, double x, double y, double w, double h,
                                    const std::shared_ptr<Group>& parent) {
    auto r = p.new_rect(w, h, parent);
    // With the anchor in the top left corner, x and y name that corner and the box grows right and
    // down from it.
    r->set_anchor(0, 0);
    r->set_position(x, y);
    r->set_alpha(0);
    r->set_hit_testable(true);
    return r;
}

} // namespace

// The slider must be owned by a shared_ptr: the touch handler keeps a weak_ptr to it and touched()
// calls shared_from_this().
std::shared_ptr<Slider> Slider::create(Platform& platform, double left, double top, double width, int value,
                                       std::function<void(const SliderEvent&)> listener,
                                       const std::shared_ptr<Group>& parent) {
    auto s = std::make_shared<Slider>();
    platform.place(s, parent);
    s->platform_ = &platform;
    s->set_position(left, top);
    // touched() divides by the length, so a width of zero or less becomes 1.
    s->length_ = width > 0 ? width : 1;
    s->listener_ = std::move(listener);
    s->track_ = platform.new_rounded_rect(s->length_, 6, 3, s);
    s->track_->set_anchor(0, 0.5);
    s->track_->set_position(0, height / 2);
    s->track_->set_fill_color(track_colour);
    // Starts with no width; set_value at the end of create gives it the real one through show().
    s->filled_ = platform.new_rounded_rect(0, 6, 3, s);
    s->filled_->set_anchor(0, 0.5);
    s->filled_->set_position(0, height / 2);
    s->filled_->set_fill_color(fill_colour);
    s->knob_ = platform.new_circle(11, s);
    s->knob_->set_fill_color(knob_colour);
    // The knob reaches past the ends, so the touch area does too.
    s->hit_ = hit_area(platform, -12, 0, s->length_ + 24, height, s);
    // The slider owns hit_, which owns this handler; a shared_ptr captured here would close a ring
    // and the slider would never be freed.
    std::weak_ptr<Slider> weak = s;
    s->hit_->on_touch([weak](const TouchEvent& e) {
        auto self = weak.lock();
        return self && self->touched(e);
    });
    s->hit_->on_tap([](const TapEvent&) { return true; });
    s->set_value(value);
    return s;
}

void Slider::set_value(int value) {
    value_ = std::clamp(value, 0, 100);
    show();
}

void Slider::show() {
    // A length of 200 and a value of 25 put the knob's centre, and the end of the filled bar, at
    // 50.
    double x = length_ * value_ / 100.0;
    filled_->set_width(x);
    knob_->set_position(x, height / 2);
}

bool Slider::touched(const TouchEvent& e) {
    if (!alive()) return false;
    if (e.phase == TouchPhase::began) {
        dragging_ = true;
        platform_->set_focus(e.id, hit_);
    } else if (!dragging_) {
        // A touch that did not begin on this slider is swallowed without moving the knob or
        // telling the listener.
        return true;
    }
    if (e.phase != TouchPhase::cancelled) {
        // The position is measured inside the slider, wherever its parents stand. With a length of
        // 200, 150 gives 75, while -12, the left edge of the touch area, gives -6 and is clamped
        // to 0.
        double local = content_to_local(e.x, e.y).x;
        value_ = std::clamp(int(std::lround(local / length_ * 100)), 0, 100);
        show();
    }
    // A cancelled touch is reported as ended too, with the last value the drag had reached.
    SliderPhase phase = e.phase == TouchPhase::began   ? SliderPhase::began
                        : e.phase == TouchPhase::moved ? SliderPhase::moved
                                                       : SliderPhase::ended;
    if (phase == SliderPhase::ended) {
        // The drag is closed and the focus given back before the listener runs, so a listener that
        // removes the slider leaves no drag open.
        dragging_ = false;
        platform_->release_focus(e.id);
    }
    if (listener_) {
        // The listener may remove the slider; keep it alive until it returns.
        auto keep = shared_from_this();
        auto fn = listener_;
        fn(SliderEvent{value_, phase});
    }
    return true;
}

std::shared_ptr<OnOffSwitch> OnOffSwitch::create(Platform& platform, double left, double top, bool on,
                                                 std::function<void(bool on)> on_release,
                                                 const std::shared_ptr<Group>& parent) {
    auto s = std::make_shared<OnOffSwitch>();
    platform.place(s, parent);
    s->set_position(left, top);
    s->listener_ = std::move(on_release);
    s->back_ = platform.new_rounded_rect(width, height, height / 2, s);
    s->back_->set_anchor(0, 0);
    s->back_->set_stroke_color(Color{1, 1, 1, 0.8f});
    s->back_->set_stroke_width(2);
    s->knob_ = platform.new_circle(height / 2 - 3, s);
    s->knob_->set_fill_color(knob_colour);
    s->hit_ = hit_area(platform, 0, 0, width, height, s);
    std::weak_ptr<OnOffSwitch> weak = s;
    // Touches are swallowed without changing the state; the toggle waits for the tap.
    s->hit_->on_touch([](const TouchEvent&) { return true; });
    s->hit_->on_tap([weak](const TapEvent&) {
        auto self = weak.lock();
        if (!self || !self->alive()) return false;
        // The state flips before the listener is called, so is_on() already agrees with the value
        // it receives.
        self->set_on(!self->on_);
        if (self->listener_) {
            auto fn = self->listener_;
            fn(self->on_);
        }
        return true;
    });
    s->set_on(on);
    return s;
}

void OnOffSwitch::set_on(bool on) {
    on_ = on;
    show();
}

void OnOffSwitch::show() {
    back_->set_fill_color(on_ ? on_colour : off_colour);
    // The knob's centre keeps half a height from either end: 16 when off, 80 - 16 = 64 when on.
    knob_->set_position(on_ ? width - height / 2 : height / 2, height / 2);
}

} // namespace platform
