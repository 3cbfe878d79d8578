// The library's inside: how a window's messages find their way to its object.
//
// Each layer of a window object sits in one slot of the host window and has one link in a fixed chain of procedures:
//
//     QXPortWindowProc -> QXDialogProc -> QXEventProc -> QXWindowProc -> the host's default
//
// A callback may destroy its window and its object, so after calling one a procedure reads its slot again.
#pragma once

#include "host/windows/window.h"
#include "qx/pc/windows/window.h"

namespace qor {

class DialogWin;
class EventWin;
class GameWin;

inline constexpr const char* qx_window_class = "QXWindowClass";
inline constexpr const char* qx_movie_class = "QXMovieClass";

namespace WindowSlot {
enum : int { Screen, Events, Dialog, Port, Picture };
} // namespace WindowSlot

/// Each is null for a window that lacks the layer, is dead or is no library window.
Screen* screen_of(host::WindowId window);
QXWindowRec* record_of(host::WindowId window);
EventWin* event_win_of(host::WindowId window);
DialogWin* dialog_win_of(host::WindowId window);
GameWin* game_win_of(host::WindowId window);

void QXAttachWindowRecord(Screen& screen, WindowRef window);
/// Fills the slot and leaves the procedure alone.
void QXSetEventRecord(EventWin& event_win, WindowRef window);
/// These three also put the layer's procedure in front.
void QXAttachEventRecord(EventWin& event_win, WindowRef window);
void QXInstallDialogProc(DialogWin& dialog, WindowRef window);
void QXAttachPortRecord(GameWin& game_win, WindowRef window);

int QXWindowProc(const host::Message& message);
int QXEventProc(const host::Message& message);
int QXMovieEventProc(const host::Message& message);
int QXDialogProc(const host::Message& message);
int QXPortWindowProc(const host::Message& message);

/// Answers whether a menu callback was called.
bool QXDispatchMenuCommand(host::WindowId window, int command);

/// Both count from 1; (0, 0) is "not found". Popups are numbered in the order a depth-first walk enters them.
struct MenuPosition {
    int popup = 0;
    int item = 0;

    friend bool operator==(MenuPosition, MenuPosition) = default;
};
MenuPosition QXFindMenuCommand(host::MenuHandle menu, int command);

/// For a window that is going: no more callbacks, and no more trace in its parent.
void detach_window(host::WindowId window);

/// Loads the palette selected into a library window, if there is one. Answers whether the display changed.
bool realize_window_palette(WindowRef window);

/// Calls a callback if it is set. It runs as a copy, so it may replace itself or destroy the object that holds it.
template <typename Callback, typename... Arguments>
void call_back(const Callback& callback, Arguments... arguments)
{
    if (callback)
        Callback{callback}(arguments...);
}

} // namespace qor
