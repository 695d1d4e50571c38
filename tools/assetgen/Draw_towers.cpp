// The towers: cannon, laser, missile and tesla turrets, the tech tower's animated core and the
// battleship's small turret.
#include "Paint.hpp"
#include "Painters.hpp"
#include "Tower_art.hpp"

#include <cmath>

namespace assetgen {
namespace {

// A round armoured base plate, common to every tower.
void base(cairo_t* cr, Rgb accent) {
    // Expects the origin at the tower's centre. The inner disc's gradient runs dark to light, the
    // reverse of the outer one, which makes it look sunken.
    cairo_arc(cr, 0, 0, 40, 0, 2 * M_PI);
    fill_v(cr, hex(0x8d9aab), hex(0x3e4856), -40, 40, 2);
    cairo_arc(cr, 0, 0, 33, 0, 2 * M_PI);
    fill_v(cr, hex(0x4c5766), hex(0x6e7b8b), -33, 33, 1.5);
    for (int k = 0; k < 8; ++k) {
        // The offset of pi / 8 puts the first stud at 22.5 degrees, so none sits on the x axis
        // under a barrel. At radius 37 they fit within the rim between 33 and 40.
        double a = k * M_PI / 4 + M_PI / 8;
        set(cr, accent, 0.9);
        cairo_arc(cr, std::cos(a) * 37, std::sin(a) * 37, 1.8, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

} // namespace

// Draws around the origin with barrels pointing along +x, in units where the base has radius 40;
// callers translate and scale first. Only tesla and tech read the phase. The save and restore pair
// keeps line widths and colours set here from reaching the caller.
void draw_tower(cairo_t* cr, TowerArt t, double phase) {
    cairo_save(cr);
    switch (t) {
    case TowerArt::cannon: {
        base(cr, pal::orange);
        // One heavy barrel with a muzzle brake, on a squat turret.
        rounded_rect(cr, 4, -9, 42, 18, 4);
        fill_v(cr, hex(0x9ca8b6), hex(0x4a5462), -9, 9, 2);
        rounded_rect(cr, 38, -12, 10, 24, 3);
        fill_v(cr, hex(0x7d8896), hex(0x3a424e), -12, 12, 2);
        // The turret body covers x from -24 to 18 and so hides the breech end of the barrel, which
        // starts at 4. It must come after the barrel.
        rounded_rect(cr, -24, -22, 42, 44, 12);
        fill_v(cr, hex(0xb2bdca), hex(0x55606e), -22, 22, 2);
        rounded_rect(cr, -16, -14, 22, 28, 6);
        fill_v(cr, pal::orange, darker(pal::orange, 0.6), -14, 14, 1.5);
        glow(cr, -5, 0, 12, pal::gold, 0.5);
        break;
    }
    case TowerArt::laser: {
        base(cr, pal::red);
        // A slim emitter rod with a glowing lens, between two cooling fins.
        for (double s : {-1.0, 1.0}) {
            poly(cr, {
                         {-18, s * 8 },
                         {14,  s * 10},
                         {10,  s * 24},
                         {-14, s * 26}
            });
            // The gradient limits are picked per side so that the smaller y comes first: -26 to -8
            // for one fin, 8 to 26 for the other. Multiplying by s would flip the shading on one
            // of them.
            fill_v(cr, hex(0x8a96a4), hex(0x4a5462), s < 0 ? -26 : 8, s < 0 ? -8 : 26, 1.5);
        }
        rounded_rect(cr, -6, -4.5, 52, 9, 4);
        fill_v(cr, hex(0xd0d8e2), hex(0x606a78), -4.5, 4.5, 1.5);
        cairo_arc(cr, -8, 0, 14, 0, 2 * M_PI);
        fill_ball(cr, hex(0x7a8694), -8, 0, 14, 2);
        cairo_arc(cr, -8, 0, 7, 0, 2 * M_PI);
        fill_ball(cr, pal::red, -8, 0, 7, 1);
        glow(cr, -8, 0, 14, pal::red, 0.6);
        glow(cr, 46, 0, 8, hex(0xff6050), 0.8);
        break;
    }
    case TowerArt::missile: {
        base(cr, pal::green);
        // Two launcher pods with three tubes each.
        rounded_rect(cr, -18, -12, 28, 24, 6);
        fill_v(cr, hex(0x9aa6b4), hex(0x4c5664), -12, 12, 2);
        for (double s : {-1.0, 1.0}) {
            // Each pod is centred 22 units off the axis and is 22 tall, so its inner edge at 11
            // tucks over the housing's edge at 12 and no gap shows.
            rounded_rect(cr, -20, s * 22 - 11, 50, 22, 5);
            fill_v(cr, hex(0x6e8a6a), hex(0x2c4430), s * 22 - 11, s * 22 + 11, 2);
            for (int k = -1; k <= 1; ++k) {
                cairo_arc(cr, 26, s * 22 + k * 6.5, 2.8, 0, 2 * M_PI);
                fill_outline(cr, hex(0x10180f), 1);
                set(cr, pal::green, 0.9);
                cairo_arc(cr, 14, s * 22 + k * 6.5, 1.6, 0, 2 * M_PI);
                cairo_fill(cr);
            }
        }
        glow(cr, -4, 0, 10, pal::green, 0.55);
        break;
    }
    case TowerArt::tesla: {
        base(cr, pal::cyan);
        // A coil tower seen from above: stacked rings round a bright sphere, arcs to the rim.
        for (int k = 0; k < 4; ++k) {
            // Radii run 28, 23, 18, 13, largest first, because each disc is filled and would cover
            // any smaller one drawn before it.
            double r = 28 - k * 5;
            cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
            fill_v(cr, k % 2 ? hex(0xb87333) : hex(0x8a5522), hex(0x5a3414), -r, r, 1.5);
        }
        cairo_arc(cr, 0, 0, 10, 0, 2 * M_PI);
        fill_ball(cr, hex(0xbff6ff), 0, 0, 10, 1.5);
        glow(cr, 0, 0, 26, pal::cyan, 0.65);
        // Seeding from the phase makes the arcs repeat for the same phase: 0 gives seed 7 and 0.25
        // gives 257. The phase must not be negative, as converting a negative value to an unsigned
        // type is undefined.
        Rng rng(static_cast<std::uint64_t>(phase * 1000) + 7);
        cairo_set_line_width(cr, 1.6);
        for (int a = 0; a < 3; ++a) {
            double ang = rng.range(0, 2 * M_PI);
            cairo_move_to(cr, std::cos(ang) * 10, std::sin(ang) * 10);
            for (int s = 1; s <= 5; ++s) {
                // Points lie at radii 16, 22, 28, 34 and 40, ending on the base's rim. The jitter
                // is always taken from the starting angle, so an arc cannot wander more than 0.35
                // radians from it.
                double rr = 10 + s * 6, aa = ang + rng.range(-0.35, 0.35);
                cairo_line_to(cr, std::cos(aa) * rr, std::sin(aa) * rr);
            }
            set(cr, hex(0xe6fdff), 0.95);
            cairo_stroke(cr);
        }
        break;
    }
    case TowerArt::tech: {
        // Hexagonal pedestal, a ring of vanes turning round a pulsing violet core.
        cairo_new_path(cr);
        for (int k = 0; k < 6; ++k) {
            double a = k * M_PI / 3;
            double x = 38 * std::cos(a), y = 38 * std::sin(a);
            if (k == 0)
                cairo_move_to(cr, x, y);
            else
                cairo_line_to(cr, x, y);
        }
        cairo_close_path(cr);
        fill_v(cr, hex(0x8d97ab), hex(0x3b4254), -38, 38, 2);
        cairo_arc(cr, 0, 0, 28, 0, 2 * M_PI);
        fill_v(cr, hex(0x2a2140), hex(0x4a3a6a), -28, 28, 1.5);
        // One full turn as the phase goes from 0 to 1, so the animation joins up where it
        // restarts.
        double rot = phase * 2 * M_PI;
        for (int k = 0; k < 4; ++k) {
            double a = rot + k * M_PI / 2;
            // Each vane restores the unrotated axes; otherwise the angles would add up from vane
            // to vane.
            cairo_save(cr);
            cairo_rotate(cr, a);
            poly(cr, {
                         {14, -4},
                         {30, -8},
                         {30, 8 },
                         {14, 4 }
            });
            fill_v(cr, hex(0xd4c8ee), hex(0x6a5a90), -8, 8, 1.2);
            cairo_restore(cr);
        }
        // Stays between 0 and 1 and peaks twice per cycle, at phases 0.125 and 0.625. The glow
        // radius thus swings from 24 to 32 and the core from 9 to 11.
        double pulse = 0.5 + 0.5 * std::sin(phase * 4 * M_PI);
        glow(cr, 0, 0, 24 + 8 * pulse, pal::violet, 0.55 + 0.35 * pulse);
        cairo_arc(cr, 0, 0, 9 + 2 * pulse, 0, 2 * M_PI);
        fill_ball(cr, hex(0xe0c0ff), 0, 0, 9 + 2 * pulse, 1);
        break;
    }
    }
    cairo_restore(cr);
}

namespace {

// Maps a 100-unit square onto the image, so a width of 150 scales by 1.5 and gives the base a 60
// px radius. An image that is not square stretches the tower. The transform stays changed on
// return.
void tower_image(cairo_t* cr, int w, int h, TowerArt t) {
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, w / 100.0, h / 100.0);
    draw_tower(cr, t);
}

// Uses its own 40-unit square and does not go through draw_tower, so it has no base plate.
void turret5(cairo_t* cr, int w, int h) {
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, w / 40.0, h / 40.0);
    cairo_arc(cr, 0, 0, 13, 0, 2 * M_PI);
    fill_v(cr, hex(0xa6b0c0), hex(0x4a5262), -13, 13, 1.5);
    rounded_rect(cr, 2, -3, 17, 6, 2);
    fill_v(cr, hex(0xd0d8e4), hex(0x5a6474), -3, 3, 1.2);
    // Drawn after the barrel so that the hub covers the barrel's inner end at x = 2.
    cairo_arc(cr, 0, 0, 6, 0, 2 * M_PI);
    fill_ball(cr, pal::violet, 0, 0, 6, 1);
    glow(cr, 18, 0, 4, hex(0xff80ff), 0.8);
}

} // namespace

// File numbers do not follow the order of the cases in draw_tower, so check the pairing here
// before renaming either. The lambdas bind a tower kind to the plain image signature.
void add_tower_painters(Painters& p) {
    p["images/turret3.png"].image = [](cairo_t* cr, int w, int h) {
        tower_image(cr, w, h, TowerArt::cannon);
    };
    p["images/turret1.png"].image = [](cairo_t* cr, int w, int h) { tower_image(cr, w, h, TowerArt::laser); };
    p["images/turret4.png"].image = [](cairo_t* cr, int w, int h) {
        tower_image(cr, w, h, TowerArt::missile);
    };
    p["images/turret2.png"].image = [](cairo_t* cr, int w, int h) { tower_image(cr, w, h, TowerArt::tesla); };
    p["images/turret5.png"].image = turret5;
    p["images/Sheets/spelltower.png"].frame = [](cairo_t* cr, int w, int h, int f, int frames) {
        cairo_translate(cr, w / 2.0, h / 2.0);
        // Drawn nearly to the frame's edge: at its slot scale it must cover the slot marker as the
        // turrets do.
        cairo_scale(cr, w / 84.0, h / 84.0);
        // Dividing by frames, not frames - 1, stops the last frame from repeating the first: eight
        // frames give phases 0 to 0.875. Without the cast, integer division would make every phase
        // 0.
        draw_tower(cr, TowerArt::tech, static_cast<double>(f) / frames);
    };
}

} // namespace assetgen
