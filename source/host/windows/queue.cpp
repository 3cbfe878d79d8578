/*
 * Hands out messages from three sources in a fixed order: posted messages and raw input from
 * `entries`, then paint, then timers. Input is given a window only when the scan reaches it, and
 * that can run procedures which change the queue under the scan. take_message() and peek_message()
 * share this path and differ in whether the message is used up. What was taken goes to
 * dispatch_message(), which calls the window's procedure.
 */
#include "host/windows/queue.h"

#include "base/scoped_value.h"
#include "host/backend.h"
#include "host/handle_table.h"
#include "host/input/input_routing.h"
#include "host/windows/window_tree.h"

#include <algorithm>
#include <deque>
#include <variant>

namespace qor::host {
namespace {

constexpr int longest_rest_ms = 1000;

/// Input stays raw until it is taken, because the messages before it may change which window it is for.
using Entry = std::variant<Message, InputEvent>;

struct Timer {
    // Returned as it is for every tick. Its window and code also identify the timer.
    Message message;
    int period_ms = 0;
    std::int64_t due_ms = 0;
};

struct Queue {
    std::deque<Entry> entries;
    std::vector<Timer> timers;
    bool closing = false; ///< A request to close is being answered.
};

Queue& queue()
{
    return lasting<Queue>();
}

bool is_input(const Entry& entry)
{
    return std::holds_alternative<InputEvent>(entry);
}

bool is_move(const Entry& entry)
{
    return is_input(entry) && std::get<InputEvent>(entry).kind == InputEvent::Kind::Move;
}

void catch_up_with_input()
{
    auto& entries = queue().entries;
    const auto first_input = std::find_if(entries.begin(), entries.end(), is_input);
    if (first_input == entries.end())
        settle_key_state();
    // The move goes in ahead of the waiting input, unless that begins with a move already.
    // `first_input` was found earlier, so the functions called in between must leave `entries`
    // alone.
    if (const auto move = take_wanted_move(); move && (first_input == entries.end() || !is_move(*first_input)))
        entries.insert(first_input, *move);
}

std::optional<Message> next_queued(MessageFilter filter, bool remove)
{
    auto& entries = queue().entries;
    const auto at = [&](std::size_t index) { return entries.begin() + static_cast<std::ptrdiff_t>(index); };
    for (std::size_t i = 0; i < entries.size();) {
        if (const auto* posted = std::get_if<Message>(&entries[i])) {
            const Message message = *posted;
            if (!filter.passes(message)) {
                ++i;
                continue;
            }
            if (remove)
                entries.erase(at(i));
            return message;
        }

        // A copy, because route() may change the queue, and the entry is compared with it
        // afterwards.
        const InputEvent event = std::get<InputEvent>(entries[i]);
        // Sorts out what the filter cannot want before routing, which may call procedures.
        if (!may_pass(event, filter)) {
            ++i;
            continue;
        }
        const std::optional<Message> message = route(event);
        if (i >= entries.size() || !is_input(entries[i]) || std::get<InputEvent>(entries[i]) != event) {
            i = 0; // Hit testing ran a procedure that changed the queue.
        } else if (!message) {
            entries.erase(at(i));
            // Input that leads to no message is removed even on a peek, or it would be routed
            // again at every look.
            consume(event, {});
        } else if (!filter.passes(*message)) {
            ++i;
        } else if (!event.announced && needs_move_first(*message)) {
            // Marked before the insertion, which shifts this entry to `i` + 1. The new move now
            // stands at `i` and is looked at next; when the scan comes back to the event, the mark
            // keeps it from asking for another.
            std::get<InputEvent>(entries[i]).announced = true;
            entries.insert(at(i), InputEvent{.kind = InputEvent::Kind::Move, .position = event.position});
        } else {
            if (remove) {
                entries.erase(at(i));
                consume(event, *message);
            }
            return message;
        }
    }
    return std::nullopt;
}

std::optional<Message> next_paint(MessageFilter filter, bool remove)
{
    const WindowId id = filter.covers(MessageKind::Paint) ? next_window_to_paint(filter.window) : WindowId{};
    if (!id)
        return std::nullopt;
    // Only the flag goes down. The invalid region stays until the message is answered.
    if (remove)
        find_window(id)->paint_due = false;
    return Message{id, MessageKind::Paint};
}

Timer* earliest_timer(MessageFilter filter)
{
    Timer* earliest = nullptr;
    for (Timer& timer : queue().timers)
        if (filter.passes(timer.message) && (!earliest || timer.due_ms < earliest->due_ms))
            earliest = &timer;
    return earliest;
}

std::optional<Message> next_tick(MessageFilter filter, bool remove)
{
    Timer* timer = earliest_timer(filter);
    const std::int64_t now = backend().now_ms();
    if (!timer || timer->due_ms > now)
        return std::nullopt;
    if (remove) {
        // Keep the beat, unless a whole tick was missed.
        timer->due_ms += timer->period_ms;
        // With a period of 50 and a tick due at 100, taking it at 120 sets the next to 150. Taking
        // it at 170 finds 150 already past and sets 220.
        if (timer->due_ms <= now)
            timer->due_ms = now + timer->period_ms;
    }
    return timer->message;
}

void rest()
{
    const Timer* timer = earliest_timer({});
    const std::int64_t until_tick = timer ? timer->due_ms - backend().now_ms() : longest_rest_ms;
    // An overdue tick gives a negative time, which becomes 1.
    backend().rest(static_cast<int>(std::clamp<std::int64_t>(until_tick, 1, longest_rest_ms)));
}

std::optional<Message> next_message(MessageFilter filter, bool remove)
{
    if (!is_running())
        return std::nullopt;
    poll();
    catch_up_with_input();
    for (const auto source : {next_queued, next_paint, next_tick})
        if (const auto message = source(filter, remove))
            return message;
    // Only a call that accepts everything shows that the program is idle. After a filtered one
    // other messages may still be waiting, and sleeping would delay them.
    if (filter.first == MessageKind::None && filter.last == MessageKind::Last && !filter.window)
        rest();
    return std::nullopt;
}

} // namespace

std::optional<Message> take_message(MessageFilter filter)
{
    return next_message(filter, true);
}

std::optional<Message> peek_message(MessageFilter filter)
{
    return next_message(filter, false);
}

void post_message(const Message& message)
{
    if (is_window(message.window))
        queue().entries.emplace_back(message);
}

void queue_input(const InputEvent& event)
{
    auto& entries = queue().entries;
    const auto last_input = std::find_if(entries.rbegin(), entries.rend(), is_input);
    // A newer move replaces the last one only if no other input came between, so move, press, move
    // remain three entries. Posted messages in between do not count, and the newer move takes the
    // older one's place before them.
    if (event.kind == InputEvent::Kind::Move && last_input != entries.rend() && is_move(*last_input))
        *last_input = event;
    else
        entries.emplace_back(event);
}

// However often an impatient player asks, the program asks back only once.
void deliver_close_request()
{
    const auto is_close = [](const Entry& entry) {
        return !is_input(entry) && std::get<Message>(entry).kind == MessageKind::Close;
    };
    if (!queue().closing && std::none_of(queue().entries.begin(), queue().entries.end(), is_close))
        post_message({main_window(), MessageKind::Close});
}

int send_message(const Message& message)
{
    const Window* window = find_window(message.window);
    if (!window)
        return 0;
    // Held here because the procedure may destroy its own window, after which `window` must not be
    // used.
    const auto procedure = window->procedure;
    return (*procedure)(message);
}

int dispatch_message(const Message& message)
{
    // Stays set in messages dispatched while a Close is being answered, so a nested pump does not
    // let a second request through.
    const ScopedValue closing(queue().closing, queue().closing || message.kind == MessageKind::Close);
    if (message.kind == MessageKind::MouseMove)
        note_move_dispatched(message.window);
    return message.kind == MessageKind::Paint ? deliver_paint(message.window) : send_message(message);
}

bool pump_message()
{
    const auto message = take_message();
    if (message)
        dispatch_message(*message);
    return message.has_value();
}

bool start_timer(WindowId window, int id, int period_ms, MessageKind kind)
{
    if (!is_window(window))
        return false;
    // The same window and id never have two timers.
    stop_timer(window, id);
    // With a period of zero a tick would be due at every look, and the program would never be
    // idle.
    period_ms = std::max(period_ms, 1);
    queue().timers.push_back({{window, kind, id}, period_ms, backend().now_ms() + period_ms});
    return true;
}

void stop_timer(WindowId window, int id)
{
    std::erase_if(queue().timers,
                  [&](const Timer& timer) { return timer.message.window == window && timer.message.code == id; });
}

void forget_messages()
{
    // Timers and the closing flag go too.
    queue() = {};
}

void forget_messages_and_timers_of(WindowId id)
{
    std::erase_if(queue().timers, [id](const Timer& timer) { return timer.message.window == id; });
    // Raw input stays, as it belongs to no window yet.
    std::erase_if(queue().entries,
                  [id](const Entry& entry) { return !is_input(entry) && std::get<Message>(entry).window == id; });
}

} // namespace qor::host
