// Showing, moving, sizing and stacking windows.
#include "host/input/input.h"
#include "host/input/input_routing.h"
#include "host/windows/frame_layout.h"
#include "host/windows/paint.h"
#include "host/windows/queue.h"
#include "host/windows/window_tree.h"

#include <algorithm>
#include <utility>

namespace qor::host {
namespace {

constexpr int icon_gap = 4;

void refresh_if_visible(WindowId id)
{
    if (is_visible(id))
        update_exposure();
}

Rect client_in_container(const Window& window)
{
    return frame_layout(window, window.rect).client;
}

// Larger than the container's client area by the frame's thickness on every side, so that the
// frame falls outside it. With 640 by 480 and an edge of 4, it runs from -4, -4 to 644, 484.
Rect maximized_rect(const Window& window)
{
    const int edge = frame_thickness(window.styles);
    return Rect::from_size(client_on_screen(*window.container).size()).inflated(edge, edge);
}

/// In the corner of the space that the window gives up, where no other window is likely to hide it.
Rect icon_rect(const Window& window)
{
    const Rect room = Rect::from_size(client_on_screen(*window.container).size());
    // A window wholly outside its container gives up no space there, so the whole room serves
    // instead.
    const Rect vacated = window.rect.intersects(room) ? window.rect.intersected(room) : room;
    const Size size = minimized_size(window);
    // Bottom left, a gap away from both edges. A vacated space from 100, 50 to 300, 250 and an
    // icon of 36 by 36 give 104, 210.
    Rect place = Rect::from_size({std::min(vacated.left + icon_gap, room.right - size.width),
                                  std::max(vacated.bottom - icon_gap - size.height, 0)},
                                 size);
    const auto& siblings = window.container->children;
    const auto in_the_way = [&](const Window* other) { return other->minimized() && other->rect.intersects(place); };
    // Steps to the right past the icons already there. The window is not in its own way, because
    // set_state() marks it minimized only after this.
    while (std::any_of(siblings.begin(), siblings.end(), in_the_way))
        place = place.moved(size.width + icon_gap, 0);
    return place;
}

void set_state(WindowId id, SizeKind state)
{
    reshape(id, [state](Window& window) {
        if (window.state == state)
            return;
        // Only a restored window's rectangle is worth keeping; going from maximized to minimized
        // must not overwrite it.
        if (window.state == SizeKind::Restored)
            window.restored_rect = window.rect;
        if (state == SizeKind::Minimized) {
            window.state_before_minimizing = window.state;
            window.rect = icon_rect(window);
        } else {
            window.rect = state == SizeKind::Maximized ? maximized_rect(window) : window.restored_rect;
        }
        // Last, because icon_rect() and the lines above still need the old state.
        window.state = state;
    });
}

void keep_topmost_on_top()
{
    auto& windows = desktop().children;
    // The front of the list is the top. Both groups keep their own order.
    std::stable_partition(windows.begin(), windows.end(),
                          [](const Window* window) { return window->styles.has(Style::Topmost); });
}

void restack(WindowId id, WindowId below)
{
    Restack request{below};
    // The procedure can change `request` through the pointer, or destroy windows, so both windows
    // are looked up only afterwards.
    send_message({.window = id, .kind = MessageKind::PositionChanging, .restack = &request});
    Window* window = find_window(id);
    const Window* above = find_window(request.below);
    if (!window || above == window || (above && above->container != window->container))
        return;
    // A top-level window going to the very top takes the windows it owns along. In the other cases
    // the window moves alone.
    if (!above && !window->is_child()) {
        raise_with_owned(*window);
    } else {
        auto& siblings = window->container->children;
        std::erase(siblings, window);
        // The search comes after the erase, which shifts the positions. Putting C behind A in A,
        // B, C leaves A, B first and then gives A, C, B.
        siblings.insert(above ? std::find(siblings.begin(), siblings.end(), above) + 1 : siblings.begin(), window);
        keep_topmost_on_top();
    }
    refresh_if_visible(id);
}

} // namespace

// Compares the client area before and after `change` to decide which messages are due, so changes
// to the rectangle, state or frame belong inside it. `change` runs before the exposure is updated,
// and no message goes out until both are done.
void reshape(WindowId id, const std::function<void(Window&)>& change)
{
    Window* window = find_window(id);
    if (!window)
        return;
    const Rect before = client_in_container(*window);
    const SizeKind state_before = window->state;
    change(*window);
    const Rect after = client_in_container(*window);
    const bool moved = after.top_left() != before.top_left() && !window->minimized();
    // A new state counts even when the client area keeps its size.
    const bool sized = after.size() != before.size() || window->state != state_before;
    refresh_if_visible(id);

    if (moved)
        send_message({.window = id, .kind = MessageKind::Move, .point = after.top_left()});
    // The Move may have destroyed the window or sized it again, so both the window and its size
    // are read afresh.
    if (const Window* survivor = find_window(id); survivor && sized) {
        const Size size = client_size(id);
        send_message({id, MessageKind::Size, answer(survivor->state), 0, {size.width, size.height}});
    }
}

void raise_with_owned(Window& window)
{
    auto& windows = desktop().children;
    // Brings the owned windows to the front, and the next partition puts the window right behind
    // them. If B owns D, the order A, B, C, D becomes D, B, A, C.
    const auto others = std::stable_partition(windows.begin(), windows.end(),
                                              [&](const Window* other) { return is_owned_by(window.id, *other); });
    std::stable_partition(others, windows.end(), [&](const Window* other) { return other == &window; });
    keep_topmost_on_top();
}

void withdraw(WindowId id)
{
    Window* window = find_window(id);
    if (!window)
        return;
    // Must be read before `shown` is cleared, or the exposure would not be updated.
    const bool was_visible = is_visible(id);
    window->shown = false;
    if (was_visible)
        update_exposure();
    move_input_out_of(id);
}

void show_window(WindowId id)
{
    if (const Window* window = find_window(id); window && !window->shown)
        send_message({id, MessageKind::Show, 1});
    // Looked up again, because the Show message may have destroyed the window.
    Window* window = find_window(id);
    if (!window || window->dying)
        return;
    const bool was_shown = std::exchange(window->shown, true);
    if (!window->is_child())
        raise_with_owned(*window);
    // A top-level window was just raised, so its exposure may differ even if it was shown before.
    // For a child that was shown already, nothing has changed.
    if (!was_shown || !window->is_child())
        refresh_if_visible(id);
    if (!window->is_child())
        activate_window(id);
}

void hide_window(WindowId id)
{
    if (const Window* window = find_window(id); window && window->shown) {
        send_message({id, MessageKind::Show, 0});
        withdraw(id);
    }
}

bool enable_window(WindowId id, bool enable)
{
    Window* window = find_window(id);
    if (!window)
        return false;
    const bool was_enabled = std::exchange(window->enabled, enable);
    if (was_enabled == enable)
        return was_enabled;
    if (window->scroll_control)
        redraw_frame(id);
    // A capture held by the window or inside it ends here, which a running MouseTracker sees as a
    // cancellation.
    if (!enable && is_within(id, capture_window()))
        release_capture();
    send_message({id, MessageKind::Enable, enable ? 1 : 0});
    return was_enabled;
}

void minimize_window(WindowId id)
{
    set_state(id, SizeKind::Minimized);
    // A visible window is left out, since show_window() would also raise and activate it.
    if (!is_visible(id))
        show_window(id);
    if (window_styles(id).has(Style::Child) && is_within(id, focus_window()))
        set_focus(parent_window(id));
}

void maximize_window(WindowId id)
{
    set_state(id, SizeKind::Maximized);
    show_window(id);
}

void restore_window(WindowId id)
{
    // An icon returns to the state it had before, so a maximized window comes back maximized.
    if (const Window* window = find_window(id))
        set_state(id, window->minimized() ? window->state_before_minimizing : SizeKind::Restored);
    show_window(id);
}

bool is_minimized(WindowId id)
{
    const Window* window = find_window(id);
    return window && window->minimized();
}

bool is_maximized(WindowId id)
{
    const Window* window = find_window(id);
    return window && window->state == SizeKind::Maximized;
}

void set_window_rect(WindowId id, Rect rect)
{
    // Negative sizes become zero.
    rect = Rect::from_size(rect.top_left(), {std::max(rect.width(), 0), std::max(rect.height(), 0)});
    Window* window = find_window(id);
    if (!window || window->state == SizeKind::Maximized || window->rect == rect)
        return;
    // The new rectangle is kept for when the window is restored. One of the icon's own size passes
    // on and moves the icon.
    if (window->minimized() && rect.size() != window->rect.size()) {
        window->restored_rect = rect; // An icon keeps its size.
        return;
    }
    // Read beforehand, because the messages from reshape() may destroy the window.
    const bool is_child = window->is_child();
    reshape(id, [rect](Window& changed) { changed.rect = rect; });
    if (is_child) {
        // Its pixels moved with it, but a control that shows its parent's picture needs new ones.
        invalidate(id);
        send_message({id, MessageKind::ChildActivate});
    }
}

void move_window(WindowId id, Point position)
{
    set_window_rect(id, Rect::from_size(position, window_rect(id).size()));
}

void resize_window(WindowId id, Size size)
{
    set_window_rect(id, Rect::from_size(window_rect(id).top_left(), size));
}

Rect window_rect(WindowId id)
{
    const Window* window = find_window(id);
    return window ? window->rect : Rect{};
}

Rect window_screen_rect(WindowId id)
{
    const Window* window = find_window(id);
    return window ? outer_on_screen(*window) : Rect{};
}

Size client_size(WindowId id)
{
    const Window* window = find_window(id);
    return window ? client_in_container(*window).size() : Size{};
}

Rect client_rect(WindowId id)
{
    return Rect::from_size(client_size(id));
}

Point client_to_screen(WindowId id, Point point)
{
    const Window* window = find_window(id);
    return window ? point + client_on_screen(*window).top_left() : point;
}

Point screen_to_client(WindowId id, Point point)
{
    // Mapping the zero point gives the client area's origin on the screen. With that at 100, 50,
    // the screen point 130, 70 becomes 30, 20.
    return point - client_to_screen(id, {});
}

void bring_to_top(WindowId id)
{
    restack(id, {});
    if (window_styles(id).has(Style::Child))
        send_message({id, MessageKind::ChildActivate});
    else if (is_visible(id))
        activate_window(id);
}

} // namespace qor::host
