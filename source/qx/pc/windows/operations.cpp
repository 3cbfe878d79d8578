// The state, place and size of library windows.
#include "host/host.h"
#include "host/input/input.h"
#include "host/menus/menu_bar.h"
#include "host/system/programs.h"
#include "host/windows/queue.h"
#include "host/windows/scroll_bar.h"
#include "klomb/windows/event_win.h"
#include "qx/pc/windows/procedures.h"

#include <algorithm>

namespace qor {
namespace {

// The host answers whether the window was enabled before, so the negation tells whether it was
// disabled. Without a parent the answer is false, the same as for a parent that was enabled.
bool enable_parent(WindowRef window, bool enable)
{
    const host::WindowId parent = host::parent_window(window.hwnd());
    return host::is_window(parent) && !host::enable_window(parent, enable);
}

void set_client_size(host::WindowId window, Size wanted)
{
    const Size client = host::client_size(window);
    // Leaving early spares the window a needless resize and the callbacks that come with it.
    if (client == wanted)
        return;
    // What the window has beyond its client area is added to the wanted size. With a client of 300
    // by 200 in a window of 308 by 227, asking for 400 by 300 gives 408 by 327.
    const Size outer = host::window_rect(window).size();
    host::resize_window(window,
                        {wanted.width + outer.width - client.width, wanted.height + outer.height - client.height});
}

/// Odd amounts round down, also when the window is the larger.
Point centred(Size size, const Rect& area)
{
    // The shift rounds down where a division would round towards zero. A width of 103 in an area
    // of 100 gives -3, which becomes -2 and not -1.
    return {area.left + ((area.width() - size.width) >> 1), area.top + ((area.height() - size.height) >> 1)};
}

host::Axis axis_of(bool vertical)
{
    return vertical ? host::Axis::Vertical : host::Axis::Horizontal;
}

} // namespace

void QXShowWindow(WindowRef window)
{
    const host::WindowId hwnd = window.hwnd();
    // The flag and the id are read before the window is shown, because showing it runs callbacks
    // that may destroy the record.
    const bool child = window && window->flags.has(WindowFlag::Child);
    host::show_window(hwnd);
    if (child)
        host::bring_to_top(hwnd);
}

void QXHideWindow(WindowRef window)
{
    host::hide_window(window.hwnd());
}

bool QXIsWindowVisible(WindowRef window)
{
    return host::is_visible(window.hwnd());
}

void QXEnableWindow(WindowRef window, bool enable)
{
    host::enable_window(window.hwnd(), enable);
}

bool QXDisableParent(WindowRef window)
{
    return enable_parent(window, false);
}

bool QXEnableParent(WindowRef window)
{
    return enable_parent(window, true);
}

void QXMaximizeWindow(WindowRef window)
{
    host::maximize_window(window.hwnd());
}

void QXMinimizeWindow(WindowRef window)
{
    host::minimize_window(window.hwnd());
}

void QXRestoreWindow(WindowRef window)
{
    host::restore_window(window.hwnd());
}

bool QXIsMaximized(WindowRef window)
{
    return host::is_maximized(window.hwnd());
}

bool QXIsMinimized(WindowRef window)
{
    return host::is_minimized(window.hwnd());
}

void QXFocusWindow(WindowRef window)
{
    // Without a window the focus stays where it is.
    if (window.hwnd())
        host::set_focus(window.hwnd());
}

void QXBringWindowToTop(WindowRef window)
{
    host::bring_to_top(window.hwnd());
}

void QXActivateWindow(WindowRef window)
{
    // The id is taken first, since the focus callbacks may dispose of the record that `window`
    // points to.
    const host::WindowId hwnd = window.hwnd();
    QXFocusWindow(window);
    host::bring_to_top(hwnd);
}

void QXSetTopMostChild(WindowRef parent, WindowRef child)
{
    if (!parent)
        return;
    // A null child clears the entry. A child without the Child flag, or with another parent, is
    // ignored and leaves the earlier entry in place. Nothing is moved here; only the id is
    // recorded, and detach_window removes it when the child goes.
    if (!child)
        parent->top_most_child = {};
    else if (child->flags.has(WindowFlag::Child) && host::parent_window(child.hwnd()) == parent.hwnd())
        parent->top_most_child = child.hwnd();
}

void QXSetWindowTitle(WindowRef window, std::string_view title)
{
    host::set_window_title(window.hwnd(), title);
}

void QXSetMenu(WindowRef window, host::MenuHandle menu)
{
    const host::WindowId hwnd = window.hwnd();
    // Measured before the menu changes. If a new bar takes 20 rows from a client area 300 high,
    // set_client_size finds 280 and makes the window 20 higher.
    const Size client = host::client_size(hwnd);
    host::set_window_menu(hwnd, menu);
    if (!host::is_maximized(hwnd))
        set_client_size(hwnd, client);
}

void QXSetDragHeight(WindowRef window, int height)
{
    if (window)
        window->drag_height = height;
}

void QXSetEdgeWidth(WindowRef window, int width)
{
    if (window)
        window->edge_width = width;
}

void QXCaptureMouse(WindowRef window)
{
    // Without a window, a capture held elsewhere is left alone.
    if (window.hwnd())
        host::set_capture(window.hwnd());
}

void QXReleaseMouse()
{
    host::release_capture();
}

bool QXSetWindowTimer(WindowRef window, int id, int period_ms)
{
    return host::start_timer(window.hwnd(), id, period_ms);
}

void QXKillWindowTimer(WindowRef window, int id)
{
    host::stop_timer(window.hwnd(), id);
}

void QXMoveWindow(WindowRef window, Point position)
{
    host::move_window(window.hwnd(), position);
}

void QXSetWindowRect(WindowRef window, const Rect& rect)
{
    host::set_window_rect(window.hwnd(), rect);
}

void QXSetClientSize(WindowRef window, Size size)
{
    set_client_size(window.hwnd(), size);
}

void QXCenterWindow(WindowRef window, Point offset)
{
    const host::WindowId hwnd = window.hwnd();
    const host::WindowId parent = host::parent_window(hwnd);
    // The outer size is what gets centred, frame included.
    const Size size = host::window_rect(hwnd).size();
    Point position;
    if (!parent) {
        // Each case uses the coordinates that moving such a window expects: the screen's for a
        // window without a parent or a pop-up, the parent's client area for a child.
        position = centred(size, QXScreenRect());
    } else if (host::window_styles(hwnd).has(host::Style::Child)) {
        position = centred(size, host::client_rect(parent));
        // A child taller than its parent keeps its top in view: 260 in 200 gives -30, which
        // becomes 0. The left edge is not held back, and the offset is added afterwards, so it can
        // still move the child above the top.
        position.y = std::max(position.y, 0);
    } else {
        position = centred(size, host::window_screen_rect(parent));
    }
    host::move_window(hwnd, position + offset);
}

int QXClientWidth(WindowRef window)
{
    return host::client_size(window.hwnd()).width;
}

int QXClientHeight(WindowRef window)
{
    return host::client_size(window.hwnd()).height;
}

int QXFrameWidth(WindowRef window)
{
    // Everything outside the client area counts, so a vertical scroll bar is included, as a menu
    // bar is in the height.
    return QXGetWindowScreenRect(window).width() - QXClientWidth(window);
}

int QXFrameHeight(WindowRef window)
{
    return QXGetWindowScreenRect(window).height() - QXClientHeight(window);
}

Rect QXGetWindowScreenRect(WindowRef window)
{
    return host::window_screen_rect(window.hwnd());
}

Rect QXGetWindowRect(WindowRef window)
{
    const Rect rect = QXGetWindowScreenRect(window);
    // Only the corner is converted; the size is the same in both coordinate systems.
    return Rect::from_size(host::screen_to_client(host::parent_window(window.hwnd()), rect.top_left()), rect.size());
}

Rect QXScreenRect()
{
    return Rect::from_size(host::screen_size());
}

Point QXClientToScreen(WindowRef window, Point point)
{
    return host::client_to_screen(window.hwnd(), point);
}

Point QXClientToParent(WindowRef window, Point point)
{
    return host::screen_to_client(host::parent_window(window.hwnd()), QXClientToScreen(window, point));
}

void QXSetWindowScrollRange(WindowRef window, int minimum, int maximum, bool vertical)
{
    host::set_scroll_range(window.hwnd(), axis_of(vertical), minimum, maximum);
    // The bar goes to the minimum, which also brings v_pos or h_pos into the new range. A caller
    // that wants another position must set it after the range.
    QXSetWindowScrollPos(window, minimum, vertical);
}

ScrollRange QXGetWindowScrollRange(WindowRef window, bool vertical)
{
    if (!window.hwnd())
        return {};
    const host::ScrollState state = host::scroll_state(window.hwnd(), axis_of(vertical));
    return {state.minimum, state.maximum};
}

void QXSetWindowScrollPos(WindowRef window, int position, bool vertical)
{
    host::set_scroll_position(window.hwnd(), axis_of(vertical), position);
    // The position is read back from the host because the range may have changed it; scroll()
    // hands this value to its callback. Setting a position raises no scroll callback by itself. A
    // window without an event layer just has its bar moved.
    if (EventWin* event_win = event_win_of(window.hwnd()))
        (vertical ? event_win->v_pos : event_win->h_pos) =
            host::scroll_state(window.hwnd(), axis_of(vertical)).position;
}

bool QXRunProgram(std::string_view command_line)
{
    return host::start_program(command_line);
}

} // namespace qor
