// Touch and tap dispatch over the display tree: hit tests at each event's point, topmost listener
// first, touch focus, and the tap that follows a short touch.
#include "platform/Input.hpp"

#include <cmath>

namespace platform {

namespace {

struct Walker {
    Input::Kind kind;
    std::vector<std::shared_ptr<DisplayObject>>& out;

    bool listens(const DisplayObject& o) const {
        return kind == Input::Kind::touch ? bool(o.touch_listener()) : bool(o.tap_listener());
    }

    // (px, py) is the point in the parent's units; shown says whether every ancestor is drawn.
    // Only objects alive and with a listener in their subtree are visited.
    void visit(DisplayObject& o, double px, double py, bool shown) {
        if (!o.visible() && !o.hit_testable()) return;
        bool drawn = shown && o.visible() && o.alpha() > 0;
        Vec2 lp = o.local_transform().inverse().apply(px, py);
        if (auto* g = o.as_group()) {
            auto& kids = g->children();
            for (std::size_t i = kids.size(); i-- > 0;) {
                DisplayObject& k = *kids[i];
                if (k.alive() && k.listeners_below() > 0) visit(k, lp.x, lp.y, drawn);
            }
        }
        if (listens(o) && (drawn || o.hit_testable()) && o.hit_local(lp.x, lp.y))
            if (auto self = o.weak_from_this().lock()) out.push_back(std::move(self));
    }
};

double distance(double x0, double y0, double x1, double y1) {
    return std::hypot(x1 - x0, y1 - y0);
}

} // namespace

std::vector<std::shared_ptr<DisplayObject>> Input::candidates(Group& root, double x, double y, Kind kind) {
    std::vector<std::shared_ptr<DisplayObject>> out;
    Walker w{kind, out};
    // The root's own transform is part of the walk: the point starts in content units.
    if (root.alive() && root.listeners_below() > 0) w.visit(root, x, y, true);
    return out;
}

void Input::deliver(Group& root, const TouchEvent& e, Touch* t) {
    if (t) {
        if (auto f = t->focus.lock(); f && f->alive()) {
            if (f->touch_listener()) {
                TouchEvent fe = e;
                fe.target = f;
                auto fn = f->touch_listener();
                fn(fe);
            }
            return;
        }
    }
    for (auto& c : candidates(root, e.x, e.y, Kind::touch)) {
        // Handlers may have removed later candidates, or cleared their listener.
        if (!c->alive() || !c->touch_listener()) continue;
        TouchEvent ce = e;
        ce.target = c;
        auto fn = c->touch_listener();
        if (fn(ce)) return;
    }
}

void Input::touch(Group& root, TouchPhase phase, double x, double y, std::int64_t id, double now) {
    if (phase == TouchPhase::began) touches_[id] = Touch{x, y, x, y, now, false, {}};
    auto it = touches_.find(id);
    Touch* t = it == touches_.end() ? nullptr : &it->second;
    TouchEvent e;
    e.phase = phase;
    e.x = x;
    e.y = y;
    e.x_start = t ? t->x_start : x;
    e.y_start = t ? t->y_start : y;
    e.time = now;
    e.id = id;
    if (t) {
        t->x_last = x;
        t->y_last = y;
        if (distance(t->x_start, t->y_start, x, y) > tap_distance) t->far = true;
    }
    deliver(root, e, t);
    if (phase == TouchPhase::ended || phase == TouchPhase::cancelled) {
        // The handler may have ended the same touch id again; look it up afresh.
        it = touches_.find(id);
        if (it == touches_.end()) return;
        bool short_touch =
            phase == TouchPhase::ended && !it->second.far && now - it->second.began <= tap_time;
        touches_.erase(it);
        if (short_touch) tap(root, x, y, now);
    }
}

void Input::tap(Group& root, double x, double y, double now) {
    TapEvent e{x, y, now, nullptr};
    for (auto& c : candidates(root, x, y, Kind::tap)) {
        if (!c->alive() || !c->tap_listener()) continue;
        e.target = c;
        auto fn = c->tap_listener();
        if (fn(e)) return;
    }
}

void Input::cancel_all(Group& root, double now) {
    std::vector<std::pair<std::int64_t, Vec2>> down;
    for (auto& [id, t] : touches_)
        down.push_back({
            id, {t.x_last, t.y_last}
        });
    for (auto& [id, p] : down) touch(root, TouchPhase::cancelled, p.x, p.y, id, now);
}

void Input::set_focus(std::int64_t id, const std::shared_ptr<DisplayObject>& object) {
    auto it = touches_.find(id);
    if (it != touches_.end()) it->second.focus = object;
}

void Input::release_focus(std::int64_t id) {
    auto it = touches_.find(id);
    if (it != touches_.end()) it->second.focus.reset();
}

std::shared_ptr<DisplayObject> Input::focus(std::int64_t id) const {
    auto it = touches_.find(id);
    if (it == touches_.end()) return nullptr;
    auto f = it->second.focus.lock();
    return f && f->alive() ? f : nullptr;
}

} // namespace platform
