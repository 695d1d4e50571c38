// The display tree: the base object every drawable derives from, and groups. Objects are held by
// std::shared_ptr; a removed object is dead: setters and inserts do nothing, getters return the
// last values, and removing it again does nothing.
#pragma once

#include "platform/Events.hpp"
#include "platform/Geometry.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

class Canvas;
class Group;

// What a tween can drive.
enum class Property { x, y, scale_x, scale_y, rotation, alpha, width, height };

using TagValue = std::variant<double, std::string>;

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
  public:
    DisplayObject() = default;
    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // Takes the object out of its parent and kills it and its descendants.
    void remove();
    bool alive() const { return alive_; }
    Group* parent() const { return parent_; }
    std::shared_ptr<Group> parent_ptr() const;
    // Moves the object to the top (last child) or bottom of its parent.
    void to_front();
    void to_back();

    // Position of the reference point in the parent's units.
    double x() const { return x_; }
    double y() const { return y_; }
    void set_x(double v);
    void set_y(double v);
    void set_position(double x, double y);
    double scale_x() const { return scale_x_; }
    double scale_y() const { return scale_y_; }
    void set_scale(double sx, double sy);
    void set_scale(double s) { set_scale(s, s); }
    void set_scale_x(double v) { set_scale(v, scale_y_); }
    void set_scale_y(double v) { set_scale(scale_x_, v); }
    // Degrees, clockwise.
    double rotation() const { return rotation_; }
    void set_rotation(double degrees);
    // Clamped to [0, 1]; multiplies into the children of a group.
    double alpha() const { return alpha_; }
    void set_alpha(double v);
    bool visible() const { return visible_; }
    void set_visible(bool v);
    // Where the reference point sits in the object's box, 0..1 per axis (default the centre).
    // Groups ignore it: their children are placed about the group's origin.
    double anchor_x() const { return anchor_x_; }
    double anchor_y() const { return anchor_y_; }
    void set_anchor(double ax, double ay);
    // Moves the reference point by this many units from the anchor: the object is placed and
    // turned about that point.
    Vec2 pivot_offset() const { return pivot_; }
    void set_pivot_offset(double dx, double dy);
    // An object with alpha 0 or hidden is not hit unless it is marked hit-testable.
    bool hit_testable() const { return hit_testable_; }
    void set_hit_testable(bool v);

    // The object's box in its own units (before scale); 0 for groups.
    virtual double width() const { return 0; }
    virtual double height() const { return 0; }
    virtual void set_width(double) {}
    virtual void set_height(double) {}

    double get(Property p) const;
    void set(Property p, double v);

    // Tags the game stores on objects (ids of the records they show).
    int id() const { return id_; }
    void set_id(int v);
    void set_tag(const std::string& key, TagValue value);
    std::optional<double> tag_number(const std::string& key) const;
    std::optional<std::string> tag_text(const std::string& key) const;
    bool has_tag(const std::string& key) const { return tags_.count(key) > 0; }

    // One listener of each kind; an empty function clears it.
    void on_touch(TouchListener fn);
    void on_tap(TapListener fn);
    const TouchListener& touch_listener() const { return touch_; }
    const TapListener& tap_listener() const { return tap_; }

    // Parent-space transform of this object, and the one from this object's units to content.
    const Affine& local_transform() const;
    Affine content_transform() const;
    Vec2 local_to_content(double x, double y) const;
    Vec2 content_to_local(double x, double y) const;

    // The box the object draws in its own units (anchor and pivot applied); none for objects that
    // draw nothing themselves. Hit tests use it.
    virtual std::optional<RectF> local_bounds() const;
    // Whether a point in the object's own units hits it; defaults to local_bounds.
    virtual bool hit_local(double x, double y) const;

    // Draws the object (not its children) with the transform from its units to the screen and the
    // alpha inherited from its parents times its own. Custom objects override this.
    virtual void draw(Canvas& canvas, const Affine& to_screen, float alpha);
    // Makes what drawing will need on the GPU (texts and small images: their atlas slots) before the frame's
    // first draw call, so that no upload stalls the drawing in mid-frame.
    virtual void prepare(Canvas&) {}

    // Number of objects in this subtree (itself included) with a listener; hit tests skip subtrees
    // without any.
    int listeners_below() const { return listeners_below_; }

    // The object as a group, or null; cheaper than a cast in the tree walks.
    virtual Group* as_group() { return nullptr; }

  protected:
    // The box of width x height placed by anchor and pivot.
    RectF anchored_box(double w, double h) const;
    // Called when the object dies, before its children die.
    virtual void on_removed() {}
    void mark_dirty() { transform_dirty_ = true; }

  private:
    friend class Group;
    void kill();
    void add_listener_count(int delta);

    Group* parent_ = nullptr;
    std::size_t slot_ = 0; // where the parent holds it in its children, holes counted
    bool alive_ = true;
    double x_ = 0, y_ = 0;
    double scale_x_ = 1, scale_y_ = 1;
    double rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    double anchor_x_ = 0.5, anchor_y_ = 0.5;
    Vec2 pivot_;
    bool hit_testable_ = false;
    int id_ = 0;
    std::map<std::string, TagValue> tags_;
    TouchListener touch_;
    TapListener tap_;
    int listeners_below_ = 0;
    mutable Affine local_;
    mutable bool transform_dirty_ = true;
};

class Group : public DisplayObject {
  public:
    Group() = default;
    ~Group() override;
    // Appends on top; re-parents a child that has another parent. A dead group or child: nothing.
    void insert(const std::shared_ptr<DisplayObject>& child);
    // Inserts at this position among the children (0 = bottom), clamped to the child count.
    void insert(std::size_t index, const std::shared_ptr<DisplayObject>& child);

    std::size_t num_children() const { return children_.size() - holes_; }
    const std::vector<std::shared_ptr<DisplayObject>>& children() const {
        close_holes();
        return children_;
    }
    std::shared_ptr<DisplayObject> child(std::size_t index) const;
    // Position among the children, or none.
    std::optional<std::size_t> index_of(const DisplayObject* child) const;

    std::optional<RectF> local_bounds() const override { return std::nullopt; }
    Group* as_group() override { return this; }
    // A group is hit where any of its descendants that would be hit themselves is.
    bool hit_local(double x, double y) const override;

  protected:
    void on_removed() override;

  private:
    friend class DisplayObject;
    void detach(DisplayObject* child);
    // Closes the holes that detaching left, keeping the order of the rest.
    void close_holes() const;

    // Bottom to top. Detaching only empties the child's place (a layer may lose hundreds of shots
    // a frame); the places are closed up at the next read of the children or insert below the top.
    mutable std::vector<std::shared_ptr<DisplayObject>> children_;
    mutable std::size_t holes_ = 0;
};

} // namespace platform
