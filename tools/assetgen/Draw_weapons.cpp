// Shots and technology craft: the towers' projectiles, the tesla and turret beam strips, the
// ion beam and its crosshair, rockets, mines, the special ball, drones, fighters and battleship.
#include "Paint.hpp"
#include "Painters.hpp"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// A bolt: a glowing capsule along +x.
void bolt(cairo_t* cr, double x0, double x1, double y, double th, Rgb c, double a = 1.0) {
    // The glow extends th beyond both ends and is drawn first, leaving the paler core sharp on
    // top. The factor a fades both together.
    glow_ellipse(cr, (x0 + x1) / 2, y, (x1 - x0) / 2 + th, th * 1.6, c, 0.7 * a);
    rounded_rect(cr, x0, y - th / 2, x1 - x0, th, th / 2);
    set(cr, lighter(c, 0.7), a);
    cairo_fill(cr);
}

void laser_bolt(cairo_t* cr, int w, int h, int f, int) {
    // Each upgrade look is longer, thicker and hotter.
    double len = w * (0.55 + 0.08 * f), th = 3 + f * 0.9;
    Rgb c = mix(hex(0x3aa8ff), hex(0xb8f4ff), f / 5.0);
    bolt(cr, w - len - 2, w - 2, h / 2.0, th, c);
}

void cannon_ball(cairo_t* cr, int w, int h, int f, int) {
    // The radius goes from 3.2 at look 0 to 6.7 at look 5. The glow below reaches 2.2 radii,
    // almost 15 units at look 5, so a cell under about 30 units would crop it.
    double r = 3.2 + f * 0.7;
    Rgb c = mix(hex(0xfff0c0), pal::orange, f / 5.0);
    glow(cr, w / 2.0, h / 2.0, r * 2.2, c, 0.6);
    cairo_arc(cr, w / 2.0, h / 2.0, r, 0, 2 * M_PI);
    fill_ball(cr, lighter(c, 0.3), w / 2.0, h / 2.0, r, 0.8);
}

// look sets the thickness, fin size and colours, while flame only stretches the exhaust, so the
// two can be varied independently. The missile points along +x.
void missile_body(cairo_t* cr, int w, int h, int look, double flame) {
    double cy = h / 2.0, len = w * 0.62, x0 = w - len - 2, th = 5 + look * 0.6;
    // Exhaust first so the body covers its root.
    glow_ellipse(cr, x0, cy, 12 + 10 * flame, 4 + 2 * flame, pal::orange, 0.9);
    glow_ellipse(cr, x0 - 2, cy, 6 + 5 * flame, 2.5, pal::gold, 1.0);
    // The hull ends at w - 8, exactly where the nose cone begins; len and the cone's coordinates
    // have to change together.
    rounded_rect(cr, x0, cy - th / 2, len - 6, th, th / 2);
    fill_v(cr, hex(0xe4ebf2), hex(0x7a8694), cy - th / 2, cy + th / 2, 1);
    poly(cr, {
                 {w - 8.0, cy - th / 2},
                 {w - 1.0, cy         },
                 {w - 8.0, cy + th / 2}
    });
    // Gold arrives in two steps: look 3 has a gold nose with green fins, and from look 4 the fins
    // are gold as well.
    fill_outline(cr, look >= 3 ? pal::gold : pal::green, 1);
    Rgb fin = look >= 4 ? pal::gold : pal::green;
    // The fin tips stand 4 units off the hull at look 0 and 6.5 at look 5. The second fin mirrors
    // this one below the hull.
    poly(cr, {
                 {x0,     cy - th / 2                 },
                 {x0 + 8, cy - th / 2                 },
                 {x0 + 2, cy - th / 2 - 4 - look * 0.5}
    });
    fill_outline(cr, fin, 1);
    poly(cr, {
                 {x0,     cy + th / 2                 },
                 {x0 + 8, cy + th / 2                 },
                 {x0 + 2, cy + th / 2 + 4 + look * 0.5}
    });
    fill_outline(cr, fin, 1);
}

// Lightning strip: each row is a jagged bolt across the whole width, so any left crop of a
// row reads as a beam.
void lightning_row(cairo_t* cr, int w, int h, int row, bool leech) {
    // The seed comes only from the row and the leech flag, so each row gets its own shape. The
    // offsets 1 and 5 keep a leech row from sharing a seed with any plain row.
    Rng rng(static_cast<std::uint64_t>(row) * 977 + (leech ? 5 : 1));
    double cy = h / 2.0;
    Rgb core = leech ? hex(0xd6ffd0) : hex(0xeaffff), halo = leech ? hex(0x5cff7a) : pal::cyan;
    glow_ellipse(cr, w / 2.0, cy, w * 0.75, h * 0.22, halo, 0.35);
    // Strand 0 is the main bolt: thicker, brighter and with a smaller swing. The other two are
    // thin, faint and stray further from the centre line.
    for (int strand = 0; strand < 3; ++strand) {
        double y = cy, amp = h * (strand == 0 ? 0.22 : 0.32);
        // Every strand starts on the centre line at the left edge, so they leave from a single
        // point.
        cairo_move_to(cr, 0, cy);
        for (double x = 12; x <= w + 12; x += rng.range(10, 26)) {
            // Each height is measured from cy and not from the previous point, so the bolt cannot
            // wander off: it stays within 0.32 h of the centre.
            y = cy + rng.range(-amp, amp);
            cairo_line_to(cr, x, y);
        }
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // cairo_stroke clears the path, and the zigzag is random, so it is copied in order to
        // stroke the same line twice: first the wide halo, then the narrow core. The copy belongs
        // to this loop and must be destroyed in each pass.
        cairo_path_t* path = cairo_copy_path(cr);
        set(cr, halo, strand == 0 ? 0.5 : 0.3);
        cairo_set_line_width(cr, strand == 0 ? 9 : 5);
        cairo_stroke(cr);
        cairo_append_path(cr, path);
        set(cr, core, strand == 0 ? 1.0 : 0.7);
        cairo_set_line_width(cr, strand == 0 ? 3 : 1.5);
        cairo_stroke(cr);
        cairo_path_destroy(path);
    }
    if (leech) {
        // Drops of drained life drift back along the beam.
        for (int k = 0; k < 40; ++k) {
            // These draws continue the sequence the strands used, so altering the strand loop also
            // moves the drops.
            double x = rng.range(0, w), y = cy + rng.range(-h * 0.2, h * 0.2);
            glow(cr, x, y, 5, hex(0xff4a6a), 0.8);
        }
    }
}

void thin_beam(cairo_t* cr, int w, int h, int row, Rgb c) {
    // Flicker stays between 0.5 and 1. Stepping the sine by 1.9 radians makes neighbouring rows
    // differ clearly: 0.75 for row 0, about 0.99 for row 1 and about 0.60 for row 2.
    double cy = h / 2.0, flicker = 0.75 + 0.25 * std::sin(row * 1.9);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    // The outer stops keep the beam's colour at zero opacity, so the white centre fades out
    // through that colour.
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.0);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, flicker);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.0);
    cairo_set_source(cr, p);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    set(cr, c, 0.5 * flicker);
    // A flat tint over the middle 80% of the height gives the beam its colour even where the
    // gradient is almost white.
    cairo_rectangle(cr, 0, cy - h * 0.4, w, h * 0.8);
    cairo_fill(cr);
}

void ion_beam(cairo_t* cr, int w, int h, int f, int frames) {
    // Dividing by frames, not frames - 1, makes the frame after the last equal to frame 0, so the
    // pulse loops without a repeated frame.
    double cx = w / 2.0, ph = static_cast<double>(f) / frames * 2 * M_PI;
    // This is the distance from the centre to each blue stop, between 0.25 w and 0.35 w. The stops
    // therefore stay within 0.15 to 0.85 and in ascending order. Doubling the phase makes the beam
    // swell twice per loop.
    double width = w * (0.3 + 0.05 * std::sin(ph * 2));
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.2, 0.6, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 0.5 - width / w, 0.3, 0.75, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 0.5 + width / w, 0.3, 0.75, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.6, 1, 0);
    cairo_set_source(cr, p);
    // The column stops 5 short of the bottom, where the white glow drawn last is centred and
    // covers its end.
    cairo_rectangle(cr, 0, 0, w, h - 5);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Rings of energy running down the column.
    for (int k = 0; k < 10; ++k) {
        // The rings start 80 apart and each travels 400 over the whole sequence, five spacings, so
        // apart from the wrap one ring ends where another began. The wrap at h - 20 keeps the
        // centres above the foot of the beam and needs h to be more than 20.
        double y = std::fmod(k * 80.0 + f * 80.0 / frames * 5, h - 20.0);
        glow_ellipse(cr, cx, y, w * 0.45, 6, hex(0xbfe8ff), 0.5);
    }
    glow_ellipse(cr, cx, h - 5, w * 0.5, 14, pal::white, 0.9);
}

void crosshair(cairo_t* cr, int w, int h, int f, int frames) {
    // Dividing by frames - 1 makes t reach exactly 1 on the last frame, as suits an animation that
    // runs once from start to end. It needs at least two frames, since one would divide zero by
    // zero.
    double t = static_cast<double>(f) / (frames - 1), cx = w / 2.0, cy = h / 2.0;
    // The ring closes in from w / 2 - 4 to 55% of that, while the colour moves from cyan to red
    // and the sight makes a quarter turn.
    double r = (w / 2.0 - 4) * (1.0 - 0.45 * t);
    Rgb c = mix(pal::cyan, hex(0xff5040), t);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, t * M_PI / 2);
    cairo_set_line_width(cr, 2.5);
    set(cr, c, 0.95);
    for (int k = 0; k < 4; ++k) {
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, r, k * M_PI / 2 + 0.25, k * M_PI / 2 + M_PI / 2 - 0.25);
        cairo_stroke(cr);
        // The tick crosses the ring, from 10 inside to 4 outside. At t = 0 its outer end is at w /
        // 2, so it just reaches the image's edge when unrotated.
        cairo_move_to(cr, r + 4, 0);
        cairo_line_to(cr, r - 10, 0);
        cairo_stroke(cr);
        cairo_rotate(cr, M_PI / 2);
    }
    cairo_restore(cr);
    glow(cr, cx, cy, 8 + 6 * t, c, 0.8);
}

void icbm(cairo_t* cr, int w, int h, int f, int) {
    // The flame has two states, 0.8 on even frames and 1.0 on odd ones. An even frame count keeps
    // them alternating across the loop.
    double cy = h / 2.0, flame = 0.6 + 0.4 * ((f % 2) ? 1 : 0.5);
    glow_ellipse(cr, 22, cy, 20 * flame + 4, 7, pal::orange, 0.9);
    glow_ellipse(cr, 26, cy, 10 * flame, 3.5, pal::gold, 1);
    // The body runs from x = 28 to w - 18, where the nose begins. Thickness is fixed, so only the
    // length follows the image; the fins need 15 units above and below the centre.
    rounded_rect(cr, 28, cy - 7, w - 46, 14, 6);
    fill_v(cr, hex(0xf0f4f8), hex(0x7c8896), cy - 7, cy + 7, 1.5);
    poly(cr, {
                 {w - 18.0, cy - 7},
                 {w - 2.0,  cy    },
                 {w - 18.0, cy + 7}
    });
    fill_outline(cr, pal::red, 1.2);
    for (double s : {-1.0, 1.0}) {
        poly(cr, {
                     {28, cy + s * 7 },
                     {44, cy + s * 7 },
                     {30, cy + s * 15}
        });
        fill_outline(cr, hex(0x56606e), 1.2);
    }
    set(cr, hex(0xffd040), 0.9);
    cairo_rectangle(cr, 56, cy - 7, 4, 14);
    cairo_fill(cr);
}

// The player's mine: a flat disc with spinning blades and a cyan arming light.
void minefield(cairo_t* cr, int w, int h, int f, int frames) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_ball(cr, hex(0x5f6c7c), cx, cy, r, 1.5);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The whole sequence turns the blades by only a third of a revolution. With three blades 120
    // degrees apart, that brings the picture back to its start: 12 frames would turn 10 degrees
    // each. A different number of blades needs a different divisor.
    cairo_rotate(cr, f * 2 * M_PI / frames / 3);
    for (int k = 0; k < 3; ++k) {
        poly(cr, {
                     {0,        -2},
                     {r * 0.85, -4},
                     {r * 0.85, 2 },
                     {0,        2 }
        });
        fill_outline(cr, hex(0xa8b4c2), 1);
        cairo_rotate(cr, 2 * M_PI / 3);
    }
    cairo_restore(cr);
    // The light is brightest at frame 0 and dimmest halfway through, taking the glow's opacity
    // from 0.8 down to 0.3 and back.
    double on = 0.5 + 0.5 * std::cos(f * 2 * M_PI / frames);
    glow(cr, cx, cy, r * 0.7, pal::cyan, 0.3 + 0.5 * on);
    cairo_arc(cr, cx, cy, 3, 0, 2 * M_PI);
    fill_outline(cr, lighter(pal::cyan, 0.5), 1);
}

void leuchtkugel(cairo_t* cr, int w, int h, int f, int frames) {
    double cx = w / 2.0, cy = h / 2.0, pulse = 0.5 + 0.5 * std::sin(f * 2 * M_PI / frames);
    glow(cr, cx, cy, w / 2.0, pal::gold, 0.5 + 0.4 * pulse);
    glow(cr, cx, cy, w * 0.3, pal::white, 0.8);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Half a turn per sequence closes the loop because the four rays look the same after every
    // quarter turn.
    cairo_rotate(cr, f * M_PI / frames);
    set(cr, hex(0xfff4c0), 0.6 + 0.4 * pulse);
    cairo_set_line_width(cr, 1.2);
    for (int k = 0; k < 4; ++k) {
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w * 0.46, 0);
        cairo_stroke(cr);
        cairo_rotate(cr, M_PI / 2);
    }
    cairo_restore(cr);
    cairo_arc(cr, cx, cy, 5, 0, 2 * M_PI);
    fill_ball(cr, hex(0xfff8e0), cx, cy, 5, 0);
}

// The battleship's homing drone: a glowing bell with trailing tendrils that pulse.
void qualle(cairo_t* cr, int w, int h, int f, int frames) {
    double cy = h / 2.0, ph = f * 2 * M_PI / frames;
    cairo_set_line_width(cr, 1.2);
    // The tendrils are drawn before the bell so that it covers their roots. Adding k to the phase
    // keeps the three from moving in unison, and the opposite signs on the two control points give
    // each an S-bend. Whole multiples of ph keep the loop closed.
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, w - 20, cy + k * 3);
        cairo_curve_to(cr, w - 28, cy + k * 3 + 3 * std::sin(ph + k), w - 38,
                       cy + k * 4 - 3 * std::sin(ph + k), 4, cy + k * 5 + 2 * std::sin(ph * 2 + k));
        set(cr, hex(0xd8a0ff), 0.75);
        cairo_stroke(cr);
    }
    // Length is multiplied and height divided by the same factor, so the bell keeps its area: at
    // 1.15 its half-axes of 8 and 6 become 9.2 and about 5.2.
    double squeeze = 1 + 0.15 * std::sin(ph);
    glow_ellipse(cr, w - 12, cy, 12 * squeeze, 8 / squeeze, pal::violet, 0.8);
    ellipse(cr, w - 12, cy, 8 * squeeze, 6 / squeeze);
    fill_ball(cr, hex(0xe6c8ff), w - 12, cy, 7, 1);
}

void fighter(cairo_t* cr, int w, int h, bool shadow) {
    double cy = h / 2.0;
    // Ship and shadow share this one path, so their outlines match exactly; the shadow returns
    // before any colour or light is added.
    poly(cr, {
                 {w - 1.0,  cy           },
                 {w * 0.45, cy - 3       },
                 {w * 0.15, cy - h * 0.46},
                 {w * 0.05, cy - h * 0.46},
                 {w * 0.2,  cy           },
                 {w * 0.05, cy + h * 0.46},
                 {w * 0.15, cy + h * 0.46},
                 {w * 0.45, cy + 3       }
    });
    if (shadow) {
        set(cr, {0, 0, 0}, 0.45);
        cairo_fill(cr);
        return;
    }
    fill_v(cr, hex(0xe4ecf4), hex(0x6a7888), 0, h, 1);
    glow(cr, w * 0.18, cy, 4, pal::cyan, 0.9);
    set(cr, pal::cyan);
    ellipse(cr, w * 0.62, cy, 3, 1.5);
    cairo_fill(cr);
}

// The battleship: nose up (it rises into the field and leaves upwards).
void battleship_path(cairo_t* cr, int w, int h) {
    double cx = w / 2.0;
    poly(cr, {
                 {cx,       4.0     },
                 {cx + 40,  60      },
                 {cx + 52,  150     },
                 {w - 6.0,  230     },
                 {w - 10.0, 300     },
                 {cx + 60,  330     },
                 {cx + 50,  h - 20.0},
                 {cx - 50,  h - 20.0},
                 {cx - 60,  330     },
                 {10,       300     },
                 {6,        230     },
                 {cx - 52,  150     },
                 {cx - 40,  60      }
    });
}

void battleship(cairo_t* cr, int w, int h) {
    double cx = w / 2.0, cy = h / 2.0;
    battleship_path(cr, w, h);
    fill_h(cr, hex(0x56647a), hex(0xa2b0c4), 0, w, 2.5);
    rounded_rect(cr, cx - 34, 70, 68, 260, 18);
    fill_v(cr, hex(0x9aa8ba), hex(0x586478), 70, 330, 2);
    // Turret rings where the three laser turrets sit, the drone bay beside them.
    for (auto [dx, dy] : {
             std::pair{-13.0, -57.0},
             {13.0,  -57.0},
             {17.0,  90.0 }
    }) {
        cairo_arc(cr, cx + dx, cy + dy, 16, 0, 2 * M_PI);
        fill_v(cr, hex(0x3a4454), hex(0x242b36), cy + dy - 16, cy + dy + 16, 1.5);
    }
    // The bay is written as its centre, (55, 38) from the middle, minus half of its 28 x 20 size;
    // the violet glow uses the same centre and has to move with it.
    rounded_rect(cr, cx + 55 - 14, cy + 38 - 10, 28, 20, 5);
    fill_v(cr, hex(0x1c1630), hex(0x3a2c5a), cy + 28, cy + 48, 1.5);
    glow(cr, cx + 55, cy + 38, 12, pal::violet, 0.6);
    for (double x : {cx - 30, cx, cx + 30}) {
        rounded_rect(cr, x - 12, h - 40.0, 24, 26, 6);
        fill_v(cr, hex(0x4a5566), hex(0x2a313c), h - 40.0, h - 14.0, 1.5);
        // Each exhaust glow follows its own nozzle and is centred 2 below the nozzle's end, so it
        // spills over the rim.
        glow_ellipse(cr, x, h - 12.0, 14, 10, pal::cyan, 0.85);
    }
    glow(cr, cx, 30, 10, pal::white, 0.7);
    set(cr, pal::cyan, 0.8);
    for (double s : {-1.0, 1.0}) {
        rounded_rect(cr, cx + s * 80 - 3, 236, 6, 50, 3);
        cairo_fill(cr);
    }
}

void battleship_shadow(cairo_t* cr, int w, int h) {
    // Four shrinking copies at 0.14 opacity soften the edge: the outermost band gets a single
    // layer, while the middle builds up to 1 - 0.86^4, about 0.45, which matches the fighter's
    // shadow.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        double s = 1 - i * 0.012;
        // This shift keeps the image's centre fixed while scaling; without it the copies would
        // slide towards the top left corner. The save and restore around it stop the scales from
        // compounding.
        cairo_translate(cr, w / 2.0 * (1 - s), h / 2.0 * (1 - s));
        cairo_scale(cr, s, s);
        battleship_path(cr, w, h);
        set(cr, {0, 0, 0}, 0.14);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void enemy_laser(cairo_t* cr, int w, int h, bool twin, Rgb c) {
    if (twin) {
        // The twin bolts sit at a quarter and three quarters of the height. At h = 4 that is y = 1
        // and y = 3 with a thickness of 1.2; the floor of 1 takes over only below about 3.3.
        bolt(cr, 1, w - 1, h * 0.25, std::max(1.0, h * 0.3), c);
        bolt(cr, 1, w - 1, h * 0.75, std::max(1.0, h * 0.3), c);
    } else {
        bolt(cr, 1, w - 1, h / 2.0, h * 0.55, c);
    }
}

// The final enemy's ball: a dark red core with a crackling corona, turning.
void bossball(cairo_t* cr, int w, int h, int f, int frames) {
    double cx = w / 2.0, cy = h / 2.0, ph = f * 2 * M_PI / frames;
    glow(cr, cx, cy, w / 2.0, hex(0xff2a3a), 0.75);
    // Seeding by frame gives every frame its own jagged arms, so the corona crackles while ph
    // turns it.
    Rng rng(static_cast<std::uint64_t>(f) + 99);
    cairo_set_line_width(cr, 1.3);
    for (int k = 0; k < 5; ++k) {
        double a = ph + k * 2 * M_PI / 5;
        // The arms start at radius 8, inside the core of radius 10 that is drawn afterwards and
        // hides their roots.
        cairo_move_to(cr, cx + std::cos(a) * 8, cy + std::sin(a) * 8);
        cairo_line_to(cr, cx + std::cos(a + rng.range(-0.3, 0.3)) * 15,
                      cy + std::sin(a + rng.range(-0.3, 0.3)) * 15);
        cairo_line_to(cr, cx + std::cos(a + rng.range(-0.3, 0.3)) * 22,
                      cy + std::sin(a + rng.range(-0.3, 0.3)) * 22);
        set(cr, hex(0xffb0a0), 0.85);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, 10, 0, 2 * M_PI);
    fill_ball(cr, hex(0xff4030), cx, cy, 10, 1.2);
    glow(cr, cx + 2, cy, 5, pal::white, 0.9);
}

} // namespace

// Entries set through frame are given a frame index and, where they use it, the frame count; those
// set through image draw a single picture from its size alone.
void add_weapon_painters(Painters& p) {
    p["images/Sheets/projectile1.png"].frame = laser_bolt;
    p["images/Sheets/projectile3.png"].frame = cannon_ball;
    // Here the frame index is the upgrade look and the flame is constant. The next sheet does the
    // reverse: the look is fixed at 5 and the frame drives the flame between 0.2 and 1.
    p["images/Sheets/projectile4.png"].frame = [](cairo_t* cr, int w, int h, int f, int) {
        missile_body(cr, w, h, f, 0.5);
    };
    p["images/Sheets/projectile4_full.png"].frame = [](cairo_t* cr, int w, int h, int f, int frames) {
        missile_body(cr, w, h, 5, 0.6 + 0.4 * std::sin(f * 2 * M_PI / frames));
    };
    p["images/Sheets/projectile2_leech0.png"].frame = [](cairo_t* cr, int w, int h, int f, int) {
        lightning_row(cr, w, h, f, false);
    };
    p["images/Sheets/projectile2_leech3.png"].frame = [](cairo_t* cr, int w, int h, int f, int) {
        lightning_row(cr, w, h, f, true);
    };
    p["images/Sheets/focusedlaser.png"].frame = [](cairo_t* cr, int w, int h, int f, int) {
        thin_beam(cr, w, h, f, hex(0xff60ff));
    };
    p["images/Sheets/focusedbeam.png"].frame = [](cairo_t* cr, int w, int h, int f, int) {
        // Starting 3 rows further along the flicker sequence keeps this beam out of step with the
        // focused laser at the same frame index.
        thin_beam(cr, w, h, f + 3, pal::cyan);
    };
    p["images/Sheets/ion.png"].frame = ion_beam;
    p["images/Sheets/crosshair.png"].frame = crosshair;
    p["images/Sheets/icbm.png"].frame = icbm;
    p["images/Sheets/minefield.png"].frame = minefield;
    p["images/Sheets/leuchtkugel.png"].frame = leuchtkugel;
    p["images/Sheets/qualle.png"].frame = qualle;
    p["images/Sheets/bossball.png"].frame = bossball;
    p["images/Sheets/fleet.png"].image = [](cairo_t* cr, int w, int h) { fighter(cr, w, h, false); };
    p["images/Sheets/fleet-shadow.png"].image = [](cairo_t* cr, int w, int h) { fighter(cr, w, h, true); };
    p["images/Sheets/battleship-base.png"].image = battleship;
    p["images/Sheets/battleship-shadow.png"].image = battleship_shadow;
    p["images/laser-16-8.png"].image = [](cairo_t* cr, int w, int h) {
        enemy_laser(cr, w, h, false, pal::red);
    };
    p["images/laser-double-16-8.png"].image = [](cairo_t* cr, int w, int h) {
        enemy_laser(cr, w, h, true, pal::red);
    };
    p["images/laser-blue-double-256-4.png"].image = [](cairo_t* cr, int w, int h) {
        enemy_laser(cr, w, h, true, hex(0x4a90ff));
    };
}

} // namespace assetgen
