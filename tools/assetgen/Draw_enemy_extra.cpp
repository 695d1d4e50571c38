// The animated ground robots (angry mob, shield and stealth generators), mines, the enemies'
// shield bubbles and the mob's dust cloud.
#include "Enemy_art.hpp"
#include "Enemy_sheets.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {
namespace {

// The spikes stand on the circle of radius r and rise 5 pixels whatever the size. The ball is
// filled after them and covers their flat bases, so no gap shows. A 50 pixel frame gives r = 16
// and tips at 21.
void mine(cairo_t* cr, int w, int h, int f, int) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) * 0.32;
    for (int k = 0; k < 8; ++k) {
        double a = k * M_PI / 4;
        poly(cr, {
                     {cx + std::cos(a - 0.2) * r, cy + std::sin(a - 0.2) * r},
                     {cx + std::cos(a) * (r + 5), cy + std::sin(a) * (r + 5)},
                     {cx + std::cos(a + 0.2) * r, cy + std::sin(a + 0.2) * r}
        });
        fill_outline(cr, hex(0x7a6a60), 1);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_ball(cr, hex(0x8a3a1e), cx, cy, r, 1.4);
    // Two frames: the warning light on, then off.
    if (f == 0) glow(cr, cx, cy, r * 1.2, pal::red, 0.9);
    cairo_arc(cr, cx, cy, 3, 0, 2 * M_PI);
    set(cr, f == 0 ? hex(0xffd0c0) : hex(0x5a1008));
    cairo_fill(cr);
}

// One small angry robot of the mob, walking with a bob and waving its arms.
void mob_bot(cairo_t* cr, double x, double y, double s, double ph, Rgb body) {
    // The body bobs twice for each swing of the arms. arm moves both hands outwards together,
    // between 6 and 14 times s from the centre line, while its 0.4 share moves one forward as the
    // other goes back.
    double bob = std::sin(ph * 2) * 1.5 * s, arm = std::sin(ph) * 4 * s;
    cairo_set_line_width(cr, 2.2 * s);
    set(cr, hex(0x3a1a0c));
    cairo_move_to(cr, x - 2 * s, y - 5 * s + bob);
    cairo_line_to(cr, x - 7 * s + arm * 0.4, y - 10 * s - arm);
    cairo_move_to(cr, x - 2 * s, y + 5 * s + bob);
    cairo_line_to(cr, x - 7 * s - arm * 0.4, y + 10 * s + arm);
    cairo_stroke(cr);
    tread(cr, x - 6 * s, x + 6 * s, y - 6 * s, 3.5 * s, ph * 3);
    tread(cr, x - 6 * s, x + 6 * s, y + 6 * s, 3.5 * s, ph * 3);
    rounded_rect(cr, x - 6 * s, y - 5 * s + bob, 12 * s, 10 * s, 3 * s);
    fill_v(cr, lighter(body, 0.2), darker(body, 0.5), y - 5 * s, y + 5 * s, 1.2);
    eye(cr, x - 3.5 * s, y - 2 * s + bob, 1.1 * s);
    eye(cr, x - 3.5 * s, y + 2 * s + bob, 1.1 * s);
}

// The mob: seven robots marching left. Their cycles divide 60 frames, so the loop has no
// jump, and are slow enough to read when only every few frames is shown.
void angrymob(cairo_t* cr, int w, int h, int f, int frames) {
    struct Bot {
        double x, y, s;
        int cycles;
        double phase;
        std::uint32_t c;
    };
    const Bot bots[] = {
        {0.25, 0.28, 1.0,  2, 0.0, 0xc0602c},
        {0.5,  0.2,  0.9,  3, 1.3, 0xa84a22},
        {0.75, 0.32, 1.0,  2, 2.1, 0xd07038},
        {0.18, 0.66, 0.95, 3, 0.7, 0xb85a2a},
        {0.45, 0.55, 1.1,  2, 2.8, 0xc86a30},
        {0.7,  0.72, 0.9,  3, 1.9, 0xa0441e},
        {0.88, 0.52, 0.85, 2, 0.4, 0xb05428}
    };
    double t = static_cast<double>(f) / frames;
    // Places are fractions of the frame, but sizes share one scale, the smaller of the two ratios,
    // so the robots keep their shape in a frame of other proportions. At 72 by 60, u is 1.
    double u = std::min(w / 72.0, h / 60.0);
    for (const Bot& b : bots) {
        // cycles has to stay a whole number, so that arms, bob and sway at t = 1 are back where
        // they were at t = 0. With 60 frames, 2 cycles repeat after 30 and 3 after 20.
        double ph = t * 2 * M_PI * b.cycles + b.phase;
        double sway = std::sin(ph) * 1.2;
        mob_bot(cr, b.x * w + sway, b.y * h, b.s * u * 1.25, ph, hex(b.c));
    }
}

// Shield generator: a squat robot carrying an emitter dish; three nodes orbit it.
void shield_gen(cairo_t* cr, int w, int h, int f, int frames) {
    double cx = w / 2.0, cy = h / 2.0, s = w / 80.0;
    tread(cr, cx - 24 * s, cx + 24 * s, cy - 20 * s, 9 * s, f * 1.2);
    tread(cr, cx - 24 * s, cx + 24 * s, cy + 20 * s, 9 * s, f * 1.2);
    rounded_rect(cr, cx - 20 * s, cy - 15 * s, 40 * s, 30 * s, 8 * s);
    armour(cr, cy - 15 * s, cy + 15 * s, 1.5);
    // ph makes one full turn over the frames, so orbit and pulse close together. The glow's
    // strength runs from 0.25 to 0.5: 0.375 at the first frame and 0.5 a quarter of the way in.
    double ph = static_cast<double>(f) / frames * 2 * M_PI;
    double pulse = 0.5 + 0.5 * std::sin(ph);
    glow(cr, cx, cy, 30 * s, pal::gold, 0.25 + 0.25 * pulse);
    cairo_set_line_width(cr, 2 * s);
    set(cr, pal::gold, 0.6);
    cairo_arc(cr, cx, cy, 28 * s, 0, 2 * M_PI);
    cairo_stroke(cr);
    for (int k = 0; k < 3; ++k) {
        double a = ph + k * 2 * M_PI / 3;
        double x = cx + std::cos(a) * 28 * s, y = cy + std::sin(a) * 28 * s;
        glow(cr, x, y, 7 * s, pal::orange, 0.8);
        cairo_arc(cr, x, y, 3 * s, 0, 2 * M_PI);
        fill_ball(cr, pal::gold, x, y, 3 * s, 1);
    }
    cairo_arc(cr, cx, cy, 11 * s, 0, 2 * M_PI);
    fill_ball(cr, hex(0xffd070), cx, cy, 11 * s, 1.5);
    eye(cr, cx - 13 * s, cy, 2 * s);
}

// Stealth generator: a dark robot with a lens that breathes shimmering rings.
void stealth_gen(cairo_t* cr, int w, int h, int f, int frames) {
    double cx = w / 2.0, cy = h / 2.0, s = w / 72.0;
    double t = static_cast<double>(f) / frames;
    for (int k = 0; k < 3; ++k) {
        // Three rings a third of a cycle apart grow from 8 to 42 times s; at t = 0 they are at 8,
        // 19.3 and 30.7. A ring fades to nothing at full size and starts again beneath the ball of
        // radius 14 painted later, so the wrap of fmod does not show.
        double r = std::fmod(t + k / 3.0, 1.0) * 34 * s + 8 * s;
        cairo_set_line_width(cr, 1.5 * s);
        set(cr, hex(0xff6a8a), 0.55 * (1 - (r - 8 * s) / (34 * s)));
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_stroke(cr);
    }
    for (double side : {-1.0, 1.0}) {
        poly(cr, {
                     {cx - 20 * s, cy + side * 8 * s },
                     {cx + 16 * s, cy + side * 10 * s},
                     {cx + 22 * s, cy + side * 24 * s},
                     {cx - 14 * s, cy + side * 22 * s}
        });
        fill_v(cr, hex(0x6a2a2a), hex(0x2a0c10), cy - 24 * s, cy + 24 * s, 1.4);
    }
    cairo_arc(cr, cx, cy, 14 * s, 0, 2 * M_PI);
    fill_ball(cr, hex(0x5a1e24), cx, cy, 14 * s, 1.6);
    double pulse = 0.5 + 0.5 * std::sin(t * 2 * M_PI);
    glow(cr, cx, cy, 12 * s, hex(0xff4a7a), 0.4 + 0.5 * pulse);
    cairo_arc(cr, cx, cy, 5 * s, 0, 2 * M_PI);
    fill_ball(cr, hex(0xffb0c8), cx, cy, 5 * s, 0.8);
    eye(cr, cx - 18 * s, cy, 1.8 * s);
}

// An enemy shield bubble: a warm rim, fainter as the enemy's life drops.
void bubble(cairo_t* cr, int w, int h, int level, bool hexes) {
    // The radii stop one pixel short of the frame. Both must stay above zero, as cairo cannot
    // scale by 0, so w and h have to be more than 2.
    double cx = w / 2.0, cy = h / 2.0, rx = w / 2.0 - 1, ry = h / 2.0 - 1;
    Rgb c = level == 1 ? pal::gold : level == 2 ? pal::orange : pal::red;
    double a = level == 1 ? 1.0 : level == 2 ? 0.85 : 0.7;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Scaling a unit circle makes both the path and the gradient elliptical. The matrix is
    // restored before the lines further down, or their widths would be stretched as well.
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.05 * a);
    cairo_pattern_add_color_stop_rgba(p, 0.7, c.r, c.g, c.b, 0.2 * a);
    // The coloured rim peaks here, at opacity 0.85, about 0.72 and about 0.6 for levels 1 to 3. A
    // pale edge follows, then full transparency at 1, so the bubble ends softly.
    cairo_pattern_add_color_stop_rgba(p, 0.92, c.r, c.g, c.b, 0.85 * a);
    cairo_pattern_add_color_stop_rgba(p, 0.97, 1, 0.95, 0.8, 0.9 * a);
    cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    if (hexes) {
        set(cr, lighter(c, 0.4), 0.25 * a);
        cairo_set_line_width(cr, 1);
        // What hexes adds is twelve spokes, 30 degrees apart, from 0.3 to 0.9 of the radius.
        for (int k = 0; k < 12; ++k) {
            double ang = k * M_PI / 6;
            cairo_move_to(cr, cx + std::cos(ang) * rx * 0.3, cy + std::sin(ang) * ry * 0.3);
            cairo_line_to(cr, cx + std::cos(ang) * rx * 0.9, cy + std::sin(ang) * ry * 0.9);
        }
        cairo_stroke(cr);
    }
    // The random numbers are seeded from the frame's size, so sheets of equal size share their
    // cracks. One more draw in the loop would move the cracks that follow it.
    if (level == 3) {
        // A weak shield shows cracks.
        Rng rng(static_cast<std::uint64_t>(w) * 31 + h);
        set(cr, hex(0xfff0e0), 0.6);
        cairo_set_line_width(cr, 1.2);
        for (int k = 0; k < 3; ++k) {
            double ang = rng.range(0, 2 * M_PI);
            double x = cx + std::cos(ang) * rx * 0.93, y = cy + std::sin(ang) * ry * 0.93;
            cairo_move_to(cr, x, y);
            for (int s = 0; s < 3; ++s) {
                // A step covers 18 percent of the way to the centre, plus up to 4 pixels of
                // jitter. Three steps leave 0.82 cubed, about 0.55, of the distance, so a crack
                // runs from 0.93 of the radius to about 0.51.
                x += (cx - x) * 0.18 + rng.range(-4, 4);
                y += (cy - y) * 0.18 + rng.range(-4, 4);
                cairo_line_to(cr, x, y);
            }
            cairo_stroke(cr);
        }
    }
}

void mob_dust(cairo_t* cr, int w, int h) {
    Rng rng("mob_dust");
    // The puffs are faint and build up where they overlap. Their centres keep to the inner part of
    // the frame to leave room for the soft edges.
    for (int k = 0; k < 14; ++k) {
        double x = rng.range(w * 0.25, w * 0.8), y = rng.range(h * 0.3, h * 0.7);
        glow_ellipse(cr, x, y, rng.range(12, 22), rng.range(9, 16), hex(0x8a7050), 0.35);
    }
}

} // namespace

void add_enemy_extra_painters(Painters& p) {
    // The template argument of shadow_of has to be known at compile time, so the shadow painter is
    // passed in beside the sprite rather than made from it in here.
    auto both = [&](std::string_view type, FramePainter sprite, FramePainter shadow) {
        const game::EnemySheet* row = game::find_enemy_sheet(type);
        if (!row) return;
        p[std::string(row->sheet)].frame = sprite;
        if (!row->shadow.empty()) p[std::string(row->shadow)].frame = shadow;
    };
    both("mine", mine, shadow_of<mine>);
    both("angrymob", angrymob, shadow_of<angrymob>);
    both("shield", shield_gen, shadow_of<shield_gen>);
    both("stealth_gen", stealth_gen, shadow_of<stealth_gen>);
    // The split half and the unanimated mob show the mob's first frame.
    p["images/Sheets/angrymob_low.png"].image = [](cairo_t* cr, int w, int h) { angrymob(cr, w, h, 0, 60); };
    p["images/mob_dust.png"].image = mob_dust;
    for (int level = 1; level <= 3; ++level) {
        std::string n = std::to_string(level);
        // An image painter gets only the context and the size, so level and hexes are fixed in a
        // separate lambda for each case. Both tables are indexed by level - 1 and need an entry
        // for each level of the loop.
        static constexpr ImagePainter plain[] = {
            [](cairo_t* cr, int w, int h) { bubble(cr, w, h, 1, false); },
            [](cairo_t* cr, int w, int h) { bubble(cr, w, h, 2, false); },
            [](cairo_t* cr, int w, int h) { bubble(cr, w, h, 3, false); }};
        static constexpr ImagePainter heavy[] = {
            [](cairo_t* cr, int w, int h) { bubble(cr, w, h, 1, true); },
            [](cairo_t* cr, int w, int h) { bubble(cr, w, h, 2, true); },
            [](cairo_t* cr, int w, int h) { bubble(cr, w, h, 3, true); }};
        p["images/shield" + n + ".png"].image = plain[level - 1];
        p["images/Sheets/bomber_BIG-shield" + n + ".png"].image = heavy[level - 1];
        // Level 1 has no digit in this name: tank_shield.png, then tank_shield2.png and
        // tank_shield3.png.
        p[level == 1 ? std::string("images/Sheets/tank_shield.png")
                     : "images/Sheets/tank_shield" + n + ".png"]
            .image = plain[level - 1];
        p["images/Sheets/tank_BIG-shield" + n + ".png"].image = heavy[level - 1];
        p["images/Sheets/boss-tank-shield" + n + ".png"].image = heavy[level - 1];
    }
    p["images/big_shield.png"].image = [](cairo_t* cr, int w, int h) { bubble(cr, w, h, 1, true); };
}

} // namespace assetgen
