// The tree of windows on the host's screen. Calls on a null or dead handle do nothing and answer 0, none or false.
// Whatever changes a window tells it at once, so any of these calls may run procedures that destroy windows.
#pragma once

#include "base/flags.h"
#include "host/windows/message.h"

#include <string>
#include <string_view>
#include <vector>

namespace qor::host {

enum class Style : std::uint32_t {
    Child = 1 << 0, ///< Lies in its parent's client area. Otherwise a parent is an owner, which it stays above.
    Border = 1 << 1,
    DialogFrame = 1 << 2,
    SizingFrame = 1 << 3,
    Caption = 1 << 4,
    SystemMenu = 1 << 5, ///< With a close box.
    MinimizeBox = 1 << 6,
    MaximizeBox = 1 << 7,
    VerticalScroll = 1 << 8,
    HorizontalScroll = 1 << 9,
    TabStop = 1 << 10,    ///< Only stored.
    NoActivate = 1 << 11, ///< Neither showing nor clicking it moves the activation or focus: menus, drop-down lists.
    Topmost = 1 << 12,    ///< Above all top-level windows without this style.
};
using Styles = Flags<Style>;

/// For a coordinate or extent: let the host choose.
constexpr int use_default = -0x8000;
constexpr int window_slot_count = 5;

struct WindowSpec {
    std::string title = {};
    Styles styles = {};
    Point position = {}; ///< A child's is in its parent's client area, any other's on the screen.
    Size size = {};      ///< With the frame.
    WindowId parent = {};
    WindowProcedure procedure = {}; ///< Empty for `default_procedure`.
    std::string class_name = {};    ///< A tag for the creator's own use.
    int id = 0;                     ///< Likewise: a control's number.
    CursorId cursor = {}; ///< Shown over the client area. With none, the procedure sets one when it is hit-tested.
};

/// The window starts hidden and is sent nothing. A child goes beneath its siblings, any other window on top.
/// A window that is never shown serves to receive messages.
WindowId create_window(WindowSpec wanted);
/// Destroys its owned windows and its children too.
void destroy_window(WindowId window);
bool is_window(WindowId window);

/// Returns the previous procedure, for the new one to pass messages on to.
WindowProcedure set_procedure(WindowId window, WindowProcedure procedure);
void set_window_slot(WindowId window, int slot, void* object);
void* window_slot(WindowId window, int slot);
void set_window_title(WindowId window, std::string_view title);
std::string window_title(WindowId window);
std::string window_class(WindowId window);
int control_id(WindowId window);
Styles window_styles(WindowId window);

/// Showing a window that is not a child activates it; hiding it gives the activation back to its owner.
void show_window(WindowId window);
void hide_window(WindowId window);
/// Shown, and so are all the windows it lies in.
bool is_visible(WindowId window);
/// A disabled window and its children get no input. Returns whether it was enabled before.
bool enable_window(WindowId window, bool enable);
bool is_enabled(WindowId window);

/// These three also show the window. A minimised window is an icon near where it stood, with a client area of
/// `Metrics::icon_size` square; a double click restores it.
void minimize_window(WindowId window);
void maximize_window(WindowId window);
void restore_window(WindowId window);
bool is_minimized(WindowId window);
bool is_maximized(WindowId window);

/// The outer rectangle, in the coordinates of `WindowSpec::position`. A maximised window stays as it is.
void set_window_rect(WindowId window, Rect rect);
void move_window(WindowId window, Point position);
void resize_window(WindowId window, Size size);
Rect window_rect(WindowId window);
Rect window_screen_rect(WindowId window);
Size client_size(WindowId window);
/// From (0, 0).
Rect client_rect(WindowId window);
/// With no window, both leave the point as it is.
Point client_to_screen(WindowId window, Point point);
Point screen_to_client(WindowId window, Point point);

/// Also activates a window that is not a child, and sends a child ChildActivate.
void bring_to_top(WindowId window);

/// A child's parent or a pop-up's owner.
WindowId parent_window(WindowId window);
/// The nearest window, from this one outwards, that is not a child.
WindowId top_level_window(WindowId window);
/// Siblings run from the topmost down. With no window, these three give the top-level windows and pop-ups.
std::vector<WindowId> child_windows(WindowId window);
WindowId first_child(WindowId window);
WindowId last_child(WindowId window);
WindowId next_sibling(WindowId window);
WindowId previous_sibling(WindowId window);
/// Whether `window` lies inside `ancestor`, at any depth.
bool is_descendant(WindowId ancestor, WindowId window);
/// The innermost visible window at a point of the screen, enabled or not.
WindowId window_at(Point screen_point);
/// The oldest visible window without a parent: the one asked to close when the desktop window is closed.
WindowId main_window();

} // namespace qor::host
