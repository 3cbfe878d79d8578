// The way from a back end's raw input to a window's message. Private to the host.
#pragma once

#include "host/windows/queue.h"

namespace qor::host {

struct InputEvent {
    enum class Kind { Move, Down, Up, Character, Wheel };

    Kind kind = Kind::Move;
    Key key = Key::None; ///< Down and Up: a key or a mouse button.
    int value = 0;       ///< The character, or the wheel's notches.
    Point position = {}; ///< On the screen. Back ends give it for Move only.
    /// Takes no part in a gesture: a press that cannot complete a double click, a release of Alt that is no tap.
    bool isolated = false;

    // Filled in by the host.
    bool alt_held = false;
    bool repeated = false;
    bool announced = false; ///< A move to its position was queued ahead of it.
    std::int64_t time_ms = 0;

    bool operator==(const InputEvent&) const = default;
};

// For back ends.
void deliver_input(InputEvent event);
void deliver_close_request();

// For the queue.
void queue_input(const InputEvent& event);
/// False when no message made from `event` could pass.
bool may_pass(const InputEvent& event, MessageFilter filter);
/// The message that `event` is if it is taken now; nothing when no window can have it.
std::optional<Message> route(const InputEvent& event);
/// The event has left the queue, as `message` (whose window is none when it was dropped).
void consume(const InputEvent& event, const Message& message);
/// Whether this is a press in a window that has not yet seen the pointer arrive.
bool needs_move_first(const Message& message);
void note_move_dispatched(WindowId window);
/// A move on the spot, when another window has come under the pointer.
std::optional<InputEvent> take_wanted_move();
/// With no input waiting, the keys are as they are now.
void settle_key_state();

// For the window tree.
void notice_window_under_pointer();
/// The capture that `window` had has ended.
void notice_capture_ended(WindowId window);
/// `window` has been hidden.
void move_input_out_of(WindowId window);
void forget_input_to(WindowId window);
void forget_focus();
void forget_input();

} // namespace qor::host
