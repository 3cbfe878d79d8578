/*
 * Turns device events into window messages in two stages. `deliver_input` completes an event,
 * applies it to the live state and queues it. Later `route` picks the window and the message kind,
 * and `consume` applies the event to the taken state and follows up a press with notices and
 * activation. For one event `route` must come before `consume`, which overwrites the press that
 * double clicks are measured against. The live state may run ahead of the taken one by whatever is
 * still queued.
 */
#include "host/input/input_routing.h"

#include "host/backend.h"
#include "host/handle_table.h"
#include "host/input/cursor.h"
#include "host/input/input.h"
#include "host/windows/window_tree.h"

#include <bitset>
#include <cstdlib>
#include <utility>

namespace qor::host {
namespace {

using Kind = InputEvent::Kind;
using KeyStates = std::bitset<256>;

constexpr int double_click_reach = 4;
constexpr Point off_screen{-1, -1};
// Used as a range, so it relies on the frame's mouse kinds lying together between these two.
constexpr MessageFilter frame_messages{MessageKind::FrameMouseMove, MessageKind::FrameRightDoubleClick};

struct Press {
    InputEvent event;
    WindowId window;
};

/// Keyboard and mouse at some moment.
struct Devices {
    KeyStates keys;
    Point pointer = off_screen;
};

struct Input {
    Devices live;
    Devices taken; ///< As of the last input to leave the queue.
    Press last_press;
    std::optional<WindowId> typed_into; ///< Who had the press of the key that is down, and so gets its character.
    // Set when a repeat enters the queue and cleared when `consume` handles it.
    bool repeat_queued = false;
    // Kept between events, so that the character following a dropped key press is dropped with it.
    bool dropping_repeat = false;
    // True while the latest fresh press, of a key or mouse button, was Alt. Alt+click therefore
    // does not count as a tap of Alt.
    bool alt_alone = false;
    WindowId under_pointer;
    WindowId last_moved_over;
    // Asks for a move event although the mouse stood still, because a different window may now
    // need one.
    bool move_wanted = false;
};

Input& input()
{
    return lasting<Input>();
}

std::size_t index_of(Key key)
{
    return static_cast<std::size_t>(key);
}

bool is_mouse(const InputEvent& event)
{
    return event.kind == Kind::Move || event.kind == Kind::Wheel || event.key == Key::LeftButton ||
           event.key == Key::RightButton;
}

// Mouse buttons have their place among the keys too. A character event changes nothing here.
void apply(const InputEvent& event, Devices& devices)
{
    if (event.kind == Kind::Down || event.kind == Kind::Up)
        devices.keys[index_of(event.key)] = event.kind == Kind::Down;
    if (is_mouse(event))
        devices.pointer = event.position;
}

std::optional<Message> route_key(const InputEvent& event)
{
    // With no focus window, only input with Alt held reaches the active window.
    WindowId window = focus_window();
    if (!window && event.alt_held)
        window = active_window();
    // The window that took the key press also gets its character, even if handling the press moved
    // the focus.
    if (event.kind == Kind::Character)
        window = input().typed_into.value_or(window);
    if (!accepts_input(window))
        return std::nullopt;

    using enum MessageKind;
    if (event.kind == Kind::Character)
        return Message{window, event.alt_held ? SysChar : Char, event.value};
    if (event.kind == Kind::Down)
        return Message{window, event.alt_held ? SysKeyDown : KeyDown, answer(event.key), event.repeated ? 1 : 0};
    // The release of Alt carries 1 only when nothing else was pressed since it went down.
    const bool tapped = event.key == Key::Alt && input().alt_alone && !event.isolated;
    return Message{window, event.alt_held ? SysKeyUp : KeyUp, answer(event.key), tapped ? 1 : 0};
}

StockCursor cursor_for(HitArea area)
{
    switch (area) {
    case HitArea::Left:
    case HitArea::Right: return StockCursor::SizeHorizontal;
    case HitArea::Top:
    case HitArea::Bottom: return StockCursor::SizeVertical;
    case HitArea::TopLeft:
    case HitArea::BottomRight: return StockCursor::SizeFalling;
    case HitArea::TopRight:
    case HitArea::BottomLeft: return StockCursor::SizeRising;
    default: return StockCursor::Arrow;
    }
}

struct Hit {
    WindowId window;
    HitArea area = HitArea::Client;
};

// Calls itself through `hit_test_children`, so the deepest window that takes the point wins. An
// empty result lets the search go on to the next sibling.
std::optional<Hit> hit_test(WindowId id, Point point);

/// A disabled child shields the siblings beneath it.
std::optional<Hit> hit_test_children(WindowId id, Point point)
{
    for (const WindowId child : child_windows(id)) {
        // Looked up anew for each child, since the hit test of an earlier one sends messages that
        // may have destroyed it.
        const Window* window = find_window(child);
        if (!window || !window->exposure.outer.contains(point))
            continue;
        if (!window->enabled)
            break;
        if (const auto hit = hit_test(child, point))
            return hit;
    }
    return std::nullopt;
}

std::optional<Hit> hit_test(WindowId id, Point point)
{
    // Children are tried only inside the client area of a window that is not minimized; otherwise
    // the window answers for itself.
    if (const Window* window = find_window(id); !window->minimized() && window->exposure.client.contains(point))
        if (const auto hit = hit_test_children(id, point))
            return hit;
    const auto area = static_cast<HitArea>(send_message({.window = id, .kind = MessageKind::HitTest, .point = point}));
    // The window may have been destroyed while it answered.
    if (area == HitArea::Transparent || !is_window(id))
        return std::nullopt;
    return Hit{id, area};
}

/// Also chooses the cursor: the arrow, unless the window or the part of its frame has one of its own.
std::optional<Hit> find_mouse_target(Point point)
{
    // During a capture the cursor is left alone, and the area counts as client wherever the
    // pointer is.
    if (const WindowId captor = capture_window())
        return Hit{captor};
    // The arrow does not flicker when another cursor replaces it below, since the back end hears
    // of cursors only from `update_cursor_display`.
    set_cursor(stock_cursor(StockCursor::Arrow));
    const auto hit = desktop().rect.contains(point) ? hit_test_children({}, point) : std::nullopt;
    if (hit && hit->area != HitArea::Client)
        set_cursor(stock_cursor(cursor_for(hit->area)));
    else if (const Window* window = hit ? find_window(hit->window) : nullptr; window && window->cursor)
        set_cursor(window->cursor);
    return hit;
}

bool completes_double_click(const InputEvent& event, WindowId window)
{
    // The reach applies to each axis by itself: a second press 4 to the right and 4 down still
    // counts, one 5 to the right does not.
    const Press& first = input().last_press;
    const Point apart = event.position - first.event.position;
    return !event.isolated && first.window == window && first.event.key == event.key &&
           event.time_ms - first.event.time_ms <= Metrics::double_click_ms && std::abs(apart.x) <= double_click_reach &&
           std::abs(apart.y) <= double_click_reach;
}

MessageKind client_kind(const InputEvent& event, WindowId window)
{
    using enum MessageKind;
    const bool left = event.key == Key::LeftButton;
    switch (event.kind) {
    case Kind::Down:
        if (completes_double_click(event, window))
            return left ? LeftDoubleClick : RightDoubleClick;
        return left ? LeftDown : RightDown;
    case Kind::Up: return left ? LeftUp : RightUp;
    case Kind::Wheel: return Wheel;
    default: return MouseMove;
    }
}

std::optional<Message> route_mouse(const InputEvent& event)
{
    const auto hit = find_mouse_target(event.position);
    if (!hit)
        return std::nullopt;
    const MessageKind kind = client_kind(event, hit->window);
    // The wheel is sent as a client message even over the frame. Client messages carry a position
    // relative to the window; those of the frame keep the screen position.
    if (hit->area == HitArea::Client || kind == MessageKind::Wheel)
        return Message{hit->window, kind, 0, event.value, screen_to_client(hit->window, event.position)};
    // The frame's kinds are in the same order as the client area's.
    const auto frame_kind =
        static_cast<MessageKind>(answer(kind) - answer(mouse_messages.first) + answer(frame_messages.first));
    return Message{hit->window, frame_kind, answer(hit->area), 0, event.position};
}

void consume_press(const InputEvent& event, WindowId window)
{
    // A completed double click is forgotten, so a third quick press starts a new pair instead of
    // making another double click.
    input().last_press = completes_double_click(event, window) ? Press{} : Press{event, window};
    if (!window || capture_window())
        return;
    const MessageKind kind = event.key == Key::LeftButton ? MessageKind::LeftDown : MessageKind::RightDown;
    // Climbs from the pressed child to its top-level window and tells each parent on the way, in
    // that parent's own coordinates.
    for (WindowId child = window; window_styles(child).has(Style::Child); child = parent_window(child)) {
        const WindowId parent = parent_window(child);
        send_message(
            {parent, MessageKind::ParentNotify, answer(kind), 0, screen_to_client(parent, event.position), child});
    }
    activate_window(top_level_window(window));
}

/// A held key must not run ahead of a busy program, so only one of its repeats waits at a time.
bool is_surplus_repeat(const InputEvent& event)
{
    Input& state = input();
    // The first repeat finds the flag clear and is let through; further ones are dropped until
    // `consume` clears it. Characters leave the decision of their key press as it is.
    if (event.kind != Kind::Character)
        state.dropping_repeat = event.repeated && std::exchange(state.repeat_queued, true);
    return state.dropping_repeat;
}

} // namespace

void deliver_input(InputEvent event)
{
    Devices& live = input().live;
    // Only a move brings its own position; other events happen where the pointer is now.
    if (event.kind != Kind::Move)
        event.position = live.pointer;
    event.time_ms = backend().now_ms();
    // Must come before `apply`, which marks the key as down and would make each first press look
    // like a repeat.
    event.repeated = event.kind == Kind::Down && event.key != Key::Other && live.keys[index_of(event.key)];
    apply(event, live);
    // `apply` has already cleared Alt on its own release, so that event is named separately to
    // remain a system key. Control held together with Alt makes an ordinary key.
    event.alt_held = (event.key == Key::Alt || live.keys[index_of(Key::Alt)]) && !live.keys[index_of(Key::Control)];
    // A dropped repeat has still been applied to the live state.
    if (!is_surplus_repeat(event))
        queue_input(event);
}

bool may_pass(const InputEvent& event, MessageFilter filter)
{
    const auto overlaps = [filter](MessageFilter kinds) {
        // Two ranges overlap when each starts no later than the other ends.
        return filter.first <= kinds.last && filter.last >= kinds.first;
    };
    return is_mouse(event) ? overlaps(mouse_messages) || overlaps(frame_messages) : overlaps(key_messages);
}

std::optional<Message> route(const InputEvent& event)
{
    return is_mouse(event) ? route_mouse(event) : route_key(event);
}

void consume(const InputEvent& event, const Message& message)
{
    Input& state = input();
    apply(event, state.taken);
    if (event.kind == Kind::Move)
        state.under_pointer = window_at(event.position);
    // Only the release of a key ends its claim on characters; releasing a mouse button does not.
    if (event.kind == Kind::Up && !is_mouse(event))
        state.typed_into.reset();
    if (event.kind != Kind::Down)
        return;
    if (event.repeated)
        state.repeat_queued = false;
    else
        state.alt_alone = event.key == Key::Alt;
    if (is_mouse(event))
        consume_press(event, message.window);
    else
        state.typed_into = message.window;
}

// True for a press in a window other than the one the last move went to, so that the window can be
// sent a move before the press.
bool needs_move_first(const Message& message)
{
    return (message.kind == MessageKind::LeftDown || message.kind == MessageKind::RightDown) &&
           message.window != input().last_moved_over && !capture_window();
}

void note_move_dispatched(WindowId window)
{
    input().last_moved_over = window;
}

// Clears the wish as it is read, so several wishes give one move. The position is that of the
// input taken last, not the live one.
std::optional<InputEvent> take_wanted_move()
{
    if (!std::exchange(input().move_wanted, false))
        return std::nullopt;
    return InputEvent{.kind = Kind::Move, .position = input().taken.pointer};
}

// After this `key_down` already reflects events that are still in the queue.
void settle_key_state()
{
    input().taken = input().live;
}

// Catches windows that appear, go or shift beneath a resting pointer. An earlier wish is kept even
// when nothing changed this time.
void notice_window_under_pointer()
{
    Input& state = input();
    const WindowId under = window_at(state.taken.pointer);
    state.move_wanted |= std::exchange(state.under_pointer, under) != under;
}

// During a capture other windows got no moves, so one is wanted if the pointer now rests over a
// window other than the former captor.
void notice_capture_ended(WindowId window)
{
    const WindowId under = window_at(input().taken.pointer);
    input().move_wanted |= under && under != window;
}

void forget_input()
{
    input() = {};
    forget_focus();
}

bool key_down(Key key)
{
    return input().taken.keys[index_of(key)];
}

bool key_down_now(Key key)
{
    // A loop that does nothing but ask for a key would otherwise spin; this makes it sleep now and
    // then. The poll after it fetches fresh input.
    note_busy_waiting();
    poll();
    return input().live.keys[index_of(key)];
}

Point pointer_position()
{
    poll();
    return input().live.pointer;
}

} // namespace qor::host
