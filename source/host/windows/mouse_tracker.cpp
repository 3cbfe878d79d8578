/*
 * Holds the mouse capture for its whole life while the caller's loop calls step(), which takes one
 * message, turns mouse messages into a screen position and passes on whatever is neither mouse nor
 * key.
 */
#include "host/windows/mouse_tracker.h"

#include "host/input/input.h"
#include "host/windows/queue.h"
#include "host/windows/window.h"

namespace qor::host {

MouseTracker::MouseTracker(WindowId window, Point start) : window_(window), position_(start)
{
    set_capture(window);
}

MouseTracker::~MouseTracker()
{
    // Another window may hold the capture by now, and keeps it.
    if (capture_window() == window_)
        release_capture();
}

bool MouseTracker::step()
{
    cancelled_ = !is_window(window_) || capture_window() != window_;
    if (cancelled_ || !key_down(Key::LeftButton))
        return false;
    const auto message = take_message();
    if (!message)
        return true;
    if (mouse_messages.covers(message->kind)) {
        position_ = client_to_screen(message->window, message->point);
    } else if (key_messages.covers(message->kind)) {
        cancelled_ = message->kind == MessageKind::KeyDown && message->key() == Key::Escape;
    } else {
        dispatch_message(*message);
    }
    return !cancelled_;
}

} // namespace qor::host
