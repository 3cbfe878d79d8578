// Menus on the screen: a window's bar, floating popups and the system menu. The routines that show a menu return when
// it has closed, having posted the choice to the window.
#pragma once

#include "base/geometry.h"
#include "host/handle.h"
#include "host/menus/menu.h"

namespace qor::host {

/// Gives the window a menu bar, or takes it away (0). The window never owns the menu. Its outer size stays.
void set_window_menu(WindowId window, MenuHandle menu);
MenuHandle window_menu(WindowId window);
/// Shows the changes made to the titles of the window's bar.
void redraw_menu_bar(WindowId window);

/// Either mouse button chooses. The choice arrives as a Command message.
void track_popup_menu(MenuHandle menu, WindowId owner, Point screen_point);

/// Restore, Minimise, Maximise and Close, under the caption. The choice arrives as a SystemCommand message.
void track_system_menu(WindowId window, bool by_keyboard);

} // namespace qor::host
