// Dragging and sizing windows, and pressing the boxes of their captions.
#include "host/host.h"
#include "host/windows/frame_layout.h"
#include "host/windows/mouse_tracker.h"
#include "host/windows/queue.h"

#include <algorithm>
#include <utility>

namespace qor::host {
namespace {

/// However little a window asks for, enough stays to get hold of it again.
constexpr Size smallest_grip{48, 32};
constexpr int smallest_captioned_width = 112;

// The message is sent, not posted, so the pointer to the local is good while the window alters it.
// The minimum is applied afterwards, so no answer can go below 112 by 32 with a caption or 48 by
// 32 without.
SizeLimits size_limits(WindowId id)
{
    const Size screen = screen_size();
    SizeLimits limits{{}, {2 * screen.width, 2 * screen.height}};
    send_message({.window = id, .kind = MessageKind::MinMaxInfo, .limits = &limits});
    const int least_width = window_styles(id).has(Style::Caption) ? smallest_captioned_width : smallest_grip.width;
    limits.smallest = {std::max(limits.smallest.width, least_width),
                       std::max(limits.smallest.height, smallest_grip.height)};
    return limits;
}

// Only the edges named by the grip move. Dragging the left edge of a window from 100 to 300 by
// +150 asks for a width of 50; with a minimum of 112, the left edge stops at 188 and the right one
// stays at 300.
Rect sized(Rect rect, HitArea grip, Point by, const SizeLimits& limits)
{
    const auto width = [&](int change) {
        return std::min(std::max(rect.width() + change, limits.smallest.width), limits.largest.width);
    };
    const auto height = [&](int change) {
        return std::min(std::max(rect.height() + change, limits.smallest.height), limits.largest.height);
    };
    using enum HitArea;
    if (grip == Left || grip == TopLeft || grip == BottomLeft)
        rect.left = rect.right - width(-by.x);
    if (grip == Right || grip == TopRight || grip == BottomRight)
        rect.right = rect.left + width(by.x);
    if (grip == Top || grip == TopLeft || grip == TopRight)
        rect.top = rect.bottom - height(-by.y);
    if (grip == Bottom || grip == BottomLeft || grip == BottomRight)
        rect.bottom = rect.top + height(by.y);
    return rect;
}

Point kept_inside(Point point, Rect room)
{
    return {std::max(room.left, std::min(point.x, room.right - 1)),
            std::max(room.top, std::min(point.y, room.bottom - 1))};
}

void show_pressed(WindowId id, HitArea box)
{
    if (Window* window = find_window(id); window && std::exchange(window->pressed_box, box) != box)
        redraw_frame(id);
}

} // namespace

void track_move_or_size(WindowId id, HitArea grip, Point start)
{
    const Window* window = find_window(id);
    if (!window || window->state == SizeKind::Maximized)
        return;
    const Rect before = window->rect;
    // The grip stays where the mouse can reach it.
    const Rect room = client_on_screen(*window->container).intersected(desktop().rect);
    // Moving by the caption keeps the size, so the window is not asked for limits.
    const SizeLimits limits = grip == HitArea::Caption ? SizeLimits{} : size_limits(id);

    MouseTracker tracker(id, start);
    Point moved;
    while (tracker.step()) {
        // Measured from the start of the drag and applied to `before`, so clamping at a limit or
        // at the room's edge leaves no error behind once the mouse comes back.
        const Point by = kept_inside(tracker.position(), room) - start;
        if (std::exchange(moved, by) != by)
            set_window_rect(id, grip == HitArea::Caption ? before.moved(by) : sized(before, grip, by, limits));
    }
    if (tracker.cancelled() && moved != Point{})
        set_window_rect(id, before);
}

bool track_box(WindowId id, HitArea box, Point start)
{
    MouseTracker tracker(id, start);
    // The window is looked up each time because it may be destroyed while tracking; it then counts
    // as not over the box, and the result is false.
    const auto over_box = [&] {
        const Window* window = find_window(id);
        return window && hit_test_frame(*window, tracker.position()) == box;
    };
    // The box is shown pressed before the first step, then follows the pointer: it pops up when
    // the pointer leaves and goes down again when it returns.
    do
        show_pressed(id, over_box() ? box : HitArea::Nowhere);
    while (tracker.step());
    show_pressed(id, HitArea::Nowhere);
    return !tracker.cancelled() && over_box();
}

} // namespace qor::host
