// Where on the globe a square lies, for the stages that shape a world.
#pragma once

#include "engine/world/world_shaping.h"
#include "model/map/geometry.h"

namespace qor {

/// Rows from the equator.
inline int latitude(int y)
{
    return std::abs((world_map.height >> 1) - y);
}

inline bool is_warm_latitude(int y)
{
    return latitude(y) < 3 * world_map.height / 10;
}

inline Point random_square()
{
    const int y = roll(world_map.height);
    return {2 * roll(world_map.width / 2) + (y & 1), y};
}

} // namespace qor
