// Assembles the picture of a spaceship from the parts in its picture library.
#pragma once

#include "engine/nation/spaceship.h"
#include "klomb/drawing/sprite.h"

#include <optional>
#include <vector>

namespace qor {

class FullScreen;

/// By `ShipPart`.
using ShipPartCounts = std::array<std::int16_t, ship_part_count>;

/// Where the assembled ship lies in the window.
inline constexpr Rect ship_rect = Rect::from_size(175, 99, 457, 304);

/// Parts that the nation's structure cannot carry look idle. Nothing when a picture is missing.
std::optional<Sprite> assemble_ship(FullScreen& screen, int nation, const ShipPartCounts& shown);

/// An area of one of the library's pictures.
struct ShipCell {
    int picture = 0;
    Rect area;
};

/// Every cell that some ship is assembled from.
std::vector<ShipCell> ship_cells();

struct Exhaust {
    Sprite flames;
    Point at;
};

/// Also gives the screen the colours of the flight view.
Exhaust load_exhaust(FullScreen& screen, int engines);

} // namespace qor
