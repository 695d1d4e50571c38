// Property tweens on real time: x, y, scale, rotation, alpha, width and height towards targets over
// a time (default 500 ms; 0 still completes) after a delay, with four easings and a completion that
// receives the object. Several tweens on one property run side by side; the later-started one wins
// each frame. A tween whose object was removed ends without calling back.
#pragma once

#include "platform/DisplayObject.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

enum class Easing { linear, in_quad, in_out_quad, in_expo };

// Penner's equations over t in [0, 1]: the share of the way done.
double ease(Easing e, double t);

struct TweenHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TweenHandle&) const = default;
};

struct TweenTargets {
    std::optional<double> x, y, scale_x, scale_y, rotation, alpha, width, height;
};

struct TweenOptions {
    TweenTargets to;
    std::optional<double> time; // ms; none: the default
    double delay = 0;           // ms
    Easing easing = Easing::linear;
    std::function<void(const std::shared_ptr<DisplayObject>&)> on_complete;
};

class Tweens {
  public:
    static constexpr double default_time = 500;

    TweenHandle to(double now, const std::shared_ptr<DisplayObject>& object, TweenOptions options);
    void cancel(TweenHandle h);
    // Cancels every tween on the object.
    void cancel_all(const DisplayObject* object);
    // False once finished, cancelled, or its object removed.
    bool active(TweenHandle h) const;
    // Running and waiting tweens, finished ones not yet swept out included.
    std::size_t size() const { return running_.size() + waiting_.size(); }

    // Moves every tween to now and runs the completions of those that finished.
    void step(double now);

  private:
    struct Channel {
        Property property;
        double from = 0;
        double to = 0;
    };
    struct Tween {
        TweenHandle handle;
        std::weak_ptr<DisplayObject> object;
        std::array<Channel, 8> channels{}; // one per property at most: no allocation per tween
        std::uint8_t channel_count = 0;
        double start = 0; // when the delay ends
        double time = 0;
        Easing easing = Easing::linear;
        bool started = false;
        bool done = false;
        std::function<void(const std::shared_ptr<DisplayObject>&)> on_complete;
    };

    // Start order is (start, id): the later start wins, ties go to the later-made tween.
    static bool starts_before(const Tween& a, const Tween& b) {
        return a.start < b.start || (a.start == b.start && a.handle.id < b.handle.id);
    }
    // Moves the waiting tweens whose delay has ended into running_, keeping its start order.
    void start_due(double now);

    std::uint64_t next_id_ = 1;
    // Started tweens in start order. A tween made without a delay starts now, after every running
    // one, so it is appended and nothing moves.
    std::vector<Tween> running_;
    // Tweens still in their delay, a min-heap on start order, so making one moves no other.
    std::vector<Tween> waiting_;
};

} // namespace platform
