// The display tree's base object and groups: properties, liveness, tags, listeners, transforms and
// the parent/child bookkeeping.
#include "platform/DisplayObject.hpp"

#include "platform/Canvas.hpp"

#include <algorithm>

namespace platform {

// Keeps the tree's links, cached transforms and listener counts in step as objects are moved,
// changed and removed. A group owns its children through shared pointers, while a child points
// back with a plain pointer that detach or the group's destructor clears. Removal first detaches
// the object, then kills it and, through Group::on_removed, its descendants, which stay listed in
// their dead group. Detaching may leave an empty place in the child list, so code that needs true
// positions calls close_holes first.
std::shared_ptr<Group> DisplayObject::parent_ptr() const {
    if (!parent_) return nullptr;
    return std::static_pointer_cast<Group>(parent_->weak_from_this().lock());
}

void DisplayObject::remove() {
    if (!alive_) return;
    // The parent may hold the last reference; keep the object alive until we are done.
    auto self = weak_from_this().lock();
    // Detaching comes first, so the ancestors' listener counts are lowered and on_removed already
    // sees no parent.
    if (parent_) parent_->detach(this);
    kill();
}

void DisplayObject::kill() {
    if (!alive_) return;
    // Cleared before on_removed, so a remove or kill called from there returns at once instead of
    // recursing.
    alive_ = false;
    on_removed();
}

void DisplayObject::to_front() {
    if (!alive_ || !parent_) return;
    auto self = weak_from_this().lock();
    if (!self) return;
    // insert detaches the object from this same parent before adding it again, so it is never
    // listed twice.
    parent_->insert(self);
}

void DisplayObject::to_back() {
    if (!alive_ || !parent_) return;
    auto self = weak_from_this().lock();
    if (!self) return;
    parent_->insert(0, self);
}

void DisplayObject::set_x(double v) {
    if (!alive_) return;
    x_ = v;
    transform_dirty_ = true;
}

void DisplayObject::set_y(double v) {
    if (!alive_) return;
    y_ = v;
    transform_dirty_ = true;
}

void DisplayObject::set_position(double x, double y) {
    if (!alive_) return;
    x_ = x;
    y_ = y;
    transform_dirty_ = true;
}

void DisplayObject::set_scale(double sx, double sy) {
    if (!alive_) return;
    scale_x_ = sx;
    scale_y_ = sy;
    transform_dirty_ = true;
}

void DisplayObject::set_rotation(double degrees) {
    if (!alive_) return;
    rotation_ = degrees;
    transform_dirty_ = true;
}

void DisplayObject::set_alpha(double v) {
    if (!alive_) return;
    alpha_ = std::clamp(v, 0.0, 1.0);
}

void DisplayObject::set_visible(bool v) {
    if (alive_) visible_ = v;
}

// The transform stays valid, because anchor and pivot enter only through anchored_box and not
// through local_transform.
void DisplayObject::set_anchor(double ax, double ay) {
    if (!alive_) return;
    anchor_x_ = ax;
    anchor_y_ = ay;
}

void DisplayObject::set_pivot_offset(double dx, double dy) {
    if (alive_) pivot_ = {dx, dy};
}

void DisplayObject::set_hit_testable(bool v) {
    if (alive_) hit_testable_ = v;
}

double DisplayObject::get(Property p) const {
    switch (p) {
    case Property::x:
        return x_;
    case Property::y:
        return y_;
    case Property::scale_x:
        return scale_x_;
    case Property::scale_y:
        return scale_y_;
    case Property::rotation:
        return rotation_;
    case Property::alpha:
        return alpha_;
    case Property::width:
        return width();
    case Property::height:
        return height();
    }
    return 0;
}

void DisplayObject::set(Property p, double v) {
    switch (p) {
    case Property::x:
        set_x(v);
        break;
    case Property::y:
        set_y(v);
        break;
    case Property::scale_x:
        set_scale(v, scale_y_);
        break;
    case Property::scale_y:
        set_scale(scale_x_, v);
        break;
    case Property::rotation:
        set_rotation(v);
        break;
    case Property::alpha:
        set_alpha(v);
        break;
    case Property::width:
        // The base set_width does nothing and overrides differ, so liveness is tested here, before
        // the virtual call.
        if (alive_) set_width(v);
        break;
    case Property::height:
        if (alive_) set_height(v);
        break;
    }
}

void DisplayObject::set_id(int v) {
    if (alive_) id_ = v;
}

void DisplayObject::set_tag(const std::string& key, TagValue value) {
    if (alive_) tags_[key] = std::move(value);
}

// A key that holds text gives none, just like a missing key; nothing is converted.
std::optional<double> DisplayObject::tag_number(const std::string& key) const {
    auto it = tags_.find(key);
    if (it == tags_.end()) return std::nullopt;
    if (auto* d = std::get_if<double>(&it->second)) return *d;
    return std::nullopt;
}

std::optional<std::string> DisplayObject::tag_text(const std::string& key) const {
    auto it = tags_.find(key);
    if (it == tags_.end()) return std::nullopt;
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

// Adds delta to this object and every ancestor up to the root, so each count covers its whole
// subtree.
void DisplayObject::add_listener_count(int delta) {
    for (DisplayObject* o = this; o; o = o->parent_) o->listeners_below_ += delta;
}

// The count is of objects, not listeners, so it changes only when the object gains its first
// listener or loses its last. Adding a touch listener beside a tap listener leaves it alone, and
// so does clearing one of the two.
void DisplayObject::on_touch(TouchListener fn) {
    if (!alive_) return;
    bool had = touch_ || tap_;
    touch_ = std::move(fn);
    bool has = touch_ || tap_;
    if (had != has) add_listener_count(has ? 1 : -1);
}

void DisplayObject::on_tap(TapListener fn) {
    if (!alive_) return;
    bool had = touch_ || tap_;
    tap_ = std::move(fn);
    bool has = touch_ || tap_;
    if (had != has) add_listener_count(has ? 1 : -1);
}

const Affine& DisplayObject::local_transform() const {
    if (transform_dirty_) {
        // Applied to a point from right to left: scale, then turn, then move. The result is cached
        // until a setter marks it dirty.
        local_ = Affine::translate(x_, y_) * Affine::rotate(rotation_) * Affine::scale(scale_x_, scale_y_);
        if (rotation_ == 0) local_.b = local_.c = 0; // keep axis-aligned objects exact
        transform_dirty_ = false;
    }
    return local_;
}

Affine DisplayObject::content_transform() const {
    Affine m = local_transform();
    // Each parent's transform goes on the left, so a point passes through this object's own
    // transform first and the root's last.
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->local_transform() * m;
    return m;
}

Vec2 DisplayObject::local_to_content(double x, double y) const {
    return content_transform().apply(x, y);
}

Vec2 DisplayObject::content_to_local(double x, double y) const {
    return content_transform().inverse().apply(x, y);
}

// The reference point is the origin of the object's units. A 100 x 40 box with anchor 0.5, 0.5 and
// pivot offset 10, 0 starts at -60, -20.
RectF DisplayObject::anchored_box(double w, double h) const {
    return {-anchor_x_ * w - pivot_.x, -anchor_y_ * h - pivot_.y, w, h};
}

std::optional<RectF> DisplayObject::local_bounds() const {
    return anchored_box(width(), height());
}

bool DisplayObject::hit_local(double x, double y) const {
    auto b = local_bounds();
    return b && b->contains(x, y);
}

void DisplayObject::draw(Canvas&, const Affine&, float) {}

// ---- Group

void Group::insert(const std::shared_ptr<DisplayObject>& child) {
    insert(num_children(), child);
}

// The index counts the children left after the child is detached. With A, B, C in the group,
// inserting A at 1 gives B, A, C, and at 2 it gives B, C, A.
void Group::insert(std::size_t index, const std::shared_ptr<DisplayObject>& child) {
    if (!alive() || !child || !child->alive()) return;
    // A group cannot go inside itself or its own descendants.
    for (const DisplayObject* p = this; p; p = p->parent_)
        if (p == child.get()) return;
    auto keep = child;
    if (child->parent_) child->parent_->detach(child.get());
    if (index >= num_children()) {
        // On top: the holes below may stay, unless they outnumber the children.
        if (holes_ > 16 && holes_ * 2 > children_.size()) close_holes();
        child->slot_ = children_.size();
        children_.push_back(child);
    } else {
        // The index is a position among real children; only without holes is it also a place in
        // children_.
        close_holes();
        children_.insert(children_.begin() + std::ptrdiff_t(index), child);
        for (std::size_t i = index; i < children_.size(); ++i) children_[i]->slot_ = i;
    }
    child->parent_ = this;
    // A whole subtree may arrive at once, so its full count is added here and on every ancestor.
    if (child->listeners_below_) add_listener_count(child->listeners_below_);
}

// slot_ normally finds the child directly; the search is the fallback, and a child not found
// changes nothing.
void Group::detach(DisplayObject* child) {
    std::size_t i = child->slot_;
    if (i >= children_.size() || children_[i].get() != child) {
        auto it = std::find_if(children_.begin(), children_.end(), [&](auto& c) { return c.get() == child; });
        if (it == children_.end()) return;
        i = static_cast<std::size_t>(it - children_.begin());
    }
    // Done while this group's links are intact; the walk starts at the group, so the child keeps
    // its own count.
    if (child->listeners_below_) add_listener_count(-child->listeners_below_);
    child->parent_ = nullptr;
    // Taken out of the list before the reference goes: releasing it may end the child.
    std::shared_ptr<DisplayObject> gone = std::move(children_[i]);
    if (i + 1 == children_.size()) {
        children_.pop_back();
        // Holes uncovered at the end go too, so the last place is never a hole. From A, B, C,
        // detaching B leaves a hole; detaching C then drops both places and leaves only A.
        while (!children_.empty() && !children_.back()) {
            children_.pop_back();
            holes_ -= 1;
        }
    } else {
        holes_ += 1;
    }
}

// Moves the children down in order and rewrites each slot_. Since kept never passes i, no child is
// overwritten: A, hole, C becomes A, C with C at slot 1. It is const because reads trigger it,
// which is why the list is mutable.
void Group::close_holes() const {
    if (holes_ == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (!children_[i]) continue;
        if (kept != i) children_[kept] = std::move(children_[i]);
        children_[kept]->slot_ = kept;
        kept += 1;
    }
    children_.resize(kept);
    holes_ = 0;
}

std::shared_ptr<DisplayObject> Group::child(std::size_t index) const {
    close_holes();
    return index < children_.size() ? children_[index] : nullptr;
}

// Compares pointers without reading through c, so null or an object from another group gives none.
std::optional<std::size_t> Group::index_of(const DisplayObject* c) const {
    close_holes();
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == c) return i;
    return std::nullopt;
}

bool Group::hit_local(double x, double y) const {
    for (auto& c : children()) {
        // A child that is not hit itself does not widen its group.
        if (!c->alive() || ((!c->visible() || c->alpha() <= 0) && !c->hit_testable())) continue;
        // The point arrives in the group's units and must be in the child's own; nested groups
        // repeat this step by recursion.
        Vec2 p = c->local_transform().inverse().apply(x, y);
        if (c->hit_local(p.x, p.y)) return true;
    }
    return false;
}

void Group::on_removed() {
    // Children stay listed (reads answer the last state) but die with the group.
    close_holes();
    // By place, not by iterator: a child's end may take a sibling out of the list.
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i]) children_[i]->kill();
}

// A child held elsewhere outlives the group, and its plain parent pointer would otherwise dangle.
Group::~Group() {
    for (auto& c : children_)
        if (c && c->parent_ == this) c->parent_ = nullptr;
}

} // namespace platform
