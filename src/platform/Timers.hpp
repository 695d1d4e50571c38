// Timers on real time (frame time stamps), never paused: one-shot and repeating, cancellable.
// Due timers fire in due-time order, ties in creation order; every overdue tick of a repeating timer
// fires; a timer made inside a callback waits for the next pass.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

namespace platform {

struct TimerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TimerHandle&) const = default;
};

struct TimerTick {
    int count = 0; // 1 on the first tick
    TimerHandle handle;
};

class Timers {
  public:
    // Fires once, ms after now.
    TimerHandle after(double now, double ms, std::function<void()> fn);
    // Fires every ms after now, count times (none: endlessly).
    TimerHandle every(double now, double ms, std::optional<int> count,
                      std::function<void(const TimerTick&)> fn);
    // Nothing for a finished or unknown timer.
    void cancel(TimerHandle h);
    bool active(TimerHandle h) const;
    std::size_t size() const { return timers_.size(); }

    // Fires everything due at or before now.
    void run(double now);

  private:
    struct Timer {
        TimerHandle handle;
        double due = 0;
        double period = 0;
        std::optional<int> remaining;
        int fired = 0;
        bool repeating = false;
        bool cancelled = false;
        std::function<void(const TimerTick&)> fn;
    };
    // Keyed by id, which is creation order; nodes stay put while callbacks add timers.
    std::uint64_t next_id_ = 1;
    std::map<std::uint64_t, Timer> timers_;
};

} // namespace platform
