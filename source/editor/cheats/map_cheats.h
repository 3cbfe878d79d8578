// Cheat commands that change the square under the map cursor, or whose view of the map is shown.
#pragma once

namespace qor {

/// Asks afresh.
void cheat_edit_terrain();
/// Paints the improvements last chosen, without asking, if there are any.
void cheat_repeat_terrain();

void cheat_reveal_map();

/// Writes a number on a square of the main view, for debugging.
void draw_tile_number(int x, int y, int number, int colour);

} // namespace qor
