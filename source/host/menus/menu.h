// Menus as data. A menu is a list of items; whether it shows as a bar or as a popup depends on where it is used.
// Callers edit the list in place. Popups are laid out each time they open, so only a bar needs redrawing afterwards.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qor::host {

/// 0 is no menu.
using MenuHandle = std::uint16_t;
/// Any value is a valid command id, 0 included.
using MenuCommand = std::uint16_t;

struct MenuItem {
    enum class Kind { Command, Submenu, Separator };

    Kind kind = Kind::Command;
    /// "&" marks the letter that chooses the item ("&&" is an ampersand); what follows a tab is the shortcut column.
    std::string text{};
    MenuCommand command = 0;
    MenuHandle submenu = 0; ///< owned by the item
    bool enabled = true;
    bool checked = false;
    bool starts_column = false;
};

struct Menu {
    std::vector<MenuItem> items;
};

/// An empty menu; 0 when every handle is in use.
MenuHandle create_menu();
/// Destroys the menu and its submenus. Ignores 0 and dead handles, like everything here.
void destroy_menu(MenuHandle menu);

/// Null for 0 or a dead handle. Valid until that menu is destroyed.
Menu* find_menu(MenuHandle menu);
/// Positions count from 0. Null when there is no such item; valid until the menu's list changes.
MenuItem* menu_item_at(MenuHandle menu, int position);
int menu_item_count(MenuHandle menu);

/// Inserts before `position`, or appends when there is no such position.
void insert_menu_item(MenuHandle menu, int position, MenuItem item);
void append_menu_item(MenuHandle menu, MenuItem item);
/// Takes the item out; its submenu lives on as a menu of its own.
void remove_menu_item(MenuHandle menu, int position);
/// Takes the item out and destroys its submenu.
void delete_menu_item(MenuHandle menu, int position);

struct MenuPlace {
    MenuHandle menu = 0; ///< 0 when nothing was found
    int position = 0;
};

/// Searches the menu and its submenus, depth first, for a command item.
MenuPlace find_menu_command(MenuHandle menu, MenuCommand command);

} // namespace qor::host
