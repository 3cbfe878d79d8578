// What the host draws around a client area: borders, caption, menu bar and scroll bars, and how big they are.
#pragma once

#include "host/graphics/painter.h"
#include "host/windows/window.h"

#include <memory>

namespace qor::host {

/// In pixels. The caption, menu bar and scroll bars each share one line with their neighbour: a caption takes
/// `caption_height` - 1 rows, a menu bar `menu_height` + 1, a scroll bar `scroll_bar_size` - 1 within a frame.
namespace Metrics {
inline constexpr int border = 1;
inline constexpr int frame = 4; ///< Sizing and dialog frames.
inline constexpr int caption_height = 22;
inline constexpr int menu_height = 20;
inline constexpr int scroll_bar_size = 17;
inline constexpr int icon_size = 32;
inline constexpr int double_click_ms = 500;
} // namespace Metrics

/// The outer size of a window, without a menu bar, that has this client size.
Size outer_size_for(Size client, Styles styles);

/// What a frame needs of the menu bar it carries.
class MenuBar {
public:
    virtual ~MenuBar() = default;
    /// Fills `bar`. The painter is in screen coordinates.
    virtual void draw(WindowId window, Painter& painter, Rect bar) = 0;
    /// The left button went down on the bar. Returns when the menu has closed.
    virtual void track_mouse(WindowId window, Point screen_point) = 0;
    /// Alt was pressed with `character`, or tapped alone (0). Returns when the menu has closed.
    virtual void track_keyboard(WindowId window, int character) = 0;
};

/// Null takes the bar away. The outer size stays, so the client area changes.
void set_menu_bar(WindowId window, std::shared_ptr<MenuBar> bar);
std::shared_ptr<MenuBar> menu_bar(WindowId window);
/// On the screen; empty without a bar.
Rect menu_bar_rect(WindowId window);
/// Draws the frame again, with its menu bar.
void redraw_frame(WindowId window);

} // namespace qor::host
