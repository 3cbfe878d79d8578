// Follows the mouse from a press of the left button to its release, while other messages are dispatched as usual.
#pragma once

#include "base/geometry.h"
#include "host/handle.h"

namespace qor::host {

class MouseTracker {
public:
    /// Captures the mouse for `window`. `start` is where the button went down, on the screen.
    MouseTracker(WindowId window, Point start);
    MouseTracker(const MouseTracker&) = delete;
    MouseTracker& operator=(const MouseTracker&) = delete;
    ~MouseTracker();

    /// Handles one message, or idles. False once the button is up, Escape is pressed or the capture is lost.
    bool step();
    /// On the screen.
    Point position() const { return position_; }
    /// It ended otherwise than by the button's release.
    bool cancelled() const { return cancelled_; }

private:
    WindowId window_;
    Point position_;
    bool cancelled_ = false;
};

} // namespace qor::host
