/*
 * Runs long jobs in small steps between other messages, on the one thread. Each slot holds a
 * function, and a message posted to a hidden window runs it once through run_step; while it
 * answers true, another message is posted for the next step. The window is created by the first
 * start and lasts until QXDeletePseudoThreads or the host's stop.
 */
#include "qx/pc/pseudo_thread.h"

#include "host/host.h"
#include "host/windows/queue.h"
#include "host/windows/window.h"

#include <array>
#include <optional>
#include <utility>

namespace qor {
namespace {

constexpr host::MessageKind step_message = host::user_message(0xC8);

struct MrPseudoThread {
    struct Slot {
        std::function<bool()> callback; ///< Empty while the slot is free.
        // Read only after a step returns, so a step already posted still runs once after
        // QXStopPseudoThread before the slot is freed.
        bool stop_requested = false;
    };

    host::WindowId thread_window;
    std::array<Slot, pseudo_thread_slot_count> slots;
};

std::optional<MrPseudoThread> qx_pseudo_thread;

MrPseudoThread::Slot* find_slot(int slot)
{
    return qx_pseudo_thread && slot >= 1 && slot <= pseudo_thread_slot_count
               ? &qx_pseudo_thread->slots[static_cast<std::size_t>(slot - 1)]
               : nullptr;
}

bool post_step(int slot)
{
    host::post_message({.window = qx_pseudo_thread->thread_window, .kind = step_message, .code = slot});
    // The answer tells whether the window still exists; without it no step would ever arrive.
    return host::is_window(qx_pseudo_thread->thread_window);
}

void run_step(int number)
{
    MrPseudoThread::Slot* slot = find_slot(number);
    if (!slot || !slot->callback)
        return;
    // The step is held here while it runs, as it may delete the pseudo-threads; a stand-in keeps its slot taken.
    const host::WindowId window = qx_pseudo_thread->thread_window;
    std::function<bool()> step = std::exchange(slot->callback, [] { return false; });
    const bool again = step();
    // If the step deleted the pseudo-threads, `slot` points into storage that is gone. Checking
    // the window remembered from before the call also covers a step that then started new ones.
    if (!host::is_window(window))
        return;
    // The message is only queued here, so the function is back in its slot before the next step is
    // dispatched.
    if (again && !slot->stop_requested && post_step(number))
        slot->callback = std::move(step);
    else
        *slot = {};
}

int QXThreadWndProc(const host::Message& message)
{
    if (message.kind != step_message)
        return host::default_procedure(message);
    run_step(message.code);
    return 0;
}

} // namespace

int QXStartPseudoThread(std::function<bool()> step)
{
    if (!qx_pseudo_thread) {
        qx_pseudo_thread = MrPseudoThread();
        qx_pseudo_thread->thread_window =
            host::create_window({.title = "MrThread", .procedure = QXThreadWndProc, .class_name = "QXMrThreadClass"});
        host::at_stop([] { qx_pseudo_thread.reset(); });
    }
    for (int slot = 1; slot <= pseudo_thread_slot_count; ++slot) {
        if (find_slot(slot)->callback)
            continue;
        // Posted before the slot is filled, so a missing window leaves the slot free and the start
        // answers 0.
        if (!post_step(slot))
            return 0;
        *find_slot(slot) = {.callback = std::move(step)};
        return slot;
    }
    return 0;
}

void QXStopPseudoThread(int slot)
{
    if (MrPseudoThread::Slot* const found = find_slot(slot))
        found->stop_requested = true;
}

void QXDeletePseudoThreads()
{
    if (qx_pseudo_thread)
        host::destroy_window(qx_pseudo_thread->thread_window);
    qx_pseudo_thread.reset();
}

} // namespace qor
