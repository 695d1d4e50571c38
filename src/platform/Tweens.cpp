// Tweens: absolute interpolation from the values captured when the delay ends, applied in start
// order so the later-started tween wins; completions run after every tween has moved. Delayed
// tweens wait in a heap and join the running ones in start order when their delay ends.
#include "platform/Tweens.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

double ease(Easing e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    switch (e) {
    case Easing::linear:
        return t;
    case Easing::in_quad:
        return t * t;
    case Easing::in_out_quad:
        return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Easing::in_expo:
        return t == 0 ? 0 : std::pow(2.0, 10 * (t - 1));
    }
    return t;
}

TweenHandle Tweens::to(double now, const std::shared_ptr<DisplayObject>& object, TweenOptions o) {
    TweenHandle h{next_id_++};
    if (!object || !object->alive()) return h;
    Tween t;
    t.handle = h;
    t.object = object;
    auto add = [&](Property p, const std::optional<double>& v) {
        if (v) t.channels[t.channel_count++] = {p, 0, *v};
    };
    add(Property::x, o.to.x);
    add(Property::y, o.to.y);
    add(Property::scale_x, o.to.scale_x);
    add(Property::scale_y, o.to.scale_y);
    add(Property::rotation, o.to.rotation);
    add(Property::alpha, o.to.alpha);
    add(Property::width, o.to.width);
    add(Property::height, o.to.height);
    t.start = now + std::max(0.0, o.delay);
    t.time = std::max(0.0, o.time.value_or(default_time));
    t.easing = o.easing;
    t.on_complete = std::move(o.on_complete);
    if (o.delay > 0) {
        waiting_.push_back(std::move(t));
        // std::push_heap keeps the greatest on top; the comparison is reversed for the earliest.
        std::push_heap(waiting_.begin(), waiting_.end(),
                       [](const Tween& a, const Tween& b) { return starts_before(b, a); });
        return h;
    }
    for (std::uint8_t i = 0; i < t.channel_count; ++i)
        t.channels[i].from = object->get(t.channels[i].property);
    t.started = true;
    // A clock that went back would start it before running ones: it then goes to its place.
    if (running_.empty() || !starts_before(t, running_.back()))
        running_.push_back(std::move(t));
    else
        running_.insert(std::upper_bound(running_.begin(), running_.end(), t, starts_before), std::move(t));
    return h;
}

void Tweens::cancel(TweenHandle h) {
    for (auto* list : {&running_, &waiting_})
        for (auto& t : *list)
            if (t.handle == h) t.done = true;
}

void Tweens::cancel_all(const DisplayObject* object) {
    for (auto* list : {&running_, &waiting_})
        for (auto& t : *list)
            if (t.object.lock().get() == object) t.done = true;
}

bool Tweens::active(TweenHandle h) const {
    for (const auto* list : {&running_, &waiting_})
        for (const auto& t : *list)
            if (t.handle == h) {
                auto o = t.object.lock();
                return !t.done && o && o->alive();
            }
    return false;
}

void Tweens::start_due(double now) {
    auto later = [](const Tween& a, const Tween& b) { return starts_before(b, a); };
    const std::size_t before = running_.size();
    while (!waiting_.empty() && waiting_.front().start <= now) {
        std::pop_heap(waiting_.begin(), waiting_.end(), later);
        if (!waiting_.back().done) running_.push_back(std::move(waiting_.back()));
        waiting_.pop_back();
    }
    // Popped in start order; usually they all start after the running ones and the merge is a scan.
    const auto mid = running_.begin() + static_cast<std::ptrdiff_t>(before);
    if (mid != running_.begin() && mid != running_.end() && starts_before(*mid, *(mid - 1)))
        std::inplace_merge(running_.begin(), mid, running_.end(), starts_before);
}

void Tweens::step(double now) {
    start_due(now);
    std::vector<
        std::pair<std::function<void(const std::shared_ptr<DisplayObject>&)>, std::shared_ptr<DisplayObject>>>
        finished;
    for (auto& t : running_) {
        if (t.done) continue;
        auto o = t.object.lock();
        // A removed object takes its tweens with it, completions unrun.
        if (!o || !o->alive()) {
            t.done = true;
            continue;
        }
        if (now < t.start) continue;
        if (!t.started) {
            for (std::uint8_t i = 0; i < t.channel_count; ++i)
                t.channels[i].from = o->get(t.channels[i].property);
            t.started = true;
        }
        double share = t.time <= 0 ? 1 : std::clamp((now - t.start) / t.time, 0.0, 1.0);
        double k = share >= 1 ? 1 : ease(t.easing, share);
        for (std::uint8_t i = 0; i < t.channel_count; ++i) {
            const Channel& c = t.channels[i];
            o->set(c.property, c.from + (c.to - c.from) * k);
        }
        if (share >= 1) {
            t.done = true;
            if (t.on_complete) finished.emplace_back(std::move(t.on_complete), std::move(o));
        }
    }
    running_.erase(std::remove_if(running_.begin(), running_.end(), [](const Tween& t) { return t.done; }),
                   running_.end());
    for (auto& [fn, o] : finished)
        if (o->alive()) fn(o);
}

} // namespace platform
