// Drawing on windows. There is one screen and no window keeps its pixels: whatever is uncovered is marked invalid,
// and the window gets a Paint message. A painter knows the layout of its moment, so do not keep one across a pump.
#pragma once

#include "host/graphics/painter.h"
#include "host/handle.h"

namespace qor::host {

/// Draws straight on the client area, around children and overlapping windows, at any time.
Painter window_painter(WindowId window);

/// Answers a Paint message: takes over the invalid part of the client area and draws only there.
class PaintScope {
public:
    explicit PaintScope(WindowId window);

    Painter& painter() { return painter_; }
    /// Around everything that needs painting, in client coordinates.
    Rect bounds() const { return painter_.clip_bounds(); }

private:
    Painter painter_;
};

void invalidate(WindowId window, bool erase = false);
void invalidate(WindowId window, Rect rect, bool erase = false);
void validate(WindowId window);
void validate(WindowId window, Rect rect);
/// Sends the Paint message now, if one is due.
void update_window(WindowId window);

/// The whole screen, to read; its colours are `system_palette()`.
ConstPixelView screen_pixels();

} // namespace qor::host
