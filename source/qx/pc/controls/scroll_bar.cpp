// Scroll-bar controls: the host's bar, with its position mirrored in the control.
#include "klomb/controls/scroll_bar.h"

#include "host/controls/control.h"
#include "qx/pc/controls/control_window.h"
#include "qx/pc/controls/navigation.h"
#include "qx/pc/windows/scrolling.h"

namespace qor {
namespace {

using host::WindowId;

// A new bar also starts at position 1, since setting a range moves it to the minimum.
constexpr ScrollRange initial_range{1, 100};

host::Axis axis_of(const SScrollBar& bar)
{
    return bar.orientation == SScrollBar::Orientation::Vertical ? host::Axis::Vertical : host::Axis::Horizontal;
}

// Makes the bar's dialog current first, so that a callback working on the current window works on
// that one.
void report(const SScrollBar& bar, const SScrollBar::PositionCallback& callback, int position)
{
    QXSetCurrentWindow(bar.dialog);
    call_back(callback, position);
}

void scroll_to(const SScrollBar& bar, int target)
{
    QXSetScrollPos(bar, target);
    // `bar` is const here, but `QXSetScrollPos` has just updated the same control through its
    // window. The callback thus gets the position the host settled on, not the raw target.
    report(bar, bar.on_position, bar.position);
}

} // namespace

WindowId QXInitScrollBar(const Rect& rect, SScrollBar& bar, bool vertical, bool visible)
{
    if (!dialog_window(bar))
        return {};
    // Must be set before the bar is created, since `axis_of` reads it here and in every later call
    // to the host.
    bar.orientation = vertical ? SScrollBar::Orientation::Vertical : SScrollBar::Orientation::Horizontal;
    const host::ControlSpec wanted{dialog_window(bar), rect, bar.id, visible, nullptr, "QXScrollBarClass"};
    adopt_standard_control(bar, host::create_scroll_bar(wanted, axis_of(bar)), nullptr);
    // Comes after the adoption because it finds the control through its window, and would do
    // nothing without that link.
    QXSetScrollRange(bar, initial_range.minimum, initial_range.maximum);
    return bar.window;
}

void QXScrollEvent(WindowId bar, const host::Message& message)
{
    const auto* control = control_of<SScrollBar>(bar);
    if (!control)
        return;
    // Dragging the thumb only reports the value under way; `position` stays as it was. Other
    // scroll codes move the bar, if they yield a target.
    if (message.scroll_code() == host::ScrollCode::ThumbTrack)
        report(*control, control->on_track, message.value);
    else if (const auto target = scroll_target(message, control->position, control->page))
        scroll_to(*control, *target);
}

void QXSetScrollRange(WindowId bar, int minimum, int maximum)
{
    if (const auto* control = control_of<SScrollBar>(bar)) {
        host::set_scroll_range(bar, axis_of(*control), minimum, maximum);
        // The old position is lost, even if it lies within the new range, and no callback hears of
        // the move.
        QXSetScrollPos(bar, minimum);
    }
}

void QXSetScrollRangeRedraw(WindowId bar, int minimum, int maximum, bool /*redraw*/)
{
    // Moving the bar to its minimum redraws it in any case.
    QXSetScrollRange(bar, minimum, maximum);
}

ScrollRange QXGetScrollRange(WindowId bar)
{
    const auto* control = control_of<SScrollBar>(bar);
    if (!control)
        return {};
    const host::ScrollState state = host::scroll_state(bar, axis_of(*control));
    return {state.minimum, state.maximum};
}

void QXSetScrollPos(WindowId bar, int position)
{
    if (auto* control = control_of<SScrollBar>(bar)) {
        host::set_scroll_position(bar, axis_of(*control), position);
        // Read back rather than copied from the argument, so the mirror agrees with the bar
        // whatever the host makes of a position out of range.
        control->position = host::scroll_state(bar, axis_of(*control)).position;
    }
}

void QXEnableScrollBar(WindowId bar, bool enable)
{
    host::enable_window(bar, enable);
}

} // namespace qor
