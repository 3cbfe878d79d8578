// The state of keyboard and mouse, and which window they talk to.
#pragma once

#include "base/geometry.h"
#include "host/handle.h"
#include "host/input/keys.h"

namespace qor::host {

/// As of the input message taken last, so that Shift+click is read correctly however late it is handled.
bool key_down(Key key);
/// At this moment. Polls the desktop but dispatches nothing, so it is safe to wait on.
bool key_down_now(Key key);
/// At this moment, in screen coordinates.
Point pointer_position();

/// Sends all mouse input to `window` as client messages, wherever the pointer is, until it is released or the window
/// is hidden or destroyed. Returns the window that had the capture.
WindowId set_capture(WindowId window);
void release_capture();
WindowId capture_window();

/// Directs the keyboard to `window` (or to none) and activates the top-level window it lies in.
/// Returns the window that had the focus.
WindowId set_focus(WindowId window);
WindowId focus_window();

/// Makes a top-level window or pop-up the active one: it comes to the top and gets the focus.
void activate_window(WindowId window);
WindowId active_window();

} // namespace qor::host
