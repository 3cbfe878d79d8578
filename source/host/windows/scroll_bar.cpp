/*
 * Lays out, draws and operates scroll bars, both those in a window's frame and those that are
 * controls. BarLayout derives the parts from the window's scroll state, for drawing and hit
 * testing alike. track_scroll_bar() runs its own message loop until the button is up, noting the
 * held part in the window for draw_scroll_bar() and reporting through send_scroll(). Tracking
 * never changes the stored position itself: the receiver of the messages has to set it.
 */
#include "host/windows/scroll_bar.h"

#include "host/backend.h"
#include "host/graphics/look.h"
#include "host/input/input.h"
#include "host/windows/frame_layout.h"
#include "host/windows/mouse_tracker.h"
#include "host/windows/queue.h"

#include <algorithm>
#include <utility>

namespace qor::host {
namespace {

constexpr int shortest_thumb = 12;
constexpr int first_repeat_ms = 350;
constexpr int repeat_ms = 50;

/// `value` * `numerator` / `denominator`, to the nearest.
int proportion(std::int64_t value, std::int64_t numerator, std::int64_t denominator)
{
    // Adding half the denominator rounds a positive result: 7 * 1 / 2 gives 4. An empty or
    // reversed range gives 0.
    return denominator > 0 ? static_cast<int>((value * numerator + denominator / 2) / denominator) : 0;
}

/// A bar's parts, measured along it.
class BarLayout {
public:
    BarLayout(const Window& window, Axis axis, Rect bar) : bar_(bar), vertical_(axis == Axis::Vertical)
    {
        const ScrollBar& scroll = window.scroll_bar(axis);
        state_ = scroll.state;
        // Being disabled matters only to a control; a bar in the frame goes by its range alone.
        usable_ = range() > 0 && (window.enabled || !window.scroll_control);
        length_ = vertical_ ? bar.height() : bar.width();
        const int breadth = vertical_ ? bar.width() : bar.height();
        // Square, unless the bar is too short for two of them. A length of 30 and a breadth of 16
        // give arrows of 15 and no track.
        arrow_ = std::min(breadth, length_ / 2);
        const int track = length_ - 2 * arrow_;
        // The thumb is to the track as the page is to the whole content, which is the range plus
        // one page. A track of 200, a range of 300 and a page of 100 give 50. Without a page it is
        // square.
        const int wanted = state_.page > 0 ? proportion(track, state_.page, range() + state_.page) : breadth;
        // The track has the last word, even below the shortest thumb.
        thumb_ = usable_ ? std::min(std::max(wanted, shortest_thumb), track) : 0;
        travel_ = track - thumb_;
        // During a drag the thumb follows the mouse, whatever position the receiver sets
        // meanwhile.
        offset_ = scroll.dragged_offset.value_or(proportion(travel_, state_.position - state_.minimum, range()));
    }

    bool usable() const { return usable_; }
    int thumb_offset() const { return offset_; }
    int offset_after_dragging(Point by) const { return std::clamp(offset_ + (vertical_ ? by.y : by.x), 0, travel_); }
    // The reverse of the offset's calculation. With a range of 300 and a travel of 150, offset 50
    // is 100 above the minimum. Without travel it is the minimum.
    int position_at(int offset) const { return state_.minimum + proportion(range(), offset, travel_); }

    Rect rect(ScrollPart part) const
    {
        // Each part starts at the entry of its own number and ends at the next, so the order of
        // ScrollPart and this table must agree. Arrows of 16, an offset of 50, a thumb of 50 and a
        // length of 232 give 0, 0, 16, 66, 116, 216, 232.
        const int edges[] = {0, 0, arrow_, arrow_ + offset_, arrow_ + offset_ + thumb_, length_ - arrow_, length_};
        const int from = edges[static_cast<int>(part)];
        const int to = edges[static_cast<int>(part) + 1];
        return vertical_ ? Rect{bar_.left, bar_.top + from, bar_.right, bar_.top + to}
                         : Rect{bar_.left + from, bar_.top, bar_.left + to, bar_.bottom};
    }

    ScrollPart part_at(Point point) const
    {
        using enum ScrollPart;
        for (const ScrollPart part : {LessArrow, LessPage, Thumb, MorePage, MoreArrow})
            if (usable_ && rect(part).contains(point))
                return part;
        return None;
    }

private:
    std::int64_t range() const { return std::int64_t{state_.maximum} - state_.minimum; }

    Rect bar_;
    bool vertical_;
    ScrollState state_;
    bool usable_;
    int length_;
    int arrow_;
    int thumb_;
    int travel_;
    int offset_;
};

BarLayout layout_on_screen(const Window& window, Axis axis)
{
    return {window, axis, frame_layout_on_screen(window).scroll_bar(axis)};
}

ScrollCode code_for(ScrollPart part)
{
    switch (part) {
    case ScrollPart::LessArrow: return ScrollCode::LineUp;
    case ScrollPart::MoreArrow: return ScrollCode::LineDown;
    case ScrollPart::LessPage: return ScrollCode::PageUp;
    default: return ScrollCode::PageDown;
    }
}

void show_held(WindowId id, Axis axis, ScrollPart pressed, std::optional<int> dragged_offset = {})
{
    Window* window = find_window(id);
    if (!window)
        return;
    ScrollBar& bar = window->scroll_bar(axis);
    // Called on every step of a tracking loop, so it redraws only after a change.
    if (bar.pressed == pressed && bar.dragged_offset == dragged_offset)
        return;
    bar.pressed = pressed;
    bar.dragged_offset = dragged_offset;
    redraw_frame(id);
}

void track_thumb(WindowId id, Axis axis, const BarLayout& layout, Point start)
{
    const int before = scroll_state(id, axis).position;
    int position = before;
    MouseTracker tracker(id, start);
    while (tracker.step()) {
        // Measured from the press with the layout of that moment, so scrolling during the drag
        // does not add to it.
        const int offset = layout.offset_after_dragging(tracker.position() - start);
        show_held(id, axis, ScrollPart::Thumb, offset);
        // Several positions can share one pixel, so the starting offset gives back the exact old
        // position. With a range of 1000 and a travel of 100, position 503 lies at offset 50,
        // which alone would give 500.
        const int now = offset == layout.thumb_offset() ? before : layout.position_at(offset);
        if (std::exchange(position, now) != now)
            send_scroll(id, axis, ScrollCode::ThumbTrack, now);
    }
    // After a cancelled drag the receiver is told the old position, so that it can go back.
    send_scroll(id, axis, ScrollCode::ThumbPosition, tracker.cancelled() ? before : position);
}

/// Repeats while the mouse is over the part, so paging stops when the thumb arrives under it.
void track_repeating_part(WindowId id, Axis axis, ScrollPart part, Point start)
{
    MouseTracker tracker(id, start);
    show_held(id, axis, part);
    // Sent before the first step, so even the shortest click scrolls once.
    send_scroll(id, axis, code_for(part));
    std::int64_t next_ms = backend().now_ms() + first_repeat_ms;
    while (tracker.step()) {
        // Looked up and laid out anew each time, because the receiver may have moved the thumb or
        // destroyed the window.
        const Window* window = find_window(id);
        const bool over = window && layout_on_screen(*window, axis).part_at(tracker.position()) == part;
        show_held(id, axis, over ? part : ScrollPart::None);
        // A release that is already waiting must not be overtaken by a repeat.
        if (over && backend().now_ms() >= next_ms && key_down_now(Key::LeftButton)) {
            send_scroll(id, axis, code_for(part));
            // Counted from after the message was handled, so a slow receiver does not bring on a
            // burst of repeats.
            next_ms = backend().now_ms() + repeat_ms;
        }
    }
}

} // namespace

void draw_scroll_bar(Painter& painter, const Window& window, Axis axis, Rect bar)
{
    const BarLayout layout(window, axis, bar);
    const ScrollPart pressed = window.scroll_bar(axis).pressed;
    painter.fill(bar, Look::Face);
    painter.fill_dithered(bar, Look::Highlight);
    if (pressed == ScrollPart::LessPage || pressed == ScrollPart::MorePage)
        painter.fill(layout.rect(pressed), Color::MediumGrey);
    draw_button_face(painter, layout.rect(ScrollPart::Thumb), false);

    const auto draw_arrow_button = [&](ScrollPart part, Direction direction) {
        const Rect rect = layout.rect(part);
        draw_button_face(painter, rect, pressed == part);
        // The arrow moves a pixel right and down with its pressed button.
        draw_arrow(painter, pressed == part ? rect.moved(1, 1) : rect, direction,
                   layout.usable() ? Look::Text : Look::DisabledText);
    };
    draw_arrow_button(ScrollPart::LessArrow, axis == Axis::Vertical ? Direction::Up : Direction::Left);
    draw_arrow_button(ScrollPart::MoreArrow, axis == Axis::Vertical ? Direction::Down : Direction::Right);
}

void track_scroll_bar(WindowId id, Axis axis, Point start)
{
    const Window* window = find_window(id);
    if (!window)
        return;
    const BarLayout layout = layout_on_screen(*window, axis);
    const ScrollPart part = layout.part_at(start);
    if (part == ScrollPart::None)
        return;
    if (part == ScrollPart::Thumb)
        track_thumb(id, axis, layout, start);
    else
        track_repeating_part(id, axis, part, start);
    // Clears the dragged offset too, so the thumb settles where the stored position puts it.
    show_held(id, axis, ScrollPart::None);
    send_scroll(id, axis, ScrollCode::EndScroll);
}

void send_scroll(WindowId id, Axis axis, ScrollCode code, int position)
{
    const Window* window = find_window(id);
    if (!window)
        return;
    // A control reports to its parent and names itself in `other`. A bar in the frame reports to
    // its own window.
    send_message({.window = window->scroll_control ? parent_window(id) : id,
                  .kind = axis == Axis::Horizontal ? MessageKind::HorizontalScroll : MessageKind::VerticalScroll,
                  .code = answer(code),
                  .value = position,
                  .other = window->scroll_control ? id : WindowId{}});
}

void set_scroll_state(WindowId id, Axis axis, ScrollState state)
{
    Window* window = find_window(id);
    if (!window)
        return;
    // The minimum wins if the range is reversed, a case that std::clamp does not allow. Position 3
    // with a minimum of 5 and a maximum of 0 becomes 5.
    state.position = std::max(state.minimum, std::min(state.position, state.maximum));
    window->scroll_bar(axis).state = state;
    redraw_frame(id);
}

void set_scroll_range(WindowId id, Axis axis, int minimum, int maximum)
{
    const ScrollState state = scroll_state(id, axis);
    // The old position is fitted into the new range by set_scroll_state().
    set_scroll_state(id, axis, {minimum, maximum, state.position, state.page});
}

void set_scroll_position(WindowId id, Axis axis, int position)
{
    ScrollState state = scroll_state(id, axis);
    state.position = position;
    set_scroll_state(id, axis, state);
}

ScrollState scroll_state(WindowId id, Axis axis)
{
    const Window* window = find_window(id);
    return window ? window->scroll_bar(axis).state : ScrollState{.maximum = 0};
}

void make_scroll_bar_control(WindowId id, Axis axis)
{
    // Done through reshape(), so that a change of the client area is announced.
    reshape(id, [axis](Window& window) { window.scroll_control = axis; });
}

} // namespace qor::host
