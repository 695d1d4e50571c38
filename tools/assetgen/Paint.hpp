// Drawing helpers over Cairo shared by every painter: colours, shapes with darker outlines,
// gradients, glows, deterministic noise and text.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace assetgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr Rgb hex(std::uint32_t v) {
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
inline Rgb darker(Rgb c, double f = 0.55) {
    return {c.r * f, c.g * f, c.b * f};
}
inline Rgb lighter(Rgb c, double t = 0.4) {
    return mix(c, {1, 1, 1}, t);
}

// The palette: the player's side cool, the enemy warm.
namespace pal {
inline constexpr Rgb steel = hex(0x8a9bb0);
inline constexpr Rgb steel_dark = hex(0x3c4858);
inline constexpr Rgb cyan = hex(0x37e0ff);
inline constexpr Rgb white = hex(0xffffff);
inline constexpr Rgb rust = hex(0x9a4a2a);
inline constexpr Rgb rust_dark = hex(0x4a2012);
inline constexpr Rgb red = hex(0xff3020);
inline constexpr Rgb orange = hex(0xff8a1e);
inline constexpr Rgb gold = hex(0xffc93a);
inline constexpr Rgb green = hex(0x48e86a);
inline constexpr Rgb violet = hex(0xb060ff);
inline constexpr Rgb navy = hex(0x0a1630);
} // namespace pal

// Deterministic random numbers, seeded per file so one file's look never depends on another's.
class Rng {
  public:
    explicit Rng(std::uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    explicit Rng(std::string_view name);
    std::uint64_t next();
    double uniform() { return (next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    int below(int n) { return static_cast<int>(uniform() * n); }

  private:
    std::uint64_t s_;
};

void set(cairo_t* cr, Rgb c, double a = 1.0);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void poly(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts);
// Fills the current path with a vertical gradient from `top` to `bottom` over [y0, y1], then
// strokes it in a darker outline.
void fill_v(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double outline = 1.5, double a = 1.0);
void fill_h(cairo_t* cr, Rgb left, Rgb right, double x0, double x1, double outline = 1.5, double a = 1.0);
// Fills the current path with a radial highlight (light from the upper left) and outlines it.
void fill_ball(cairo_t* cr, Rgb c, double cx, double cy, double r, double outline = 1.5, double a = 1.0);
void fill_outline(cairo_t* cr, Rgb c, double outline = 1.5, double a = 1.0);
// A soft radial glow of colour `c` fading to nothing at radius `r`.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double a = 1.0);
// An elliptic glow: a glow squeezed to rx x ry.
void glow_ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double a = 1.0);
// Text centred on (x, y), in the system's sans font.
void text_centred(cairo_t* cr, std::string_view s, double x, double y, double size, bool bold = true);
double text_width(cairo_t* cr, std::string_view s, double size, bool bold = true);

// Smooth 2-D value noise in [0, 1], tiling with period `period` cells, and its fractal sum.
double value_noise(double x, double y, std::uint32_t seed, int period = 1 << 20);
double fbm(double x, double y, std::uint32_t seed, int octaves, int period = 1 << 20);

// Replaces the colour of every pixel by its luminance, keeping alpha, then scales the
// brightness by `dim`.
void desaturate(cairo_surface_t* s, double dim = 1.0);

} // namespace assetgen
