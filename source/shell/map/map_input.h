// What the map views, the overview and the status window leave to the layers above them. A hook may be empty, and may
// be filled before or after the windows are made.
#pragma once

#include "base/geometry.h"

#include <functional>

namespace qor {

class MapWin;

struct MapInput {
    /// The point is in the view's port.
    using MouseHook = std::function<void(MapWin& view, Point at)>;

    MouseHook on_mouse_move;
    MouseHook on_left_down;
    MouseHook on_left_up;
    MouseHook on_left_click;
    MouseHook on_right_click;
    MouseHook on_left_double_click;

    /// From all three kinds of window.
    std::function<void(int key)> on_key;
    std::function<void(char typed)> on_char;

    /// Brings the city window, if it is shown, back above a window that was repainted or restored.
    std::function<void()> raise_city_window;
    /// Tells the player that the city window must be left first.
    std::function<void()> show_city_modal_notice;
};

inline MapInput map_input;

} // namespace qor
