// The event layer: turns a window's messages into the callbacks of its EventWin.
#include "host/menus/menu_bar.h"
#include "host/windows/paint.h"
#include "host/windows/scroll_bar.h"
#include "klomb/windows/event_win.h"
#include "qx/pc/media/wave.h"
#include "qx/pc/windows/procedures.h"
#include "qx/pc/windows/scrolling.h"

#include <optional>
#include <utility>

namespace qor {
namespace {

using host::Message;
using host::MessageKind;
using host::WindowId;

/// Makes the window current and calls one of its callbacks, unless an earlier one has destroyed it.
template <typename Slot, typename... Arguments>
void raise(WindowId window, Slot slot, Arguments... arguments)
{
    // The object is looked up anew on each call. Of two raises in a row, the second does nothing
    // if the first callback destroyed the window.
    if (EventWin* event_win = event_win_of(window)) {
        QXSetCurrentWindow(event_win);
        call_back(event_win->*slot, arguments...);
    }
}

// Pointers to members let button_down and button_up serve both buttons with the same code.
struct MouseButton {
    bool EventWin::*pressed;
    EventTable::PointCallback EventTable::*on_down;
    EventTable::PointCallback EventTable::*on_click;
    EventTable::PointCallback EventTable::*on_up;
};
constexpr MouseButton left_button{&EventWin::left_pressed, &EventTable::on_left_down, &EventTable::on_left_click,
                                  &EventTable::on_left_up};
constexpr MouseButton right_button{&EventWin::right_pressed, &EventTable::on_right_down, &EventTable::on_right_click,
                                   &EventTable::on_right_up};

void button_down(EventWin& event_win, const MouseButton& button, const Message& message)
{
    // This must come before the activation, whose focus callbacks may destroy the object. After
    // that only the window's id is used.
    event_win.*button.pressed = true;
    if (event_win.flags.has(WindowFlag::Child))
        QXActivateWindow(event_win);
    raise(message.window, button.on_down, message.point);
}

void button_up(EventWin& event_win, const MouseButton& button, const Message& message)
{
    // The flag is cleared before on_click runs, so a callback that pumps messages cannot see the
    // same press twice. A release without a press in this window, as after dragging in from
    // elsewhere, raises on_up alone.
    if (std::exchange(event_win.*button.pressed, false))
        raise(message.window, button.on_click, message.point);
    raise(message.window, button.on_up, message.point);
}

void scroll(EventWin& event_win, bool vertical, const Message& message)
{
    // While the thumb is being dragged only the callback hears of it: neither the bar's position
    // nor v_pos or h_pos changes until a ThumbPosition message arrives.
    if (message.scroll_code() == host::ScrollCode::ThumbTrack) {
        raise(message.window, vertical ? &EventTable::on_vthumb : &EventTable::on_hthumb, message.value);
        return;
    }
    // A reference, because QXSetWindowScrollPos updates the field and the callback must get the
    // new value. From 10 with a page of 5, PageDown asks for 15; if the range stops the bar at 12,
    // the callback gets 12. It is called even if the bar was already at its end and did not move.
    const int& position = vertical ? event_win.v_pos : event_win.h_pos;
    if (const auto target = scroll_target(message, position, vertical ? event_win.v_page : event_win.h_page)) {
        QXSetWindowScrollPos(event_win, *target, vertical);
        raise(message.window, vertical ? &EventTable::on_vscroll : &EventTable::on_hscroll, position);
    }
}

bool agrees_to_close(EventWin& event_win)
{
    QXSetCurrentWindow(&event_win);
    // Copied, so that the query may replace itself or destroy the object while it runs. With no
    // query set the answer is no, and the window stays open.
    const auto query = event_win.on_close_query;
    return query && query();
}

host::SizeLimits size_limits(const EventWin& event_win)
{
    // The object's limits are for the client area, the host's for the whole window. A min_width of
    // 200 with a frame 8 wide becomes 208. The frame is measured each time, so a menu bar added
    // later is counted.
    const Size frame{QXFrameWidth(event_win), QXFrameHeight(event_win)};
    return {{event_win.min_width + frame.width, event_win.min_height + frame.height},
            {event_win.max_width + frame.width, event_win.max_height + frame.height}};
}

bool renew_palette(EventWin& event_win)
{
    if (!event_win.window->palette)
        return false;
    const bool changed = realize_window_palette(event_win);
    // The whole window is repainted even when the display did not change, as its colours may now
    // be matched differently.
    host::invalidate(event_win.hwnd(), true);
    return changed;
}

/// Answers whether the message is input, or one of the others that go no further than the event layer.
bool consume(EventWin& event_win, const Message& message)
{
    // The callbacks are raised by window id and not through event_win, which may be gone after the
    // first of them.
    const WindowId window = message.window;
    switch (message.kind) {
    case MessageKind::SetFocus: raise(window, &EventTable::on_focus); break;
    // The answer is written through the message's pointer; the returned 0 carries nothing.
    case MessageKind::MinMaxInfo: *message.limits = size_limits(event_win); break;
    case MessageKind::KeyDown: {
        // Translated once: if the first callback pumps, the modifiers move on to later messages.
        const int key = QXTranslateKey(message.key());
        raise(window, &EventTable::on_key_down, key);
        raise(window, &EventTable::on_key, key);
        break;
    }
    case MessageKind::KeyUp: raise(window, &EventTable::on_key_up, QXTranslateKey(message.key())); break;
    case MessageKind::Char: raise(window, &EventTable::on_char, static_cast<char>(message.code)); break;
    case MessageKind::HorizontalScroll: scroll(event_win, false, message); break;
    case MessageKind::VerticalScroll: scroll(event_win, true, message); break;
    case MessageKind::MouseMove: raise(window, &EventTable::on_mouse_move, message.point); break;
    case MessageKind::LeftDown: button_down(event_win, left_button, message); break;
    case MessageKind::LeftUp: button_up(event_win, left_button, message); break;
    // This does not mark the button as pressed, so the release that follows raises on_left_up
    // without another on_left_click.
    case MessageKind::LeftDoubleClick: raise(window, &EventTable::on_left_double_click, message.point); break;
    case MessageKind::RightDown: button_down(event_win, right_button, message); break;
    case MessageKind::RightUp: button_up(event_win, right_button, message); break;
    default: return false;
    }
    return true;
}

/// What event windows and movie windows treat alike.
int handle_common(EventWin& event_win, const Message& message)
{
    // A consumed message is answered with 0 and never reaches QXWindowProc or the host's default
    // handling.
    if (consume(event_win, message))
        return 0;
    switch (message.kind) {
    case MessageKind::Move: raise(message.window, &EventTable::on_move, message.point); break;
    case MessageKind::Size:
        QXSetCurrentWindow(&event_win);
        if (message.size_kind() != host::SizeKind::Minimized)
            raise(message.window, &EventTable::on_size, message.code);
        break;
    case MessageKind::Close:
        // A refusal ends the message here. Only consent lets it go on to QXWindowProc.
        if (!agrees_to_close(event_win))
            return 0;
        break;
    case MessageKind::SystemCommand:
        QXSetCurrentWindow(&event_win);
        // The callback runs before the command is passed on, so on_minimize still finds the window
        // in its old state.
        if (message.system_command() == host::SystemCommand::Minimize)
            raise(message.window, &EventTable::on_minimize);
        else if (message.system_command() == host::SystemCommand::Restore)
            raise(message.window, &EventTable::on_restore);
        break;
    default: break;
    }
    return QXWindowProc(message);
}

// The counter is shared by the whole recursion and gives the menu bar number 0. With File, a
// submenu inside File, and Edit, these become 1, 2 and 3, so the second item of Edit is (3, 2).
// Items of every kind count towards the position. If a command occurs twice, the first in walking
// order is found.
MenuPosition find_command(host::MenuHandle menu, int command, int& menus_entered)
{
    const int popup = menus_entered++;
    for (int position = 0; position < host::menu_item_count(menu); ++position) {
        const host::MenuItem& item = *host::menu_item_at(menu, position);
        if (item.kind == host::MenuItem::Kind::Command && item.command == command)
            return {popup, position + 1};
        if (item.kind == host::MenuItem::Kind::Submenu) {
            // Success is judged by the item, since a command lying directly on the bar has popup
            // 0.
            if (const MenuPosition found = find_command(item.submenu, command, menus_entered); found.item != 0)
                return found;
        }
    }
    return {};
}

} // namespace

int QXEventProc(const Message& message)
{
    EventWin* event_win = event_win_of(message.window);
    if (!event_win)
        return QXWindowProc(message);

    switch (message.kind) {
    case MessageKind::Destroy:
        // The slot is emptied first, so nothing that QXWindowProc sets off can raise a callback of
        // this window.
        host::set_window_slot(message.window, WindowSlot::Events, nullptr);
        return QXWindowProc(message);
    case MessageKind::Command:
        QXSetCurrentWindow(event_win);
        if (!message.other)
            QXDispatchMenuCommand(message.window, message.code);
        return 0;
    case MessageKind::PaletteChanged:
        // A change made by this window itself is not answered with another, or the two could set
        // each other off without end.
        return message.other == message.window ? QXWindowProc(message) : renew_palette(*event_win);
    case MessageKind::QueryNewPalette: return renew_palette(*event_win);
    case MessageKind::WaveDone: QXContinueWave(message.code, message.value); return 0;
    default: return handle_common(*event_win, message);
    }
}

int QXMovieEventProc(const Message& message)
{
    // The cast gives null both for a window without an event layer and for one whose object is no
    // MovieWin.
    auto* movie = dynamic_cast<MovieWin*>(event_win_of(message.window));
    if (!movie)
        return QXWindowProc(message);

    switch (message.kind) {
    case MessageKind::Activate:
    case MessageKind::Show:
    case MessageKind::QueryNewPalette:
    case MessageKind::PaletteChanged:
        // Without the movie's own callback these messages skip handle_common and go straight to
        // QXWindowProc.
        if (!movie->realize_movie_palette)
            return QXWindowProc(message);
        call_back(movie->realize_movie_palette);
        return 1;
    case MessageKind::Command: QXSetCurrentWindow(movie); return 0;
    // Only the down callbacks are raised. The pressed flags stay as they are, so no click follows
    // from these.
    case MessageKind::ParentNotify:
        // Clicks on the player's own child window count as clicks on the movie.
        if (message.code == host::answer(MessageKind::LeftDown))
            raise(message.window, &EventTable::on_left_down, message.point);
        else if (message.code == host::answer(MessageKind::RightDown))
            raise(message.window, &EventTable::on_right_down, message.point);
        return 0;
    case MessageKind::MediaNotify: call_back(movie->on_done); return 0; // Only a natural end is ever notified.
    default: return handle_common(*movie, message);
    }
}

bool QXDispatchMenuCommand(WindowId window, int command)
{
    const EventWin* event_win = event_win_of(window);
    if (!event_win)
        return false;
    // on_menu_command takes precedence and gets the bare command number; on_menu_item is then not
    // called.
    if (event_win->on_menu_command) {
        call_back(event_win->on_menu_command, command);
        return true;
    }
    const host::MenuHandle menu = host::window_menu(window);
    if (!menu || !event_win->on_menu_item)
        return false;
    // A command missing from the menu still calls on_menu_item, with (0, 0).
    const MenuPosition position = QXFindMenuCommand(menu, command);
    call_back(event_win->on_menu_item, position.popup, position.item);
    return true;
}

MenuPosition QXFindMenuCommand(host::MenuHandle menu, int command)
{
    int menus_entered = 0;
    return find_command(menu, command, menus_entered);
}

} // namespace qor
