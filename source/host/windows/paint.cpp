/*
 * Collects what needs painting in each window and turns it into clipped painters on the screen.
 * invalidate() adds to the window's region and raises `paint_due`, by which next_window_to_paint()
 * finds it. deliver_paint() then sends the Paint message, and the PaintScope made in answer takes
 * the region as its clip.
 */
#include "host/windows/paint.h"

#include "host/graphics/screen.h"
#include "host/windows/queue.h"
#include "host/windows/window_tree.h"

#include <utility>

namespace qor::host {
namespace {

/// In screen coordinates.
Region visible_client(const Window& window)
{
    Region visible = window.exposure.own;
    visible.intersect(window.exposure.client);
    return visible;
}

void settle(Window& window)
{
    window.invalid = {};
    window.paint_due = window.erase_due = false;
}

Painter begin_painting(WindowId id)
{
    // The flag goes down before the message is sent, so a nested call does not erase twice. The
    // procedure may destroy the window, hence the second lookup.
    if (Window* window = find_window(id); window && std::exchange(window->erase_due, false))
        send_message({id, MessageKind::Erase});
    Window* window = find_window(id);
    if (!window)
        return screen_painter({});
    const Point origin = window->exposure.client.top_left();
    // Taken and settled before any drawing, so whatever becomes invalid from here on is left for
    // the next Paint.
    Region clip = std::move(window->invalid);
    settle(*window);
    clip.translate(origin);
    clip.intersect(visible_client(*window));
    return screen_painter(std::move(clip), origin);
}

WindowId first_to_paint(const Window& window)
{
    if (window.paint_due)
        return window.id;
    for (const Window* child : window.children)
        if (const WindowId found = child->shown ? first_to_paint(*child) : WindowId{})
            return found;
    return {};
}

} // namespace

Painter window_painter(WindowId id)
{
    const Window* window = find_window(id);
    return window ? screen_painter(visible_client(*window), window->exposure.client.top_left()) : screen_painter({});
}

PaintScope::PaintScope(WindowId window) : painter_(begin_painting(window)) {}

void invalidate(WindowId id, bool erase)
{
    invalidate(id, client_rect(id), erase);
}

void invalidate(WindowId id, Rect rect, bool erase)
{
    Window* window = find_window(id);
    if (!window)
        return;
    // Covered parts are dropped here, so a wholly covered window gets no Paint from this.
    Region added = visible_client(*window);
    added.translate(-window->exposure.client.top_left());
    added.intersect(rect);
    if (added.empty())
        return;
    window->invalid.add(added);
    window->paint_due = true;
    window->erase_due |= erase;
}

void validate(WindowId id)
{
    if (Window* window = find_window(id))
        settle(*window);
}

void validate(WindowId id, Rect rect)
{
    if (Window* window = find_window(id)) {
        // Parts outside the present client area would otherwise keep the region from becoming
        // empty.
        window->invalid.intersect(client_rect(id));
        window->invalid.subtract(rect);
        if (window->invalid.empty())
            settle(*window);
    }
}

void update_window(WindowId id)
{
    // Goes by the region, since `paint_due` is already down once a Paint was taken from the queue.
    if (const Window* window = find_window(id); window && !window->invalid.empty())
        deliver_paint(id);
}

WindowId next_window_to_paint(WindowId only)
{
    if (!only)
        return first_to_paint(desktop());
    const Window* window = find_window(only);
    return window && window->paint_due ? only : WindowId{};
}

int deliver_paint(WindowId id)
{
    if (Window* window = find_window(id))
        window->paint_due = false;
    const int result = send_message({id, MessageKind::Paint});
    // The flag was lowered before the call, so if it is up now, something became invalid meanwhile
    // and the region must stay for another Paint.
    if (Window* window = find_window(id); window && !window->paint_due)
        settle(*window);
    return result;
}

ConstPixelView screen_pixels()
{
    return screen_bitmap().view();
}

} // namespace qor::host
