// Keeping every open map view up to date. Outside a game nothing is drawn.
#pragma once

namespace qor {

/// Set while a click on the map is being carried out, so that a redraw keeps the rest of a double click.
inline bool click_in_progress = false;

/// Flips every 150 ms while the game waits for orders. When set, the active unit is hidden (moving pieces) or the
/// cursor shown (viewing pieces).
inline bool blink_phase = false;
/// A view has just followed a move, so the blink rests for a tick.
inline bool view_scrolled = false;

/// Whether the blink is in the phase that shows the active unit or the cursor, given the mode.
bool is_lit_phase(bool phase);

void redraw_map_tile(int x, int y);
/// With its eight neighbours.
void redraw_map_around(int x, int y);
/// Without `show` only the views' ports change.
void redraw_map_area(int x, int y, int radius, int viewer, bool show);
/// With `show`, the overview map too.
void redraw_all_map_views(int viewer, bool show);
void redraw_cursor_all_views();

/// Scrolls the views that follow that nation (`none`: any) so that the square is clear of their edges. True when every
/// open view was re-centred, and so redrawn.
bool bring_tile_into_view(int x, int y, int nation);

/// Puts a unit on top of its square's stack during a battle; `none` ends that.
void set_shown_unit(int unit, int x, int y);

} // namespace qor
