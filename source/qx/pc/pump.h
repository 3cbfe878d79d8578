// The message pumps, and questions about the keyboard and mouse.
//
// No pump blocks: to wait, pump in a loop until a callback has changed a flag. Any pump may run any window's
// callbacks, and so change the game and the current window, before it returns.
#pragma once

#include "qx/pc/key_codes.h"
#include "qx/pc/windows/window.h"

namespace qor {

/// Dispatches one message and answers true; with none waiting, feeds the sound and the movie and answers false.
bool QXPumpOnce();
/// Until the queue is empty.
void QXPumpAll();
/// Repaints what needs it, letting no input or timer in.
void QXPumpPaint();
/// Refills finished sound buffers and steps a playing movie, letting nothing else in.
void QXPumpMedia();

/// Discards waiting mouse and keyboard input.
void QXFlushInput();
/// Discards waiting messages of every kind.
void QXDiscardMessages();

/// Answers whether it has more to do, which it never has.
bool QXIdleHook();
void QXRunIdleHooks();

/// Whether a release of the left or right button is queued for `window` (null: for any window). `remove` takes the
/// examined mouse messages off the queue, undispatched; `wait` keeps looking until there is such a release.
bool QXWaitButtonUp(WindowRef window, bool left, bool remove, bool wait);

/// `KeyCode::Shift` and `KeyCode::Ctrl`: whether that key is held. `KeyCode::Alt` empties the queue, dispatching all
/// but the Alt-key messages, and answers whether there were any of those.
bool QXModifierDown(int modifier);
bool QXAltUsed();
bool QXShiftDown();
bool QXCtrlDown();

/// At this moment, without pumping.
bool QXLeftButtonDown();
bool QXRightButtonDown();
/// In the window's client coordinates.
Point QXGetMousePos(WindowRef window);

} // namespace qor
