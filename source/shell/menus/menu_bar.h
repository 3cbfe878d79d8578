// Reads the game's menus from MENU.TXT: a section for each menu, holding its title and then a line for each item.
#pragma once

namespace qor {

/// Fills `menu_model` and puts it on the main window. A missing section drops that menu and all later ones.
void build_menu_bar();

} // namespace qor
