// The mothership: hull, its shadow, burn marks, crash traces, running lights, life ring, shield
// glows and impact flash, and the tower-slot markers.
#include "Paint.hpp"
#include "Painters.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Hull outline in the 440 x 740 hull image (centre 220, 370). The bridge sits where the running
// lights are laid over it (+91, -272) and the life ring's well at (+25, -90).
void hull_path(cairo_t* cr) {
    cairo_new_path(cr);
    poly(cr, {
                 {220, 8  },
                 {300, 40 },
                 {372, 120},
                 {410, 260},
                 {424, 420},
                 {404, 560},
                 {360, 650},
                 {300, 712},
                 {220, 732},
                 {140, 712},
                 {80,  650},
                 {36,  560},
                 {16,  420},
                 {30,  260},
                 {68,  120},
                 {140, 40 }
    });
}

void hull(cairo_t* cr, int, int) {
    hull_path(cr);
    fill_h(cr, hex(0x5a6878), hex(0x9aaabb), 16, 424, 3);
    // Armour plates: an inner deck a shade lighter, panel seams and rivet rows.
    cairo_new_path(cr);
    poly(cr, {
                 {220, 60 },
                 {330, 120},
                 {380, 270},
                 {386, 430},
                 {350, 600},
                 {220, 670},
                 {90,  600},
                 {54,  430},
                 {60,  270},
                 {110, 120}
    });
    fill_v(cr, hex(0x8797a8), hex(0x5c6a7a), 60, 670, 2);
    set(cr, hex(0x2c3440), 0.5);
    cairo_set_line_width(cr, 1.2);
    for (double y = 150; y < 650; y += 62) {
        cairo_move_to(cr, 70, y);
        cairo_line_to(cr, 370, y);
    }
    for (double x = 120; x < 360; x += 75) {
        cairo_move_to(cr, x, 110);
        cairo_line_to(cr, x, 640);
    }
    cairo_stroke(cr);
    // Greebles: vents, hatches and conduits break up the deck.
    Rng rng("m-t7");
    for (int k = 0; k < 26; ++k) {
        double x = rng.range(80, 350), y = rng.range(130, 630);
        if (std::hypot(x - 245, y - 280) < 112) continue;
        double w = rng.range(10, 34), h = rng.range(6, 18);
        rounded_rect(cr, x - w / 2, y - h / 2, w, h, 2.5);
        fill_v(cr, hex(0x6d7b8c), hex(0x434e5c), y - h / 2, y + h / 2, 1);
        if (k % 3 == 0) {
            set(cr, hex(0x1e2630), 0.8);
            for (double vx = x - w / 2 + 3; vx < x + w / 2 - 2; vx += 4) {
                cairo_rectangle(cr, vx, y - h / 2 + 2, 1.5, h - 4);
            }
            cairo_fill(cr);
        }
    }
    for (double side : {-1.0, 1.0}) {
        for (double y = 140; y < 620; y += 24) {
            double x = 220 + side * (std::min(166.0, 110 + (y - 60) * 0.5));
            set(cr, hex(0xc8d4e0), 0.7);
            cairo_arc(cr, x, y, 1.8, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    // Hazard stripes over the engine housings.
    cairo_save(cr);
    cairo_rectangle(cr, 96, 640, 248, 14);
    cairo_clip(cr);
    set(cr, hex(0x1c2026));
    cairo_paint(cr);
    set(cr, pal::gold, 0.9);
    for (double x = 80; x < 360; x += 18) {
        poly(cr, {
                     {x,      654},
                     {x + 9,  654},
                     {x + 23, 640},
                     {x + 14, 640}
        });
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Engines at the stern, dark and cold since the crash.
    for (double x : {130.0, 220.0, 310.0}) {
        rounded_rect(cr, x - 30, 660, 60, 66, 10);
        fill_v(cr, hex(0x4b5663), hex(0x262d36), 660, 726, 2);
        ellipse(cr, x, 712, 20, 9);
        fill_outline(cr, hex(0x11161c), 1.5);
        glow_ellipse(cr, x, 712, 16, 7, pal::cyan, 0.25);
    }
    // Bridge tower under the running lights.
    rounded_rect(cr, 250, 40, 122, 118, 24);
    fill_v(cr, hex(0xb5c3d2), hex(0x6a7888), 40, 158, 2.5);
    rounded_rect(cr, 270, 58, 82, 36, 12);
    fill_v(cr, hex(0x1d4a66), hex(0x0c2231), 58, 94, 1.5);
    glow_ellipse(cr, 311, 76, 36, 12, pal::cyan, 0.35);
    // Life ring well.
    cairo_arc(cr, 245, 280, 100, 0, 2 * M_PI);
    fill_ball(cr, hex(0x4a5868), 245, 280, 100, 3);
    cairo_arc(cr, 245, 280, 74, 0, 2 * M_PI);
    fill_v(cr, hex(0x1b2530), hex(0x2d3a48), 206, 354, 2);
    glow(cr, 245, 280, 60, pal::cyan, 0.3);
    // Side sponsons with cyan stripes.
    for (double side : {-1.0, 1.0}) {
        double x = 220 + side * 185;
        rounded_rect(cr, x - 14, 300, 28, 240, 12);
        fill_v(cr, hex(0x9aa8b8), hex(0x4e5a68), 300, 540, 2);
        set(cr, pal::cyan, 0.85);
        rounded_rect(cr, x - 3, 320, 6, 200, 3);
        cairo_fill(cr);
        glow_ellipse(cr, x, 420, 10, 110, pal::cyan, 0.35);
    }
    // Nose lamp.
    glow(cr, 220, 26, 18, pal::white, 0.8);
}

void hull_shadow(cairo_t* cr, int, int) {
    // A soft silhouette: the hull path stacked at small offsets.
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        double s = 1.0 - i * 0.008;
        cairo_translate(cr, 220 * (1 - s), 370 * (1 - s));
        cairo_scale(cr, s, s);
        hull_path(cr);
        set(cr, {0, 0, 0}, 0.12);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

// A jagged crack from (x, y) heading at angle `a`, thinning as it goes, now and then forking.
void crack(cairo_t* cr, Rng& rng, double x, double y, double a, double len, double width, int depth) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const int steps = 4;
    double px = x, py = y;
    cairo_move_to(cr, px, py);
    for (int k = 0; k < steps; ++k) {
        a += rng.range(-0.5, 0.5);
        px += std::cos(a) * len / steps;
        py += std::sin(a) * len / steps;
        cairo_line_to(cr, px, py);
        if (depth > 0 && k == 1 && rng.uniform() < 0.6) {
            cairo_save(cr);
            cairo_new_path(cr);
            crack(cr, rng, px, py, a + rng.range(0.5, 1.0) * (rng.uniform() < 0.5 ? -1 : 1), len * 0.45,
                  width * 0.6, depth - 1);
            cairo_restore(cr);
            cairo_move_to(cr, px, py);
        }
    }
    set(cr, hex(0x0c0806), 0.75);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Scorch marks: sooty blotches with ragged edges, a few short cracks and a last ember at the core.
void hull_damage(cairo_t* cr, int, int) {
    hull_path(cr);
    cairo_clip(cr);
    Rng rng("mothership-damage");
    for (int i = 0; i < 9; ++i) {
        double x = rng.range(70, 370), y = rng.range(90, 640), r = rng.range(20, 46);
        // Blistered paint: a brownish halo where the heat faded out.
        glow(cr, x, y, r * 1.25, hex(0x4a3020), 0.25);
        // Overlapping soft puffs of soot give the blotch an uneven outline.
        for (int k = 0; k < 7; ++k) {
            double a = rng.range(0, 2 * M_PI), d = r * rng.range(0.2, 0.7), rr = r * rng.range(0.45, 0.8);
            glow_ellipse(cr, x + std::cos(a) * d, y + std::sin(a) * d, rr, rr * rng.range(0.6, 1.0),
                         hex(0x1a120c), 0.7);
        }
        glow(cr, x, y, r * 0.6, hex(0x0e0906), 0.8);
        const int cracks = 2 + rng.below(3);
        for (int k = 0; k < cracks; ++k) {
            cairo_new_path(cr);
            crack(cr, rng, x, y, rng.range(0, 2 * M_PI), r * rng.range(0.6, 1.0), rng.range(1.2, 2.2), 1);
        }
        for (int k = 0; k < 10; ++k) {
            double a = rng.range(0, 2 * M_PI), d = r * rng.range(0.8, 1.4);
            set(cr, hex(0x140c08), rng.range(0.3, 0.6));
            cairo_arc(cr, x + std::cos(a) * d, y + std::sin(a) * d, rng.range(0.8, 2.2), 0, 2 * M_PI);
            cairo_fill(cr);
        }
        glow(cr, x + rng.range(-3, 3), y + rng.range(-3, 3), r * 0.22, pal::orange, 0.45);
        glow(cr, x, y, r * 0.07, pal::gold, 0.7);
    }
}

void crash_traces(cairo_t* cr, int w, int h) {
    // Furrows ploughed to the right of the hull as it skidded to a halt, scorched near it.
    Rng rng("crash-traces");
    glow_ellipse(cr, w * 0.45, h * 0.5, w * 0.45, h * 0.46, hex(0x1e140c), 0.55);
    // Each furrow is deepest where the hull came to rest and runs out towards its far end: three
    // strokes of falling length and rising width, each fading along the skid.
    for (int i = 0; i < 16; ++i) {
        double y = rng.range(h * 0.12, h * 0.88), x0 = rng.range(w * 0.2, w * 0.4);
        double x1 = w - rng.range(0, w * 0.15), bend = rng.range(-25, 25);
        double wdt = rng.range(4, 14);
        auto furrow = [&](double len) {
            const double xe = x0 + (x1 - x0) * len;
            cairo_move_to(cr, x0, y);
            cairo_curve_to(cr, (x0 + xe) / 2, y + bend * len, (x0 + xe) / 2, y - bend * len, xe,
                           y + bend * 0.5 * len);
            return xe;
        };
        auto fading = [&](double xe, Rgb c, double a) {
            cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, xe, 0);
            cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, a);
            cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
            cairo_set_source(cr, p);
            return p;
        };
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (auto [len, f] : {
                 std::pair{1.0, 0.35},
                 std::pair{0.7, 0.7 },
                 std::pair{0.4, 1.0 }
        }) {
            double xe = furrow(len);
            cairo_pattern_t* p = fading(xe, hex(0x120b06), 0.3);
            cairo_set_line_width(cr, wdt * f);
            cairo_stroke(cr);
            cairo_pattern_destroy(p);
        }
        // The thrown-up lip catches the light on the upper side.
        cairo_translate(cr, -1, -wdt * 0.5);
        double xe = furrow(0.8);
        cairo_pattern_t* p = fading(xe, hex(0xb0a08a), 0.28);
        cairo_set_line_width(cr, std::max(1.0, wdt * 0.2));
        cairo_stroke(cr);
        cairo_pattern_destroy(p);
        cairo_identity_matrix(cr);
    }
    for (int i = 0; i < 40; ++i) {
        double x = rng.range(w * 0.2, w * 0.95), y = rng.range(0, h);
        set(cr, hex(0x2a1c10), 0.35);
        ellipse(cr, x, y, rng.range(2, 7), rng.range(2, 5));
        cairo_fill(cr);
    }
}

// The running lights: beacons on the bridge and wing tips chase and blink on a 29-step cycle.
void lights(cairo_t* cr, int, int, int f, int frames) {
    struct Lamp {
        double x, y;
        Rgb c;
        int phase;
    };
    // Frame coordinates: the frame's centre sits at hull image (311, 98).
    const Lamp lamps[] = {
        {101, 20,  pal::white, 0 },
        {40,  60,  pal::red,   3 },
        {162, 60,  pal::green, 3 },
        {70,  110, pal::cyan,  8 },
        {101, 110, pal::cyan,  10},
        {132, 110, pal::cyan,  12},
        {20,  150, pal::gold,  17},
        {182, 150, pal::gold,  22},
        {101, 150, pal::white, 26}
    };
    for (const Lamp& l : lamps) {
        int d = ((f - l.phase) % frames + frames) % frames;
        double on = d < 4 ? 1.0 - d / 4.0 : 0.0;
        set(cr, darker(l.c, 0.6), 0.9);
        cairo_arc(cr, l.x, l.y, 3, 0, 2 * M_PI);
        cairo_fill(cr);
        if (on > 0) {
            glow(cr, l.x, l.y, 16 * on + 4, l.c, on);
            set(cr, lighter(l.c, 0.6), on);
            cairo_arc(cr, l.x, l.y, 3, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
}

// Life ring: 20 segments, frame 1 full, each frame after it darker by about a tenth of life.
void life_ring(cairo_t* cr, int w, int h, int f, int) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 10;
    int lit = 20 - f * 2;
    Rgb c = f < 4 ? pal::cyan : f < 7 ? pal::gold : pal::red;
    cairo_set_line_width(cr, 12);
    for (int i = 0; i < 20; ++i) {
        double a0 = -M_PI / 2 + i * 2 * M_PI / 20 + 0.04, a1 = a0 + 2 * M_PI / 20 - 0.08;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, a0, a1);
        if (i < lit) {
            set(cr, c, 0.95);
            cairo_stroke(cr);
        } else {
            set(cr, hex(0x1a222c), 0.85);
            cairo_stroke(cr);
        }
    }
    if (lit > 0) {
        cairo_set_line_width(cr, 22);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, -M_PI / 2, -M_PI / 2 + lit * 2 * M_PI / 20);
        set(cr, c, 0.18);
        cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 2);
    set(cr, hex(0x0e141a), 0.9);
    cairo_arc(cr, cx, cy, r + 7, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r - 7, 0, 2 * M_PI);
    cairo_stroke(cr);
}

void shield_impact(cairo_t* cr, int w, int h, int f, int frames) {
    // The last frame still shows a trace, so the flash never has an empty frame.
    double t = static_cast<double>(f) / (frames - 1);
    double a = 1.0 - 0.85 * t;
    double spread = 0.5 + 0.5 * t;
    glow_ellipse(cr, w * 0.55, h / 2.0, w * 0.45 * spread, h * 0.5 * spread, pal::cyan, a);
    glow_ellipse(cr, w * 0.6, h / 2.0, w * 0.18, h * 0.32 * spread, pal::white, a * a);
    cairo_set_line_width(cr, 2);
    set(cr, lighter(pal::cyan, 0.5), a);
    cairo_new_path(cr);
    cairo_arc(cr, w * 1.6, h / 2.0, w * 1.2, M_PI - 0.6 * spread, M_PI + 0.6 * spread);
    cairo_stroke(cr);
}

void shield_glow(cairo_t* cr, int w, int h, Rgb c) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 2;
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.08);
    cairo_pattern_add_color_stop_rgba(p, 0.72, c.r, c.g, c.b, 0.22);
    cairo_pattern_add_color_stop_rgba(p, 0.93, c.r, c.g, c.b, 0.9);
    cairo_pattern_add_color_stop_rgba(p, 0.97, 1, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // A faint hexagonal lattice gives the field a surface.
    set(cr, lighter(c, 0.5), 0.12);
    cairo_set_line_width(cr, 1.2);
    double s = r / 7;
    for (double y = cy - r; y < cy + r; y += s * 1.5) {
        for (double x = cx - r; x < cx + r; x += s * 1.732) {
            double ox = x + (static_cast<int>((y - cy + r) / (s * 1.5)) % 2) * s * 0.866;
            if (std::hypot(ox - cx, y - cy) > r * 0.9) continue;
            for (int k = 0; k < 6; ++k) {
                double a = M_PI / 6 + k * M_PI / 3;
                double px = ox + s * 0.55 * std::cos(a), py = y + s * 0.55 * std::sin(a);
                if (k == 0)
                    cairo_move_to(cr, px, py);
                else
                    cairo_line_to(cr, px, py);
            }
            cairo_close_path(cr);
        }
    }
    cairo_stroke(cr);
}

// The same ring whatever the file's size (tablet and phone files differ): small enough that every
// tower, the tech tower at its slot scale the smallest, hides it whole, so a built slot never looks
// free.
void slot_ring(cairo_t* cr, int w, int h) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(22.0, std::min(w, h) / 2.0 - 5);
    glow(cr, cx, cy, r + 4, pal::red, 0.25);
    cairo_set_line_width(cr, 4);
    set(cr, hex(0xff4a3a), 0.95);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.5);
    set(cr, hex(0xffd0c0), 0.8);
    cairo_arc(cr, cx, cy, r - 1, 0, 2 * M_PI);
    cairo_stroke(cr);
    for (int k = 0; k < 4; ++k) {
        double a = k * M_PI / 2;
        cairo_move_to(cr, cx + std::cos(a) * (r - 9), cy + std::sin(a) * (r - 9));
        cairo_line_to(cr, cx + std::cos(a) * (r - 3), cy + std::sin(a) * (r - 3));
    }
    cairo_set_line_width(cr, 3);
    set(cr, hex(0xff4a3a), 0.95);
    cairo_stroke(cr);
}

void socket(cairo_t* cr, int w, int h) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_v(cr, hex(0x7d8b9b), hex(0x3a4552), cy - r, cy + r, 2);
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
    fill_v(cr, hex(0x222b35), hex(0x3b4756), cy - r, cy + r, 1.5);
    for (int k = 0; k < 8; ++k) {
        double a = k * M_PI / 4;
        set(cr, hex(0x1a2028));
        cairo_arc(cr, cx + std::cos(a) * r * 0.86, cy + std::sin(a) * r * 0.86, 2, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    glow(cr, cx, cy, r * 0.5, pal::cyan, 0.25);
}

} // namespace

void add_ship_painters(Painters& p) {
    p["images/m-t7.png"].image = hull;
    p["images/Sheets/mothership-shadow.png"].image = hull_shadow;
    p["images/mothership-damage.png"].image = hull_damage;
    p["images/crash-traces.png"].image = crash_traces;
    p["images/Sheets/mothership-animation.png"].frame = lights;
    p["images/Sheets/mothership-lifering.png"].frame = life_ring;
    p["images/Sheets/mothership-shield-impact.png"].frame = shield_impact;
    p["images/bs_spell_shield1.png"].image = [](cairo_t* cr, int w, int h) {
        shield_glow(cr, w, h, pal::cyan);
    };
    p["images/bs_spell_shield2.png"].image = [](cairo_t* cr, int w, int h) {
        shield_glow(cr, w, h, pal::gold);
    };
    p["images/bs_spell_shield3.png"].image = [](cairo_t* cr, int w, int h) {
        shield_glow(cr, w, h, pal::red);
    };
    p["images/Sheets/ring.png"].image = slot_ring;
    p["images/Sheets/ring2.png"].image = slot_ring;
    p["images/socket.png"].image = socket;
}

} // namespace assetgen
