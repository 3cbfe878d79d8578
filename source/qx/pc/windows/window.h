// Library windows: the record behind each, the creation flags, and the operations on them.
//
// An operation takes the window object itself, as in `QXShowWindow(city_window)`. On an object without a window it does
// nothing and answers 0, false or an empty rectangle. Operations that move, size, show or focus a window run its
// callbacks before they return.
#pragma once

#include "base/flags.h"
#include "base/geometry.h"
#include "host/handle.h"
#include "host/menus/menu.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace qor {

class GRPort;
class QXGraf;
class Screen;

enum class WindowFlag : std::uint16_t {
    ThinBorder = 0x0001,
    DialogFrame = 0x0002, ///< A thin border when given together with `Caption`.
    SizingFrame = 0x0004,
    MinimizeBox = 0x0008, ///< This and the next two imply `Caption`.
    MaximizeBox = 0x0010,
    SystemMenu = 0x0020, ///< Without it no menu of the window opens, its menu bar included.
    Caption = 0x0040,
    VerticalScroll = 0x0080,
    HorizontalScroll = 0x0100,
    Child = 0x0200,       ///< Lies in its parent's client area.
    DragBand = 0x0400,    ///< The top of the client area drags the window: see `QXSetDragHeight`.
    Popup = 0x0800,       ///< Floats above its parent, in screen coordinates; overrides `Child`.
    SizingEdges = 0x1000, ///< The rim of the client area sizes the window: see `QXSetEdgeWidth`.
};
using WindowFlags = Flags<WindowFlag>;

/// As a coordinate, width or height of a new window: let the host choose.
inline constexpr int window_default = -1;

/// What the library adds to a host window. Destroying the record destroys the window.
struct QXWindowRec {
    QXWindowRec() = default;
    QXWindowRec(const QXWindowRec&) = delete;
    QXWindowRec& operator=(const QXWindowRec&) = delete;
    ~QXWindowRec();

    host::WindowId hwnd;           ///< None once the window is destroyed.
    host::WindowId active_child;   ///< The child whose caption is drawn active.
    host::WindowId top_most_child; ///< The child kept above its siblings.
    std::optional<std::uint8_t> back_color;
    host::PaletteId palette;
    host::CursorId cursor;
    host::IconId icon;
    GRPort* tile_port = nullptr; ///< The three ports are borrowed: clear them here before they go.
    GRPort* spare_port = nullptr;
    GRPort* center_port = nullptr;
    int drag_height = 0; ///< 0: the whole client area drags.
    int edge_width = 0;  ///< 0: the default rim.
    bool destroyed = false;
    WindowFlags flags;
};

/// An argument that names a window by its object or its record, either of which may be missing.
class WindowRef {
public:
    WindowRef(std::nullptr_t) {}
    WindowRef(QXWindowRec* record) : record_(record) {}
    WindowRef(const std::unique_ptr<QXWindowRec>& record) : record_(record.get()) {}
    WindowRef(const Screen* screen);
    WindowRef(const Screen& screen) : WindowRef(&screen) {}

    explicit operator bool() const { return record_ != nullptr; }
    QXWindowRec* operator->() const { return record_; }
    host::WindowId hwnd() const { return record_ ? record_->hwnd : host::WindowId{}; }

private:
    QXWindowRec* record_ = nullptr;
};

// Life

/// The window starts hidden. Without a caption its client area is one row shorter than asked for.
std::unique_ptr<QXWindowRec> QXNewWindow(std::string_view title, WindowFlags flags, Point position, Size client,
                                         WindowRef parent);
/// The same, for a `MovieWin`.
std::unique_ptr<QXWindowRec> QXNewMovieWindow(std::string_view title, WindowFlags flags, Point position, Size client,
                                              WindowRef parent);
/// Destroys the window, with no further callback; the object can be given another. Safe from its own callbacks.
void QXDisposeWindow(Screen& screen);
/// Asks the window to close: its `on_close_query` decides.
void QXCloseWindow(WindowRef window);

// State

/// A child window also comes to the top of its siblings.
void QXShowWindow(WindowRef window);
void QXHideWindow(WindowRef window);
bool QXIsWindowVisible(WindowRef window);
void QXEnableWindow(WindowRef window, bool enable);
/// Both answer whether the parent was disabled before.
bool QXDisableParent(WindowRef window);
bool QXEnableParent(WindowRef window);
void QXMaximizeWindow(WindowRef window);
void QXMinimizeWindow(WindowRef window);
void QXRestoreWindow(WindowRef window);
bool QXIsMaximized(WindowRef window);
bool QXIsMinimized(WindowRef window);
void QXFocusWindow(WindowRef window);
void QXBringWindowToTop(WindowRef window);
/// Both of the above.
void QXActivateWindow(WindowRef window);
/// Keeps `child`, which must be a child window of `parent`, above its siblings; null ends that.
void QXSetTopMostChild(WindowRef parent, WindowRef child);
void QXSetWindowTitle(WindowRef window, std::string_view title);
/// The window grows by the bar, so that the client area keeps its size; a maximised window stays as it is.
void QXSetMenu(WindowRef window, host::MenuHandle menu);
void QXSetDragHeight(WindowRef window, int height);
void QXSetEdgeWidth(WindowRef window, int width);
void QXCaptureMouse(WindowRef window);
void QXReleaseMouse();
bool QXSetWindowTimer(WindowRef window, int id, int period_ms);
void QXKillWindowTimer(WindowRef window, int id);

// Place and size. A child window is placed in its parent's client area, any other on the screen.

void QXMoveWindow(WindowRef window, Point position);
void QXSetWindowRect(WindowRef window, const Rect& rect);
void QXSetClientSize(WindowRef window, Size size);
/// In or over its parent, or without one on the screen; then moved by `offset`.
void QXCenterWindow(WindowRef window, Point offset = {});
int QXClientWidth(WindowRef window);
int QXClientHeight(WindowRef window);
/// The window's size less its client area's.
int QXFrameWidth(WindowRef window);
int QXFrameHeight(WindowRef window);
Rect QXGetWindowScreenRect(WindowRef window);
/// In the parent's client coordinates, also for a pop-up.
Rect QXGetWindowRect(WindowRef window);
Rect QXScreenRect();
Point QXClientToScreen(WindowRef window, Point point);
Point QXClientToParent(WindowRef window, Point point);

// The window's own scroll bars

void QXSetWindowScrollRange(WindowRef window, int minimum, int maximum, bool vertical);
void QXSetWindowScrollPos(WindowRef window, int position, bool vertical);

struct ScrollRange {
    int minimum = 0;
    int maximum = 0;

    int span() const { return maximum - minimum; }
};
ScrollRange QXGetWindowScrollRange(WindowRef window, bool vertical);

// Appearance

/// Without a rectangle: the whole client area.
void QXValidateRect(WindowRef window, std::optional<Rect> rect = {});
void QXInvalidateRect(WindowRef window, std::optional<Rect> rect = {});
/// Answers the previous palette.
host::PaletteId QXSelectPalette(WindowRef window, host::PaletteId palette);
/// The resource ICON/`number` stands for the window while it is minimised.
void QXSetIcon(WindowRef window, int number);
void QXSetBackColor(WindowRef window, int color);
/// None of these three repaints. A tiled background hides the background colour.
void QXSetTiledBackground(WindowRef window, GRPort* port);
void QXSetCenterPicture(WindowRef window, GRPort* port);
void QXSetSparePort(WindowRef window, GRPort* port);

/// These two first load the window's palette into the display.
void QXBlitToWindow(const QXGraf& source, const Rect& from, WindowRef window, Point to);
void QXStretchToWindow(const QXGraf& source, const Rect& from, WindowRef window, const Rect& to);
void QXStretchSurface(const QXGraf& source, const Rect& from, QXGraf& destination, const Rect& to);

// Cursors

/// The stock cursors; from 0 up, a cursor's number names the resource CURS/number.
namespace CursorNumber {
inline constexpr int Arrow = -1;
inline constexpr int Hourglass = -2;
} // namespace CursorNumber

/// Sets the cursor of the client area, from the next mouse move on. A missing resource leaves no cursor there.
host::CursorId QXLoadCursor(WindowRef window, int number);
void QXSetCursor(WindowRef window, int number, bool now);
void QXSetWindowCursorHandle(WindowRef window, host::CursorId cursor, bool now);
void QXUseCursor(WindowRef window, host::CursorId cursor);
host::CursorId QXLoadCursorResource(int number);
void QXDestroyCursor(host::CursorId cursor);
void QXSetSystemCursor(host::CursorId cursor);
/// Raises the display count by one.
void QXShowCursor();
/// Lowers the display count until the cursor is gone.
void QXHideCursor();

/// Starts another program, without a shell; false when it cannot be started.
bool QXRunProgram(std::string_view command_line);

} // namespace qor
