// The stages that turn an empty ocean into a random world, in the order in which they run.
#pragma once

#include "base/random.h"
#include "engine/world/world_generator.h"

#include <vector>

namespace qor {

/// For each tile, how many chunks of land were piled on it.
using LandHeights = std::vector<int>;

LandHeights raise_land(const WorldParams& params);
void lay_base_terrain(const WorldParams& params, const LandHeights& heights);
void spread_moisture(const WorldParams& params);
void erode(const WorldParams& params);
void generate_rivers(const WorldParams& params);

/// A search for a suitable random square gives up after this many draws: an odd map may hold none.
inline constexpr int max_square_draws = 100'000;

/// 0 to `n` - 1; without a draw, 0 when there is no such number.
inline int roll(int n)
{
    return n > 0 ? rand() % n : 0;
}

} // namespace qor
