// Tweens: absolute interpolation from the values captured when the delay ends, applied in start
// order so the later-started tween wins; completions run after every tween has moved.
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
        if (v) t.channels.push_back({p, 0, *v});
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
    if (o.delay <= 0) {
        for (auto& c : t.channels) c.from = object->get(c.property);
        t.started = true;
    }
    // Kept in start order (ties in creation order): a tween made earlier with a longer delay
    // starts later and so wins over one already running.
    auto at = std::upper_bound(tweens_.begin(), tweens_.end(), t.start,
                               [](double start, const Tween& o) { return start < o.start; });
    tweens_.insert(at, std::move(t));
    return h;
}

void Tweens::cancel(TweenHandle h) {
    for (auto& t : tweens_)
        if (t.handle == h) t.done = true;
}

void Tweens::cancel_all(const DisplayObject* object) {
    for (auto& t : tweens_)
        if (t.object.lock().get() == object) t.done = true;
}

bool Tweens::active(TweenHandle h) const {
    for (auto& t : tweens_)
        if (t.handle == h) {
            auto o = t.object.lock();
            return !t.done && o && o->alive();
        }
    return false;
}

void Tweens::step(double now) {
    std::vector<
        std::pair<std::function<void(const std::shared_ptr<DisplayObject>&)>, std::shared_ptr<DisplayObject>>>
        finished;
    for (auto& t : tweens_) {
        if (t.done) continue;
        auto o = t.object.lock();
        // A removed object takes its tweens with it, completions unrun.
        if (!o || !o->alive()) {
            t.done = true;
            continue;
        }
        if (now < t.start) continue;
        if (!t.started) {
            for (auto& c : t.channels) c.from = o->get(c.property);
            t.started = true;
        }
        double share = t.time <= 0 ? 1 : std::clamp((now - t.start) / t.time, 0.0, 1.0);
        double k = share >= 1 ? 1 : ease(t.easing, share);
        for (auto& c : t.channels) o->set(c.property, c.from + (c.to - c.from) * k);
        if (share >= 1) {
            t.done = true;
            if (t.on_complete) finished.emplace_back(std::move(t.on_complete), std::move(o));
        }
    }
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.done; }),
                  tweens_.end());
    for (auto& [fn, o] : finished)
        if (o->alive()) fn(o);
}

} // namespace platform
