// In-game interface pieces: the corner buttons, HUD icons, the enemies-left bar, the ring menu
// backings and marks, the technology bar's mask and pop-up, and the level chooser's digits.
#include "Painters.hpp"
#include "Ui_art.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {

// The outline is filled with its path preserved so that the border strokes exactly the same shape.
// edge_alpha fades only that border; the body stays at 0.86 opacity. The gradient runs from y to y
// + h, so it follows the panel wherever it is placed.
void panel(cairo_t* cr, double x, double y, double w, double h, double r, double edge_alpha) {
    rounded_rect(cr, x, y, w, h, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.10, 0.20, 0.36, 0.86);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.03, 0.08, 0.18, 0.86);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context took its own reference in cairo_set_source, so our reference can be dropped
    // here; leaving it out would leak a pattern on every call.
    cairo_pattern_destroy(p);
    set(cr, pal::cyan, edge_alpha);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The sheen is inset by 3 and covers 40% of the height: with h = 100 it runs from y + 3 to y +
    // 43.
    rounded_rect(cr, x + 3, y + 3, w - 6, h * 0.4, r * 0.8);
    set(cr, pal::white, 0.06);
    cairo_fill(cr);
}

void round_button(cairo_t* cr, double cx, double cy, double r) {
    // cairo_arc joins onto any current point with a straight line, so callers must arrive without
    // an open path.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.12, 0.24, 0.42, 0.88);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.03, 0.08, 0.18, 0.88);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    set(cr, pal::cyan, 0.9);
    // The border is 7% of the radius but never thinner than 1.2: r = 10 would give 0.7 and is
    // raised to 1.2, while r = 30 gives 2.1.
    cairo_set_line_width(cr, std::max(1.2, r * 0.07));
    cairo_stroke(cr);
}

namespace {

enum class Glyph { pause, play, sound_on, sound_off, info };

void corner_button(cairo_t* cr, int w, int h, Glyph g) {
    // Glyph coordinates are laid out for a button of radius 18, and u scales them to the real one.
    // A 40 x 40 image gives r = 18 and u = 1. The 2-unit margin leaves room for the outer half of
    // the border stroke.
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 2, u = r / 18.0;
    round_button(cr, cx, cy, r);
    Rgb c = hex(0xe6f8ff);
    switch (g) {
    case Glyph::pause:
        for (double s : {-1.0, 1.0}) {
            // The bars are centred 5u either side of the middle, and 2.5u is half a bar's width.
            // At u = 1 they cover -7.5 to -2.5 and 2.5 to 7.5, leaving a gap as wide as one bar.
            rounded_rect(cr, cx + s * 5 * u - 2.5 * u, cy - 8 * u, 5 * u, 16 * u, 1.5 * u);
            fill_outline(cr, c, 0);
        }
        break;
    case Glyph::play:
        // The triangle reaches 9u to the right but only 5u to the left, which puts its centroid
        // within a third of u of the button's centre. A triangle with equal reach would look
        // shifted to the left.
        poly(cr, {
                     {cx - 5 * u, cy - 9 * u},
                     {cx + 9 * u, cy        },
                     {cx - 5 * u, cy + 9 * u}
        });
        fill_outline(cr, c, 0);
        break;
    // Both sound states share the speaker; g is tested again below only to choose between the
    // waves and the red cross on its right.
    case Glyph::sound_on:
    case Glyph::sound_off:
        poly(cr, {
                     {cx - 10 * u, cy - 4 * u },
                     {cx - 5 * u,  cy - 4 * u },
                     {cx + 1 * u,  cy - 10 * u},
                     {cx + 1 * u,  cy + 10 * u},
                     {cx - 5 * u,  cy + 4 * u },
                     {cx - 10 * u, cy + 4 * u }
        });
        fill_outline(cr, c, 0);
        cairo_set_line_width(cr, 2 * u);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        if (g == Glyph::sound_on) {
            set(cr, c);
            for (double rr : {6.0, 11.0}) {
                // Clearing the path keeps each wave free-standing, because cairo_arc would
                // otherwise draw a line to it from a leftover current point.
                cairo_new_path(cr);
                cairo_arc(cr, cx + 1 * u, cy, rr * u, -0.8, 0.8);
                cairo_stroke(cr);
            }
        } else {
            set(cr, hex(0xff6050));
            cairo_move_to(cr, cx + 5 * u, cy - 5 * u);
            cairo_line_to(cr, cx + 13 * u, cy + 5 * u);
            cairo_move_to(cr, cx + 13 * u, cy - 5 * u);
            cairo_line_to(cr, cx + 5 * u, cy + 5 * u);
            cairo_stroke(cr);
        }
        break;
    case Glyph::info:
        set(cr, c);
        // The dot ends 5.8u above the centre and the stem starts 3u above it, so a gap of 2.8u
        // keeps them apart.
        cairo_arc(cr, cx, cy - 8 * u, 2.2 * u, 0, 2 * M_PI);
        cairo_fill(cr);
        rounded_rect(cr, cx - 2 * u, cy - 3 * u, 4 * u, 13 * u, 1.5 * u);
        cairo_fill(cr);
        break;
    }
}

void hud_level(cairo_t* cr, int w, int h) {
    double cx = w / 2.0, cy = h / 2.0;
    // The offsets here are fixed and only the centre follows w and h, so a larger image gives more
    // margin, not a larger flag. The pole is stroked last to cover the flag's left edge.
    poly(cr, {
                 {cx - 9,  cy + 11},
                 {cx - 9,  cy - 11},
                 {cx + 10, cy - 6 },
                 {cx - 7,  cy - 1 }
    });
    fill_v(cr, pal::cyan, darker(pal::cyan, 0.6), cy - 11, cy, 1.2);
    cairo_set_line_width(cr, 2.5);
    set(cr, hex(0xd0dce8));
    cairo_move_to(cr, cx - 9, cy - 12);
    cairo_line_to(cr, cx - 9, cy + 12);
    cairo_stroke(cr);
}

void hud_life(cairo_t* cr, int w, int h) {
    double cx = w / 2.0, cy = h / 2.0;
    // As with the flag, the shape has a fixed size: it needs 12 units above and below the centre
    // and 11 to each side, plus its outline.
    poly(cr, {
                 {cx,      cy - 12},
                 {cx + 11, cy - 7 },
                 {cx + 9,  cy + 5 },
                 {cx,      cy + 12},
                 {cx - 9,  cy + 5 },
                 {cx - 11, cy - 7 }
    });
    fill_v(cr, hex(0x7ff0ff), hex(0x1680a8), cy - 12, cy + 12, 1.5);
    glow(cr, cx - 3, cy - 4, 6, pal::white, 0.6);
}

void hud_money(cairo_t* cr, int w, int h) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_ball(cr, pal::gold, cx, cy, r, 1.5);
    // The inner ring at 72% of the radius suggests a raised rim; the dollar sign is drawn after it
    // and so lies on top.
    cairo_arc(cr, cx, cy, r * 0.72, 0, 2 * M_PI);
    set(cr, darker(pal::gold, 0.7), 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    set(cr, hex(0x6a4a08));
    text_centred(cr, "$", cx, cy + 0.5, r * 1.25);
}

// The bar (300 x 15) is drawn beneath the frame, centred in it: the frame is a bezel around a
// clear window of exactly that size, so the bar and the ground behind its empty part show.
void enemycounter(cairo_t* cr, int w, int h) {
    // The window does not scale with the image, so w must exceed 300 and h must exceed 15 for any
    // bezel to remain. An image of 320 x 25 would give wx = 10 and wy = 5.
    const double win_w = 300, win_h = 15;
    const double wx = (w - win_w) / 2.0, wy = (h - win_h) / 2.0;
    // Both outlines go into one path. A point in the window lies inside both, which even-odd
    // counts as outside, so the window stays transparent. Under the winding rule two outlines
    // running the same way would fill it. This needs rounded_rect to add to the path rather than
    // clear it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    rounded_rect(cr, 1, 1, w - 2, h - 2, h / 2.0 - 1);
    rounded_rect(cr, wx, wy, win_w, win_h, win_h / 2.0);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 1, 0, h - 1);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.30, 0.42, 0.55, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 0.10, 0.18, 0.30, 0.95);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.18, 0.28, 0.40, 0.95);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The fill rule is context state, so the default is put back before anything else is drawn.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Outer edge in the interface's cyan, a dark lip around the window.
    rounded_rect(cr, 1, 1, w - 2, h - 2, h / 2.0 - 1);
    set(cr, pal::cyan, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The lip is traced half a unit outside the window and stroked 1 wide, so its inner edge falls
    // on the window's boundary and covers none of the bar.
    rounded_rect(cr, wx - 0.5, wy - 0.5, win_w + 1, win_h + 1, win_h / 2.0 + 0.5);
    set(cr, hex(0x050b16), 0.9);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // Tick marks every tenth of the bar, on the bezel above and below the window.
    set(cr, pal::cyan, 0.55);
    for (int k = 1; k < 10; ++k) {
        // Rounding and then adding 0.5 centres the 1-wide line on a pixel column in an unscaled
        // context. With wx = 10 and k = 1, x is 40.5 and the tick fills column 40 instead of
        // smearing over two.
        double x = std::round(wx + k * win_w / 10.0) + 0.5;
        cairo_move_to(cr, x, 1.5);
        cairo_line_to(cr, x, wy - 1);
        cairo_move_to(cr, x, wy + win_h + 1);
        cairo_line_to(cr, x, h - 1.5);
    }
    cairo_stroke(cr);
}

void glare(cairo_t* cr, int w, int h) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
    // The white drops quickly from 0.55 to 0.12 in the top 45% and then fades slowly to nothing,
    // so the lower half of the bar is barely tinted.
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 0.45, 1, 1, 1, 0.12);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, p);
    rounded_rect(cr, 0, 0, w, h, h / 2.0);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void slot_backing(cairo_t* cr, int w, int h, Rgb edge, Rgb fill_top, Rgb fill_bottom) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 2;
    // The glow goes down first so that the disc covers its middle and mainly the spill around the
    // rim is seen.
    glow(cr, cx, cy, r + 2, edge, 0.35);
    cairo_arc(cr, cx, cy, r - 2, 0, 2 * M_PI);
    fill_v(cr, fill_top, fill_bottom, cy - r, cy + r, 0);
    // The circle is traced again for the border instead of relying on fill_v to leave the path in
    // place.
    cairo_arc(cr, cx, cy, r - 2, 0, 2 * M_PI);
    set(cr, edge, 0.95);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// One level mark. The ring places every mark at the entry's centre (3 units out) and turns mark k
// by 45 k - 15 degrees, so the tick is drawn off-centre at 150 degrees: turned, the five marks stand
// apart just outside the 66-unit backing, from the left over the top to the right.
void upgrade_mark(cairo_t* cr, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0;
    // The arc covers 137 to 163 degrees. Mark 1 is turned by 30 to sit at 180 (left), mark 3 by
    // 120 to sit at 270 (top). The round caps of the 9-wide stroke add about 7 degrees at each
    // end, so marks 45 degrees apart still have nearly 5 degrees between them; a wider span or
    // stroke would soon merge them.
    const double r = 36, half_span = 13 * M_PI / 180, at = 150 * M_PI / 180;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, at - half_span, at + half_span);
    cairo_set_line_width(cr, 9);
    set(cr, hex(0x2a1e04), 0.9);
    // One arc is stroked three times from wide to narrow, giving a dark rim, a gold body and a
    // pale core. The path must be preserved until the last stroke.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 5.5);
    set(cr, pal::gold);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    set(cr, hex(0xfff4c0), 0.8);
    cairo_stroke(cr);
}

void disk(cairo_t* cr, int w, int h) {
    double cx = w / 2.0, cy = h / 2.0, r = std::min(w, h) / 2.0 - 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    // Opacity rises from 0.3 near the centre to 0.85 at the rim, so what lies behind the middle of
    // the disk stays visible.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.04, 0.10, 0.2, 0.3);
    cairo_pattern_add_color_stop_rgba(p, 0.8, 0.06, 0.16, 0.3, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.1, 0.3, 0.5, 0.85);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    set(cr, pal::cyan, 0.8);
    cairo_set_line_width(cr, 2);
    // At radius r - 1 a 2-wide stroke ends exactly on the disk's edge.
    cairo_arc(cr, cx, cy, r - 1, 0, 2 * M_PI);
    cairo_stroke(cr);
    set(cr, pal::cyan, 0.25);
    cairo_set_line_width(cr, 6);
    cairo_arc(cr, cx, cy, r * 0.55, 0, 2 * M_PI);
    cairo_stroke(cr);
}

void dollar_sign(cairo_t* cr, int w, int h) {
    double cx = w / 2.0, cy = h / 2.0;
    glow(cr, cx, cy, w / 2.0, pal::green, 0.35);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, h * 0.85);
    cairo_text_extents_t e;
    cairo_text_extents(cr, "$", &e);
    // y_bearing is the distance from the baseline to the top of the ink and is negative for ink
    // above it. With y_bearing = -40 and height = 50 the baseline lands 15 below cy, and the ink
    // spans 25 either side of it.
    cairo_move_to(cr, cx - e.x_advance / 2, cy - (e.y_bearing + e.height / 2));
    // Taking the character as a path lets it be filled with a gradient and outlined like any other
    // shape.
    cairo_text_path(cr, "$");
    fill_v(cr, hex(0xa8ffb0), hex(0x1e9a3a), 0, h, 2);
}

void spell_mask(cairo_t* cr, int w, int h) {
    // The mask runs to the image's very edges, while the pop-up's panel below is inset by 1.
    rounded_rect(cr, 0, 0, w, h, 10);
    set(cr, pal::white);
    cairo_fill(cr);
}

void spellmenu_bg(cairo_t* cr, int w, int h) {
    // edge_alpha is left to its declared default here.
    panel(cr, 1, 1, w - 2, h - 2, 14);
    set(cr, pal::cyan, 0.3);
    cairo_set_line_width(cr, 1);
    // The dividing line sits 52 above the bottom, and its inset of 14 equals the panel's corner
    // radius.
    cairo_move_to(cr, 14, h - 52);
    cairo_line_to(cr, w - 14, h - 52);
    cairo_stroke(cr);
}

void buybutton(cairo_t* cr, int w, int h) {
    rounded_rect(cr, 1, 1, w - 2, h - 2, h / 2.0 - 1);
    fill_v(cr, hex(0x5cf07a), hex(0x1a8a36), 0, h, 2);
    rounded_rect(cr, 5, 3, w - 10, h * 0.4, h / 4.0);
    set(cr, pal::white, 0.3);
    cairo_fill(cr);
}

void menu_marker(cairo_t* cr, int w, int h) {
    // The fourth point, at 35% of the width, cuts a notch into the back and makes an arrowhead
    // pointing right.
    poly(cr, {
                 {2,        2      },
                 {w - 2.0,  h / 2.0},
                 {2,        h - 2.0},
                 {w * 0.35, h / 2.0}
    });
    fill_v(cr, hex(0xaef4ff), hex(0x1a90c0), 0, h, 1.5);
    glow(cr, w * 0.5, h / 2.0, w * 0.6, pal::cyan, 0.3);
}

// The digit is a template parameter so that each instance is a plain function with the painter's
// signature. D must be 0 to 9, since the string holds a single character counted from '0'.
template <int D> void digit(cairo_t* cr, int w, int h) {
    const char s[2] = {static_cast<char>('0' + D), 0};
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, h * 0.95);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s, &e);
    // Here the ink box is centred horizontally too, by way of x_bearing and width, so a narrow
    // digit sits in the middle even if its ink is off-centre within its advance.
    cairo_move_to(cr, w / 2.0 - e.x_bearing - e.width / 2, h / 2.0 - (e.y_bearing + e.height / 2));
    cairo_text_path(cr, s);
    fill_v(cr, hex(0xffffff), hex(0x7fd8ff), 2, h - 2, 1.5);
}

} // namespace

void add_ui_painters(Painters& p) {
    // One painter serves both file names because corner_button derives all its measures from the w
    // and h it is given.
    auto button = [&](const std::string& name, ImagePainter f) {
        p["images/" + name + ".png"].image = f;
        p["images/" + name + "-iphone.png"].image = f;
    };
    button("pause", [](cairo_t* cr, int w, int h) { corner_button(cr, w, h, Glyph::pause); });
    button("play", [](cairo_t* cr, int w, int h) { corner_button(cr, w, h, Glyph::play); });
    button("sound_on", [](cairo_t* cr, int w, int h) { corner_button(cr, w, h, Glyph::sound_on); });
    button("sound_off", [](cairo_t* cr, int w, int h) { corner_button(cr, w, h, Glyph::sound_off); });
    p["images/info.png"].image = [](cairo_t* cr, int w, int h) { corner_button(cr, w, h, Glyph::info); };
    p["images/menubar-level.png"].image = hud_level;
    p["images/menubar-life.png"].image = hud_life;
    p["images/menubar-dollars.png"].image = hud_money;
    p["images/enemycounter.png"].image = enemycounter;
    p["images/enemycounter_glare.png"].image = glare;
    // A painter receives only the context and the size, so the wrapper is where the slot's colours
    // are fixed.
    p["images/slot.png"].image = [](cairo_t* cr, int w, int h) {
        slot_backing(cr, w, h, pal::cyan, hex(0x1e4a70), hex(0x0a1a30));
    };
    p["images/slot_gold.png"].image = [](cairo_t* cr, int w, int h) {
        slot_backing(cr, w, h, pal::gold, hex(0x7a5a10), hex(0x2a1e04));
    };
    p["images/slot_upgrade_ring.png"].image = upgrade_mark;
    p["images/disk-256-256.png"].image = disk;
    p["images/dollar_sign.png"].image = dollar_sign;
    p["images/spell_mask.png"].image = spell_mask;
    p["images/spellmenu_bg.png"].image = spellmenu_bg;
    p["images/buybutton.png"].image = buybutton;
    p["images/menu_marker.png"].image = menu_marker;
    // The table bridges the run-time index and the compile-time parameter. Entry d must stay
    // digit<d>, or a file would show a number other than its name.
    static constexpr ImagePainter digits[] = {digit<0>, digit<1>, digit<2>, digit<3>, digit<4>,
                                              digit<5>, digit<6>, digit<7>, digit<8>, digit<9>};
    for (int d = 0; d < 10; ++d) p["images/" + std::to_string(d) + ".png"].image = digits[d];
}

} // namespace assetgen
