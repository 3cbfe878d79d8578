/*
 * Moves messages from the host's queue to the windows' callbacks, or throws them away, according
 * to a filter. Taking a message removes it, so the code that takes one also decides whether it is
 * dispatched or dropped. QXPumpOnce is the general pump and turns to the media when the queue
 * gives nothing; the narrower pumps share one dispatch loop with different filters. The questions
 * about Alt and button releases read the same queue, and can use up what they find there.
 */
#include "qx/pc/pump.h"

#include "host/host.h"
#include "host/input/input.h"
#include "host/windows/paint.h"
#include "host/windows/queue.h"
#include "host/windows/window.h"
#include "qx/pc/media/avi_idle.h"

namespace qor {
namespace {

using host::MessageKind;

// Messages that the callbacks post meanwhile are taken in the same call if they pass the filter,
// so it ends only when none is left.
void dispatch_all(host::MessageFilter filter)
{
    while (const auto message = host::take_message(filter))
        host::dispatch_message(*message);
}

void discard_all(host::MessageFilter filter)
{
    while (host::take_message(filter)) {
    }
}

void step_movie()
{
    if (!avi_pump)
        return;
    host::stay_alert();
    QXAVIIdle();
}

/// Whether a message of the kind `wanted` is among those that pass the filter. Removing stops at that message.
bool find_message(host::MessageFilter filter, MessageKind wanted, bool remove)
{
    // Narrowing the range to the one kind finds it behind other messages without disturbing them.
    if (!remove)
        return host::peek_message({wanted, wanted, filter.window}).has_value();
    // From a queue of move, left down, left up, move, a search for the left release takes three
    // messages and leaves the last move.
    while (const auto message = host::take_message(filter)) {
        if (message->kind == wanted)
            return true;
    }
    return false;
}

bool drop_alt_messages()
{
    bool seen = false;
    while (const auto message = host::take_message()) {
        if (message->kind >= MessageKind::SysKeyDown && message->kind <= MessageKind::SysChar)
            seen = true;
        else
            host::dispatch_message(*message);
    }
    return seen;
}

} // namespace

bool QXPumpOnce()
{
    if (host::pump_message())
        return true;
    QXPumpMedia();
    step_movie();
    return false;
}

void QXPumpAll()
{
    // The last round finds no message, so sound and movie are fed once before the loop ends.
    while (QXPumpOnce()) {
    }
}

void QXPumpPaint()
{
    dispatch_all(host::only(MessageKind::Paint));
}

void QXPumpMedia()
{
    dispatch_all(host::only(MessageKind::WaveDone));
    step_movie();
}

void QXFlushInput()
{
    discard_all(host::mouse_messages);
    discard_all(host::key_messages);
}

void QXDiscardMessages()
{
    // A paint is not queued but owed, and would be offered again for ever if it were only taken.
    while (const auto message = host::take_message()) {
        if (message->kind == MessageKind::Paint)
            host::validate(message->window);
    }
}

bool QXIdleHook()
{
    return false;
}

void QXRunIdleHooks()
{
    while (QXIdleHook()) {
    }
}

bool QXWaitButtonUp(WindowRef window, bool left, bool remove, bool wait)
{
    // A release over the frame arrives as a different kind from one over the client area, so each
    // needs its own range.
    const host::MessageFilter client{host::mouse_messages.first, host::mouse_messages.last, window.hwnd()};
    const host::MessageFilter frame{MessageKind::FrameLeftUp, MessageKind::FrameRightUp, window.hwnd()};
    while (!find_message(client, left ? MessageKind::LeftUp : MessageKind::RightUp, remove) &&
           !find_message(frame, left ? MessageKind::FrameLeftUp : MessageKind::FrameRightUp, remove)) {
        if (!wait)
            return false;
        host::idle();
    }
    return true;
}

bool QXModifierDown(int modifier)
{
    switch (modifier) {
    case KeyCode::Shift: return host::key_down(host::Key::Shift);
    case KeyCode::Ctrl: return host::key_down(host::Key::Control);
    case KeyCode::Alt: return drop_alt_messages();
    default: return false;
    }
}

// Uses up what it reports: a second call straight after answers false unless new Alt-key messages
// have come in.
bool QXAltUsed()
{
    return QXModifierDown(KeyCode::Alt);
}

bool QXShiftDown()
{
    return QXModifierDown(KeyCode::Shift);
}

bool QXCtrlDown()
{
    return QXModifierDown(KeyCode::Ctrl);
}

bool QXLeftButtonDown()
{
    return host::key_down_now(host::Key::LeftButton);
}

bool QXRightButtonDown()
{
    return host::key_down_now(host::Key::RightButton);
}

Point QXGetMousePos(WindowRef window)
{
    return host::screen_to_client(window.hwnd(), host::pointer_position());
}

} // namespace qor
