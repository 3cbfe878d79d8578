// Making the map of a new game. Every draw comes from `rand()`, so one seed and one set of parameters give one world.
#pragma once

namespace qor {

/// The player's wishes; each is -1, 0 or 1.
struct WorldParams {
    int land_mass = 0;   ///< little to much
    int land_form = 0;   ///< islands to continents
    int temperature = 0; ///< cool to warm
    int climate = 0;     ///< arid to wet
    int age = 0;         ///< the lower, the less broken up by erosion
};

extern WorldParams world_params;

/// Makes a map of `world_map`'s width and height, or with `premade` takes the one loaded, and readies it for play.
void generate_world(bool premade);

} // namespace qor
