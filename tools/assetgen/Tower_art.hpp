// Drawing of the five tower types and the tech tower's core, shared by the tower images and
// the build icons so that an icon shows exactly its tower.
#pragma once

#include <cairo.h>

namespace assetgen {

enum class TowerArt { cannon, laser, missile, tesla, tech };

// Draws a tower centred at the origin, 96 px across at scale 1, pointing along +x. `phase`
// (0..1) animates the tech tower's core and the tesla's arcs.
void draw_tower(cairo_t* cr, TowerArt t, double phase = 0.0);

} // namespace assetgen
