// Timers: due ticks fire in order of due time, ties in creation order, every overdue tick of a
// repeating timer included; timers made during a pass wait for the next one.
#include "platform/Timers.hpp"

#include <algorithm>
#include <vector>

namespace platform {

TimerHandle Timers::after(double now, double ms, std::function<void()> fn) {
    TimerHandle h{next_id_++};
    Timer t;
    t.handle = h;
    t.due = now + std::max(0.0, ms);
    t.remaining = 1;
    t.fn = [f = std::move(fn)](const TimerTick&) {
        if (f) f();
    };
    timers_.emplace(h.id, std::move(t));
    return h;
}

TimerHandle Timers::every(double now, double ms, std::optional<int> count,
                          std::function<void(const TimerTick&)> fn) {
    TimerHandle h{next_id_++};
    if (count && *count < 1) return h; // nothing to fire: the handle is simply never active
    Timer t;
    t.handle = h;
    // A zero period would make catch-up spin forever.
    t.period = std::max(1.0, ms);
    t.due = now + t.period;
    t.remaining = count;
    t.repeating = true;
    t.fn = std::move(fn);
    timers_.emplace(h.id, std::move(t));
    return h;
}

void Timers::cancel(TimerHandle h) {
    auto it = timers_.find(h.id);
    if (it != timers_.end()) it->second.cancelled = true;
}

bool Timers::active(TimerHandle h) const {
    auto it = timers_.find(h.id);
    return it != timers_.end() && !it->second.cancelled;
}

void Timers::run(double now) {
    std::vector<std::uint64_t> pass;
    for (auto& [id, t] : timers_)
        if (!t.cancelled && t.due <= now) pass.push_back(id);
    while (!pass.empty()) {
        // The earliest due tick among this pass's timers; ties go to the older timer.
        Timer* next = nullptr;
        for (auto id : pass) {
            auto it = timers_.find(id);
            if (it == timers_.end() || it->second.cancelled || it->second.due > now) continue;
            if (!next || it->second.due < next->due) next = &it->second;
        }
        if (!next) break;
        ++next->fired;
        TimerTick tick{next->fired, next->handle};
        if (next->remaining) --*next->remaining;
        bool last = next->remaining && *next->remaining <= 0;
        if (last)
            next->cancelled = true;
        else
            next->due += next->period;
        // Callbacks may add timers; the map keeps next valid, but copy the callback in case it
        // cancels itself (which only flags it).
        auto fn = next->fn;
        if (fn) fn(tick);
    }
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (it->second.cancelled)
            it = timers_.erase(it);
        else
            ++it;
    }
}

} // namespace platform
