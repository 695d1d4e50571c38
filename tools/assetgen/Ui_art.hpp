// The look shared by every panel and button: dark translucent blue with a thin cyan edge.
#pragma once

#include "Paint.hpp"

namespace assetgen {

void panel(cairo_t* cr, double x, double y, double w, double h, double r, double edge_alpha = 0.9);
void round_button(cairo_t* cr, double cx, double cy, double r);

} // namespace assetgen
