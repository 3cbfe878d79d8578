// The message queue and timers. Nothing here blocks: a program waits by peeking in a loop.
#pragma once

#include "host/windows/message.h"

#include <optional>

namespace qor::host {

struct MessageFilter {
    MessageKind first = MessageKind::None;
    MessageKind last = MessageKind::Last;
    WindowId window = {}; ///< None for every window.

    constexpr bool covers(MessageKind kind) const { return kind >= first && kind <= last; }
    constexpr bool passes(const Message& message) const
    {
        return covers(message.kind) && (!window || window == message.window);
    }
};

constexpr MessageFilter only(MessageKind kind)
{
    return {kind, kind};
}
constexpr MessageFilter key_messages{MessageKind::KeyDown, MessageKind::SysChar};
constexpr MessageFilter mouse_messages{MessageKind::MouseMove, MessageKind::Wheel};

/// Removes the oldest message that passes the filter, leaving the rest in order. Paint and then timer messages come
/// only when nothing else does. Polls first. When an unfiltered call finds nothing the program is idle, and the host
/// sleeps briefly if it keeps being so.
std::optional<Message> take_message(MessageFilter filter = {});
/// The same, leaving the message where it is.
std::optional<Message> peek_message(MessageFilter filter = {});

void post_message(const Message& message);
/// Calls the window's procedure now and returns its answer; 0 for a dead window.
int send_message(const Message& message);
/// Sends a message that was taken from the queue. A Paint is settled even if the procedure ignores it.
int dispatch_message(const Message& message);
/// Takes and dispatches one message; false when there was none.
bool pump_message();

/// Gives `window` a message of `kind`, with `id` as its code, every `period_ms`. Ticks do not pile up: one at most
/// is pending, and it is dropped when the timer stops. Starting a running timer restarts it.
/// False for a dead window.
bool start_timer(WindowId window, int id, int period_ms, MessageKind kind = MessageKind::Timer);
void stop_timer(WindowId window, int id);

} // namespace qor::host
