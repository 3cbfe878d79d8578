// An art sheet while it is being cut: a picture of cells on a one-pixel grid, whose lines carry marker pixels.
#pragma once

#include "klomb/drawing/port.h"
#include "klomb/drawing/sprite.h"

#include <span>
#include <string_view>

namespace qor {

class Sheet {
public:
    /// The scenario's BMP or GIF of that base name, or else the game's GIF. Its colours go into the game palette.
    static Sheet read(std::string_view base_name);
    /// Only the game's own GIF.
    static Sheet read_game_gif(std::string_view file_name);
    /// A picture resource, whose colours are left out of the game palette.
    static Sheet read_resource(int number);

    /// A sheet that was not found gives blank sprites and no markers.
    bool found() const { return port.has_bitmap(); }

    /// With both transparent indices made one.
    Sprite cut_cell(Point at, Size size) const;
    /// Without that.
    Sprite cut_keyed(Point at, Size size) const;
    /// Cells that lie `gap` apart, in rows of `per_row`; by default in a single row.
    void cut_cells(std::span<Sprite> sprites, Point first, Size size, int per_row = 0, int gap = 1) const;
    GRPort copy_tile(Point at, Size size) const;

    /// The offsets that the markers of one colour give on the grid lines above and left of a unit or city cell, each
    /// plus its part of `shift`; 0 where there is no marker.
    Point scan_markers(Point cell, int marker, Point shift = {}) const;

    GRPort port;
};

/// The corner of cell `index` in such a grid.
constexpr Point grid_cell(Point first, Size size, int index, int per_row, int gap = 1)
{
    return first + Point{index % per_row * (size.width + gap), index / per_row * (size.height + gap)};
}

} // namespace qor
