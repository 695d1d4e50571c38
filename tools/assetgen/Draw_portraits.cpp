// The six story portraits: the captain, three crew officers and two native robots, each a bust
// in a frame, told apart by silhouette and colour.
#include "Painters.hpp"
#include "Ui_art.hpp"

#include <cmath>

namespace assetgen {
namespace {

// Each portrait calls this before drawing anything else, because Cairo paints in call order and
// the gradient covers whatever lies beneath it. The 4 px inset and 18 px corner radius match those
// in edge(), so the border's centre line falls on the rim of this panel; change them together.
void frame(cairo_t* cr, int w, int h, Rgb back) {
    rounded_rect(cr, 4, 4, w - 8, h - 8, 18);
    // The inner circle sits at 0.4 of the height, close to the head centre at 0.42, so the panel
    // is brightest behind the face and falls to a quarter of that colour towards the rim.
    cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, h * 0.4, 10, w / 2.0, h * 0.5, h * 0.7);
    cairo_pattern_add_color_stop_rgba(p, 0, back.r, back.g, back.b, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, back.r * 0.25, back.g * 0.25, back.b * 0.25, 1);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // cairo_set_source holds its own reference to the pattern, so this call gives up only the one
    // taken at creation. Without it, every portrait would leak a pattern.
    cairo_pattern_destroy(p);
    // Scan lines of a video link.
    set(cr, pal::white, 0.03);
    // Bars 1.5 px tall repeat every 4 px. The loop only gathers rectangles into one path, and the
    // single fill after it paints them all.
    for (int y = 8; y < h - 8; y += 4) {
        cairo_rectangle(cr, 6, y, w - 12, 1.5);
    }
    cairo_fill(cr);
}

// Call this last, so that the border lies over the artwork. The 4 px stroke on a 4 px inset covers
// 2 to 6 px from the image edge, and the bust from shoulders() stops at h - 6, exactly where the
// stroke begins.
void edge(cairo_t* cr, int w, int h, Rgb accent) {
    rounded_rect(cr, 4, 4, w - 8, h - 8, 18);
    set(cr, accent, 0.95);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    rounded_rect(cr, 9, 9, w - 18, h - 18, 14);
    set(cr, accent, 0.3);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Heights are fractions of h, but the sideways offsets are plain pixels. Another image width
// therefore changes the slope of the shoulders instead of scaling them.
void shoulders(cairo_t* cr, int w, int h, Rgb top, Rgb bottom) {
    double cx = w / 2.0;
    cairo_move_to(cr, 20, h - 6.0);
    cairo_curve_to(cr, 24, h * 0.72, cx - 70, h * 0.68, cx - 36, h * 0.64);
    cairo_line_to(cr, cx + 36, h * 0.64);
    cairo_curve_to(cr, cx + 70, h * 0.68, w - 24.0, h * 0.72, w - 20.0, h - 6.0);
    cairo_close_path(cr);
    fill_v(cr, top, bottom, h * 0.64, h, 2.5);
}

// The neck goes first so the head covers its top. With the captain's head_h of 66 it runs from
// about cy + 40 to cy + 90, and the head hides it down to cy + 66. Callers repeat the same cx and
// cy to place features on the face, so a change here must be made there too.
void neck_head(cairo_t* cr, int w, int h, Rgb skin, double head_w, double head_h) {
    double cx = w / 2.0, cy = h * 0.42;
    rounded_rect(cr, cx - 18, cy + head_h * 0.6, 36, 50, 10);
    fill_v(cr, darker(skin, 0.8), darker(skin, 0.55), cy, cy + 100, 1.5);
    ellipse(cr, cx, cy, head_w, head_h);
    fill_ball(cr, skin, cx, cy, head_w, 2);
}

// The gap is measured from the face's centre line to each eye, so a gap of 20 puts the eyes 40 px
// apart.
void eyes(cairo_t* cr, double cx, double cy, double gap, Rgb iris) {
    for (double s : {-1.0, 1.0}) {
        ellipse(cr, cx + s * gap, cy, 9, 5.5);
        fill_outline(cr, hex(0xf4f0ea), 1);
        cairo_arc(cr, cx + s * gap, cy, 3.8, 0, 2 * M_PI);
        set(cr, iris);
        cairo_fill(cr);
        // The offset is not multiplied by s, so both highlights sit up and to the right, as if lit
        // by one lamp. The preceding cairo_fill has cleared the path, so no line joins this arc to
        // the iris.
        cairo_arc(cr, cx + s * gap + 1, cy - 1, 1.2, 0, 2 * M_PI);
        set(cr, pal::white);
        cairo_fill(cr);
    }
}

// Cairo's y axis points down, so a positive curve lowers the middle and gives a smile, a negative
// one a frown. The middle moves by three quarters of the value: 5 bends the line by 3.75 px.
void mouth(cairo_t* cr, double cx, double cy, double wdt, double curve) {
    cairo_move_to(cr, cx - wdt, cy);
    cairo_curve_to(cr, cx - wdt / 2, cy + curve, cx + wdt / 2, cy + curve, cx + wdt, cy);
    set(cr, hex(0x5a2a22));
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// The captain: grey beard, peaked cap, blue uniform with gold epaulettes.
void captain(cairo_t* cr, int w, int h) {
    Rgb accent = hex(0x4cb4f9);
    frame(cr, w, h, hex(0x1a3a5a));
    double cx = w / 2.0, cy = h * 0.42;
    shoulders(cr, w, h, hex(0x2a4a7a), hex(0x0e1a30));
    for (double s : {-1.0, 1.0}) {
        // Subtracting half the width after applying the sign keeps each epaulette centred 78 px
        // from the middle, so they span cx + 52 to cx + 104 and its mirror image.
        rounded_rect(cr, cx + s * 78 - 26, h * 0.7, 52, 14, 6);
        fill_v(cr, pal::gold, darker(pal::gold, 0.6), h * 0.7, h * 0.7 + 14, 1.2);
    }
    neck_head(cr, w, h, hex(0xe0b090), 54, 66);
    // Beard and moustache.
    cairo_move_to(cr, cx - 50, cy + 4);
    // Two curves sharing their end points enclose a crescent. At the centre it runs from about cy
    // + 23 to cy + 61, so the mouth at cy + 34 lies inside it and has to be drawn afterwards.
    cairo_curve_to(cr, cx - 50, cy + 80, cx + 50, cy + 80, cx + 50, cy + 4);
    cairo_curve_to(cr, cx + 30, cy + 30, cx - 30, cy + 30, cx - 50, cy + 4);
    fill_v(cr, hex(0xd8d8d8), hex(0x8a8a8a), cy, cy + 70, 1.5);
    eyes(cr, cx, cy - 6, 20, hex(0x3a6a9a));
    mouth(cr, cx, cy + 34, 14, -2);
    // Cap with visor and badge.
    cairo_move_to(cr, cx - 62, cy - 36);
    cairo_curve_to(cr, cx - 60, cy - 100, cx + 60, cy - 100, cx + 62, cy - 36);
    cairo_close_path(cr);
    fill_v(cr, hex(0x2a4a7a), hex(0x0e1a30), cy - 100, cy - 36, 2);
    // The visor follows the crown because it spans cy - 44 to cy - 24 and hides the crown's
    // straight lower edge at cy - 36.
    ellipse(cr, cx, cy - 34, 64, 10);
    fill_v(cr, hex(0x1a1a22), hex(0x050508), cy - 44, cy - 24, 1.5);
    glow(cr, cx, cy - 64, 12, pal::gold, 0.9);
    edge(cr, w, h, accent);
}

// Communications officer: headset with a microphone, hair in a bun, green accents.
void officer_comms(cairo_t* cr, int w, int h) {
    Rgb accent = hex(0x00ff00);
    frame(cr, w, h, hex(0x143a22));
    double cx = w / 2.0, cy = h * 0.42;
    shoulders(cr, w, h, hex(0x3a5a4a), hex(0x101e18));
    // Drawn before the head, whose top at cy - 60 then covers the lower part of the bun.
    cairo_arc(cr, cx, cy - 66, 24, 0, 2 * M_PI);
    fill_ball(cr, hex(0x5a3020), cx, cy - 66, 24, 1.5);
    neck_head(cr, w, h, hex(0xc89070), 48, 60);
    cairo_move_to(cr, cx - 50, cy + 10);
    cairo_curve_to(cr, cx - 56, cy - 70, cx + 56, cy - 70, cx + 50, cy + 10);
    cairo_curve_to(cr, cx + 40, cy - 40, cx - 40, cy - 40, cx - 50, cy + 10);
    fill_v(cr, hex(0x7a4430), hex(0x3a1e14), cy - 60, cy + 10, 1.5);
    eyes(cr, cx, cy - 2, 18, hex(0x3a7a3a));
    mouth(cr, cx, cy + 30, 12, 5);
    // cairo_arc joins itself to an existing current point with a straight line, so the path is
    // emptied first.
    cairo_new_path(cr);
    // With y pointing down, angles from pi to 2 pi trace the upper half. The band stops 9 degrees
    // short of level at each side, and its right end falls at about cy - 17, beneath the ear cup
    // drawn next.
    cairo_arc(cr, cx, cy - 8, 56, M_PI * 1.05, M_PI * 1.95);
    set(cr, hex(0x2a2a2a));
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    rounded_rect(cr, cx + 46, cy - 20, 16, 30, 6);
    fill_outline(cr, hex(0x3a3a3a), 1.5);
    cairo_move_to(cr, cx + 54, cy + 10);
    // The boom leaves the bottom of the ear cup and ends at cx + 18, 6 px beyond the corner of the
    // mouth, where the glow marks its tip.
    cairo_curve_to(cr, cx + 50, cy + 34, cx + 30, cy + 36, cx + 18, cy + 32);
    set(cr, hex(0x2a2a2a));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    glow(cr, cx + 16, cy + 32, 6, accent, 0.9);
    edge(cr, w, h, accent);
}

// Tactical officer: short spiky hair, a visor over the eyes, broad armoured collar.
void officer_tactical(cairo_t* cr, int w, int h) {
    Rgb accent = hex(0x00ff00);
    frame(cr, w, h, hex(0x24303a));
    double cx = w / 2.0, cy = h * 0.42;
    shoulders(cr, w, h, hex(0x6a7480), hex(0x1e2228));
    rounded_rect(cr, cx - 70, h * 0.62, 140, 26, 10);
    fill_v(cr, hex(0x8a96a4), hex(0x3a424c), h * 0.62, h * 0.62 + 26, 1.5);
    neck_head(cr, w, h, hex(0xb07a58), 50, 62);
    cairo_new_path(cr);
    for (int k = 0; k <= 8; ++k) {
        // Even steps use radius 70 and odd ones 58, giving five tips with four notches between
        // them. The sweep passes over the top from left to right, and closing the path draws the
        // hairline at cy - 20.
        double a = M_PI + k * M_PI / 8, r = k % 2 ? 58 : 70;
        double x = cx + std::cos(a) * r, y = cy - 20 + std::sin(a) * r * 0.75;
        if (k == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    fill_v(cr, hex(0x2a2a30), hex(0x0a0a0e), cy - 80, cy - 20, 1.5);
    rounded_rect(cr, cx - 46, cy - 16, 92, 20, 10);
    fill_h(cr, hex(0x00a040), hex(0x80ff9a), cx - 46, cx + 46, 1.5, 0.9);
    glow_ellipse(cr, cx, cy - 6, 50, 14, accent, 0.4);
    mouth(cr, cx, cy + 30, 14, 0);
    edge(cr, w, h, accent);
}

// Science officer: long pale hair framing the face, round glasses, white coat.
void officer_science(cairo_t* cr, int w, int h) {
    Rgb accent = hex(0x00ff00);
    frame(cr, w, h, hex(0x2a2a48));
    double cx = w / 2.0, cy = h * 0.42;
    // The long hair comes before the shoulders and head, which cover its middle and leave the
    // strands at the sides. The fringe is a separate shape drawn after the head.
    cairo_move_to(cr, cx - 58, cy + 90);
    cairo_curve_to(cr, cx - 80, cy - 90, cx + 80, cy - 90, cx + 58, cy + 90);
    cairo_close_path(cr);
    fill_v(cr, hex(0xf0e0a0), hex(0xa08a50), cy - 80, cy + 90, 1.5);
    shoulders(cr, w, h, hex(0xf0f4f8), hex(0x9aa4b0));
    neck_head(cr, w, h, hex(0xf0c8a8), 46, 58);
    cairo_move_to(cr, cx - 48, cy - 10);
    cairo_curve_to(cr, cx - 40, cy - 70, cx + 40, cy - 70, cx + 48, cy - 10);
    cairo_curve_to(cr, cx + 10, cy - 40, cx - 20, cy - 36, cx - 48, cy - 10);
    fill_v(cr, hex(0xf4e4a8), hex(0xb09a60), cy - 60, cy - 10, 1.2);
    eyes(cr, cx, cy, 18, hex(0x6a4aa0));
    for (double s : {-1.0, 1.0}) {
        // The 18 repeats the gap passed to eyes(), so each lens stays centred on its eye. Radius
        // 13 clears the eye's half-width of 9 and leaves 10 px between the lenses.
        cairo_arc(cr, cx + s * 18, cy, 13, 0, 2 * M_PI);
        set(cr, hex(0x3a3a4a));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    mouth(cr, cx, cy + 30, 10, 4);
    edge(cr, w, h, accent);
}

// Native robot: a round dome head with one large red-orange eye and antenna.
void robot_round(cairo_t* cr, int w, int h) {
    Rgb accent = hex(0xeaeaea);
    frame(cr, w, h, hex(0x3a2418));
    double cx = w / 2.0, cy = h * 0.42;
    shoulders(cr, w, h, hex(0xb0643a), hex(0x4a2010));
    // The top 20 px of the neck lie behind the dome, which reaches down to cy + 70.
    rounded_rect(cr, cx - 16, cy + 50, 32, 50, 6);
    fill_v(cr, hex(0x6a5a50), hex(0x2a2420), cy + 50, cy + 100, 1.5);
    cairo_arc(cr, cx, cy, 70, 0, 2 * M_PI);
    fill_ball(cr, hex(0xc07040), cx, cy, 70, 2.5);
    cairo_arc(cr, cx, cy + 4, 30, 0, 2 * M_PI);
    fill_outline(cr, hex(0x1a0c08), 2);
    glow(cr, cx, cy + 4, 34, pal::orange, 0.8);
    cairo_arc(cr, cx, cy + 4, 12, 0, 2 * M_PI);
    fill_ball(cr, hex(0xffd0a0), cx, cy + 4, 12, 0);
    // This point is about 69 px from the dome's centre, just inside its radius of 70, so the
    // antenna meets the head without a gap.
    cairo_move_to(cr, cx + 30, cy - 62);
    cairo_line_to(cr, cx + 50, cy - 110);
    set(cr, hex(0x6a5a50));
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    glow(cr, cx + 50, cy - 110, 10, pal::red, 1);
    for (int k = 0; k < 5; ++k) {
        // Five 8 px slots at a 13 px pitch span cx - 30 to cx + 30, which keeps the row centred.
        rounded_rect(cr, cx - 30 + k * 13, cy + 48, 8, 6, 2);
        set(cr, hex(0x2a140a));
        cairo_fill(cr);
    }
    edge(cr, w, h, accent);
}

// Native robot: a tall angular head, two slit eyes, jaw plates and twin horns.
void robot_angular(cairo_t* cr, int w, int h) {
    Rgb accent = hex(0xeaeaea);
    frame(cr, w, h, hex(0x301a24));
    // No neck is drawn here. The jaw at 0.4h + 80 meets the shoulders at 0.64h only while h is at
    // most 333.
    double cx = w / 2.0, cy = h * 0.4;
    shoulders(cr, w, h, hex(0x7a5a6a), hex(0x2a1a22));
    // The horn bases lie below the head's top edge at cy - 70, so the head drawn next hides them.
    for (double s : {-1.0, 1.0}) {
        poly(cr, {
                     {cx + s * 30, cy - 60 },
                     {cx + s * 60, cy - 120},
                     {cx + s * 46, cy - 56 }
        });
        fill_outline(cr, hex(0x8a8480), 1.5);
    }
    poly(cr, {
                 {cx - 50, cy - 70},
                 {cx + 50, cy - 70},
                 {cx + 60, cy + 10},
                 {cx + 36, cy + 80},
                 {cx - 36, cy + 80},
                 {cx - 60, cy + 10}
    });
    fill_v(cr, hex(0xa8605a), hex(0x4a2224), cy - 70, cy + 80, 2.5);
    for (double s : {-1.0, 1.0}) {
        poly(
            cr,
            {
                {cx + s * 10, cy - 8 },
                {cx + s * 44, cy - 16},
                {cx + s * 40, cy - 2 },
                {cx + s * 10, cy + 2 }
        });
        fill_outline(cr, hex(0x1a0808), 1);
        glow_ellipse(cr, cx + s * 27, cy - 6, 20, 6, pal::red, 0.9);
    }
    for (int k = -2; k <= 2; ++k) {
        // Taking off half the width centres each plate on a multiple of 12, leaving 4 px gaps.
        rounded_rect(cr, cx + k * 12 - 4, cy + 40, 8, 26, 3);
        fill_v(cr, hex(0x6a6460), hex(0x2a2624), cy + 40, cy + 66, 1);
    }
    edge(cr, w, h, accent);
}

} // namespace

// The painters have internal linkage, so this table is the only way to them from outside. Each
// must keep the (cairo_t*, int, int) signature.
void add_portrait_painters(Painters& p) {
    p["images/Screens/K.png"].image = captain;
    p["images/Screens/A1.png"].image = officer_comms;
    p["images/Screens/A2.png"].image = officer_tactical;
    p["images/Screens/A3.png"].image = officer_science;
    p["images/Screens/R1.png"].image = robot_round;
    p["images/Screens/R2.png"].image = robot_angular;
}

} // namespace assetgen
