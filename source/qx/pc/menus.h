// The library's menus: bars built from a compact text, and operations on their items. Popups and items are counted
// from 1 here. A 0 menu, and a position or id that does not exist, are ignored.
#pragma once

#include "host/menus/menu.h"

#include <string_view>

namespace qor {

struct QXWindowRec;

using host::MenuCommand;
using host::MenuHandle;

/// In place of an item number: the popup itself. In place of a popup number: after the last one.
inline constexpr int whole_popup = -1;

/// The id of the next item made without one. It wraps, so every value can occur.
extern MenuCommand qx_next_menu_id;

/// Builds a bar from a text such as "Game{New_!Save_@SEP_*Sound_Extras{One_Two}Quit} Help{About}": "!" greys,
/// "*" ticks and "@SEP" is a separator. The bar reserves 100 command ids, however many it uses.
MenuHandle QXBuildMenu(std::string_view text);
/// Appends the items of one body, which starts after its "{", and answers the text after its "}".
std::string_view QXParseMenu(MenuHandle menu, std::string_view text);

/// Builds the bar whose text is the resource "MENU" of that number; 0 when there is none.
MenuHandle QXLoadMenu(int resource);
void QXDestroyMenu(MenuHandle menu);
void QXDrawMenuBar(const QXWindowRec* window);
MenuHandle QXGetSubMenu(MenuHandle menu, int popup);

/// Item 0 is the popup's title.
void QXEnableMenuItem(MenuHandle menu, int popup, int item, bool enable);
void QXCheckMenuItem(MenuHandle menu, int popup, int item, bool tick);
/// A `whole_popup` leaves the bar but survives as a menu of its own.
void QXDeleteMenuItem(MenuHandle menu, int popup, int item);
/// Inserts before `item`, or a new empty popup before `popup` for `whole_popup`. A null text makes a separator.
void QXAddMenuItem(MenuHandle menu, int popup, int item, const char* text);
void QXAddMenuItemWithId(MenuHandle menu, int popup, int item, const char* text, MenuCommand id);
void QXRenameMenuItem(MenuHandle menu, int popup, int item, std::string_view text);

void QXEnableMenuCommand(MenuHandle menu, MenuCommand id, bool enable);
void QXCheckMenuCommand(MenuHandle menu, MenuCommand id, bool tick);
void QXDeleteMenuCommand(MenuHandle menu, MenuCommand id);
void QXRenameMenuCommand(MenuHandle menu, MenuCommand id, std::string_view text);

void QXAppendMenuItem(MenuHandle menu, int popup, std::string_view text, MenuCommand id);
void QXAppendItem(MenuHandle menu, std::string_view text, MenuCommand id);
void QXAppendSeparator(MenuHandle menu);

/// Shows the menu as a floating popup at a point of the window's client area; the choice is posted to the window.
void QXPopupMenu(MenuHandle menu, const QXWindowRec* window, int x, int y);

/// Owns one menu.
class MenuClass {
public:
    MenuClass() = default;
    MenuClass(const MenuClass&) = delete;
    MenuClass& operator=(const MenuClass&) = delete;
    ~MenuClass() { QXDestroyMenu(handle); }

    void AppendSubItem(int popup, int inner_popup, std::string_view text, MenuCommand id) const;
    void AppendSeparatorAt(int popup) const;

    static void AppendTo(MenuHandle menu, std::string_view text, MenuCommand id) { QXAppendItem(menu, text, id); }
    static void DeleteFrom(MenuHandle menu, MenuCommand id) { QXDeleteMenuCommand(menu, id); }
    static void AppendSeparatorTo(MenuHandle menu) { QXAppendSeparator(menu); }

    MenuHandle handle = 0;
};

} // namespace qor
