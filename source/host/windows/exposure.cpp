// Shares the screen's pixels out among the windows. Comparing each window's share with the one it had before tells
// what was uncovered, whatever kind of change did it.
#include "host/graphics/screen.h"
#include "host/input/input_routing.h"
#include "host/windows/frame_layout.h"
#include "host/windows/window_tree.h"

#include <utility>

namespace qor::host {
namespace {

struct Change {
    Window* window;
    Exposure before;
};

// Records no Change, since nothing of the window is left to draw. The emptied exposure makes all
// its pixels count as uncovered when it is shown again.
void withhold_pixels(Window& window)
{
    window.exposure = {};
    window.invalid = {};
    window.paint_due = false;
    for (Window* child : window.children)
        withhold_pixels(*child);
}

/// `free` is what the windows above have left of the container's client area, whose corner is `origin`.
void share_pixels(Window& window, Region& free, Point origin, std::vector<Change>& changes)
{
    if (!window.shown || is_minimized(window.owner)) {
        withhold_pixels(window);
        return;
    }
    Exposure now{.outer = window.rect.moved(origin), .own = free};
    now.client = frame_layout(window, now.outer).client;
    // The window takes what is free within its outline and then removes the whole outline from
    // `free`, so siblings visited later get only what lies around it. Children must therefore be
    // listed from the top down.
    now.own.intersect(now.outer);
    free.subtract(now.outer);

    // The share is split: `inside`, the client part, is offered to the children, and the frame
    // part stays in `now.own`. What the children leave is added back afterwards. A minimized
    // window offers them nothing.
    Region inside = now.own;
    inside.intersect(window.minimized() ? Rect{} : now.client);
    if (!window.minimized())
        now.own.subtract(now.client);
    for (Window* child : window.children)
        share_pixels(*child, inside, now.client.top_left(), changes);
    now.own.add(inside);

    const Exposure& before = window.exposure;
    if (now.outer != before.outer || now.client != before.client || now.own.rects() != before.own.rects())
        changes.push_back({&window, std::exchange(window.exposure, std::move(now))});
}

Point shift_of(const Change& change)
{
    return change.window->exposure.outer.top_left() - change.before.outer.top_left();
}

/// The window's pixels that are still right, once they have moved with it.
Region kept_pixels(const Change& change)
{
    const Exposure& now = change.window->exposure;
    const Point shift = shift_of(change);
    // Pixels are reusable only after a pure move. A new size, or a client area at another offset
    // within the frame, means that everything is drawn again.
    if (change.before.outer.moved(shift) != now.outer || change.before.client.moved(shift) != now.client)
        return {};
    Region kept = change.before.own;
    kept.translate(shift);
    kept.intersect(now.own);
    return kept;
}

void carry_pixels_along(const std::vector<Change>& changes)
{
    std::optional<Bitmap> before;
    for (const Change& change : changes) {
        if (shift_of(change) == Point{})
            continue;
        Region kept = kept_pixels(change);
        if (kept.empty())
            continue;
        // Taken once, before the first copy, so that every window is copied from the old screen
        // even where an earlier copy has already overwritten it.
        if (!before)
            before = screen_bitmap();
        screen_painter(std::move(kept)).copy(std::as_const(*before).view(), before->bounds(), shift_of(change));
    }
}

void repair(const Change& change)
{
    Window& window = *change.window;
    Region uncovered = window.exposure.own;
    uncovered.subtract(kept_pixels(change));
    if (uncovered.empty())
        return;
    draw_frame(window, uncovered);

    uncovered.intersect(window.exposure.client);
    // The desktop ends here because draw_frame has already filled all of it. Other windows get the
    // client part added to `invalid`, in client coordinates, to paint later.
    if (uncovered.empty() || &window == &desktop())
        return;
    uncovered.translate(-window.exposure.client.top_left());
    window.invalid.add(uncovered);
    window.paint_due = window.erase_due = true;
}

} // namespace

// Moved pixels must be carried along before any repair, as repairs draw over the old screen that
// the copies read from.
void update_exposure()
{
    std::vector<Change> changes;
    Region free(desktop().rect);
    share_pixels(desktop(), free, {}, changes);
    carry_pixels_along(changes);
    for (const Change& change : changes)
        repair(change);
    notice_window_under_pointer();
}

} // namespace qor::host
