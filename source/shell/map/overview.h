// The overview map: the known world in small cells, with an outline round what the main view shows. A left click
// centres the main view, a right click opens another.
#pragma once

#include "shell/window/qor_win.h"

namespace qor {

extern QorWin overview_window;
/// Set while the window is minimised or does not exist; nothing is drawn then.
inline bool overview_hidden = true;

void create_overview_window();
void close_overview_window();
/// Stores it in `window_layout`.
void default_overview_rect();

void draw_overview_map();
/// Draws and shows only the cells within `radius` steps of a square.
void refresh_overview_area(int x, int y, int radius);

/// The top-left pixel of the square's cell in the window's port, as last laid out.
Point overview_square_to_pixel(int x, int y);
int overview_square_colour(int x, int y);

} // namespace qor
