// What the map views, the overview and the status window share: a place that is saved with the game, and the keys.
#pragma once

#include "model/text/label_ids.h"
#include "shell/window/qor_win.h"

namespace qor {

/// Whether the windows take their places from a saved game rather than from the defaults.
bool resuming_window_layout();

/// Makes the window, hidden, at `place`, and keeps `place` up to date from then on.
void create_placed_window(QorWin& window, Label title, Rect& place, Size smallest);

/// The same for a window beside the map, which the player can minimise but never close. `hidden` follows that.
void create_side_window(QorWin& window, Label title, Rect& place, Size smallest, bool& hidden, void (*draw)());

void paint_and_show_window(QorWin& window);

/// Copies that part of the port to the screen, and marks it as painted.
void show_rect(GameWin& window, const Rect& rect);

void raise_city_window_if_shown();

/// True, after telling the player so, while the city window has to be left first.
bool refused_during_city_visit();

} // namespace qor
