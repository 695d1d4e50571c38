// Icons: build-ring tower buttons, ability icons of the upgrade paths, and the technology
// bar's buttons in their normal and active looks. Grey copies are made from these.
#include "Painters.hpp"
#include "Tower_art.hpp"
#include "Ui_art.hpp"

#include <cmath>
#include <string>

namespace assetgen {
namespace {

// Places the tower art on its button in three stacked transforms: the origin moves to the centre,
// 112 art units are fitted to the button's width, and a quarter turn makes the art's +x point up.
// A 56-pixel button therefore draws the tower at half scale. The transforms are not undone, so
// anything drawn after this call would be turned and scaled too.
void tower_button(cairo_t* cr, int w, int h, TowerArt t) {
    // Must come before the transforms, because its centre and radius are given in image pixels.
    round_button(cr, w / 2.0, h / 2.0, w / 2.0 - 2);
    cairo_translate(cr, w / 2.0, h / 2.0);
    cairo_scale(cr, w / 112.0, h / 112.0);
    cairo_rotate(cr, -M_PI / 2);
    draw_tower(cr, t, 0.1);
}

// Ability icon frame: a rounded tile tinted with the tower's accent.
// A ring entry's icon lies on a 66-unit backing whose colour tells live, grey or full: the icon is
// a translucent disc drawn smaller than the backing, so its rim and fill show around and through.
void tile(cairo_t* cr, int w, int h, Rgb accent) {
    // The radius follows the width alone, less 2 units of margin: a width of 72 gives 34, which
    // the 0.72 scale in ability then brings to about 24.5 pixels.
    const double cx = w / 2.0, cy = h / 2.0, r = w / 2.0 - 2;
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 0.02, 0.05, 0.1, 0.45);
    cairo_fill(cr);
    glow(cr, cx, cy, r, accent, 0.2);
}

// Strokes the current path and, as cairo_stroke does, empties it, so the next shape starts afresh.
// Width, cap, join and colour stay set on the context afterwards. The width is in user units:
// under the 0.72 scale of ability, a width of 3 comes out at about 2.2 pixels.
void stroke(cairo_t* cr, Rgb c, double width) {
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    set(cr, c);
    cairo_stroke(cr);
}

// Draws a triangle whose tip lies s ahead of (x, y) along ang and whose back edge lies 0.6 s
// behind it, so the given point is inside the head and not its tip. With s = 7 at x = 60 and ang =
// 0 it reaches from 55.8 to 67. As y grows downwards, positive angles turn clockwise on screen.
void arrow_head(cairo_t* cr, double x, double y, double ang, double s, Rgb c) {
    cairo_save(cr);
    // Moving before turning makes the head rotate about (x, y); the other way round it would swing
    // about the old origin.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, ang);
    poly(cr, {
                 {s,        0       },
                 {-s * 0.6, -s * 0.7},
                 {-s * 0.6, s * 0.7 }
    });
    fill_outline(cr, c, 1);
    cairo_restore(cr);
}

// The six corners are offsets from the centre multiplied by s, giving a bolt 12 s wide and 24 s
// tall: s = 1.6 makes it 19.2 by 38.4. The gradient's two ends match the top and bottom corners,
// so they must change together.
void bolt_glyph(cairo_t* cr, double cx, double cy, double s, Rgb c) {
    poly(cr, {
                 {cx + 2 * s,   cy - 12 * s},
                 {cx - 6 * s,   cy + 1 * s },
                 {cx - 0.5 * s, cy + 1 * s },
                 {cx - 3 * s,   cy + 12 * s},
                 {cx + 6 * s,   cy - 2 * s },
                 {cx + 0.5 * s, cy - 2 * s }
    });
    fill_v(cr, lighter(c, 0.5), c, cy - 12 * s, cy + 12 * s, 1.2);
}

// Each value selects one case in ability_glyph, whose switch has no default: a new value without a
// case would leave its icon empty. The ABILITY macro pastes these names, so renaming one means
// changing its entry there as well.
enum class Ability {
    sniper,
    frequency,
    shotgun,
    piercing,
    stun,
    splash,
    numbers,
    homing,
    chain,
    burst,
    leech,
    strength,
    duration,
    cooldown
};

// Declared ahead because ability calls it before its definition.
void ability_glyph(cairo_t* cr, int w, int h, Ability a);

// Wraps ability_glyph so that the glyph code can use the whole tile's coordinates while the result
// is shrunk towards the middle. On a 72-unit icon, x = 60 lands at 36 + 0.72 * 24, about 53.3.
void ability(cairo_t* cr, int w, int h, Ability a) {
    const double cx = w / 2.0, cy = h / 2.0;
    // Drawn at 0.72 about the centre: the 72-unit icon keeps within 26 units of it.
    cairo_save(cr);
    // Points pass through these calls in reverse order: centre to origin, shrink, then back.
    // Without the last translate the picture's own centre would land at about 62 instead of 36 on
    // a 72-unit icon.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 0.72, 0.72);
    cairo_translate(cr, -cx, -cy);
    ability_glyph(cr, w, h, a);
    cairo_restore(cr);
}

// Every case lays its tile first, since later shapes cover earlier ones. The accents group the
// icons by tower: orange for cannon, red for laser, green for missile, cyan for tesla and violet
// for special. Many positions are plain numbers laid out for a 72-unit icon and mixed with
// centre-based ones, so at another size the parts would drift apart.
void ability_glyph(cairo_t* cr, int w, int h, Ability a) {
    const double cx = w / 2.0, cy = h / 2.0;
    switch (a) {
    case Ability::sniper:
        tile(cr, w, h, pal::orange);
        cairo_arc(cr, cx, cy, 18, 0, 2 * M_PI);
        stroke(cr, pal::orange, 3);
        // The four ticks run from 8 to 25 units out and so cross the ring at 18. They gather as
        // separate pieces of one path and are stroked together after the loop.
        for (int k = 0; k < 4; ++k) {
            double ang = k * M_PI / 2;
            cairo_move_to(cr, cx + std::cos(ang) * 8, cy + std::sin(ang) * 8);
            cairo_line_to(cr, cx + std::cos(ang) * 25, cy + std::sin(ang) * 25);
        }
        stroke(cr, hex(0xffe0c0), 2.5);
        glow(cr, cx, cy, 5, pal::red, 1);
        break;
    case Ability::frequency:
        tile(cr, w, h, pal::orange);
        for (int k = 0; k < 3; ++k) {
            // The balls sit at x = 18, 32 and 46. Dividing k by 2.0 gives mix the weights 0, 0.5
            // and 1; integer division would give 0, 0 and 1.
            double x = 18 + k * 14;
            cairo_arc(cr, x, cy, 5, 0, 2 * M_PI);
            fill_ball(cr, mix(pal::gold, pal::orange, k / 2.0), x, cy, 5, 1);
            cairo_move_to(cr, x - 12, cy - 9 + k * 0);
            cairo_line_to(cr, x - 7, cy - 9);
        }
        stroke(cr, pal::gold, 2);
        arrow_head(cr, w - 12.0, cy, 0, 7, pal::gold);
        break;
    case Ability::shotgun:
        tile(cr, w, h, pal::orange);
        // Five rays fan out from (14, cy) at angles from -0.56 to 0.56 radians. Each ray is 38
        // long and its ball has radius 4 at distance 42, so the two just meet.
        for (int k = -2; k <= 2; ++k) {
            double ang = k * 0.28;
            cairo_move_to(cr, 14, cy);
            cairo_line_to(cr, 14 + std::cos(ang) * 38, cy + std::sin(ang) * 38);
            // Stroking inside the loop empties the path; otherwise cairo_arc would join the ray's
            // end to the start of the ball's outline with a line.
            stroke(cr, pal::orange, 2);
            cairo_arc(cr, 14 + std::cos(ang) * 42, cy + std::sin(ang) * 42, 4, 0, 2 * M_PI);
            fill_ball(cr, pal::gold, 14 + std::cos(ang) * 42, cy + std::sin(ang) * 42, 4, 1);
        }
        break;
    case Ability::piercing:
        tile(cr, w, h, pal::red);
        // Centres 14 apart with a radius of 7 make neighbouring balls touch. The shaft is drawn
        // afterwards so that it passes over them.
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, 24 + k * 14, cy, 7, 0, 2 * M_PI);
            fill_ball(cr, hex(0x9a4a2a), 24 + k * 14, cy, 7, 1.2);
        }
        cairo_move_to(cr, 8, cy);
        // The shaft ends at w - 14 while the head's back edge lies at w - 16.8, so they overlap
        // and no gap shows.
        cairo_line_to(cr, w - 14.0, cy);
        stroke(cr, hex(0xffb0a0), 3);
        arrow_head(cr, w - 12.0, cy, 0, 8, pal::red);
        break;
    case Ability::stun:
        tile(cr, w, h, pal::red);
        bolt_glyph(cr, cx, cy, 1.6, hex(0x7ad8ff));
        // The angles are straight up and 0.9 radians to either side. The heads sit on a circle of
        // radius 25 moved 4 to the right, yet all point right because their own angle is 0.
        for (int k = 0; k < 3; ++k) {
            double ang = -M_PI / 2 + (k - 1) * 0.9;
            arrow_head(cr, cx + std::cos(ang) * 25 + 4, cy + std::sin(ang) * 25, 0, 5, pal::red);
        }
        break;
    case Ability::splash:
        tile(cr, w, h, pal::green);
        glow(cr, cx, cy, 26, pal::orange, 0.9);
        // Eight rays stand 45 degrees apart, turned by 0.2 radians so that none lies exactly level
        // or upright. They start 10 units out, just beyond the white glow of radius 9 that is
        // added last.
        for (int k = 0; k < 8; ++k) {
            double ang = k * M_PI / 4 + 0.2;
            cairo_move_to(cr, cx + std::cos(ang) * 10, cy + std::sin(ang) * 10);
            cairo_line_to(cr, cx + std::cos(ang) * 24, cy + std::sin(ang) * 24);
        }
        stroke(cr, pal::gold, 2.5);
        glow(cr, cx, cy, 9, pal::white, 1);
        break;
    case Ability::numbers:
    // Both icons use the same missile drawing. The braces limit the scope of n; without them the
    // later case labels would jump past its initialisation, which C++ does not allow.
    case Ability::homing: {
        tile(cr, w, h, pal::green);
        int n = a == Ability::numbers ? 3 : 1;
        for (int k = 0; k < n; ++k) {
            // With n = 3 the rows lie at cy - 16, cy and cy + 16, and the middle one is shifted
            // right from 14 to 20. With n = 1 the missile sits low, at cy + 10, leaving room above
            // for the curved path.
            double y = n == 1 ? cy + 10 : cy - 16 + k * 16;
            double x0 = n == 1 ? 12 : 14 + (k % 2) * 6;
            // The corner radius is half the height of 7, which gives round ends. The nose begins
            // at x0 + 34, exactly where the body stops.
            rounded_rect(cr, x0, y - 3.5, 34, 7, 3.5);
            fill_v(cr, hex(0xf0f4f8), hex(0x7a8694), y - 3.5, y + 3.5, 1);
            poly(cr, {
                         {x0 + 34, y - 3.5},
                         {x0 + 42, y      },
                         {x0 + 34, y + 3.5}
            });
            fill_outline(cr, pal::green, 1);
            glow(cr, x0 - 2, y, 6, pal::orange, 0.9);
        }
        if (a == Ability::homing) {
            cairo_move_to(cr, 18, cy - 2);
            cairo_curve_to(cr, 30, cy - 30, 52, cy - 26, 56, cy - 8);
            stroke(cr, pal::green, 2.5);
            // The head points almost straight down, about 82 degrees, and its tip comes to rest
            // near cy. The ring's top is at cy + 4, so a small gap remains between them.
            arrow_head(cr, 56, cy - 6, M_PI / 2.2, 6, pal::green);
            cairo_arc(cr, 56, cy + 10, 6, 0, 2 * M_PI);
            stroke(cr, pal::red, 2);
        }
        break;
    }
    case Ability::chain: {
        tile(cr, w, h, pal::cyan);
        // Fixed positions on a 72-unit tile. The first is only the start of the line.
        double pts[][2] = {
            {12, 50},
            {30, 24},
            {44, 46},
            {60, 20}
        };
        cairo_move_to(cr, pts[0][0], pts[0][1]);
        for (auto& q : pts) cairo_line_to(cr, q[0], q[1]);
        stroke(cr, hex(0xe0fcff), 2.5);
        // Starting at 1 leaves the first point bare, and the other three get a ball and a glow.
        // The line was stroked before, so the balls cover its bends.
        for (int k = 1; k < 4; ++k) {
            cairo_arc(cr, pts[k][0], pts[k][1], 5, 0, 2 * M_PI);
            fill_ball(cr, hex(0x9a4a2a), pts[k][0], pts[k][1], 5, 1);
            glow(cr, pts[k][0], pts[k][1], 8, pal::cyan, 0.6);
        }
        break;
    }
    case Ability::burst:
        tile(cr, w, h, pal::cyan);
        bolt_glyph(cr, cx - 6, cy - 4, 1.3, pal::cyan);
        rounded_rect(cr, 12, h - 20.0, w - 24.0, 7, 3.5);
        set(cr, hex(0x0a1a2a));
        cairo_fill(cr);
        // The filled part is three quarters of the trough: on a 72-unit icon 36 of 48 units,
        // ending at x = 48. The gradient still spans the whole trough, so the fill stops before
        // reaching the lightest shade.
        rounded_rect(cr, 12, h - 20.0, (w - 24.0) * 0.75, 7, 3.5);
        fill_h(cr, pal::cyan, hex(0xe0fcff), 12, w - 12.0, 1);
        break;
    case Ability::leech:
        tile(cr, w, h, pal::cyan);
        // Two mirrored curves run from the tip down the right side to the bottom and back up the
        // left, ending where they began, so the drop is closed without a further call.
        cairo_move_to(cr, cx, cy - 18);
        cairo_curve_to(cr, cx + 16, cy, cx + 14, cy + 18, cx, cy + 18);
        cairo_curve_to(cr, cx - 14, cy + 18, cx - 16, cy, cx, cy - 18);
        fill_v(cr, hex(0x7aff9a), hex(0x1a8a3a), cy - 18, cy + 18, 1.5);
        cairo_move_to(cr, cx + 26, cy - 14);
        cairo_curve_to(cr, cx + 30, cy + 6, cx + 22, cy + 14, cx + 12, cy + 12);
        stroke(cr, pal::cyan, 2.5);
        arrow_head(cr, cx + 11, cy + 12, M_PI, 5, pal::cyan);
        break;
    case Ability::strength:
        tile(cr, w, h, pal::violet);
        glow(cr, cx, cy, 22, pal::violet, 0.9);
        // The glow behind has radius 22, the same as the distance from the centre to this arrow's
        // tip.
        poly(cr, {
                     {cx,      cy - 22},
                     {cx + 16, cy - 2 },
                     {cx + 6,  cy - 2 },
                     {cx + 6,  cy + 20},
                     {cx - 6,  cy + 20},
                     {cx - 6,  cy - 2 },
                     {cx - 16, cy - 2 }
        });
        fill_v(cr, hex(0xffffff), hex(0xb080ff), cy - 22, cy + 20, 1.5);
        break;
    case Ability::duration:
        // How long a technology lasts: an hourglass.
        tile(cr, w, h, pal::violet);
        // The waist is 4 units wide. Sixteen units from the middle the glass is 11.6 wide on each
        // side, which leaves room for the sand's half widths of 8 below and 10 above.
        poly(cr, {
                     {cx - 14, cy - 20},
                     {cx + 14, cy - 20},
                     {cx + 2,  cy     },
                     {cx + 14, cy + 20},
                     {cx - 14, cy + 20},
                     {cx - 2,  cy     }
        });
        fill_v(cr, hex(0xe8e0ff), hex(0x8a70c0), cy - 20, cy + 20, 1.5);
        poly(cr, {
                     {cx - 8, cy + 16},
                     {cx + 8, cy + 16},
                     {cx,     cy + 6 }
        });
        fill_outline(cr, pal::gold, 0.8);
        poly(cr, {
                     {cx - 10, cy - 16},
                     {cx + 10, cy - 16},
                     {cx,      cy - 6 }
        });
        fill_outline(cr, pal::gold, 0.8);
        break;
    case Ability::cooldown:
        // How soon a technology is ready again: a clock face with a circling arrow.
        tile(cr, w, h, pal::violet);
        cairo_arc(cr, cx, cy, 15, 0, 2 * M_PI);
        fill_v(cr, hex(0xf0ecff), hex(0x9a88c8), cy - 15, cy + 15, 1.5);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx, cy - 10);
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 7, cy + 3);
        stroke(cr, hex(0x2a1a4a), 2);
        // cairo_arc draws a line from any current point to its start, so the arc needs an empty
        // path to stand alone.
        cairo_new_path(cr);
        // Sweeps 234 degrees clockwise on screen, from the left over the top to the lower right, 8
        // units outside the clock face.
        cairo_arc(cr, cx, cy, 23, -M_PI * 0.9, M_PI * 0.4);
        stroke(cr, pal::violet, 3);
        // The head sits on the arc's end at 0.4 pi. The direction of travel there is a quarter
        // turn further on, which gives 0.9 pi.
        arrow_head(cr, cx + std::cos(M_PI * 0.4) * 23, cy + std::sin(M_PI * 0.4) * 23, M_PI * 0.9, 6,
                   pal::violet);
        break;
    }
}

// As with Ability, the names are pasted by a macro, TECH, and the switch in tech_glyph has no
// default.
enum class Tech { repair, emp, ion, icbm, fleet, battleship, minefield };

// Draws around (cx, cy) in fixed units without regard to the button's size, so a smaller button
// would need smaller shapes here.
void tech_glyph(cairo_t* cr, double cx, double cy, Tech t) {
    switch (t) {
    case Tech::repair:
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // Tilts the tool so that its +x, the handle, points up and right. The head reaches from
        // -19 to 3 and overlaps the handle, which starts at -4.
        cairo_rotate(cr, -M_PI / 4);
        rounded_rect(cr, -4, -4, 30, 8, 3);
        fill_v(cr, hex(0xe0e8f0), hex(0x7a8694), -4, 4, 1.2);
        cairo_arc(cr, -8, 0, 11, 0, 2 * M_PI);
        fill_v(cr, hex(0xe0e8f0), hex(0x7a8694), -11, 11, 1.2);
        // The jaw is dark paint over the head, not a real hole, so it must follow the head's fill.
        rounded_rect(cr, -24, -4, 14, 8, 2);
        set(cr, hex(0x0e2034));
        cairo_fill(cr);
        cairo_restore(cr);
        // Drawn after the restore, in untilted coordinates: (12, -12) lies about 17 units along
        // the handle.
        glow(cr, cx + 12, cy - 12, 10, pal::green, 0.8);
        break;
    case Tech::emp:
        // The rings have radii 8, 16 and 24, opacities 0.9, 0.65 and 0.4, and widths 3, 2.4 and
        // 1.8. Each is stroked on its own because one stroke can have only one colour and width.
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, cx, cy, 8 + k * 8, 0, 2 * M_PI);
            set(cr, pal::cyan, 0.9 - k * 0.25);
            cairo_set_line_width(cr, 3 - k * 0.6);
            cairo_stroke(cr);
        }
        glow(cr, cx, cy, 10, pal::white, 1);
        break;
    case Tech::ion:
        glow_ellipse(cr, cx, cy - 4, 8, 26, hex(0x8ad0ff), 0.9);
        set(cr, pal::white);
        rounded_rect(cr, cx - 2.5, cy - 28, 5, 34, 2.5);
        cairo_fill(cr);
        // Comes last so that it lies over the beam's lower end at cy + 6.
        glow_ellipse(cr, cx, cy + 10, 20, 7, pal::cyan, 0.9);
        break;
    case Tech::icbm:
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, -M_PI / 4);
        // The exhaust goes first so that the body, starting at -16, covers its front half.
        glow_ellipse(cr, -20, 0, 12, 5, pal::orange, 1);
        rounded_rect(cr, -16, -5, 30, 10, 4);
        fill_v(cr, hex(0xf0f4f8), hex(0x7c8896), -5, 5, 1.2);
        poly(cr, {
                     {14, -5},
                     {24, 0 },
                     {14, 5 }
        });
        fill_outline(cr, pal::red, 1);
        cairo_restore(cr);
        break;
    case Tech::fleet:
        // Only the first entry names std::pair; it settles the element type that the bare braces
        // then take. The foremost ship is 18 units ahead of the two flanking ones.
        for (auto [dx, dy] : {
                 std::pair{-10.0, -12.0},
                 {8.0,   0.0  },
                 {-10.0, 12.0 }
        }) {
            double x = cx + dx, y = cy + dy;
            poly(
                cr,
                {
                    {x + 13, y    },
                    {x - 2,  y - 2},
                    {x - 8,  y - 7},
                    {x - 6,  y    },
                    {x - 8,  y + 7},
                    {x - 2,  y + 2}
            });
            fill_v(cr, hex(0xf0f6ff), hex(0x6a7a8a), y - 7, y + 7, 1);
            glow(cr, x - 8, y, 4, pal::cyan, 0.9);
        }
        break;
    case Tech::battleship:
        poly(cr, {
                     {cx,      cy - 26},
                     {cx + 9,  cy - 12},
                     {cx + 18, cy + 6 },
                     {cx + 10, cy + 10},
                     {cx + 9,  cy + 22},
                     {cx - 9,  cy + 22},
                     {cx - 10, cy + 10},
                     {cx - 18, cy + 6 },
                     {cx - 9,  cy - 12}
        });
        fill_h(cr, hex(0x6a7890), hex(0xc0cce0), cx - 18, cx + 18, 1.5);
        // Centred 2 units beyond the stern at cy + 22, so the light spills out behind the hull.
        glow(cr, cx, cy + 24, 8, pal::cyan, 0.9);
        glow(cr, cx, cy - 4, 5, pal::violet, 0.9);
        break;
    case Tech::minefield:
        // The closest two centres are about 20 units apart, so balls of radius 8 stay separate.
        for (auto [dx, dy] : {
                 std::pair{-11.0, -9.0},
                 {11.0,  -5.0},
                 {0.0,   12.0}
        }) {
            cairo_arc(cr, cx + dx, cy + dy, 8, 0, 2 * M_PI);
            fill_ball(cr, hex(0x6a7888), cx + dx, cy + dy, 8, 1.2);
            glow(cr, cx + dx, cy + dy, 5, pal::cyan, 0.9);
        }
        break;
    }
}

void tech_button(cairo_t* cr, int w, int h, Tech t, bool active) {
    panel(cr, 2, 2, w - 4, h - 4, 12, active ? 1.0 : 0.8);
    if (active) {
        // Follows the panel's own edge. Half of the 3.5 stroke, 1.75, falls outside it and still
        // fits in the 2-pixel margin, so the rim is not cut off.
        rounded_rect(cr, 2, 2, w - 4, h - 4, 12);
        set(cr, hex(0x9af4ff));
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        glow(cr, w / 2.0, h / 2.0, w * 0.48, pal::cyan, 0.45);
    }
    // Drawn last so that the active glow lies behind the glyph.
    tech_glyph(cr, w / 2.0, h / 2.0, t);
}

} // namespace

// Stores one painter per output path. The lambdas capture nothing and receive the context and size
// when they are run.
void add_icon_painters(Painters& p) {
    p["images/button_cannon.png"].image = [](cairo_t* cr, int w, int h) {
        tower_button(cr, w, h, TowerArt::cannon);
    };
    p["images/button_laser.png"].image = [](cairo_t* cr, int w, int h) {
        tower_button(cr, w, h, TowerArt::laser);
    };
    p["images/button_missile.png"].image = [](cairo_t* cr, int w, int h) {
        tower_button(cr, w, h, TowerArt::missile);
    };
    p["images/button_tesla.png"].image = [](cairo_t* cr, int w, int h) {
        tower_button(cr, w, h, TowerArt::tesla);
    };
    p["images/button_spelltower.png"].image = [](cairo_t* cr, int w, int h) {
        tower_button(cr, w, h, TowerArt::tech);
    };
// The file argument must be a string literal, because the path is built by joining adjacent
// literals: "cannon_sniper" becomes images/upgrade/cannon_sniper.png. The final semicolon is left
// to the line that uses the macro.
#define ABILITY(file, a)                                                                                     \
    p["images/upgrade/" file ".png"].image = [](cairo_t* cr, int w, int h) { ability(cr, w, h, Ability::a); }
    ABILITY("cannon_sniper", sniper);
    ABILITY("cannon_frequency", frequency);
    ABILITY("cannon_shotgun", shotgun);
    ABILITY("laser_piercing", piercing);
    ABILITY("laser_stun", stun);
    ABILITY("missile_splash", splash);
    ABILITY("missile_numbers", numbers);
    ABILITY("missile_homing", homing);
    ABILITY("tesla_chain", chain);
    ABILITY("tesla_burstlength", burst);
    ABILITY("tesla_leech", leech);
    ABILITY("special_effectstrength", strength);
    // The tech tower's Duration path shows the file named for cooldown, and its Cooldown path
    // the one named for effect length, so each file depicts the path that shows it.
    ABILITY("special_cooldown", duration);
    ABILITY("special_effectlength", cooldown);
#undef ABILITY
// Each use registers two images that differ only in the active flag. The file id and the enum name
// are separate arguments since they can differ, as in "ioncannon" and ion.
#define TECH(id, t)                                                                                          \
    p["images/spell_" id ".png"].image = [](cairo_t* cr, int w, int h) {                                     \
        tech_button(cr, w, h, Tech::t, false);                                                               \
    };                                                                                                       \
    p["images/spell_" id "_active.png"].image = [](cairo_t* cr, int w, int h) {                              \
        tech_button(cr, w, h, Tech::t, true);                                                                \
    }
    TECH("repair", repair);
    TECH("emp", emp);
    TECH("ioncannon", ion);
    TECH("icbm", icbm);
    TECH("fleet", fleet);
    TECH("battleship", battleship);
    TECH("minefield", minefield);
#undef TECH
}

} // namespace assetgen
