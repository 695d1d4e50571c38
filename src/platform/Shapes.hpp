// Vector shapes: rectangles, rounded rectangles, circles and lines with fill colour, stroke colour
// and stroke width. Each keeps its triangles in its own units and rebuilds them only on change.
#pragma once

#include "platform/DisplayObject.hpp"

#include <memory>
#include <vector>

namespace platform {

struct AtlasSlot;

class Shape : public DisplayObject {
  public:
    Color fill_color() const { return fill_; }
    Color stroke_color() const { return stroke_; }
    double stroke_width() const { return stroke_width_; }
    void set_fill_color(Color c);
    void set_stroke_color(Color c);
    void set_stroke_width(double w);

    void draw(Canvas& canvas, const Affine& to_screen, float alpha) override;

  protected:
    // Rebuilds fill_ and stroke_ triangles in local units.
    virtual void build(std::vector<Vec2>& fill_points, std::vector<int>& fill_indices,
                       std::vector<Vec2>& stroke_points, std::vector<int>& stroke_indices) const = 0;
    void invalidate() {
        built_ = false;
        slot_.reset();
    }
    // Signed distance from a local point to the outline (negative inside); false for shapes drawn
    // only as triangles. Small curved shapes are drawn from a coverage image made with it.
    virtual bool distance(double, double, double&) const { return false; }

  private:
    bool draw_from_atlas(Canvas& canvas, const Affine& to_screen, float alpha);

    Vec2 built_anchor_, built_pivot_;
    std::shared_ptr<AtlasSlot> slot_;
    RectF slot_box_;
    Color fill_{1, 1, 1, 1};
    Color stroke_{1, 1, 1, 1};
    double stroke_width_ = 0;
    bool built_ = false;
    std::vector<Vec2> fill_points_, stroke_points_;
    std::vector<int> fill_indices_, stroke_indices_;
};

// A w x h rectangle placed by its anchor; width or height 0 draws nothing.
class RectShape : public Shape {
  public:
    RectShape(double w, double h, double radius = 0);
    double width() const override { return w_; }
    double height() const override { return h_; }
    void set_width(double v) override;
    void set_height(double v) override;
    double corner_radius() const { return radius_; }
    void set_corner_radius(double r);
    std::optional<RectF> local_bounds() const override;

  protected:
    void build(std::vector<Vec2>& fp, std::vector<int>& fi, std::vector<Vec2>& sp,
               std::vector<int>& si) const override;
    bool distance(double x, double y, double& d) const override;

  private:
    double w_, h_, radius_;
};

// A circle of radius r about its reference point (anchor centre by default).
class CircleShape : public Shape {
  public:
    explicit CircleShape(double radius);
    double radius() const { return r_; }
    void set_radius(double r);
    double width() const override { return 2 * r_; }
    double height() const override { return 2 * r_; }
    void set_width(double v) override { set_radius(v / 2); }
    void set_height(double v) override { set_radius(v / 2); }
    std::optional<RectF> local_bounds() const override;
    bool hit_local(double x, double y) const override;

  protected:
    void build(std::vector<Vec2>& fp, std::vector<int>& fi, std::vector<Vec2>& sp,
               std::vector<int>& si) const override;
    bool distance(double x, double y, double& d) const override;

  private:
    double r_;
};

// A polyline drawn with the stroke colour and width (default width 1). Its position is its first
// point; the points given (to, append) are in the parent's units as they stood at creation.
class LineShape : public Shape {
  public:
    LineShape(Vec2 from, Vec2 to);
    void append(Vec2 point);
    const std::vector<Vec2>& points() const { return points_; }
    std::optional<RectF> local_bounds() const override;

  protected:
    void build(std::vector<Vec2>& fp, std::vector<int>& fi, std::vector<Vec2>& sp,
               std::vector<int>& si) const override;

  private:
    Vec2 origin_;
    std::vector<Vec2> points_;
};

} // namespace platform
