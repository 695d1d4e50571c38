// Shared pieces of the enemy art: warm armour, glowing red eyes, treads, engines, and the
// silhouette pass that turns any enemy painter into its shadow painter.
#pragma once

#include "Paint.hpp"
#include "Painters.hpp"

#include <cmath>

namespace assetgen {

inline constexpr Rgb armour_hi = hex(0xc8743e);
inline constexpr Rgb armour_lo = hex(0x5a2814);

void eye(cairo_t* cr, double x, double y, double r);
void engine(cairo_t* cr, double x, double y, double rx, double ry);
// A tread along x from x0 to x1, centred on y, `h` thick, cleats shifted by `phase` px.
void tread(cairo_t* cr, double x0, double x1, double y, double h, double phase = 0);
// Fills the current path as enemy armour (vertical gradient over [y0, y1], dark outline).
void armour(cairo_t* cr, double y0, double y1, double outline = 1.5);

// Paints `P` into a group and lays it down as a soft black silhouette: the shape stamped at
// the centre and on two rings around it, so the edge fades over a few pixels instead of
// reading as a dark cut-out block beside the unit.
template <FramePainter P> void shadow_of(cairo_t* cr, int w, int h, int f, int frames) {
    cairo_push_group(cr);
    P(cr, w, h, f, frames);
    cairo_pattern_t* shape = cairo_pop_group(cr);
    auto stamp = [&](double dx, double dy, double a) {
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        cairo_set_source_rgba(cr, 0, 0, 0, a);
        cairo_mask(cr, shape);
        cairo_restore(cr);
    };
    stamp(0, 0, 0.16);
    for (int k = 0; k < 6; ++k) {
        const double a = k * M_PI / 3;
        stamp(1.3 * std::cos(a), 1.3 * std::sin(a), 0.08);
    }
    for (int k = 0; k < 10; ++k) {
        const double a = (k + 0.5) * M_PI / 5;
        stamp(2.8 * std::cos(a), 2.8 * std::sin(a), 0.045);
    }
    cairo_pattern_destroy(shape);
}

} // namespace assetgen
