// Painters fill a cell by code, for art that is pattern rather than drawing. A source calls one with
// data-paint="NAME ARGUMENT...".
#pragma once

#include "picture/image.h"
#include "support.h"

namespace qor::assetgen {

/// Runs the painter named by the first word, with the others as its arguments.
void run_painter(Canvas& cell, Arguments words);

/// "ground SEED INDEX...": a map square mottled in the given palette entries, seamless beside itself.
void paint_ground(Canvas& cell, Arguments arguments);

/// "square N": a map square in one exact palette index.
void paint_square(Canvas& cell, Arguments arguments);

/// "sea": open water, the same as a square made of four coast quarters without land.
void paint_sea(Canvas& cell, Arguments arguments);

/// "coast CORNER LAND": the quarter of a sea square at its north, east, south or west corner (0 to 3). LAND has a bit
/// for each of the three squares that meet it there, clockwise.
void paint_coast(Canvas& cell, Arguments arguments);

/// "blend-mask": where a square shows its neighbours' ground along its edges.
void paint_blend_mask(Canvas& cell, Arguments arguments);

/// "hit-mask": which square each pixel of a square's bounding box belongs to.
void paint_hit_mask(Canvas& cell, Arguments arguments);

/// "direction-mask": the direction in which each pixel lies from the square's centre.
void paint_direction_mask(Canvas& cell, Arguments arguments);

} // namespace qor::assetgen
