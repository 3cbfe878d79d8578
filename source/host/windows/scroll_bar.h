// Scroll bars. A window with a scroll style has bars in its frame and gets HorizontalScroll and VerticalScroll
// messages; it is up to the window to set the new position. A scroll-bar control is built from the same pieces.
#pragma once

#include "host/graphics/painter.h"
#include "host/windows/message.h"

namespace qor::host {

enum class Axis { Horizontal, Vertical };

struct ScrollState {
    int minimum = 0;
    int maximum = 100; ///< The highest position. A bar with no room to move is drawn disabled.
    int position = 0;
    int page = 0; ///< How many steps are in view, which sizes the thumb; 0 for a square thumb.
};

/// The position is kept within the range.
void set_scroll_state(WindowId window, Axis axis, ScrollState state);
void set_scroll_range(WindowId window, Axis axis, int minimum, int maximum);
void set_scroll_position(WindowId window, Axis axis, int position);
ScrollState scroll_state(WindowId window, Axis axis);

/// Makes a frameless window one whole scroll bar, drawn and worked by the host, whose messages go to its parent with
/// `other` set. Its state is read and set with the routines above.
void make_scroll_bar_control(WindowId window, Axis axis);

} // namespace qor::host
