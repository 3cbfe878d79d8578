// What a settler could do on a square.
#pragma once

namespace qor {

bool has_irrigation_water(int x, int y);

enum class TerrainWork { None = 0, Irrigate = 1, Mine = 2 };

/// The work that a computer nation thinks worth doing there.
TerrainWork ai_terrain_work(int nation, int x, int y);

} // namespace qor
