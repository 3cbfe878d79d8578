// The records behind window handles, and the routines that the parts of the window system share. Private to the host.
// A `Window*` is good only until the next message is sent: look the handle up again afterwards.
#pragma once

#include "host/windows/frame.h"
#include "host/windows/scroll_bar.h"

#include <array>
#include <optional>

namespace qor::host {

enum class ScrollPart { None, LessArrow, LessPage, Thumb, MorePage, MoreArrow };

struct ScrollBar {
    ScrollState state;
    ScrollPart pressed = ScrollPart::None;
    std::optional<int> dragged_offset; ///< Of the thumb along its track, while the user holds it.
};

/// Where a window was found to be when the layout last changed, all in screen coordinates.
struct Exposure {
    Rect outer;
    Rect client;
    Region own; ///< The pixels that are this window's: not covered, clipped or a child's.
};

struct Window {
    WindowId id;
    Window* container = nullptr;   ///< The parent of a child; the desktop for any other window.
    std::vector<Window*> children; ///< Topmost first.
    WindowId owner;
    std::uint64_t birth = 0; ///< Counts up with each window made.

    Styles styles;
    std::string title;
    std::string class_name;
    int control_id = 0;
    CursorId cursor;
    std::shared_ptr<const WindowProcedure> procedure;
    std::array<void*, window_slot_count> slots{};

    Rect rect;          ///< In the container's client area.
    Rect restored_rect; ///< While minimised or maximised.
    SizeKind state = SizeKind::Restored;
    SizeKind state_before_minimizing = SizeKind::Restored;
    bool shown = false;
    bool enabled = true;
    bool dying = false;

    WindowId last_focus;    ///< Inside this top-level window.
    WindowId active_before; ///< The window that this one took the activation from.

    bool caption_active = false;
    HitArea pressed_box = HitArea::Nowhere;
    std::shared_ptr<MenuBar> menu_bar;
    std::array<ScrollBar, 2> scroll_bars;
    std::optional<Axis> scroll_control; ///< Set when the whole window is one scroll bar.

    Exposure exposure;
    Region invalid; ///< In client coordinates.
    bool paint_due = false;
    bool erase_due = false;

    bool is_child() const { return styles.has(Style::Child); }
    bool minimized() const { return state == SizeKind::Minimized; }
    ScrollBar& scroll_bar(Axis axis) { return scroll_bars[static_cast<std::size_t>(axis)]; }
    const ScrollBar& scroll_bar(Axis axis) const { return scroll_bars[static_cast<std::size_t>(axis)]; }
};

void open_window_system();
void close_window_system();

/// Null for a null or dead handle.
Window* find_window(WindowId id);
/// The frameless root that holds the top-level windows. It has no handle.
Window& desktop();

/// In screen coordinates.
Rect outer_on_screen(const Window& window);
Rect client_on_screen(const Window& window);

bool is_within(WindowId ancestor, WindowId window);
/// Directly or through other pop-ups.
bool is_owned_by(WindowId owner, const Window& window);
/// Visible and enabled, like all the windows it lies in.
bool accepts_input(WindowId window);

/// Moves a top-level window above the others, keeping those it owns above it. Sends nothing.
void raise_with_owned(Window& window);
/// Hides a window and moves capture, focus and activation out of it.
void withdraw(WindowId id);
/// Gives a window a new shape, and tells it of whatever came of that.
void reshape(WindowId id, const std::function<void(Window&)>& change);

/// After any change to what lies where: draws uncovered frames and marks uncovered client areas invalid.
void update_exposure();
/// Parents before their children.
WindowId next_window_to_paint(WindowId only);
/// Sends Paint and makes sure that it is not asked for again.
int deliver_paint(WindowId id);

void forget_messages();
void forget_messages_and_timers_of(WindowId id);

} // namespace qor::host
