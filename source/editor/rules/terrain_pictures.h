// The terrain editor's ways into the sprite editor. Most first ask which picture of a set is meant.
#pragma once

namespace qor {

class Sprite;

/// The tile of a plain terrain, or the special resource of a later row of `terrain_rules`.
Sprite& terrain_row_picture(int row);

/// What is drawn over the tile of a forest, hill or mountain to show it off; null for other rows.
const Sprite* terrain_row_overlay(int row);

// What the terrain editor's picture buttons do.
void on_terrain_picture(int row);
void on_river_picture();
void on_coast_picture();
void on_terrain_misc_picture();

} // namespace qor
