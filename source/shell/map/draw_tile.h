// One square of the map, as layers of sprites: terrain, coast, rivers, works, roads and the edge of the unknown.
#pragma once

#include "base/geometry.h"
#include "model/map/world_map.h"

#include <array>

namespace qor {

class GRPort;

/// While set, the map shows the bare land: no rivers, works, huts, cities, units or names.
inline bool terrain_only = false;

inline constexpr int no_radius_index = -1;

/// `at` is the top-left corner of the square's bounding box. A negative `viewer` has seen everything. For a city's map,
/// `radius_index` is the square's place in `radius_offsets`: what lies outside the city's area is then shown as unseen.
/// It leaves the sprite scale at 1:1.
void draw_map_tile(GRPort& port, Point at, int x, int y, int viewer, int zoom, int radius_index = no_radius_index);

/// As the viewer last saw them; the barbarians, and a negative viewer, see what is there.
TileFlags improvements_seen_by(int x, int y, int viewer);

struct CoastQuarters {
    int land_count = 0; ///< Of the eight neighbours; beyond the map's edge is land.
    /// For the north, east, south and west quarter of the diamond: a bit for each of its three neighbours, clockwise.
    std::array<int, 4> coast_index{};
};

CoastQuarters coast_quarters(int x, int y);

} // namespace qor
