// The first questions of a new game: what world to play on. Each answers **true when the player has chosen**.
#pragma once

namespace qor {

/// Sets the map's size and clears the game's flags.
bool choose_map_size();

/// Both set `world_params`: by asking, or by chance.
bool customize_world();
void draw_world_parameters();

/// Asks for a .MP file and makes it the map, with nothing built or seen on it.
bool load_premade_world();

} // namespace qor
