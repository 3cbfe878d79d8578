// Rows of icons of one kind, squeezed or spread to fill the room they are given.
#pragma once

#include "klomb/drawing/port.h"

namespace qor {

class Sprite;

struct RowSpacing {
    int step = 0;      ///< From one item to the next; at most an item's width.
    int shown = 0;     ///< Fewer than asked for when even a step of 1 is too wide.
    int remainder = 0; ///< The pixels that whole steps leave over.
};

RowSpacing compute_row_spacing(int count, int item_width, int total_width);

/// Draws the first `n` of a row laid out for `count` items. `spread` shares out the left-over pixels.
void draw_sprite_row(GRPort& port, const Sprite& sprite, int x, int y, int n, int count, int item_width,
                     int total_width, bool spread = false);

} // namespace qor
