/*
 * Creates windows that send their events to callbacks, and runs their modal loops. Creation makes
 * the screen window, empties the event table and then calls the virtual `attach_layers`, through
 * which each derived class adds its own handling. RunModal disables the parent and pumps messages
 * until a callback clears `modal`, the window goes or the program is closing. The current window
 * is one pointer shared by all windows, cleared when its object dies.
 */
#include "klomb/windows/event_win.h"

#include "base/resettable.h"
#include "qx/pc/menus.h"
#include "qx/pc/windows/procedures.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace qor {
namespace {

EventWin* qx_current_window = nullptr;
const OnReset reset_current_window{[] { qx_current_window = nullptr; }};

/// Keeps a window disabled for the length of a modal loop. When loops on one parent nest, it stays disabled until the
/// outermost has ended.
class DisabledParent {
public:
    explicit DisabledParent(host::WindowId parent) : parent_(parent)
    {
        // The list holds one entry for each running loop. Two loops on the same parent enter it
        // twice; when the inner one ends, an entry is still found and the parent stays disabled.
        // `pop_back` relies on the loops ending in reverse order.
        held_.push_back(parent_);
        host::enable_window(parent_, false);
    }
    DisabledParent(const DisabledParent&) = delete;
    DisabledParent& operator=(const DisabledParent&) = delete;
    ~DisabledParent()
    {
        held_.pop_back();
        if (std::find(held_.begin(), held_.end(), parent_) == held_.end())
            host::enable_window(parent_, true);
    }

private:
    static inline std::vector<host::WindowId> held_;
    host::WindowId parent_;
};

// With a span of 10, a page of 20 leaves `step` as it was, and the answer is 10.
int set_page(int& step, int page, ScrollRange range)
{
    if (page <= range.span())
        step = page;
    return range.span();
}

} // namespace

// Every layer's destructor disposes of the window, so that no message finds an object that is half gone.
EventWin::~EventWin()
{
    QXDisposeWindow(*this);
    if (qx_current_window == this)
        qx_current_window = nullptr;
}

void EventWin::Create(std::string_view title, WindowFlags creation_flags, Point position, Size client, CTable& colors)
{
    CreateWithParent(title, creation_flags, position, client, colors, nullptr);
}

void EventWin::CreateWithParent(std::string_view title, WindowFlags creation_flags, Point position, Size client,
                                CTable& colors, WindowRef parent)
{
    QXCreateScreenWindowWithParent(*this, title, creation_flags, position, client, colors, parent);
    // The cast limits the clearing to the event table; the menu callbacks and size limits belong
    // to EventWin and keep their values.
    static_cast<EventTable&>(*this) = {};
    attach_layers(client);
}

void EventWin::CreateWithMenu(std::string_view title, WindowFlags creation_flags, Point position, Size client,
                              CTable& colors, MenuClass& bar)
{
    CreateWithParentAndMenu(title, creation_flags, position, client, colors, nullptr, bar);
}

void EventWin::CreateWithParentAndMenu(std::string_view title, WindowFlags creation_flags, Point position, Size client,
                                       CTable& colors, WindowRef parent, MenuClass& bar)
{
    CreateWithParent(title, creation_flags, position, client, colors, parent);
    // This comes after CreateWithParent because the bar needs the new window to be set on.
    menu = &bar;
    QXSetMenu(*this, bar.handle);
}

void EventWin::attach_layers(Size)
{
    QXAttachEventRecord(*this, window);
}

bool qx_abandon_modal_loops = false;
const OnReset reset_modal_loops{[] { qx_abandon_modal_loops = false; }};

void EventWin::RunModal()
{
    // A callback may destroy this object while the loop pumps, so `alive` is tested before any
    // member is touched. The test must stay first in the loop condition.
    const auto alive = lifetime();
    modal = true;
    // Holds the parent's id itself, so it can enable the parent again even if this object is gone
    // by then.
    const DisabledParent disabled(host::parent_window(hwnd()));
    while (!alive.expired() && modal) {
        if (has_window() && !qx_abandon_modal_loops)
            QXPumpOnce();
        else
            EndModal();
    }
}

bool EventWin::WaitLeftUp(bool this_window_only, bool remove, bool wait)
{
    // A null window stands for the messages of every window; `true` picks the left button.
    return QXWaitButtonUp(this_window_only ? this : nullptr, true, remove, wait);
}

bool EventWin::WaitRightUp(bool this_window_only, bool remove, bool wait)
{
    return QXWaitButtonUp(this_window_only ? this : nullptr, false, remove, wait);
}

int EventWin::SetHorizontalPage(int page)
{
    return set_page(h_page, page, QXGetWindowScrollRange(*this, false));
}

int EventWin::SetVerticalPage(int page)
{
    return set_page(v_page, page, QXGetWindowScrollRange(*this, true));
}

MovieWin::~MovieWin()
{
    QXDisposeWindow(*this);
}

void MovieWin::CreateMovie(std::string_view title, WindowFlags creation_flags, Point position, Size client,
                           WindowRef parent)
{
    QXCreateMovieWindowWithParent(*this, title, creation_flags, position, client, parent);
    static_cast<EventTable&>(*this) = {};
    // The event record is set directly and `attach_layers` is not called, so a class derived from
    // this one gets no layer of its own here.
    QXSetEventRecord(*this, window);
}

EventWin* QXGetCurrentWindow()
{
    return qx_current_window;
}

EventWin* QXSetCurrentWindow(EventWin* window)
{
    // The previous window is handed back so that a caller can restore it afterwards.
    return std::exchange(qx_current_window, window);
}

} // namespace qor
