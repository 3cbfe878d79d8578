// What windows do with the messages that their own procedures leave alone.
#include "host/backend.h"
#include "host/input/input.h"
#include "host/menus/menu_bar.h"
#include "host/windows/frame_layout.h"
#include "host/windows/paint.h"
#include "host/windows/queue.h"

#include <cstdlib>
#include <utility>

namespace qor::host {
namespace {

constexpr int lines_per_notch = 3;

// Sent as a message instead of being carried out here, so the window's own procedure sees the
// command first and can refuse it; carry_out runs once it comes back to default_procedure.
void send_command(WindowId id, SystemCommand command, int character = 0, Point point = {})
{
    send_message({id, MessageKind::SystemCommand, answer(command), character, point});
}

SystemCommand maximize_or_restore(WindowId id)
{
    return is_maximized(id) ? SystemCommand::Restore : SystemCommand::Maximize;
}

// For a box, track_box holds control until the button is released, and the command follows only if
// that happens over the same box. The caption and the sizing grips have no case of their own and
// reach track_move_or_size through the default.
void press_frame(WindowId id, HitArea area, Point point)
{
    const auto press_box = [&](SystemCommand command) {
        if (track_box(id, area, point))
            send_command(id, command);
    };
    switch (area) {
    case HitArea::Nowhere:
    case HitArea::Transparent:
    case HitArea::Client:
    case HitArea::Border: break;
    case HitArea::SystemMenu:
    case HitArea::MenuBar: send_command(id, SystemCommand::MouseMenu, 0, point); break;
    case HitArea::MinimizeBox: press_box(SystemCommand::Minimize); break;
    case HitArea::MaximizeBox: press_box(maximize_or_restore(id)); break;
    case HitArea::CloseBox: press_box(SystemCommand::Close); break;
    case HitArea::HorizontalScrollBar: track_scroll_bar(id, Axis::Horizontal, point); break;
    case HitArea::VerticalScrollBar: track_scroll_bar(id, Axis::Vertical, point); break;
    default: track_move_or_size(id, area, point); break;
    }
}

// A minimized window is restored wherever it was hit. Except on a caption that can maximize, the
// second press of a quick pair counts as an ordinary one, so fast clicks on a scroll bar are not
// lost.
void double_click_frame(WindowId id, HitArea area, Point point)
{
    if (is_minimized(id))
        send_command(id, SystemCommand::Restore);
    else if (area == HitArea::Caption && window_styles(id).has(Style::MaximizeBox))
        send_command(id, maximize_or_restore(id));
    else
        press_frame(id, area, point);
}

void open_menu_by_mouse(WindowId id, Point point)
{
    // The local shared pointer keeps the bar alive until tracking returns, even if the window's
    // bar is replaced meanwhile. A point off the bar, such as one on the system box, opens the
    // system menu.
    if (const auto bar = menu_bar(id); bar && menu_bar_rect(id).contains(point))
        bar->track_mouse(id, point);
    else
        track_system_menu(id, false);
}

// Alt+Space belongs to the system menu. Other characters, and the 0 of a lone Alt, go to the menu
// bar; without one, or on a minimized window, nothing happens.
void open_menu_by_key(WindowId id, int character)
{
    if (character == ' ')
        track_system_menu(id, true);
    else if (const auto bar = menu_bar(id); bar && !is_minimized(id))
        bar->track_keyboard(id, character);
}

void carry_out(const Message& message)
{
    const WindowId id = message.window;
    switch (message.system_command()) {
    case SystemCommand::Minimize:
        // The main window is the whole program, so it goes to the desktop's task bar where there is one.
        if (id != main_window() || !backend().minimize())
            minimize_window(id);
        break;
    case SystemCommand::Maximize: maximize_window(id); break;
    case SystemCommand::Restore: restore_window(id); break;
    case SystemCommand::Close: send_message({id, MessageKind::Close}); break;
    case SystemCommand::KeyMenu: open_menu_by_key(id, message.value); break;
    case SystemCommand::MouseMenu: open_menu_by_mouse(id, message.point); break;
    }
}

// The key may have gone to a child, but menus and closing belong to its top-level window. A
// released Alt opens the menu only when its value marks it as tapped alone.
void handle_system_key(const Message& message)
{
    const WindowId top = top_level_window(message.window);
    if (message.kind == MessageKind::SysChar)
        send_command(top, SystemCommand::KeyMenu, message.code);
    else if (message.kind == MessageKind::SysKeyDown && message.key() == Key::F4)
        send_command(top, SystemCommand::Close);
    else if (message.kind == MessageKind::SysKeyUp && message.key() == Key::Alt && message.value != 0)
        send_command(top, SystemCommand::KeyMenu);
}

// Left and Up give the same code, as do Right and Down, because the axis comes from the control
// and not from the key.
std::optional<ScrollCode> scroll_code_for(Key key)
{
    switch (key) {
    case Key::Up:
    case Key::Left: return ScrollCode::LineUp;
    case Key::Down:
    case Key::Right: return ScrollCode::LineDown;
    case Key::PageUp: return ScrollCode::PageUp;
    case Key::PageDown: return ScrollCode::PageDown;
    case Key::Home: return ScrollCode::Top;
    case Key::End: return ScrollCode::Bottom;
    default: return std::nullopt;
    }
}

/// The scroll-bar control of a window that draws its own list; none when there is a choice.
const Window* sole_scroll_control(const Window& window)
{
    const Window* found = nullptr;
    // std::exchange returns the previous find: null for the first fitting child, so the loop goes
    // on, and non-null for the second, which ends the search with null.
    for (const Window* child : window.children)
        if (child->scroll_control && accepts_input(child->id) && std::exchange(found, child))
            return nullptr;
    return found;
}

void turn_wheel(const Window& window, Message message)
{
    const bool has_bar = window.scroll_control || window.styles.has(Style::VerticalScroll);
    if (const Window* scrolled = has_bar ? &window : sole_scroll_control(window)) {
        // The id and the axis are copied before the loop, since a procedure that runs during a
        // step may destroy the window.
        const WindowId id = scrolled->id;
        const Axis axis = scrolled->scroll_control.value_or(Axis::Vertical);
        // A value of -2, two notches towards the user, makes 2 * 3 = 6 LineDown steps on a
        // vertical bar and 2 on a horizontal one.
        const int lines = std::abs(message.value) * (axis == Axis::Vertical ? lines_per_notch : 1);
        for (int line = 0; line < lines; ++line)
            send_scroll(id, axis, message.value > 0 ? ScrollCode::LineUp : ScrollCode::LineDown);
    } else if (window.is_child()) {
        // With no bar to turn, the message climbs to the container, whose default handling may
        // pass it on again. The point goes through screen coordinates because it is relative to
        // this window's client area.
        message.window = window.container->id;
        message.point = screen_to_client(message.window, client_to_screen(window.id, message.point));
        send_message(message);
    }
}

/// The focus goes back to where it was when the window was last active.
void take_focus(const Window& window)
{
    if (is_within(window.id, focus_window()))
        return;
    // While the window is disabled, its last focus only has to be visible. If that fails too, the
    // window takes the focus itself.
    const bool still_fit = accepts_input(window.last_focus) || (!window.enabled && is_visible(window.last_focus));
    set_focus(still_fit ? window.last_focus : window.id);
}

} // namespace

int default_procedure(const Message& message)
{
    const WindowId id = message.window;
    // The window may be gone by now, which gives 0. No case uses this pointer after a call that
    // could destroy the window.
    Window* window = find_window(id);
    if (!window)
        return 0;
    switch (message.kind) {
    case MessageKind::HitTest: return answer(hit_test_frame(*window, message.point));
    case MessageKind::Paint: validate(id); break;
    case MessageKind::Close: destroy_window(id); break;
    case MessageKind::Activate:
        if (message.code != 0)
            take_focus(*window);
        break;
    case MessageKind::CaptionActivate:
        window->caption_active = message.code != 0;
        redraw_frame(id);
        break;
    case MessageKind::FrameLeftDown: press_frame(id, message.hit_area(), message.point); break;
    case MessageKind::FrameLeftDoubleClick: double_click_frame(id, message.hit_area(), message.point); break;
    case MessageKind::SystemCommand: carry_out(message); break;
    case MessageKind::SysKeyDown:
    case MessageKind::SysKeyUp:
    case MessageKind::SysChar: handle_system_key(message); break;
    case MessageKind::KeyDown:
        if (const auto code = scroll_code_for(message.key()); code && window->scroll_control)
            send_scroll(id, *window->scroll_control, *code);
        break;
    case MessageKind::Wheel: turn_wheel(*window, message); break;
    default: break;
    }
    return 0;
}

} // namespace qor::host
