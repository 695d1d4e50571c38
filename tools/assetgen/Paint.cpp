// Drawing helpers over Cairo: colours, outlined shapes, gradients, glows, noise, text.
#include "Paint.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {

// `t` is not clamped: 0 gives `a`, 1 gives `b`, and values outside that range extrapolate,
// possibly beyond [0, 1].
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// The delegated seed is only a placeholder, as the hash of the name replaces the state. Equal
// names therefore give equal sequences.
Rng::Rng(std::string_view name) : Rng(0) {
    std::uint64_t h = 1469598103934665603ull;
    // The cast keeps bytes above 127 from being sign-extended, so the hash is the same whether
    // `char` is signed or not.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    s_ = h;
}

// A SplitMix64 step: the state moves on by an odd constant, and the shifts and multiplies scramble
// a copy of it. Unsigned wrap-around is intended.
std::uint64_t Rng::next() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

void set(cairo_t* cr, Rgb c, double a) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so that the corners cannot overlap: 10 x 40 with
    // r = 8 uses 5.
    r = std::min({r, w / 2, h / 2});
    // Stops Cairo from drawing a line from an earlier current point to the first arc. The straight
    // sides come from Cairo joining consecutive arcs.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // A zero scale would put the context into an error state, hence the tiny minimum radius.
    cairo_scale(cr, std::max(rx, 1e-3), std::max(ry, 1e-3));
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path survives the restore, and dropping the scale before any stroke keeps the outline
    // equally wide all round.
    cairo_restore(cr);
}

void poly(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts) {
    bool first = true;
    for (auto [x, y] : pts) {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
}

// Ends every fill helper: the fills preserve the path for this stroke, and both branches clear it,
// so the next shape starts empty. The pen is centred on the edge, so half of `outline` lies
// outside the shape.
static void stroke_outline(cairo_t* cr, Rgb c, double outline, double a) {
    if (outline > 0) {
        set(cr, darker(c, 0.4), a);
        cairo_set_line_width(cr, outline);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    } else {
        cairo_new_path(cr);
    }
}

void fill_v(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double outline, double a) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, a);
    cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so only the local one is released here.
    cairo_pattern_destroy(p);
    stroke_outline(cr, bottom, outline, a);
}

void fill_h(cairo_t* cr, Rgb left, Rgb right, double x0, double x1, double outline, double a) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, left.r, left.g, left.b, a);
    cairo_pattern_add_color_stop_rgba(p, 1, right.r, right.g, right.b, a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    stroke_outline(cr, mix(left, right, 0.5), outline, a);
}

// `cx`, `cy` and `r` place only the light; the shape is whatever path is current. For r = 20 at
// (50, 50) the highlight is centred on (43, 43), and the shading ends at radius 21, just past the
// rim.
void fill_ball(cairo_t* cr, Rgb c, double cx, double cy, double r, double outline, double a) {
    cairo_pattern_t* p =
        cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.05, cx, cy, r * 1.05);
    Rgb hi = lighter(c, 0.45), lo = darker(c, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 0, hi.r, hi.g, hi.b, a);
    cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, a);
    cairo_pattern_add_color_stop_rgba(p, 1, lo.r, lo.g, lo.b, a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    stroke_outline(cr, c, outline, a);
}

void fill_outline(cairo_t* cr, Rgb c, double outline, double a) {
    set(cr, c, a);
    cairo_fill_preserve(cr);
    stroke_outline(cr, c, outline, a);
}

// Discards any pending path, except when `r` is not positive, where it returns before touching the
// context.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a) {
    if (r <= 0) return;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a);
    // Drops to 45% of the strength at 35% of the radius, for a bright core with a long faint
    // skirt: a = 0.8 is 0.36 there.
    cairo_pattern_add_color_stop_rgba(p, 0.35, c.r, c.g, c.b, a * 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void glow_ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double a) {
    // Checked before scaling, because a zero scale would break the context.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    glow(cr, 0, 0, 1, c, a);
    cairo_restore(cr);
}

static void select_font(cairo_t* cr, double size, bool bold) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, size);
}

double text_width(cairo_t* cr, std::string_view s, double size, bool bold) {
    select_font(cr, size, bold);
    // Cairo needs a terminated C string, which a `string_view` does not promise.
    std::string str(s);
    cairo_text_extents_t e;
    cairo_text_extents(cr, str.c_str(), &e);
    return e.x_advance;
}

void text_centred(cairo_t* cr, std::string_view s, double x, double y, double size, bool bold) {
    select_font(cr, size, bold);
    std::string str(s);
    cairo_text_extents_t e;
    cairo_text_extents(cr, str.c_str(), &e);
    // `y_bearing` is negative above the baseline, so this centres the inked box: bearing -12 and
    // height 12 at y = 50 put the baseline at 56. Text with descenders gets a different baseline.
    cairo_move_to(cr, x - e.x_advance / 2, y - (e.y_bearing + e.height / 2));
    cairo_show_text(cr, str.c_str());
}

// Hashes a grid point to a fixed value from 0 to 1 inclusive. Unsigned arithmetic makes the
// overflow well defined.
static double lattice(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xffffff) / 16777215.0;
}

double value_noise(double x, double y, std::uint32_t seed, int period) {
    // `floor` rather than a plain cast, so negative positions work: -0.3 lies in cell -1 at offset
    // 0.7.
    double fx = std::floor(x), fy = std::floor(y);
    int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
    double tx = x - fx, ty = y - fy;
    // Smoothstep flattens the slope at cell borders, which would otherwise show as creases: 0.25
    // becomes 0.15625.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    auto at = [&](int a, int b) {
        // The second modulo handles negative cells: -1 with period 8 becomes 7. `period` must be
        // positive.
        a = ((a % period) + period) % period;
        b = ((b % period) + period) % period;
        return lattice(a, b, seed);
    };
    double a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double fbm(double x, double y, std::uint32_t seed, int octaves, int period) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // Each octave has its own seed, so the layers do not repeat one another's pattern.
        sum += amp * value_noise(x, y, seed + o * 101u, period);
        norm += amp;
        x *= 2;
        y *= 2;
        // Doubles along with the coordinates, so the sum still tiles at the caller's period. The
        // default period allows at most 10 octaves before this overflows `int`.
        period *= 2;
        amp *= 0.5;
    }
    // Keeps the result in [0, 1] for any octave count: three octaves weigh 0.5 + 0.25 + 0.125 =
    // 0.875. `octaves` must be at least 1, or this is 0 / 0.
    return sum / norm;
}

void desaturate(cairo_surface_t* s, double dim) {
    // Finishes pending drawing before the pixels are touched directly; the `mark_dirty` at the end
    // tells Cairo they changed.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        // The stride is in bytes, so the row offset is applied before the cast. Pixels must be
        // 32-bit with alpha in the top byte.
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // Premultiplied values keep their ratio to alpha, so luma of them stays premultiplied.
            double l = (0.299 * r + 0.587 * g + 0.114 * b) * dim;
            // A premultiplied channel may not exceed its alpha, which a `dim` above 1 could cause:
            // (128, 64, 0) at alpha 128 gives 76, but with `dim` 2 it would be 152 and is cut to
            // 128.
            std::uint32_t v =
                static_cast<std::uint32_t>(std::clamp(std::lround(l), 0l, static_cast<long>(a)));
            row[x] = (a << 24) | (v << 16) | (v << 8) | v;
        }
    }
    cairo_surface_mark_dirty(s);
}

} // namespace assetgen
