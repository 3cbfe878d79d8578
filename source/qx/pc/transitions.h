// Bringing whole pictures onto a window with a visible effect, and the plain copies between grafs and the screen.
//
// A transition turns `rect` of the window from the old picture into the same rectangle of the new one, `step` pixels
// a frame (at least 1). Only the zoom ends on the complete picture: after the others the caller shows it. A null graf
// or a missing window does nothing.
#pragma once

#include "host/graphics/painter.h"
#include "qx/pc/windows/window.h"

namespace qor {

class GameWin;

// The new picture pushes the old one out.
void QXSlideUp(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step);
void QXSlideDown(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step);
void QXSlideLeft(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step);
void QXSlideRight(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step);

// The new picture slides in over the old one.
void QXCoverFromBottom(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step);
void QXCoverFromTop(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step);
void QXCoverFromRight(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step);
void QXCoverFromLeft(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step);

// The halves of the old picture part, up and down or left and right. `offset` moves the effect in the window.
void QXSplitVertical(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step);
void QXSplitHorizontal(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step);
void QXSplitVerticalAt(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step,
                       Point offset);
void QXSplitHorizontalAt(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step,
                         Point offset);

/// The new picture grows from the centre, a pixel each way a frame whatever the step.
void QXZoomIn(const QXGraf* old_graf, const QXGraf* new_graf, WindowRef window, const Rect& rect, int step);

/// One draw of qor::rand(), scaled (not wrapped) to below `count`.
int scaled_random_index(int count);

/// As the key of a dissolve: no colour is left out.
inline constexpr int no_color_key = -1;

/// Copies `from` to the point `to` of the window's port, and shows it, in random order: `step` rows' worth of pixels
/// a frame, with `delay` x 16 ms between frames. Pixels of the colour `key` are left out. Draws from qor::rand().
void QXDissolveTransition(const GRPort& source, GameWin& window, const Rect& from, Point to, int key, int step,
                          int delay);
void QXDissolve(const GRPort& source, GameWin& window, const Rect& from, Point to, int key, int step);

/// Dissolves an area of the rectangle's size, counted from the start of both bitmaps' memory, into `shown`, and
/// shows `rect` after each pass. Does nothing for a rectangle taller than wide. Draws from qor::rand().
void QXDissolveGrafs(QXGraf* shown, const QXGraf* picture, WindowRef window, const Rect& rect, int row_bytes);

void QXBlitGrafToWindow(const QXGraf* graf, WindowRef window, const Rect& rect);
void QXBlitGrafToWindowAt(const QXGraf* graf, WindowRef window, const Rect& rect, Point to);
/// Copies a rectangle of the screen to the graf's corner, in the nearest colours of the graf's own table.
void QXCaptureScreen(QXGraf* graf, const Rect& rect);
/// Draws the part of `bitmap` whose corner is `source` onto `to`, leaving out the static colour teal.
void QXDrawMaskedBitmap(host::Painter& painter, host::ConstPixelView bitmap, const Rect& to, Point source);

} // namespace qor
