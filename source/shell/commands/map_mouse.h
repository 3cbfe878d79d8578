// What the mouse does on a map view: picking squares, units and cities, stepping, dragging a unit to its goal and
// aiming a paradrop. Points are in the view's port.
#pragma once

#include "base/geometry.h"

namespace qor {

class MapWin;

/// The cursor resources that tell the player what a click will do.
namespace MapCursor {
inline constexpr int FirstArrow = 500; ///< North, then clockwise.
inline constexpr int LastArrow = 507;
inline constexpr int GoTo = 510;
inline constexpr int Normal = 513;
inline constexpr int GoodTarget = 514;
inline constexpr int BadTarget = 515;
} // namespace MapCursor

void map_view_mouse_move(MapWin& view, Point at);
void map_view_left_down(MapWin& view);
void map_view_left_up();
void map_view_left_click(MapWin& view, Point at);
void map_view_right_click(MapWin& view, Point at);
/// Explains the terrain of the square last clicked.
void map_view_double_click();

/// Ends the wait that turns a press into a drag, and any drag.
void end_press_hold();

/// Begins target mode, in which the next left click drops the active unit.
void set_target_cursor();
bool is_target_mode();
void end_target_mode();

/// Moves the map cursor. False, and nothing changes, when the square is off the map.
bool set_map_cursor(int x, int y);

} // namespace qor
