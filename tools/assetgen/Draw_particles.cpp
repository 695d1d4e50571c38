// Particle images: smoke puffs, fireballs, shock rings, flares, stars, sparks and trails, with
// their colours baked in (the particle system does not tint them).
#include "Paint.hpp"
#include "Painters.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace assetgen {
namespace {

// A puff: a cluster of soft blobs, lit from the upper left.
void puff(cairo_t* cr, int w, int h, Rgb light, Rgb dark, std::uint64_t seed, int blobs, double a) {
    // A fixed seed makes the same puff come out on every run.
    Rng rng(seed);
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0;
    for (int k = 0; k < blobs; ++k) {
        // A blob's centre is at most 0.35 r out and its radius at most 0.55 r, so it reaches 0.9 r
        // and is never cut by the image edge. The three draws happen in this order; reordering
        // them would change every puff.
        double ang = rng.range(0, 2 * M_PI), d = rng.range(0, r * 0.35), br = r * rng.range(0.35, 0.55);
        double x = cx + std::cos(ang) * d, y = cy + std::sin(ang) * d;
        // The weight falls as a blob lies further right and down. With r = 32, an offset of (-8,
        // -8) gives 0.75 and (8, 8) gives 0.25. The distance limit already keeps it between about
        // 0.25 and 0.75, so the clamp matters only if that limit grows.
        Rgb c = mix(dark, light, std::clamp(0.5 - (x - cx + y - cy) / (2 * r), 0.0, 1.0));
        glow(cr, x, y, br, c, a);
    }
}

// Builds the ring from a radial gradient that is clear in the middle, peaks at 1 - thickness and
// fades out at the rim. The visible band is thus twice the thickness: 0.14 starts at 0.72, peaks
// at 0.86 and ends at 1.
void ring(cairo_t* cr, int w, int h, Rgb c, double thickness) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 1;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    double mid = 1 - thickness;
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0);
    // The lower bound of 0 keeps the stop valid when thickness exceeds 0.5.
    cairo_pattern_add_color_stop_rgba(p, std::max(0.0, mid - thickness), c.r, c.g, c.b, 0);
    cairo_pattern_add_color_stop_rgba(p, mid, std::min(1.0, c.r + 0.3), std::min(1.0, c.g + 0.3),
                                      std::min(1.0, c.b + 0.3), 1);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    // The context holds its own reference to its source, so this only releases the one made here.
    cairo_pattern_destroy(p);
}

void star(cairo_t* cr, int w, int h) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 0.5;
    glow(cr, cx, cy, r, pal::gold, 0.6);
    cairo_new_path(cr);
    // Outer corners use the full r and inner ones 0.4 r. In a 32-pixel square r is 15.5, so the
    // top point sits at y = 0.5, just inside the image.
    for (int k = 0; k < 10; ++k) {
        double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? r * 0.4 : r;
        if (k == 0)
            cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        else
            cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    fill_v(cr, hex(0xffffff), pal::gold, 0, h, 0);
}

void dollar(cairo_t* cr, int w, int h) {
    glow(cr, w / 2.0, h / 2.0, std::min(w, h) / 2.0, pal::green, 0.5);
    set(cr, hex(0x8aff9a));
    // No colour is passed here, so the text relies on the one set just before.
    text_centred(cr, "$", w / 2.0, h / 2.0, h * 0.95);
}

// Sparks face +y: a bright head at the bottom, its trail fading upwards.
void spark(cairo_t* cr, int w, int h, Rgb head, Rgb tail, bool jagged) {
    double cx = w / 2.0;
    if (jagged) {
        // Seeding from a constant string gives the same zigzag on every run.
        Rng rng("electric_spark");
        cairo_move_to(cr, cx, 1);
        // Bends come every 5 pixels, each up to 0.35 w to either side. With h = 32 they fall at y
        // = 5 to 25, and the line then returns to the centre at 30.
        for (double y = 5; y < h - 2; y += 5) cairo_line_to(cr, cx + rng.range(-w * 0.35, w * 0.35), y);
        cairo_line_to(cr, cx, h - 2.0);
        set(cr, tail, 0.6);
        cairo_set_line_width(cr, 3);
        // Keeps the path, so the thin bright stroke that follows runs along exactly the same
        // zigzag inside the wide faint one.
        cairo_stroke_preserve(cr);
        set(cr, head, 1);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        glow(cr, cx, h - 3.0, w / 2.0, head, 0.9);
        return;
    }
    // Runs down the full height: clear at the top, tail colour at 0.8 opacity four fifths of the
    // way down, and solid head colour at the bottom.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgba(p, 0, tail.r, tail.g, tail.b, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.8, tail.r, tail.g, tail.b, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, head.r, head.g, head.b, 1);
    cairo_set_source(cr, p);
    // A kite that is widest 0.4 w above the bottom. With w = 10 and h = 40 its side corners are at
    // y = 36, x = 1.5 and 8.5.
    poly(cr, {
                 {cx,            0          },
                 {cx + w * 0.35, h - w * 0.4},
                 {cx,            h - 0.5    },
                 {cx - w * 0.35, h - w * 0.4}
    });
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The centre is one radius above the bottom edge, so the round head just touches it and stays
    // whole.
    glow(cr, cx, h - w / 2.0, w / 2.0, head, 1);
}

} // namespace

// The numbers closing each puff call are seed, blob count and opacity. The six puffs have
// different seeds, 11 to 16, so their blobs are arranged differently.
void add_particle_painters(Painters& p) {
    p["Particle_Images/smoke_heavy_bright.png"].image = [](cairo_t* cr, int w, int h) {
        puff(cr, w, h, hex(0xf4f4f4), hex(0x9a9a9a), 11, 9, 0.55);
    };
    p["Particle_Images/fireball_medium.png"].image = [](cairo_t* cr, int w, int h) {
        puff(cr, w, h, hex(0xffd060), hex(0xe04010), 12, 8, 0.75);
    };
    p["Particle_Images/smoke_missile.png"].image = [](cairo_t* cr, int w, int h) {
        puff(cr, w, h, hex(0xe0e0e0), hex(0xa8a8a8), 13, 5, 0.35);
    };
    p["Particle_Images/goldenring.png"].image = [](cairo_t* cr, int w, int h) {
        ring(cr, w, h, pal::gold, 0.08);
    };
    p["Particle_Images/pinkring.png"].image = [](cairo_t* cr, int w, int h) {
        ring(cr, w, h, hex(0xff50c0), 0.14);
    };
    p["Particle_Images/bluering.png"].image = [](cairo_t* cr, int w, int h) {
        ring(cr, w, h, hex(0x4a9aff), 0.14);
    };
    p["Particle_Images/empring.png"].image = [](cairo_t* cr, int w, int h) {
        ring(cr, w, h, hex(0x60d8ff), 0.1);
    };
    // A wide coloured glow goes down first and a white one a third of its radius on top, giving a
    // hot centre.
    p["Particle_Images/flare2.png"].image = [](cairo_t* cr, int w, int h) {
        glow(cr, w / 2.0, h / 2.0, w / 2.0, hex(0xfff0a0), 0.8);
        glow(cr, w / 2.0, h / 2.0, w / 6.0, pal::white, 1);
    };
    p["Particle_Images/fireball_bright.png"].image = [](cairo_t* cr, int w, int h) {
        puff(cr, w, h, hex(0xffffe0), hex(0xffb030), 14, 7, 0.8);
    };
    p["Particle_Images/star.png"].image = star;
    p["Particle_Images/dollar.png"].image = dollar;
    p["Particle_Images/spark_with_trail.png"].image = [](cairo_t* cr, int w, int h) {
        spark(cr, w, h, hex(0xfff0a0), pal::orange, false);
    };
    p["Particle_Images/electric_spark.png"].image = [](cairo_t* cr, int w, int h) {
        spark(cr, w, h, hex(0xf0ffff), hex(0x4ab0ff), true);
    };
    p["Particle_Images/flare_fleet.png"].image = [](cairo_t* cr, int w, int h) {
        glow(cr, w / 2.0, h / 2.0, w / 2.0, pal::cyan, 0.9);
        glow(cr, w / 2.0, h / 2.0, w / 5.0, pal::white, 1);
    };
    p["Particle_Images/smoke_whispery_bright.png"].image = [](cairo_t* cr, int w, int h) {
        puff(cr, w, h, hex(0xf8fbff), hex(0xc0c8d0), 15, 12, 0.25);
    };
    p["Particle_Images/smoke1_light_dark.png"].image = [](cairo_t* cr, int w, int h) {
        puff(cr, w, h, hex(0x8a8a8a), hex(0x2a2a2a), 16, 9, 0.6);
    };
    // The final enemy's ball trails red, whatever the file is called.
    p["Particle_Images/blue_trail.png"].image = [](cairo_t* cr, int w, int h) {
        glow(cr, w / 2.0, h / 2.0, w / 2.0, hex(0xff3a3a), 0.8);
        glow(cr, w / 2.0, h / 2.0, w / 6.0, hex(0xffc0b0), 0.9);
    };
}

} // namespace assetgen
