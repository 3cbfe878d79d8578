// Dimming the game's windows behind a screen that opens over them. Use the two fades as a pair.
#pragma once

namespace qor {

/// Matches every colour of the game palette, as it is now, with the nearest of its greys.
void build_grey_table();
void free_grey_table();

/// Afterwards the windows' ports hold grey pixels and the palette is as it was.
void fade_screen_to_grey();
/// Repaints the windows in colour.
void fade_screen_from_grey();

/// Commits the game palette's own colours again, after something else had the display.
void refresh_game_palette();

} // namespace qor
