// What moves on the map: a unit's slide to the next square, explosions and nuclear blasts. Each plays to its end before
// it returns, keeping the sound going but taking no input.
#pragma once

#include "base/geometry.h"

namespace qor {

class GRPort;

/// From (x, y). Take the unit off the map first; afterwards put it on its new square and redraw both.
void animate_unit_move(int unit, int x, int y, int direction);

/// Draws only: the rules play the sounds (engine/combat/explosions.h). False when no view shows the square.
bool animate_explosion(int x, int y);

/// Draws only, in the main view: the rules have scrolled there, played the sound and waited for it.
void animate_nuclear_blast(int x, int y);

/// Copies a rectangle, less whatever lies left of or above either port's origin.
void blit_clipped(const GRPort& source, GRPort& destination, Point from, Point source_origin, Point to,
                  Point destination_origin, Size size);

} // namespace qor
