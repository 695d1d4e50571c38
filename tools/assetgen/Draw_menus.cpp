// The load menu's pictures: title and game-over lettering, button captions and glows, the
// ship picture, the help overlay and the maker's emblem.
#include "Help_notes.hpp"
#include "Painters.hpp"
#include "Ui_art.hpp"

#include <cmath>

namespace assetgen {
namespace {

// Lettering with a cyan glow, a steel gradient and a dark outline, its ink centred on the height cy.
void title(cairo_t* cr, int w, double cy, const char* s, Rgb top, Rgb bottom, Rgb halo, double size) {
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t e;
    cairo_text_extents(cr, s, &e);
    double x = (w - e.width) / 2 - e.x_bearing, y = cy - (e.y_bearing + e.height / 2);
    glow_ellipse(cr, w / 2.0, cy, e.width * 0.6, e.height * 1.1, halo, 0.35);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, s);
    fill_v(cr, top, bottom, y + e.y_bearing, y + e.y_bearing + e.height, size / 18);
}

// The titles fill their pictures with little room around the lettering, so the load menu can fit
// them between the top of the view and the ship picture on the short views of phones.
void menue(cairo_t* cr, int w, int h) {
    title(cr, w, h * 0.4, "MOTHERSHIP", hex(0xffffff), hex(0x5ab8e8), pal::cyan, h * 0.62);
    set(cr, pal::cyan, 0.8);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, w * 0.12, h * 0.88);
    cairo_line_to(cr, w * 0.88, h * 0.88);
    cairo_stroke(cr);
}

void game_over(cairo_t* cr, int w, int h) {
    title(cr, w, h / 2.0, "GAME OVER", hex(0xffe0d0), hex(0xd02a1a), pal::red, h * 0.66);
}

void caption(cairo_t* cr, int w, int h, const char* s) {
    title(cr, w, h / 2.0, s, hex(0xffffff), hex(0xa8e4ff), pal::cyan, h * 0.55);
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
    // The ship in flight, side on, engines lit; the hull (180 high) nearly fills the picture, so its
    // box is the ship the player sees.
    double cy = h / 2.0;
    glow_ellipse(cr, w * 0.5, cy, w * 0.5, h * 0.5, pal::cyan, 0.15);
    for (double y : {cy - 34, cy + 34}) {
        glow_ellipse(cr, 40, y, 60, 14, pal::cyan, 0.9);
        glow_ellipse(cr, 50, y, 24, 6, pal::white, 0.9);
    }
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
    glow_ellipse(cr, 345, cy - 17, 50, 14, pal::cyan, 0.4);
    set(cr, pal::cyan, 0.85);
    for (int k = 0; k < 6; ++k) {
        cairo_arc(cr, 150 + k * 40, cy + 28, 3, 0, 2 * M_PI);
        cairo_fill(cr);
    }
}

// A line of a label, at the label's size or smaller, so it always fits its box.
void note_line(cairo_t* cr, const char* s, double cx, double cy, double room, bool bold) {
    double size = 17;
    const double w = text_width(cr, s, size, bold);
    if (w > room) size *= room / w;
    text_centred(cr, s, cx, cy, size, bold);
}

void help_overlay(cairo_t* cr, int w, int h) {
    set(cr, hex(0x02060e), 0.55);
    cairo_paint(cr);
    (void)w;
    (void)h;
    for (const HelpLeader& l : help_leaders) {
        const HelpPoint s = leader_start(l);
        // A ringed target keeps its middle clear: the leader stops at the ring.
        const double dx = l.x - s.x, dy = l.y - s.y, len = std::hypot(dx, dy);
        const double stop = len > l.ring ? (len - l.ring) / len : 0;
        cairo_set_line_width(cr, 2);
        set(cr, pal::cyan, 0.9);
        cairo_move_to(cr, s.x, s.y);
        cairo_line_to(cr, s.x + dx * stop, s.y + dy * stop);
        cairo_stroke(cr);
        if (l.ring > 0) {
            cairo_set_line_width(cr, 2.5);
            cairo_arc(cr, l.x, l.y, l.ring, 0, 2 * M_PI);
            cairo_stroke(cr);
        } else {
            glow(cr, l.x, l.y, 10, pal::cyan, 0.8);
            set(cr, hex(0xe8f6ff));
            cairo_arc(cr, l.x, l.y, 3, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    for (const HelpLabel& b : help_labels) {
        panel(cr, b.x, b.y, b.w, b.h, 10);
        set(cr, hex(0xe8f6ff));
        const double cx = b.x + b.w / 2, room = b.w - 20;
        if (b.line2[0]) {
            note_line(cr, b.line1, cx, b.y + b.h / 2 - 10, room, true);
            note_line(cr, b.line2, cx, b.y + b.h / 2 + 11, room, false);
        } else {
            note_line(cr, b.line1, cx, b.y + b.h / 2, room, true);
        }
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
