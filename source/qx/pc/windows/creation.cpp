// Making and destroying library windows, and attaching their objects to them.
#include "host/graphics/icon.h"
#include "host/input/cursor.h"
#include "host/menus/menu_bar.h"
#include "host/windows/frame.h"
#include "host/windows/queue.h"
#include "klomb/windows/game_win.h"
#include "qx/pc/windows/procedures.h"

namespace qor {
namespace {

namespace Metrics = host::Metrics;
using host::Style;

/// A frame's styles, and the room it takes around the client area.
struct Frame {
    host::Styles styles;
    Size extra;
};

// The first match wins, from the thickest border down, so SizingFrame beats DialogFrame and
// ThinBorder. The extra room counts both sides, hence the factor 2. With none of the three flags,
// both styles and room stay empty.
Frame border_for(WindowFlags flags)
{
    constexpr Size thick{2 * Metrics::frame, 2 * Metrics::frame};
    constexpr Size thin{2 * Metrics::border, 2 * Metrics::border};
    if (flags.has(WindowFlag::SizingFrame))
        return {Style::SizingFrame, thick};
    // Only a caption the caller asked for counts here: DialogFrame with SystemMenu keeps the thick
    // frame, though a caption is added later.
    if (flags.has(WindowFlag::DialogFrame) && !flags.has(WindowFlag::Caption))
        return {Style::DialogFrame, thick};
    if (flags.has_any({WindowFlag::DialogFrame, WindowFlag::ThinBorder}))
        return {Style::Border, thin};
    return {};
}

WindowFlags with_implied_caption(WindowFlags flags)
{
    if (flags.has_any({WindowFlag::MinimizeBox, WindowFlag::MaximizeBox, WindowFlag::SystemMenu}))
        flags.set(WindowFlag::Caption);
    return flags;
}

// ThinBorder with MinimizeBox, for example, gets the implied caption too: the width grows by 2 *
// border, the height by 2 * border + caption_height - 1. With no flags at all the height changes
// by -1, so a client height of 100 makes a window 99 high.
Frame frame_for(WindowFlags flags)
{
    // The border is chosen before the boxes imply a caption.
    Frame frame = border_for(flags);
    const auto add = [&frame, all = with_implied_caption(flags)](WindowFlag flag, Style style, Size room = {}) {
        if (all.has(flag)) {
            frame.styles.set(style);
            frame.extra = {frame.extra.width + room.width, frame.extra.height + room.height};
        }
    };
    add(WindowFlag::MinimizeBox, Style::MinimizeBox);
    add(WindowFlag::MaximizeBox, Style::MaximizeBox);
    add(WindowFlag::SystemMenu, Style::SystemMenu);
    add(WindowFlag::Caption, Style::Caption, {0, Metrics::caption_height});
    add(WindowFlag::VerticalScroll, Style::VerticalScroll, {Metrics::scroll_bar_size - 1, 0});
    add(WindowFlag::HorizontalScroll, Style::HorizontalScroll, {0, Metrics::scroll_bar_size - 1});
    // This is the line that a caption shares with the border. Every layout counts on losing it without one too.
    --frame.extra.height;
    return frame;
}

// The default is tested before the extra is added, so the frame's room never disturbs the marker.
// Each coordinate and dimension is judged alone: a width can be fixed while the height is left to
// the host.
int or_host_default(int value, int extra = 0)
{
    return value == window_default ? host::use_default : value + extra;
}

std::unique_ptr<QXWindowRec> new_window(host::WindowSpec wanted, WindowFlags flags, Point position, Size client)
{
    const Frame frame = frame_for(flags);
    wanted.styles = frame.styles;
    // A Child flag without a parent makes no child window of the host's, yet it stays in the
    // record's flags.
    wanted.styles.set(Style::Child, wanted.parent && flags.has(WindowFlag::Child) && !flags.has(WindowFlag::Popup));
    wanted.position = {or_host_default(position.x), or_host_default(position.y)};
    wanted.size = {or_host_default(client.width, frame.extra.width),
                   or_host_default(client.height, frame.extra.height)};

    auto record = std::make_unique<QXWindowRec>();
    // The host gets no pointer to the record, so messages sent while the window is being created
    // cannot reach it. The parent in `wanted` must be read before this move.
    record->hwnd = host::create_window(std::move(wanted));
    record->cursor = host::stock_cursor(host::StockCursor::Arrow);
    record->flags = with_implied_caption(flags);
    return record;
}

/// Other kinds of window use their slots for other things.
template <typename Layer>
Layer* layer_of(host::WindowId window, int slot)
{
    const std::string window_class = host::window_class(window);
    if (window_class != qx_window_class && window_class != qx_movie_class)
        return nullptr;
    // The slot holds an untyped pointer, so it must have been filled with exactly a Layer pointer.
    // The functions that fill the slots take references to those types, which converts a derived
    // object before its type is lost.
    return static_cast<Layer*>(host::window_slot(window, slot));
}

} // namespace

std::unique_ptr<QXWindowRec> QXNewWindow(std::string_view title, WindowFlags flags, Point position, Size client,
                                         WindowRef parent)
{
    return new_window({.title = std::string(title),
                       .parent = parent.hwnd(),
                       .procedure = QXWindowProc,
                       .class_name = qx_window_class},
                      flags, position, client);
}

// The movie procedure is in place from the start, so the event layer needs only QXSetEventRecord.
// QXAttachEventRecord would put QXEventProc in its place.
std::unique_ptr<QXWindowRec> QXNewMovieWindow(std::string_view title, WindowFlags flags, Point position, Size client,
                                              WindowRef parent)
{
    return new_window({.title = std::string(title),
                       .parent = parent.hwnd(),
                       .procedure = QXMovieEventProc,
                       .class_name = qx_movie_class},
                      flags, position, client);
}

QXWindowRec::~QXWindowRec()
{
    // The record owns its icon, so the icon goes even if the window is already gone.
    if (icon)
        host::destroy_icon(icon);
    if (!hwnd)
        return;
    // The layers let go first: hiding runs other windows' callbacks, which may destroy this window's object.
    detach_window(hwnd);
    // The Events slot is empty by now, so this raises no callback. The Port slot is not, so a port
    // layer still gives up its bitmap size and its slot here.
    host::send_message({.window = hwnd, .kind = host::MessageKind::Destroy});
    host::hide_window(hwnd);
    host::set_window_menu(hwnd, {});
    host::destroy_window(hwnd);
}

void QXDisposeWindow(Screen& screen)
{
    // The unique_ptr becomes null before the record's destructor runs, so a WindowRef made from
    // the screen during destruction already names no window.
    screen.window.reset();
}

void QXCloseWindow(WindowRef window)
{
    host::send_message({.window = window.hwnd(), .kind = host::MessageKind::Close});
}

void detach_window(host::WindowId window)
{
    host::set_window_slot(window, WindowSlot::Events, nullptr);
    host::set_window_slot(window, WindowSlot::Screen, nullptr);
    // The parent is found through its own Screen slot, so clearing this window's slots first does
    // no harm. One child may be both the active and the topmost one, hence two separate tests.
    if (QXWindowRec* parent = record_of(host::parent_window(window))) {
        if (parent->active_child == window)
            parent->active_child = {};
        if (parent->top_most_child == window)
            parent->top_most_child = {};
    }
}

// The record is looked up once, here. A WindowRef must not be used after a callback that may have
// disposed of the window.
WindowRef::WindowRef(const Screen* screen) : record_(screen ? screen->window.get() : nullptr) {}

Screen* screen_of(host::WindowId window)
{
    return layer_of<Screen>(window, WindowSlot::Screen);
}

QXWindowRec* record_of(host::WindowId window)
{
    const Screen* screen = screen_of(window);
    return screen ? screen->window.get() : nullptr;
}

EventWin* event_win_of(host::WindowId window)
{
    return layer_of<EventWin>(window, WindowSlot::Events);
}

DialogWin* dialog_win_of(host::WindowId window)
{
    return layer_of<DialogWin>(window, WindowSlot::Dialog);
}

GameWin* game_win_of(host::WindowId window)
{
    return layer_of<GameWin>(window, WindowSlot::Port);
}

// The slot keeps the bare address, so the screen must stay where it is until detach_window clears
// it.
void QXAttachWindowRecord(Screen& screen, WindowRef window)
{
    host::set_window_slot(window.hwnd(), WindowSlot::Screen, &screen);
}

void QXSetEventRecord(EventWin& event_win, WindowRef window)
{
    host::set_window_slot(window.hwnd(), WindowSlot::Events, &event_win);
}

void QXAttachEventRecord(EventWin& event_win, WindowRef window)
{
    // The slot is filled before the procedure changes, so the new procedure finds its object from
    // its first message on.
    QXSetEventRecord(event_win, window);
    host::set_procedure(window.hwnd(), QXEventProc);
}

void QXInstallDialogProc(DialogWin& dialog, WindowRef window)
{
    host::set_window_slot(window.hwnd(), WindowSlot::Dialog, &dialog);
    host::set_procedure(window.hwnd(), QXDialogProc);
}

// Each attaching function replaces the procedure in front, so the layers go on in the order event,
// dialog, port. Installing the dialog layer last would leave QXPortWindowProc out of the chain.
void QXAttachPortRecord(GameWin& game_win, WindowRef window)
{
    host::set_window_slot(window.hwnd(), WindowSlot::Port, &game_win);
    host::set_procedure(window.hwnd(), QXPortWindowProc);
}

} // namespace qor
