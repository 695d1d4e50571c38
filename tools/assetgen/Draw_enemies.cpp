// The enemy craft and robots, all facing left: planes, scouts, bombers, tanks, artillery and
// the final enemy, each with its shadow sheet.
#include "Enemy_art.hpp"
#include "Enemy_sheets.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

namespace assetgen {

// The glow goes down first, so the pale disc on top stays bright. r is the disc alone; the glow is
// given three times that.
void eye(cairo_t* cr, double x, double y, double r) {
    glow(cr, x, y, r * 3, pal::red, 0.7);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    set(cr, hex(0xffd0c0));
    cairo_fill(cr);
}

void engine(cairo_t* cr, double x, double y, double rx, double ry) {
    glow_ellipse(cr, x, y, rx * 2, ry * 1.6, pal::orange, 0.8);
    glow_ellipse(cr, x, y, rx, ry * 0.8, pal::gold, 0.9);
}

// Fills the path the caller has just built, so it must follow the poly or rounded_rect directly.
// Callers pass the shape's upper and lower limits as y0 and y1, in the same coordinates as the
// path.
void armour(cairo_t* cr, double y0, double y1, double outline) {
    fill_v(cr, armour_hi, armour_lo, y0, y1, outline);
}

void tread(cairo_t* cr, double x0, double x1, double y, double h, double phase) {
    rounded_rect(cr, x0, y - h / 2, x1 - x0, h, h / 2.5);
    fill_v(cr, hex(0x4a4440), hex(0x1e1a18), y - h / 2, y + h / 2, 1.5);
    set(cr, hex(0x8a8078), 0.7);
    cairo_set_line_width(cr, 1.2);
    // Marks sit 5 units apart whatever the scale, and the phase is wrapped to that spacing: phase
    // 7 leaves 2, so the first mark is at x0 + 5. A growing phase slides them right, away from the
    // nose.
    for (double x = x0 + 3 + std::fmod(phase, 5.0); x < x1 - 2; x += 5) {
        cairo_move_to(cr, x, y - h / 2 + 1.5);
        cairo_line_to(cr, x, y + h / 2 - 1.5);
    }
    cairo_stroke(cr);
}

namespace {

// Robot plane: a dart, nose left. Frames 5..34 roll it once about its long axis, easing so
// that the late frames are nearly level (the stealth plane rests on frame 30).
void plane(cairo_t* cr, int, int h, int f, int) {
    double cy = h / 2.0, roll = 0;
    if (f >= 4) {
        // f counts from 0, so the roll starts at f = 4 and t reaches 1 at f = 33. At f = 29, t is
        // 25/29, about 0.86, which the smoothstep lifts to about 0.95, or 341 degrees of the turn.
        double t = std::min(1.0, (f - 4) / 29.0);
        roll = 2 * M_PI * t * t * (3 - 2 * t);
    }
    double span = std::cos(roll), under = std::sin(roll) < 0;
    // The wings are squashed by the size of the cosine to look rolled. The floor of 0.12 leaves a
    // thin sliver when they are edge-on and keeps the scale off zero, which cairo refuses as an
    // invalid matrix.
    double sy = std::max(0.12, std::fabs(span));
    cairo_save(cr);
    cairo_translate(cr, 0, cy);
    cairo_scale(cr, 1, sy);
    poly(
        cr,
        {
            {4,  0  },
            {20, -6 },
            {30, -31},
            {34, -31},
            {30, -4 },
            {34, 0  },
            {30, 4  },
            {34, 31 },
            {30, 31 },
            {20, 6  }
    });
    // The squash would thin the outline too, so its width is divided by sy: at sy = 0.5 a width of
    // 2.8 comes out as 1.4 in y.
    fill_v(cr, under ? hex(0x7a3a20) : armour_hi, armour_lo, -31, 31, 1.4 / sy);
    cairo_restore(cr);
    rounded_rect(cr, 2, cy - 4, 30, 8, 4);
    fill_v(cr, hex(0xd89060), hex(0x6a3018), cy - 4, cy + 4, 1.2);
    engine(cr, 33, cy, 3, 3);
    eye(cr, 8, cy, 2);
    set(cr, pal::red, 0.9);
    // The wing-tip lights use the signed cosine, so they cross over at the centre line. Cairo
    // joins the second arc to the first with a straight line; both arcs start and end at x = 32.5,
    // so that line encloses no area and the fill shows two dots.
    cairo_arc(cr, 31, cy - 29 * span, 1.5, 0, 2 * M_PI);
    cairo_arc(cr, 31, cy + 29 * span, 1.5, 0, 2 * M_PI);
    cairo_fill(cr);
}

// Dodging plane: forward-swept twin booms, frames 2..25 one quick roll.
void evade_plane(cairo_t* cr, int, int h, int f, int) {
    // The roll runs at an even rate, without the easing of plane: about 172 degrees at f = 12 and
    // the full turn at f = 24, where min holds it.
    double cy = h / 2.0, roll = f >= 1 ? 2 * M_PI * std::min(1.0, (f - 1) / 23.0) : 0;
    double sy = std::max(0.12, std::fabs(std::cos(roll)));
    cairo_save(cr);
    cairo_translate(cr, 0, cy);
    cairo_scale(cr, 1, sy);
    poly(cr, {
                 {10, -6 },
                 {6,  -23},
                 {14, -23},
                 {32, -8 },
                 {32, 8  },
                 {14, 23 },
                 {6,  23 },
                 {10, 6  }
    });
    fill_v(cr, hex(0xe08a3a), hex(0x6a3014), -23, 23, 1.3 / sy);
    for (double s : {-1.0, 1.0}) {
        rounded_rect(cr, 6, s * 14 - 3, 32, 6, 3);
        fill_v(cr, hex(0xc06a30), hex(0x5a2410), s * 14 - 3, s * 14 + 3, 1.2 / sy);
    }
    cairo_restore(cr);
    rounded_rect(cr, 2, cy - 4, 30, 8, 4);
    fill_v(cr, hex(0xe8a070), hex(0x6a3018), cy - 4, cy + 4, 1.2);
    // Drawn outside the scaled block to keep the flames round, so the boom offset of 14 has to be
    // multiplied by the cosine here.
    engine(cr, 38, cy - 14 * std::cos(roll), 2, 2);
    engine(cr, 38, cy + 14 * std::cos(roll), 2, 2);
    eye(cr, 7, cy, 2);
}

// Scout drone: a round hovering pod with side fins and one big eye.
void scout_shape(cairo_t* cr, double s, bool heavy) {
    // Fins go down first so that the body ball, radius 17, hides their roots. The shape is built
    // around the origin, so callers translate first.
    for (double side : {-1.0, 1.0}) {
        poly(cr, {
                     {-6 * s, side * 12 * s},
                     {14 * s, side * 26 * s},
                     {20 * s, side * 22 * s},
                     {10 * s, side * 8 * s }
        });
        armour(cr, -26 * s, 26 * s, 1.3);
        if (heavy) {
            cairo_arc(cr, 14 * s, side * 24 * s, 6 * s, 0, 2 * M_PI);
            fill_ball(cr, hex(0x8a4020), 14 * s, side * 24 * s, 6 * s, 1.3);
            engine(cr, 19 * s, side * 24 * s, 2.5 * s, 2.5 * s);
        }
    }
    cairo_arc(cr, 0, 0, 17 * s, 0, 2 * M_PI);
    fill_ball(cr, heavy ? hex(0xa8542a) : hex(0xc8743e), 0, 0, 17 * s, 1.6);
    if (heavy) {
        cairo_set_line_width(cr, 3 * s);
        set(cr, hex(0x3a1a0c));
        cairo_arc(cr, 0, 0, 13 * s, M_PI * 0.6, M_PI * 1.4);
        cairo_stroke(cr);
    }
    engine(cr, 16 * s, 0, 3 * s, 5 * s);
    cairo_arc(cr, -7 * s, 0, 6 * s, 0, 2 * M_PI);
    fill_outline(cr, hex(0x2a0c06), 1);
    eye(cr, -8 * s, 0, 3 * s);
}

// One unit of scout_shape is a pixel in a frame 61 wide. The translation is not undone here, so a
// caller that reuses the context for another frame must restore it itself.
void scout(cairo_t* cr, int w, int h, int, int) {
    cairo_translate(cr, w / 2.0, h / 2.0);
    scout_shape(cr, w / 61.0, false);
}
void large_scout(cairo_t* cr, int w, int h, int, int) {
    cairo_translate(cr, w / 2.0, h / 2.0);
    scout_shape(cr, w / 61.0 * 0.98, true);
}
// Bomber: a broad delta with a bomb bay; the large one has twin hulls and four engines.
void bomber_shape(cairo_t* cr, double s, bool big) {
    poly(cr, {
                 {-32 * s, 0      },
                 {14 * s,  -32 * s},
                 {26 * s,  -30 * s},
                 {18 * s,  0      },
                 {26 * s,  30 * s },
                 {14 * s,  32 * s }
    });
    armour(cr, -32 * s, 32 * s, 1.6);
    if (big) {
        // The hulls span 8 to 20 units either side of the axis, clear of the central body, which
        // ends at 6. Each side brings one engine at the hull's tail and one further out on the
        // wing, which makes four.
        for (double side : {-1.0, 1.0}) {
            rounded_rect(cr, -24 * s, side * 14 * s - 6 * s, 50 * s, 12 * s, 6 * s);
            fill_v(cr, hex(0xb06030), hex(0x4a200e), side * 14 * s - 6 * s, side * 14 * s + 6 * s, 1.5);
            engine(cr, 27 * s, side * 14 * s, 3 * s, 3 * s);
            engine(cr, 24 * s, side * 26 * s, 2.5 * s, 2.5 * s);
        }
        eye(cr, -22 * s, -14 * s, 2.2 * s);
        eye(cr, -22 * s, 14 * s, 2.2 * s);
    } else {
        engine(cr, 22 * s, -18 * s, 3 * s, 3 * s);
        engine(cr, 22 * s, 18 * s, 3 * s, 3 * s);
    }
    rounded_rect(cr, -26 * s, -6 * s, 44 * s, 12 * s, 6 * s);
    fill_v(cr, hex(0xd8884a), hex(0x5a2812), -6 * s, 6 * s, 1.4);
    rounded_rect(cr, -4 * s, -4 * s, 14 * s, 8 * s, 2 * s);
    fill_outline(cr, hex(0x2a100a), 1);
    eye(cr, -24 * s, 0, 2.6 * s);
}

void bomber(cairo_t* cr, int w, int h, int, int) {
    cairo_translate(cr, w / 2.0, h / 2.0);
    bomber_shape(cr, w / 72.0, false);
}
void bomber_big(cairo_t* cr, int w, int h, int, int) {
    cairo_translate(cr, w / 2.0, h / 2.0);
    bomber_shape(cr, w / 72.0 * 0.98, true);
}

// Tank: boxy hull on two treads, turret and barrel to the left.
void tank_shape(cairo_t* cr, double s, bool big) {
    tread(cr, -32 * s, 32 * s, -20 * s, 12 * s);
    tread(cr, -32 * s, 32 * s, 20 * s, 12 * s);
    rounded_rect(cr, -28 * s, -15 * s, 58 * s, 30 * s, 5 * s);
    armour(cr, -15 * s, 15 * s, 1.6);
    if (big) {
        // The barrels go under the turret, whose radius of 11 covers their inner ends at x = -6,
        // so they seem to come out of it.
        for (double y : {-5.0, 5.0}) {
            rounded_rect(cr, -36 * s, y * s - 2.5 * s, 30 * s, 5 * s, 2 * s);
            fill_v(cr, hex(0x8a7a70), hex(0x3a302a), y * s - 2.5 * s, y * s + 2.5 * s, 1.2);
        }
        rounded_rect(cr, 16 * s, -12 * s, 12 * s, 24 * s, 3 * s);
        fill_v(cr, hex(0x6a3018), hex(0x2a1008), -12 * s, 12 * s, 1.2);
    } else {
        rounded_rect(cr, -34 * s, -2.5 * s, 28 * s, 5 * s, 2 * s);
        fill_v(cr, hex(0x8a7a70), hex(0x3a302a), -2.5 * s, 2.5 * s, 1.2);
    }
    cairo_arc(cr, 0, 0, 11 * s, 0, 2 * M_PI);
    fill_ball(cr, hex(0xb8602c), 0, 0, 11 * s, 1.5);
    eye(cr, -5 * s, 0, 2.2 * s);
    engine(cr, 29 * s, -8 * s, 1.5 * s, 2 * s);
    engine(cr, 29 * s, 8 * s, 1.5 * s, 2 * s);
}

void tank(cairo_t* cr, int w, int h, int, int) {
    cairo_translate(cr, w / 2.0, h / 2.0);
    tank_shape(cr, w / 72.0, false);
}
void tank_big(cairo_t* cr, int w, int h, int, int) {
    cairo_translate(cr, w / 2.0, h / 2.0);
    // The twin barrels reach 36 units left, exactly half of a frame 72 wide; 0.98 draws them in to
    // about 35.3, inside the edge.
    tank_shape(cr, w / 72.0 * 0.98, true);
}

// Artillery: a long gun on a tracked carriage. Frame 1 travels; frames 2..13 unfold four
// stabiliser legs and run the barrel out, ending locked.
void artillery_shape(cairo_t* cr, double s, double deploy, bool big) {
    // deploy runs from 0 to 1 and moves legs and barrels together. At s = 1 the corner at (30, 28)
    // sends its leg out to (38.4, 42); at 0 the line has no length and the foot is left out too.
    double leg = deploy * 14 * s;
    for (double sx : {-1.0, 1.0}) {
        for (double sy : {-1.0, 1.0}) {
            double x = sx * 30 * s, y = sy * 28 * s;
            cairo_set_line_width(cr, 5 * s);
            set(cr, hex(0x3a2a20));
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + sx * leg * 0.6, y + sy * leg);
            cairo_stroke(cr);
            if (deploy > 0.05) {
                cairo_arc(cr, x + sx * leg * 0.6, y + sy * leg, 4 * s, 0, 2 * M_PI);
                fill_outline(cr, hex(0x6a5040), 1);
            }
        }
    }
    tread(cr, -40 * s, 40 * s, -26 * s, 12 * s);
    tread(cr, -40 * s, 40 * s, 26 * s, 12 * s);
    rounded_rect(cr, -36 * s, -20 * s, 72 * s, 40 * s, 8 * s);
    armour(cr, -20 * s, 20 * s, 1.8);
    // run + 14 * s is both the reach to the left and the barrel's length, so its inner end stays
    // at x = 0 under the turret while the muzzle moves out. At s = 1 the muzzle block goes from
    // -48 to -70.
    double run = 30 * s + deploy * 22 * s;
    const double barrels_big[] = {-6.0, 6.0}, barrel_one[] = {0.0};
    // The two arrays differ in type, so both become spans of one type for the conditional to
    // choose between. They are named locals because a span does not keep its data alive.
    for (double y : big ? std::span<const double>(barrels_big) : std::span<const double>(barrel_one)) {
        rounded_rect(cr, -run - 14 * s, y * s - 4 * s, run + 14 * s, 8 * s, 3 * s);
        fill_v(cr, hex(0x9a8a80), hex(0x3a302a), y * s - 4 * s, y * s + 4 * s, 1.4);
        rounded_rect(cr, -run - 18 * s, y * s - 5.5 * s, 8 * s, 11 * s, 2 * s);
        fill_outline(cr, hex(0x4a3a30), 1.2);
    }
    cairo_arc(cr, 4 * s, 0, 15 * s, 0, 2 * M_PI);
    fill_ball(cr, hex(0xb85a28), 4 * s, 0, 15 * s, 1.6);
    eye(cr, -4 * s, -6 * s, 2.2 * s);
    eye(cr, -4 * s, 6 * s, 2.2 * s);
    engine(cr, 37 * s, 0, 2 * s, 6 * s);
    if (deploy >= 1) glow(cr, -run - 16 * s, 0, 8 * s, pal::orange, 0.6);
}

void artillery(cairo_t* cr, int w, int h, int f, int) {
    // The gun reaches further left than the carriage does right, so the origin moves right by 14
    // pixels: in a frame 120 wide the extended muzzle at -70 lands on x = 4.
    cairo_translate(cr, w / 2.0 + 14, h / 2.0);
    artillery_shape(cr, w / 120.0, f == 0 ? 0 : std::min(1.0, f / 12.0), false);
}
void artillery_big(cairo_t* cr, int w, int h, int f, int) {
    cairo_translate(cr, w / 2.0 + 18, h / 2.0);
    artillery_shape(cr, w / 120.0, f == 0 ? 0 : std::min(1.0, f / 12.0), true);
}

// The final enemy: a huge tank with three barrels on its left side at (-95,45), (-115,0),
// (-95,-45) from its centre, a glowing reactor and spiked armour.
void boss(cairo_t* cr, int w, int h, int, int) {
    // Coordinates here are plain pixels from the centre, not scaled to w. The shape runs from the
    // middle muzzle block at -118 to the hull's tail at 112, so a narrower sheet would cut it off.
    double cx = w / 2.0, cy = h / 2.0;
    cairo_translate(cr, cx, cy);
    tread(cr, -100, 108, -62, 26);
    tread(cr, -100, 108, 62, 26);
    poly(cr, {
                 {-92, -48},
                 {-60, -56},
                 {90,  -56},
                 {112, -30},
                 {112, 30 },
                 {90,  56 },
                 {-60, 56 },
                 {-92, 48 }
    });
    fill_v(cr, hex(0x8a2a1a), hex(0x3a0c08), -56, 56, 2.5);
    for (auto [bx, by] : {
             std::pair{-95.0,  45.0 },
             {-115.0, 0.0  },
             {-95.0,  -45.0}
    }) {
        double root = -20;
        rounded_rect(cr, bx, by - 6, root - bx, 12, 4);
        fill_v(cr, hex(0xa09088), hex(0x3a302a), by - 6, by + 6, 1.6);
        rounded_rect(cr, bx - 3, by - 8, 10, 16, 3);
        fill_outline(cr, hex(0x2a2220), 1.5);
        glow(cr, bx, by, 6, pal::orange, 0.7);
    }
    rounded_rect(cr, -50, -40, 120, 80, 14);
    fill_v(cr, hex(0xc0502a), hex(0x5a1a0c), -40, 40, 2);
    for (int k = 0; k < 6; ++k) {
        double x = -30 + k * 18;
        poly(cr, {
                     {x,      -40},
                     {x + 6,  -52},
                     {x + 12, -40}
        });
        fill_outline(cr, hex(0x6a6260), 1.2);
        poly(cr, {
                     {x,      40},
                     {x + 6,  52},
                     {x + 12, 40}
        });
        fill_outline(cr, hex(0x6a6260), 1.2);
    }
    cairo_arc(cr, 20, 0, 26, 0, 2 * M_PI);
    fill_ball(cr, hex(0x5a1a10), 20, 0, 26, 2);
    // The glow comes between the dark ball and the bright core: over the first, so the well looks
    // lit, and under the second, so the core keeps its own colour.
    glow(cr, 20, 0, 30, pal::red, 0.9);
    cairo_arc(cr, 20, 0, 10, 0, 2 * M_PI);
    fill_ball(cr, hex(0xffb080), 20, 0, 10, 0);
    eye(cr, -36, -14, 4);
    eye(cr, -36, 14, 4);
    engine(cr, 112, -20, 4, 6);
    engine(cr, 112, 20, 4, 6);
    (void)w;
    (void)h;
}

} // namespace

void add_enemy_painters(Painters& p) {
    // Puts a painter and its shadow painter under the file names the sheet table gives for the
    // type. A type without a row is skipped in silence, and a row with no shadow name gets only
    // the sprite.
    auto both = [&](std::string_view type, FramePainter sprite, FramePainter shadow) {
        const game::EnemySheet* row = game::find_enemy_sheet(type);
        if (!row) return;
        p[std::string(row->sheet)].frame = sprite;
        if (!row->shadow.empty()) p[std::string(row->shadow)].frame = shadow;
    };
    // Each line names its painter twice, as the sprite and as the argument of shadow_of; the two
    // must match, or the shadow would belong to another craft.
    both("robot_plane", plane, shadow_of<plane>);
    both("evade_plane", evade_plane, shadow_of<evade_plane>);
    both("scout", scout, shadow_of<scout>);
    // The large scout's shadow sheet is smaller than its sprite (the game scales it up), so the
    // same painter fills it at the smaller size.
    both("large_scout", large_scout, shadow_of<large_scout>);
    both("bomber", bomber, shadow_of<bomber>);
    both("large_bomber", bomber_big, shadow_of<bomber_big>);
    both("tank", tank, shadow_of<tank>);
    both("large_tank", tank_big, shadow_of<tank_big>);
    both("artillery", artillery, shadow_of<artillery>);
    both("large_artillery", artillery_big, shadow_of<artillery_big>);
    both("final_enemy", boss, shadow_of<boss>);
}

} // namespace assetgen
