// Vector shapes as triangles: fills as fans over the outline, strokes as rings between the outline
// moved out and in by half the stroke width, lines as one quad per segment.
#include "platform/Shapes.hpp"

#include "platform/Canvas.hpp"
#include "platform/TextAtlas.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Points around a rounded box, clockwise from the top-left corner's arc; segs points per corner.
void rounded_path(const RectF& b, double r, int segs, std::vector<Vec2>& out) {
    // The radius is cut to half the shorter side so that neighbouring arcs can't cross: a 100 x 40
    // box asked for 30 gets 20. The sides must not be negative, or the clamp's upper bound would
    // fall below its lower one.
    r = std::clamp(r, 0.0, std::min(b.w, b.h) / 2);
    const double cx[4] = {b.x + r, b.x + b.w - r, b.x + b.w - r, b.x + r};
    const double cy[4] = {b.y + r, b.y + r, b.y + b.h - r, b.y + b.h - r};
    // Start angle of each corner's quarter turn. With y growing downward, a rising angle runs
    // clockwise on screen: the top-left arc goes from pi (pointing left) to 1.5 pi (pointing up).
    const double start[4] = {M_PI, 1.5 * M_PI, 0, 0.5 * M_PI};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < segs; ++i) {
            // Dividing by segs - 1 puts a point on both ends of the arc: 4 segments give 0, 30, 60
            // and 90 degrees. With one segment that divisor would be 0, and the point is the bare
            // box corner instead, whatever the angle.
            double a = start[k] + (M_PI / 2) * (segs == 1 ? 0.5 : double(i) / (segs - 1));
            double rr = segs == 1 ? 0 : r;
            double px = segs == 1 ? (k == 0 || k == 3 ? b.x : b.x + b.w) : cx[k] + rr * std::cos(a);
            double py = segs == 1 ? (k < 2 ? b.y : b.y + b.h) : cy[k] + rr * std::sin(a);
            out.push_back({px, py});
        }
}

void circle_path(double r, int n, std::vector<Vec2>& out) {
    for (int i = 0; i < n; ++i) {
        // The last point stops one step short of the full turn, so the first isn't repeated; fan()
        // and ring() close the loop with their modulo. The points lie around the origin and the
        // caller shifts them.
        double a = 2 * M_PI * i / n;
        out.push_back({r * std::cos(a), r * std::sin(a)});
    }
}

// Fan over a convex outline: the centre first, then the outline.
void fan(const std::vector<Vec2>& outline, Vec2 centre, std::vector<Vec2>& pts, std::vector<int>& idx) {
    int base = int(pts.size());
    pts.push_back(centre);
    pts.insert(pts.end(), outline.begin(), outline.end());
    int n = int(outline.size());
    // Indices start at base because pts may already hold points. For 4 outline points and base 0
    // the triangles are 0 1 2, 0 2 3, 0 3 4 and 0 4 1, the last one closing the fan.
    for (int i = 0; i < n; ++i) idx.insert(idx.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
}

// The closed band between two outlines of equal length.
void ring(const std::vector<Vec2>& outer, const std::vector<Vec2>& inner, std::vector<Vec2>& pts,
          std::vector<int>& idx) {
    int base = int(pts.size());
    int n = int(outer.size());
    // Outer and inner points alternate, so pair i sits at base + 2i and base + 2i + 1. The inner
    // outline must have at least as many points as the outer one, whose size sets the count.
    for (int i = 0; i < n; ++i) {
        pts.push_back(outer[i]);
        pts.push_back(inner[i]);
    }
    for (int i = 0; i < n; ++i) {
        int a = base + 2 * i, b = base + 2 * ((i + 1) % n);
        // Two triangles fill the gap between a pair and the next: for base 0 and i = 0 they are 0
        // 2 1 and 1 2 3.
        idx.insert(idx.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
}

int corner_segments(double r) {
    // A radius of 0 yields the single point that rounded_path() treats as a sharp corner.
    // Otherwise radius 2 gives 4 points, 10 gives 8, and from 26 upward it stays at 16.
    return r <= 0 ? 1 : std::clamp(int(r / 2) + 3, 4, 16);
}
int circle_segments(double r) {
    // About one segment per 6 units of circumference: radius 50 gives 52, while radius 10 would
    // give 10 and is raised to 24.
    return std::clamp(int(2 * M_PI * r / 6), 24, 256);
}

} // namespace

void Shape::set_fill_color(Color c) {
    // No invalidate() here: neither the cached triangles nor the coverage image contains a colour.
    if (alive()) fill_ = c;
}

void Shape::set_stroke_color(Color c) {
    if (alive()) stroke_ = c;
}

void Shape::set_stroke_width(double w) {
    if (!alive()) return;
    stroke_width_ = std::max(0.0, w);
    invalidate();
}

namespace {
constexpr int atlas_limit = 512; // larger shapes are drawn as triangles
} // namespace

bool Shape::draw_from_atlas(Canvas& canvas, const Affine& m, float alpha) {
    // A false return sends draw() to the triangles. That happens without an atlas, bounds or
    // distance function, for an empty or too large box, and when no usable slot can be made.
    TextAtlas* atlas = canvas.atlas();
    auto bounds = local_bounds();
    double probe = 0;
    // This call asks whether the shape supports distance(); the value left in probe isn't used.
    if (!atlas || !bounds || !distance(0, 0, probe)) return false;
    // Room for the outer half of the stroke plus one unit for the soft edge. The box is then
    // widened to whole units, so one pixel covers one local unit: x from -10.5 to 10.5 with stroke
    // 2 becomes -13 to 13, 26 pixels.
    double margin = stroke_width_ / 2 + 1;
    RectF box{std::floor(bounds->x - margin), std::floor(bounds->y - margin), 0, 0};
    box.w = std::ceil(bounds->x + bounds->w + margin) - box.x;
    box.h = std::ceil(bounds->y + bounds->h + margin) - box.y;
    int tw = int(box.w), th = int(box.h);
    if (tw <= 0 || th <= 0 || tw > atlas_limit || th > atlas_limit) return false;
    // The box is compared too, because the bounds depend on the anchor and can shift while the
    // slot is still held.
    if (!slot_ || !atlas->holds(*slot_) || box.x != slot_box_.x || box.y != slot_box_.y ||
        box.w != slot_box_.w || box.h != slot_box_.h) {
        // Fill coverage on the left half, stroke coverage on the right, both white: the colours
        // are applied when drawing, so colour changes cost nothing.
        SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, 2 * tw, th, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surf) return false;
        double half = stroke_width_ / 2;
        for (int y = 0; y < th; ++y) {
            Uint8* row = static_cast<Uint8*>(surf->pixels) + y * surf->pitch;
            for (int x = 0; x < tw; ++x) {
                double d = 0;
                // Sampled at the pixel's centre, hence the 0.5. The earlier probe has shown that
                // distance() succeeds for this shape.
                distance(box.x + x + 0.5, box.y + y + 0.5, d);
                // Coverage falls linearly over one unit across the outline: 1 at d = -0.5, one
                // half at d = 0, and 0 at d = 0.5.
                double fill = std::clamp(0.5 - d, 0.0, 1.0);
                // The same ramp on both edges of the stroke: with half = 1 it is full up to 0.5
                // from the outline and gone at 1.5. Width 0 needs its own case, or the ramp would
                // leave a faint line along the outline.
                double stroke = half > 0 ? std::clamp(half + 0.5 - std::abs(d), 0.0, 1.0) : 0.0;
                Uint8* f = row + x * 4;
                Uint8* st = row + (tw + x) * 4;
                f[0] = f[1] = f[2] = st[0] = st[1] = st[2] = 255;
                f[3] = Uint8(fill * 255 + 0.5);
                st[3] = Uint8(stroke * 255 + 0.5);
            }
        }
        slot_ = atlas->add(surf);
        SDL_FreeSurface(surf);
        slot_box_ = box;
        // Both halves must fit in the slot, since the stroke quad reads from box.w further right.
        // Without a slot, the next draw tries again.
        if (!slot_ || slot_->rect.w < 2 * tw) {
            slot_.reset();
            return false;
        }
    }
    SDL_Texture* tex = atlas->texture(*slot_);
    Vec2 c[4] = {m.apply(box.x, box.y), m.apply(box.x + box.w, box.y), m.apply(box.x + box.w, box.y + box.h),
                 m.apply(box.x, box.y + box.h)};
    Color f = fill_;
    f.a *= alpha;
    canvas.quad(tex, TextAtlas::page_size, TextAtlas::page_size, {slot_->rect.x, slot_->rect.y, box.w, box.h},
                c, f);
    // The stroke goes second so that its inner half covers the edge of the fill.
    if (stroke_width_ > 0) {
        Color s = stroke_;
        s.a *= alpha;
        canvas.quad(tex, TextAtlas::page_size, TextAtlas::page_size,
                    {slot_->rect.x + box.w, slot_->rect.y, box.w, box.h}, c, s);
    }
    return true;
}

void Shape::draw(Canvas& canvas, const Affine& m, float alpha) {
    if (draw_from_atlas(canvas, m, alpha)) return;
    Vec2 anchor{anchor_x(), anchor_y()};
    Vec2 pivot = pivot_offset();
    // Anchor and pivot are part of the cache key because the points are stored in local units that
    // depend on them; a change there needs a rebuild even if invalidate() wasn't called.
    if (!built_ || anchor.x != built_anchor_.x || anchor.y != built_anchor_.y || pivot.x != built_pivot_.x ||
        pivot.y != built_pivot_.y) {
        fill_points_.clear();
        fill_indices_.clear();
        stroke_points_.clear();
        stroke_indices_.clear();
        // build() appends to the lists, so they must be emptied first or the old triangles would
        // be drawn as well.
        build(fill_points_, fill_indices_, stroke_points_, stroke_indices_);
        built_ = true;
        built_anchor_ = anchor;
        built_pivot_ = pivot;
    }
    Color f = fill_;
    f.a *= alpha;
    canvas.triangles(fill_points_, fill_indices_, m, f);
    Color s = stroke_;
    s.a *= alpha;
    canvas.triangles(stroke_points_, stroke_indices_, m, s);
}

// ---- rectangles

RectShape::RectShape(double w, double h, double radius)
    : w_(std::max(0.0, w)), h_(std::max(0.0, h)), radius_(std::max(0.0, radius)) {}

void RectShape::set_width(double v) {
    if (!alive()) return;
    w_ = std::max(0.0, v);
    invalidate();
}

void RectShape::set_height(double v) {
    if (!alive()) return;
    h_ = std::max(0.0, v);
    invalidate();
}

void RectShape::set_corner_radius(double r) {
    if (!alive()) return;
    radius_ = std::max(0.0, r);
    invalidate();
}

std::optional<RectF> RectShape::local_bounds() const {
    return anchored_box(w_, h_);
}

void RectShape::build(std::vector<Vec2>& fp, std::vector<int>& fi, std::vector<Vec2>& sp,
                      std::vector<int>& si) const {
    // Leaves the lists empty, so a flat rectangle shows no stroke either.
    if (w_ <= 0 || h_ <= 0) return;
    RectF b = anchored_box(w_, h_);
    int segs = corner_segments(radius_);
    std::vector<Vec2> outline;
    rounded_path(b, radius_, segs, outline);
    fan(outline, {b.x + b.w / 2, b.y + b.h / 2}, fp, fi);
    double sw = stroke_width();
    if (sw > 0) {
        double h = sw / 2;
        std::vector<Vec2> outer, inner;
        // The outer radius grows by half the stroke and the inner one shrinks by it, which keeps
        // the band even around corners: radius 10 with stroke 4 gives 12 and 8. Both paths use the
        // same segs because ring() pairs their points.
        rounded_path({b.x - h, b.y - h, b.w + sw, b.h + sw}, radius_ > 0 ? radius_ + h : 0, segs, outer);
        RectF ib{b.x + h, b.y + h, std::max(0.0, b.w - sw), std::max(0.0, b.h - sw)};
        // A stroke at least as wide as a side leaves no hole. The inner outline then collapses to
        // the centre and the band covers the whole box.
        if (ib.w <= 0 || ib.h <= 0) ib = {b.x + b.w / 2, b.y + b.h / 2, 0, 0};
        rounded_path(ib, std::max(0.0, radius_ - h), segs, inner);
        ring(outer, inner, sp, si);
    }
}

bool RectShape::distance(double x, double y, double& d) const {
    // Sharp corners decline, so these rectangles are drawn as triangles.
    if (radius_ <= 0 || w_ <= 0 || h_ <= 0) return false;
    RectF b = anchored_box(w_, h_);
    double r = std::min(radius_, std::min(w_, h_) / 2);
    double qx = std::abs(x - (b.x + w_ / 2)) - (w_ / 2 - r);
    double qy = std::abs(y - (b.y + h_ / 2)) - (h_ / 2 - r);
    // Outside the corner box the first term measures to the arc's centre; inside, the second takes
    // the nearer side. For a 40 x 20 box with radius 5, the centre has qx = -15 and qy = -5, so d
    // = -5 - 5 = -10.
    d = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
    return true;
}

// ---- circles

CircleShape::CircleShape(double radius) : r_(std::max(0.0, radius)) {}

void CircleShape::set_radius(double r) {
    if (!alive()) return;
    r_ = std::max(0.0, r);
    invalidate();
}

std::optional<RectF> CircleShape::local_bounds() const {
    return anchored_box(2 * r_, 2 * r_);
}

bool CircleShape::hit_local(double x, double y) const {
    RectF b = anchored_box(2 * r_, 2 * r_);
    double dx = x - (b.x + r_), dy = y - (b.y + r_);
    // The outer half of the stroke counts as part of the circle, and a point exactly on its edge
    // is a hit.
    double reach = r_ + stroke_width() / 2;
    return dx * dx + dy * dy <= reach * reach;
}

void CircleShape::build(std::vector<Vec2>& fp, std::vector<int>& fi, std::vector<Vec2>& sp,
                        std::vector<int>& si) const {
    if (r_ <= 0) return;
    RectF b = anchored_box(2 * r_, 2 * r_);
    Vec2 c{b.x + r_, b.y + r_};
    double sw = stroke_width();
    // The count comes from the stroke's outer edge, the longest outline, and is shared by the
    // three paths so that ring() can pair them.
    int n = circle_segments(r_ + sw / 2);
    std::vector<Vec2> outline;
    circle_path(r_, n, outline);
    for (auto& p : outline) p = {p.x + c.x, p.y + c.y};
    fan(outline, c, fp, fi);
    if (sw > 0) {
        std::vector<Vec2> outer, inner;
        circle_path(r_ + sw / 2, n, outer);
        // A stroke wider than the diameter shrinks the inner path to the centre, which turns the
        // band into a full disc.
        circle_path(std::max(0.0, r_ - sw / 2), n, inner);
        for (auto& p : outer) p = {p.x + c.x, p.y + c.y};
        for (auto& p : inner) p = {p.x + c.x, p.y + c.y};
        ring(outer, inner, sp, si);
    }
}

bool CircleShape::distance(double x, double y, double& d) const {
    if (r_ <= 0) return false;
    RectF b = anchored_box(2 * r_, 2 * r_);
    d = std::hypot(x - (b.x + r_), y - (b.y + r_)) - r_;
    return true;
}

// ---- lines

LineShape::LineShape(Vec2 from, Vec2 to) : origin_(from) {
    set_position(from.x, from.y);
    points_ = {
        {0,             0            },
        {to.x - from.x, to.y - from.y}
    };
    // Shape starts with stroke width 0, for which build() makes no triangles.
    set_stroke_width(1);
}

void LineShape::append(Vec2 p) {
    if (!alive()) return;
    // Relative to the starting point kept in origin_, not to the current position: a line begun at
    // (10, 10) stores (15, 12) as (5, 2) even after it has been moved.
    points_.push_back({p.x - origin_.x, p.y - origin_.y});
    invalidate();
}

std::optional<RectF> LineShape::local_bounds() const {
    double x0 = points_[0].x, y0 = points_[0].y, x1 = x0, y1 = y0;
    for (auto& p : points_) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // The width counts as at least 1 here, so a horizontal or hairline line still has a box with
    // some area.
    double h = std::max(stroke_width(), 1.0) / 2;
    return RectF{x0 - h, y0 - h, x1 - x0 + 2 * h, y1 - y0 + 2 * h};
}

void LineShape::build(std::vector<Vec2>&, std::vector<int>&, std::vector<Vec2>& sp,
                      std::vector<int>& si) const {
    double h = stroke_width() / 2;
    if (h <= 0) return;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        Vec2 a = points_[i], b = points_[i + 1];
        double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
        // Two equal points in a row have no direction, and the next line would divide by zero.
        if (len == 0) continue;
        // The segment's direction turned by a quarter and scaled to half the width. From (0, 0) to
        // (10, 0) with width 2 it is (0, 1), so the quad spans y from -1 to 1.
        double nx = -dy / len * h, ny = dx / len * h;
        int base = int(sp.size());
        sp.insert(
            sp.end(),
            {
                {a.x + nx, a.y + ny},
                {b.x + nx, b.y + ny},
                {b.x - nx, b.y - ny},
                {a.x - nx, a.y - ny}
        });
        si.insert(si.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

} // namespace platform
