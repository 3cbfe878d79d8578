// Which window is active, which has the keyboard and which has captured the mouse.
#include "host/input/input.h"
#include "host/input/input_routing.h"
#include "host/windows/window_tree.h"

#include <utility>

namespace qor::host {
namespace {

// An empty id means that no window has the role. Handlers of the messages sent below may change
// these or destroy windows, so the code looks again after sending.
WindowId active;
WindowId focus;
WindowId capture;

// Accepts null, so the result of a window lookup can be passed in directly.
bool can_be_active(const Window* window)
{
    return window && window->shown && !window->dying && !window->styles.has(Style::NoActivate);
}

/// The owner, unless the window had interrupted another of the owner's pop-ups, which then carries on.
WindowId heir_to_activation(const Window& window)
{
    const Window* before = find_window(window.active_before);
    if (can_be_active(before) && before->enabled && (!window.owner || is_owned_by(window.owner, *before)))
        return before->id;
    if (can_be_active(find_window(window.owner)))
        return window.owner;
    for (const Window* other : desktop().children)
        if (can_be_active(other))
            return other->id;
    return {};
}

/// Each message may hand the activation on again, and then the rest are out of date.
void hand_activation_to(WindowId id)
{
    // Changed before any message goes out, so handlers already see the new active window.
    const WindowId previous = std::exchange(active, id);
    if (capture && top_level_window(capture) != id)
        release_capture();
    send_message({previous, MessageKind::CaptionActivate, 0});
    send_message({.window = previous, .kind = MessageKind::Activate, .code = 0, .other = id});
    // The test is repeated before each message, because the handler of the one before may have
    // activated another window.
    for (const MessageKind kind : {MessageKind::QueryNewPalette, MessageKind::CaptionActivate, MessageKind::Activate})
        if (active == id)
            send_message({.window = id, .kind = kind, .code = 1, .other = previous});
    // A handler may already have put the focus on a child; then it stays there.
    if (active == id && !is_within(id, focus))
        set_focus(id);
}

} // namespace

void activate_window(WindowId id)
{
    id = top_level_window(id);
    Window* window = find_window(id);
    // The last test also ends the recursion: `hand_activation_to` calls `set_focus`, which calls
    // back here with the window that is active by then.
    if (!window || window->dying || window->styles.has(Style::NoActivate) || active == id)
        return;
    window->active_before = active;
    raise_with_owned(*window);
    update_exposure();
    hand_activation_to(id);
}

WindowId active_window()
{
    return active;
}

WindowId set_focus(WindowId id)
{
    const WindowId before = focus;
    if (id) {
        const Window* window = find_window(id);
        if (!window || window->dying)
            return {};
        Window& top = *find_window(top_level_window(id));
        // Recorded even while the top-level window is hidden, although the focus itself does not
        // move then.
        top.last_focus = id;
        // A window that is still being put together gets its focus when it is shown.
        if (!top.shown)
            return before;
        activate_window(top.id);
        // Activation sends messages, and one of their handlers may have destroyed the window.
        if (!is_window(id))
            return before;
    }
    if (focus == id)
        return before;
    // Activation may have moved the focus to the top-level window first. The loser told here can
    // thus differ from `before`, the holder at the time of the call, which is what the caller
    // gets.
    const WindowId loser = std::exchange(focus, id);
    send_message({.window = loser, .kind = MessageKind::KillFocus, .other = id});
    // Skipped when the loser's handler has already moved the focus elsewhere.
    if (focus == id)
        send_message({.window = id, .kind = MessageKind::SetFocus, .other = loser});
    return before;
}

WindowId focus_window()
{
    return focus;
}

WindowId set_capture(WindowId id)
{
    if (!is_window(id))
        return {};
    const WindowId previous = std::exchange(capture, id);
    if (previous != id)
        send_message({.window = previous, .kind = MessageKind::CaptureLost, .other = id});
    return previous;
}

void release_capture()
{
    // Cleared before the message is sent, so a handler that releases the capture again finds
    // nothing to do.
    if (const WindowId previous = std::exchange(capture, {})) {
        notice_capture_ended(previous);
        send_message({previous, MessageKind::CaptureLost});
    }
}

WindowId capture_window()
{
    return capture;
}

// The order matters: activation is handed on before the focus, so a window that is not a child can
// pass the focus to the new active window. A child passes it to its parent.
void move_input_out_of(WindowId id)
{
    if (is_within(id, capture))
        release_capture();
    if (const Window* window = find_window(id); window && active == id)
        hand_activation_to(heir_to_activation(*window));
    if (is_within(id, focus))
        set_focus(window_styles(id).has(Style::Child) ? parent_window(id) : active);
}

// Sends no messages, unlike `move_input_out_of`, and clears only roles held by this very window.
void forget_input_to(WindowId id)
{
    for (WindowId* role : {&active, &focus, &capture})
        if (*role == id)
            *role = {};
}

void forget_focus()
{
    active = focus = capture = {};
}

} // namespace qor::host
