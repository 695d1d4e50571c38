// The load menu's pictures: title and game-over lettering, button captions and glows, the
// ship picture, the help overlay and the maker's emblem.
#include "Painters.hpp"
#include "Ui_art.hpp"

#include <cmath>

namespace assetgen {
namespace {

// Lettering with a cyan glow, a steel gradient and a dark outline.
void title(cairo_t* cr, int w, int h, const char* s, Rgb top, Rgb bottom, Rgb halo, double size) {
    // Font and size must be set before measuring, because cairo_text_extents uses whatever is
    // current.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s, &e);
    // Centres the inked box and not the text origin. With w = 400, an ink width of 300 and a
    // bearing of 2, x is 48 and the ink runs from 50 to 350. The vertical bearing is normally
    // negative: with h = 100, a bearing of -30 and a height of 30, the baseline falls at 65 and
    // the ink fills 35 to 65.
    double x = (w - e.width) / 2 - e.x_bearing, y = h / 2.0 - (e.y_bearing + e.height / 2);
    // The halo is sized from the measured ink and drawn first, so it stays behind the letters.
    glow_ellipse(cr, w / 2.0, h / 2.0, e.width * 0.6, e.height * 1.1, halo, 0.35);
    cairo_move_to(cr, x, y);
    // Turning the text into a path lets it take a gradient, which cairo then spreads from the
    // ink's top to its bottom.
    cairo_text_path(cr, s);
    fill_v(cr, top, bottom, y + e.y_bearing, y + e.y_bearing + e.height, size / 18);
}

// The lettering takes half the image height, which leaves room for the rule at 86 percent of it.
void menue(cairo_t* cr, int w, int h) {
    title(cr, w, h, "MOTHERSHIP", hex(0xffffff), hex(0x5ab8e8), pal::cyan, h * 0.5);
    set(cr, pal::cyan, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, w * 0.12, h * 0.86);
    cairo_line_to(cr, w * 0.88, h * 0.86);
    cairo_stroke(cr);
}

void game_over(cairo_t* cr, int w, int h) {
    title(cr, w, h, "GAME OVER", hex(0xffe0d0), hex(0xd02a1a), pal::red, h * 0.6);
}

// The size comes from the height alone and nothing shrinks a long text, so the caption has to be
// short enough for the image's width.
void caption(cairo_t* cr, int w, int h, const char* s) {
    title(cr, w, h, s, hex(0xffffff), hex(0xa8e4ff), pal::cyan, h * 0.55);
}

// Lays a fainter bar over a soft ellipse. The bar's corner radius is half its height, giving round
// ends, and its opacity is 35 percent of a: 0.85 becomes about 0.3.
void button_glow(cairo_t* cr, int w, int h, Rgb c, double a) {
    glow_ellipse(cr, w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1, c, a);
    rounded_rect(cr, w * 0.12, h * 0.3, w * 0.76, h * 0.4, h * 0.2);
    set(cr, c, a * 0.35);
    cairo_fill(cr);
}

void mothership_bg(cairo_t* cr, int w, int h) {
    // The ship in flight, side on, engines lit.
    double cy = h / 2.0;
    glow_ellipse(cr, w * 0.5, cy, w * 0.5, h * 0.4, pal::cyan, 0.15);
    // The engine glows are centred at x = 40 and 50, behind the hull's rear corners at 60. They
    // are drawn first so that the hull hides their forward part.
    for (double y : {cy - 34, cy + 34}) {
        glow_ellipse(cr, 40, y, 60, 14, pal::cyan, 0.9);
        glow_ellipse(cr, 50, y, 24, 6, pal::white, 0.9);
    }
    // Only the nose follows the width; the other corners are fixed, so the image must be clearly
    // wider than 480 for the nose to stay in front.
    poly(cr, {
                 {60,       cy - 70},
                 {300,      cy - 90},
                 {470,      cy - 40},
                 {w - 10.0, cy     },
                 {470,      cy + 40},
                 {300,      cy + 90},
                 {60,       cy + 70},
                 {80,       cy     }
    });
    fill_v(cr, hex(0xb8c6d6), hex(0x3e4a5a), cy - 90, cy + 90, 3);
    poly(cr,
         {
             {120, cy - 40},
             {300, cy - 56},
             {420, cy - 20},
             {420, cy + 20},
             {300, cy + 56},
             {120, cy + 40}
    });
    fill_v(cr, hex(0x8a9aac), hex(0x4e5a6a), cy - 56, cy + 56, 2);
    rounded_rect(cr, 300, cy - 30, 90, 26, 10);
    fill_v(cr, hex(0x2a6a90), hex(0x0c2434), cy - 30, cy - 4, 1.5);
    // Centred on the window, which spans 300 to 390 across and cy - 30 to cy - 4 down.
    glow_ellipse(cr, 345, cy - 17, 50, 14, pal::cyan, 0.4);
    set(cr, pal::cyan, 0.85);
    for (int k = 0; k < 6; ++k) {
        // Lights at x = 150 to 350 in steps of 40. Each is filled before the next arc, which would
        // otherwise be linked to it by a line.
        cairo_arc(cr, 150 + k * 40, cy + 28, 3, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

void help_overlay(cairo_t* cr, int w, int h) {
    set(cr, hex(0x02060e), 0.55);
    // Darkens the whole image before any note is drawn, so the notes themselves stay bright.
    cairo_paint(cr);
    // (x, y) is the spot being pointed at and (tx, ty) the anchor of the text box. Use an empty
    // string for a missing second line, never null, because its first character is read.
    struct Note {
        double x, y, tx, ty;
        const char* line1;
        const char* line2;
    };
    const Note notes[] = {
        {186,       384,      330,       250,       "Tap a ring on the ship",       "to build a tower"                    },
        {186,       300,      330,       420,       "Tap a tower to upgrade",       "or hold Sell to sell it"             },
        {w / 2.0,   h - 40.0, w / 2.0,   h - 170.0, "Technologies: tap to aim,",    "then tap the field"                  },
        {w - 69.0,  25,       w - 260.0, 110,       "Pause and sound",              ""                                    },
        {w - 113.0, 25,       w - 300.0, 60,        "Tap an enemy for its info",    ""                                    },
        {700,       384,      700,       300,       "Enemies come from the right:", "stop them before they reach the ship"},
    };
    for (const Note& n : notes) {
        cairo_set_line_width(cr, 2);
        set(cr, pal::cyan, 0.9);
        // The pointer is drawn before the panel, so the panel lies on top where they meet.
        cairo_move_to(cr, n.tx, n.ty + 22);
        cairo_line_to(cr, n.x, n.y);
        cairo_stroke(cr);
        glow(cr, n.x, n.y, 10, pal::cyan, 0.8);
        // The wider line decides the box, plus 14 units on each side. The size 17 must match the
        // one used for drawing below, or the text would no longer fit.
        double tw = std::max(text_width(cr, n.line1, 17), text_width(cr, n.line2, 17)) + 28;
        // An empty second line shortens the box from 50 to 30.
        panel(cr, n.tx - tw / 2, n.ty - 22, tw, n.line2[0] ? 50 : 30, 10);
        set(cr, hex(0xe8f6ff));
        text_centred(cr, n.line1, n.tx, n.ty - 7, 17);
        if (n.line2[0]) text_centred(cr, n.line2, n.tx, n.ty + 15, 17, false);
    }
}

void logo(cairo_t* cr, int w, int h) {
    // An emblem: a stylised star over an orbit, in the player's colours.
    double cx = h / 2.0, cy = h / 2.0, r = h / 2.0 - 4;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    fill_ball(cr, hex(0x1a3a5a), cx, cy, r, 2);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1, 0.35);
    cairo_set_line_width(cr, 3);
    set(cr, pal::cyan, 0.9);
    cairo_arc(cr, 0, 0, r * 1.3, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_stroke(cr);
    cairo_new_path(cr);
    // Ten corners 36 degrees apart, beginning at the top, alternate between 0.7 r and 0.28 r,
    // which makes five points.
    for (int k = 0; k < 10; ++k) {
        double a = -M_PI / 2 + k * M_PI / 5, rr = k % 2 ? r * 0.28 : r * 0.7;
        if (k == 0)
            cairo_move_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        else
            cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
    }
    cairo_close_path(cr);
    fill_v(cr, hex(0xffffff), hex(0x9ad8ff), cy - r, cy + r, 1.2);
    // Three rising bars beside the emblem.
    for (int k = 0; k < 3; ++k) {
        // With h = 100 the bars are 35, 55 and 75 tall, stand at x = 114, 144 and 174, and share a
        // base at 92. The last ends at h + 94, so the image must be at least that wide.
        double bh = h * (0.35 + 0.2 * k), x = h + 14 + k * 30.0;
        rounded_rect(cr, x, h - 8 - bh, 20, bh, 5);
        fill_v(cr, mix(pal::cyan, hex(0xffffff), k * 0.3), hex(0x1a5a8a), h - 8 - bh, h - 8.0, 1.5);
    }
    (void)w;
}

} // namespace

// Functions that already take just the context and size are stored directly; those needing more
// arguments are wrapped in lambdas.
void add_menu_painters(Painters& p) {
    p["images/menue.png"].image = menue;
    p["images/game_over.png"].image = game_over;
    p["images/resume_level.png"].image = [](cairo_t* cr, int w, int h) { caption(cr, w, h, "Resume level"); };
    p["images/new_game.png"].image = [](cairo_t* cr, int w, int h) { caption(cr, w, h, "New game"); };
    p["images/blue.png"].image = [](cairo_t* cr, int w, int h) {
        button_glow(cr, w, h, hex(0x2a7aff), 0.85);
    };
    p["images/green.png"].image = [](cairo_t* cr, int w, int h) {
        button_glow(cr, w, h, hex(0x3aff6a), 0.85);
    };
    p["images/weiss.png"].image = [](cairo_t* cr, int w, int h) { button_glow(cr, w, h, pal::white, 0.35); };
    p["images/weiss2.png"].image = [](cairo_t* cr, int w, int h) {
        glow_ellipse(cr, w / 2.0, h / 2.0, w * 0.3, h * 0.3, pal::white, 0.45);
    };
    p["images/mothership_bg.png"].image = mothership_bg;
    p["images/overlay.png"].image = help_overlay;
    p["images/logo.png"].image = logo;
}

} // namespace assetgen
