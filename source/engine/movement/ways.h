// What makes a step between two neighbouring squares cheap. Moving and path-finding must agree on it.
#pragma once

#include "model/map/geometry.h"
#include "model/map/tiles.h"

namespace qor {

/// Cities and airbases count as both kinds of way.
inline constexpr TileFlags railroad_or_city{TileFlag::Railroad, TileFlag::City};
inline constexpr TileFlags road_or_city{TileFlag::Road, TileFlag::City};

inline bool both_have(Point a, Point b, TileFlags any_of)
{
    return tile_improvements(a.x, a.y).has_any(any_of) && tile_improvements(b.x, b.y).has_any(any_of);
}

/// Rivers run through the edges of squares, never through their corners.
inline bool along_river(Point a, Point b)
{
    return has_river(a.x, a.y) && has_river(b.x, b.y) && x_distance(a.x, b.x) == 1 && std::abs(a.y - b.y) == 1;
}

/// A difference of x, taken the short way round the world.
inline int short_way(int dx)
{
    const int half = world_map.width / 2;
    if (is_flat_world())
        return dx;
    return dx < -half ? dx + world_map.width : dx >= half ? dx - world_map.width : dx;
}

/// Path costs are kept in quarters of a move point, so that a railroad step can cost something.
namespace PathCost {
inline constexpr int Railroad = 1;
inline constexpr int MovePoint = 4;
/// The limit of a search that should go as far as the flood can.
inline constexpr int Unlimited = 999;
} // namespace PathCost

} // namespace qor
