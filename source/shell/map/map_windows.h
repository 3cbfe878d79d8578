// Opening, placing and closing the map views, and the two timers that make things blink.
//
// Make the overview and the status window first: the main view's default place is what the overview leaves free.
#pragma once

#include <functional>

namespace qor {

class MapWin;

/// The main view, the others that a resumed game had open, and the timers.
void open_map_views();
/// The views stay marked as open, for a game that is saved or resumed afterwards.
void close_map_views();

/// A view marked as open gets its place from `window_layout`, any other a new one.
void create_map_view_window(MapWin& view);
/// For good: all but the main view.
void close_extra_map_views();

/// Stores it in `window_layout`.
void default_main_view_rect();

void update_map_view_titles();

/// Called every second and a half in a game between several machines. Nothing sets it yet.
inline std::function<void()> network_service;

} // namespace qor
