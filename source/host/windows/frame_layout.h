// The parts of a window's frame: where they lie, how they look and what the mouse does with them. Private to the host.
#pragma once

#include "host/windows/window_tree.h"

namespace qor::host {

/// Parts that a window lacks are empty.
struct FrameLayout {
    Rect outer;
    Rect inner; ///< Inside the border.
    Rect caption;
    Rect system_box;
    Rect minimize_box;
    Rect maximize_box;
    Rect close_box;
    Rect title;
    Rect menu_bar;
    Rect horizontal_bar;
    Rect vertical_bar;
    Rect client;

    Rect scroll_bar(Axis axis) const { return axis == Axis::Horizontal ? horizontal_bar : vertical_bar; }
};

/// In the coordinates of `outer`.
FrameLayout frame_layout(const Window& window, Rect outer);
FrameLayout frame_layout_on_screen(const Window& window);
int frame_thickness(Styles styles);
Size minimized_size(const Window& window);
HitArea hit_test_frame(const Window& window, Point screen_point);

/// Draws what `area`, a part of the window's own pixels, holds of the frame.
void draw_frame(const Window& window, Region area);
void draw_scroll_bar(Painter& painter, const Window& window, Axis axis, Rect bar);

// These follow the left button, which has just gone down at `start` on the screen, and return when it is released.
void track_move_or_size(WindowId id, HitArea grip, Point start);
/// True when the button was released over the box.
bool track_box(WindowId id, HitArea box, Point start);
void track_scroll_bar(WindowId id, Axis axis, Point start);

/// To the window itself or, from a scroll-bar control, to its parent.
void send_scroll(WindowId id, Axis axis, ScrollCode code, int position = 0);

} // namespace qor::host
