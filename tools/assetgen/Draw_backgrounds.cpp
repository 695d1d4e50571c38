// Backgrounds: the star fields of space levels and menus, the planet, and the ground of the
// surface levels from bare rock to deep frost.
#include "Paint.hpp"
#include "Painters.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace assetgen {
namespace {

double smooth(double e0, double e1, double x) {
    double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

std::uint32_t pack(Rgb c) {
    auto ch = [](double v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0, 1.0) * 255 + 0.5); };
    return 0xff000000u | (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

// Writes an opaque colour per pixel; `period_x` > 0 makes the noise tile horizontally.
template <class F> void per_pixel(cairo_t* cr, int w, int h, F f) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) row[x] = pack(f(x, y));
    }
    cairo_surface_mark_dirty(s);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(s);
}

// Deep space: navy to black, a faint nebula and sparse stars; `tile` makes it wrap in x.
void space(cairo_t* cr, int w, int h, std::uint32_t seed, bool tile) {
    const int period = tile ? 6 : 1 << 20;
    const double cell = tile ? w / 6.0 : 220.0;
    per_pixel(cr, w, h, [&](int x, int y) {
        double v = static_cast<double>(y) / h;
        Rgb base = mix(hex(0x0b1838), hex(0x02040c), smooth(0, 1, v * 0.8 + 0.1));
        double n = fbm(x / cell, y / cell, seed, 5, period);
        double m = fbm(x / cell + 7.3, y / cell + 3.1, seed + 17, 4, period);
        double neb = smooth(0.5, 0.8, n);
        Rgb tint = mix(hex(0x3a1f6a), hex(0x12507a), m);
        return mix(base, tint, neb * 0.38);
    });
    Rng rng(seed);
    int stars = w * h / 900;
    for (int i = 0; i < stars; ++i) {
        double x = rng.range(0, w), y = rng.range(0, h);
        double b = std::pow(rng.uniform(), 3.0);
        Rgb c = mix(hex(0xbfd8ff), hex(0xfff0d0), rng.uniform());
        for (int k = -1; k <= 1; ++k) {
            if (!tile && k != 0) continue;
            double xx = x + k * w;
            set(cr, c, 0.35 + 0.65 * b);
            cairo_arc(cr, xx, y, 0.5 + 1.1 * b, 0, 2 * M_PI);
            cairo_fill(cr);
            if (b > 0.6) glow(cr, xx, y, 4 + 8 * b, c, 0.35 * b);
        }
    }
}

// Planet ground: relief-shaded noise, craters and stones, with `frost` from bare rock (0)
// to snow and ice (1).
void ground(cairo_t* cr, int w, int h, std::uint32_t seed, double frost, bool cracks) {
    std::vector<double> hm(static_cast<size_t>(w + 2) * (h + 2));
    auto H = [&](int x, int y) -> double& { return hm[static_cast<size_t>(y + 1) * (w + 2) + (x + 1)]; };
    for (int y = -1; y <= h; ++y)
        for (int x = -1; x <= w; ++x) H(x, y) = fbm(x / 160.0, y / 160.0, seed, 6);
    Rgb rock_lo = hex(0x3d3630), rock_hi = hex(0x7a6c5c);
    // Dusky ice under a dark sky: bright enough to read as snow, dark enough for the white HUD
    // numbers and the bright actors to stand out on it.
    Rgb ice_lo = hex(0x4a6272), ice_hi = hex(0x7d94a4);
    per_pixel(cr, w, h, [&](int x, int y) {
        double v = H(x, y);
        double shade = 1.0 + (H(x - 1, y - 1) - H(x + 1, y + 1)) * 18.0;
        double fine = fbm(x / 9.0, y / 9.0, seed + 5, 3);
        Rgb c = mix(rock_lo, rock_hi, std::clamp(v * 1.3 - 0.15 + (fine - 0.5) * 0.25, 0.0, 1.0));
        double patch = fbm(x / 90.0 + 3, y / 90.0 + 9, seed + 11, 4);
        double snow = smooth(1.0 - frost - 0.12, 1.0 - frost + 0.12, patch * 0.6 + v * 0.4 + frost * 0.25);
        if (frost <= 0) snow = 0;
        Rgb ic = mix(ice_lo, ice_hi, std::clamp(v + (fine - 0.5) * 0.15, 0.0, 1.0));
        c = mix(c, ic, snow);
        if (cracks) {
            double r = std::fabs(fbm(x / 70.0, y / 70.0, seed + 23, 4) - 0.5);
            c = mix(c, hex(0x5f8aa6), (1 - smooth(0.0, 0.018, r)) * 0.6);
        }
        shade = std::clamp(shade, 0.6, 1.35);
        return Rgb{c.r * shade, c.g * shade, c.b * shade};
    });
    Rng rng(seed * 31 + 7);
    // Craters, lit from the upper left: the near inner wall in shadow, the far one catching the
    // light, and a raised rim lit on the outside towards the light. Every part fades out at its
    // edge, so a crater reads as a dent in the ground rather than a drawn ring.
    const Rgb lit = mix(hex(0xd8c8b0), hex(0xffffff), frost);
    // Paints a diagonal shade from `from` (upper left) to `to` (lower right) through the
    // radial fade `mask` around the crater's centre.
    auto shaded = [&](double cx, double cy, double d, std::pair<Rgb, double> from, std::pair<Rgb, double> to,
                      cairo_pattern_t* mask) {
        cairo_pattern_t* shade = cairo_pattern_create_linear(cx - d, cy - d, cx + d, cy + d);
        cairo_pattern_add_color_stop_rgba(shade, 0, from.first.r, from.first.g, from.first.b, from.second);
        cairo_pattern_add_color_stop_rgba(shade, 0.5, from.first.r, from.first.g, from.first.b,
                                          from.second * 0.3);
        cairo_pattern_add_color_stop_rgba(shade, 0.5, to.first.r, to.first.g, to.first.b, to.second * 0.3);
        cairo_pattern_add_color_stop_rgba(shade, 1, to.first.r, to.first.g, to.first.b, to.second);
        cairo_set_source(cr, shade);
        cairo_mask(cr, mask);
        cairo_pattern_destroy(shade);
        cairo_pattern_destroy(mask);
    };
    for (int i = 0; i < 14; ++i) {
        double cx = rng.range(0, w), cy = rng.range(0, h), r = 10 + std::pow(rng.uniform(), 2) * 60;
        cairo_pattern_t* rim = cairo_pattern_create_radial(cx, cy, r * 0.8, cx, cy, r * 1.3);
        cairo_pattern_add_color_stop_rgba(rim, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(rim, 0.35, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(rim, 1, 0, 0, 0, 0);
        shaded(cx, cy, r * 1.2,
               {
                   lit, 0.3
        },
               {{0, 0, 0}, 0.22}, rim);
        cairo_pattern_t* bowl = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
        cairo_pattern_add_color_stop_rgba(bowl, 0, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(bowl, 0.75, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(bowl, 1, 0, 0, 0, 0);
        shaded(cx, cy, r * 0.8,
               {
                   {0, 0, 0},
                   0.45
        },
               {lit, 0.25}, bowl);
    }
    // Scattered stones with a highlight and a cast shadow.
    for (int i = 0; i < 90; ++i) {
        double cx = rng.range(0, w), cy = rng.range(0, h), r = 1.5 + std::pow(rng.uniform(), 3) * 6;
        set(cr, {0, 0, 0}, 0.3);
        ellipse(cr, cx + r * 0.45, cy + r * 0.45, r * 1.1, r * 0.8);
        cairo_fill(cr);
        ellipse(cr, cx, cy, r * 1.1, r * 0.8);
        Rgb stone = mix(hex(0x4e443a), hex(0x9aaab4), frost * 0.8);
        fill_v(cr, lighter(stone, 0.12), darker(stone, 0.7), cy - r, cy + r, 0.8);
    }
}

void planet(cairo_t* cr, int w, int h) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) * 0.42;
    glow(cr, cx, cy, r * 1.18, hex(0x6fb6ff), 0.55);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            double dx = (x + 0.5 - cx) / r, dy = (y + 0.5 - cy) / r, d2 = dx * dx + dy * dy;
            if (d2 > 1.0) continue;
            double dz = std::sqrt(1 - d2);
            double u = std::atan2(dx, dz) / M_PI, v = std::asin(dy) / M_PI;
            double n = fbm(u * 4 + 10, v * 4 + 10, 77, 6);
            double bands = 0.5 + 0.5 * std::sin(v * 14 + n * 5);
            Rgb c = mix(hex(0x5a5048), hex(0xa89a86), n);
            c = mix(c, hex(0xdbeaf4), smooth(0.72, 0.9, std::fabs(v) * 1.6 + n * 0.3));
            c = mix(c, hex(0x7e7060), bands * 0.15);
            double light = std::clamp(0.15 + 0.95 * (-0.55 * dx - 0.45 * dy + 0.7 * dz), 0.05, 1.15);
            double edge = smooth(0.96, 1.0, std::sqrt(d2));
            c = {c.r * light, c.g * light, c.b * light};
            c = mix(c, hex(0x8ec8ff), edge * 0.6);
            double a = 1 - smooth(0.985, 1.0, std::sqrt(d2));
            auto ch = [&](double q) {
                return static_cast<std::uint32_t>(std::clamp(q, 0.0, 1.0) * a * 255 + 0.5);
            };
            row[x] = (static_cast<std::uint32_t>(a * 255 + 0.5) << 24) | (ch(c.r) << 16) | (ch(c.g) << 8) |
                     ch(c.b);
        }
    }
    cairo_surface_mark_dirty(s);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(s);
}

} // namespace

void add_background_painters(Painters& p) {
    p["images/starfield1.png"].image = [](cairo_t* cr, int w, int h) { space(cr, w, h, 101, false); };
    p["images/star_background.png"].image = [](cairo_t* cr, int w, int h) { space(cr, w, h, 202, true); };
    p["images/ice.png"].image = [](cairo_t* cr, int w, int h) { ground(cr, w, h, 303, 0.97, true); };
    p["images/step1.png"].image = [](cairo_t* cr, int w, int h) { ground(cr, w, h, 401, 0.0, false); };
    p["images/step2.png"].image = [](cairo_t* cr, int w, int h) { ground(cr, w, h, 402, 0.14, false); };
    p["images/step3.png"].image = [](cairo_t* cr, int w, int h) { ground(cr, w, h, 403, 0.3, false); };
    p["images/step4.png"].image = [](cairo_t* cr, int w, int h) { ground(cr, w, h, 404, 0.46, false); };
    // Step 5 replaces step 6 mid-level as the frost deepens, so it is the icier of the two.
    p["images/step5.png"].image = [](cairo_t* cr, int w, int h) { ground(cr, w, h, 405, 0.85, false); };
    p["images/step6.png"].image = [](cairo_t* cr, int w, int h) { ground(cr, w, h, 406, 0.62, false); };
    p["images/planet.png"].image = planet;
}

} // namespace assetgen
