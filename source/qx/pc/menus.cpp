/*
 * Turns a compact text into host menus and edits their items afterwards, by position or by command
 * id. QXBuildMenu reads the popup titles of a bar and hands each body to QXParseMenu, which comes
 * back to itself through take_submenu for nested bodies; they all eat from the front of one text
 * view. Ids come from the shared counter qx_next_menu_id, so the order of items in the text fixes
 * their ids. Positions counted from 1 become the host's, counted from 0, and a lookup that answers
 * null leaves the menu as it was.
 */
#include "qx/pc/menus.h"

#include "base/resettable.h"
#include "host/menus/menu_bar.h"
#include "host/windows/window.h"
#include "qx/pc/resources.h"
#include "qx/pc/windows/window.h"

#include <algorithm>

namespace qor {
namespace {

using host::MenuItem;

constexpr MenuCommand first_menu_id = 100;
constexpr int ids_per_bar = 100;
constexpr int items_per_column = 22;

const OnReset reset_menu_ids{[] { qx_next_menu_id = first_menu_id; }};

void skip_spaces(std::string_view& text)
{
    // With only spaces left the search answers npos, which min cuts to the length, so the view
    // becomes empty and the parsing loops end.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
}

bool take(std::string_view& text, char mark)
{
    const bool found = text.starts_with(mark);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

std::string take_until(std::string_view& text, std::string_view delimiters)
{
    // Without a delimiter, npos takes all that is left. A delimiter that is found stays in `text`
    // for the caller to judge.
    std::string taken(text.substr(0, text.find_first_of(delimiters)));
    text.remove_prefix(taken.size());
    return taken;
}

/// Turns the item into a submenu holding the body at the front of `text`.
void take_submenu(std::string_view& text, MenuItem& item)
{
    item.kind = MenuItem::Kind::Submenu;
    item.submenu = host::create_menu();
    text = QXParseMenu(item.submenu, text);
}

MenuItem* item_of(MenuHandle menu, int popup, int item)
{
    return host::menu_item_at(QXGetSubMenu(menu, popup), item - 1);
}

MenuItem* title_of(MenuHandle menu, int popup)
{
    return host::menu_item_at(menu, popup - 1);
}

MenuItem* item_with_id(MenuHandle menu, MenuCommand id)
{
    const host::MenuPlace place = host::find_menu_command(menu, id);
    return host::menu_item_at(place.menu, place.position);
}

/// `position` counts from 0; one that does not exist appends.
void add_item(MenuHandle menu, int position, MenuItem item)
{
    const int count = host::menu_item_count(menu);
    // Decided by the count before the insertion: the 23rd and the 45th item added start a column,
    // and the first item of an empty menu does not.
    item.starts_column = count != 0 && count % items_per_column == 0;
    host::insert_menu_item(menu, position, std::move(item));
}

void add_popup(MenuHandle menu, int popup, const char* title)
{
    // Checked first, because a submenu created for a missing bar would have no owner.
    if (host::find_menu(menu))
        host::insert_menu_item(
            menu, popup - 1,
            {.kind = MenuItem::Kind::Submenu, .text = title ? title : "", .submenu = host::create_menu()});
}

} // namespace

MenuCommand qx_next_menu_id = first_menu_id;

MenuHandle QXBuildMenu(std::string_view text)
{
    const MenuCommand first_id = qx_next_menu_id;
    const MenuHandle bar = host::create_menu();
    for (skip_spaces(text); !text.empty(); skip_spaces(text)) {
        MenuItem popup;
        popup.enabled = !take(text, '!');
        // A title without "{" takes the rest of the text and gets an empty submenu.
        popup.text = take_until(text, "{");
        take(text, '{');
        take_submenu(text, popup);
        host::append_menu_item(bar, std::move(popup));
    }
    // Counts from the id this bar began with, not from the last one used: a bar that began at 100
    // and used eight ids leaves the counter at 200.
    qx_next_menu_id = static_cast<MenuCommand>(first_id + ids_per_bar);
    return bar;
}

// For "New_@SEP_Extras{One_Two}Quit}" with the counter at 100, New gets 100, the separator uses up
// 101, the nested call gives One and Two 102 and 103, and Quit gets 104. Extras opens a submenu
// and draws no id.
std::string_view QXParseMenu(MenuHandle menu, std::string_view text)
{
    skip_spaces(text);
    bool closed = false;
    for (int number = 1; !closed && !text.empty(); ++number) {
        MenuItem item;
        // The marks are read in this order: "!*Sound" is greyed and ticked, while "*!Sound" keeps
        // the "!" in its text.
        item.enabled = !take(text, '!');
        item.checked = take(text, '*');
        item.text = take_until(text, "_{}");
        item.starts_column = number % (items_per_column + 1) == 0;
        if (take(text, '{')) {
            take_submenu(text, item);
            // The nested call has already eaten the submenu's own "}", so one found here ends this
            // body. Otherwise the next item follows directly; a "_" in between would make an item
            // without text.
            closed = take(text, '}');
        } else {
            item.command = qx_next_menu_id++;
            // A "_" means that another item follows, so "One_}" ends with an item without text. A
            // body that runs out before its "}" ends with the text.
            closed = !take(text, '_') && take(text, '}');
        }
        skip_spaces(text);

        if (item.text == "@SEP") {
            // A body written after "@SEP" has made a submenu that nothing would refer to once the
            // item is replaced. The item's marks, id and column start are dropped with it.
            host::destroy_menu(item.submenu);
            item = {.kind = MenuItem::Kind::Separator};
        }
        host::append_menu_item(menu, std::move(item));
    }
    return text;
}

MenuHandle QXLoadMenu(int resource)
{
    const LoadedResource loaded("MENU", resource);
    if (!loaded.Found())
        return 0;
    std::string text(loaded.Bytes().begin(), loaded.Bytes().end());
    // Only blanks are skipped between popups, so a zero byte left at the end would be read as the
    // title of one more popup.
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
    return QXBuildMenu(text);
}

void QXDestroyMenu(MenuHandle menu)
{
    host::destroy_menu(menu);
}

void QXDrawMenuBar(const QXWindowRec* window)
{
    if (window)
        host::redraw_menu_bar(window->hwnd);
}

MenuHandle QXGetSubMenu(MenuHandle menu, int popup)
{
    const MenuItem* title = title_of(menu, popup);
    return title ? title->submenu : 0;
}

void QXEnableMenuItem(MenuHandle menu, int popup, int item, bool enable)
{
    // Item 0 is the title here, whereas QXRenameMenuItem takes `whole_popup` for it.
    if (MenuItem* found = item == 0 ? title_of(menu, popup) : item_of(menu, popup, item))
        found->enabled = enable;
}

void QXCheckMenuItem(MenuHandle menu, int popup, int item, bool tick)
{
    if (MenuItem* found = item_of(menu, popup, item))
        found->checked = tick;
}

void QXDeleteMenuItem(MenuHandle menu, int popup, int item)
{
    // Get the submenu's handle from QXGetSubMenu before removing a popup: the bar no longer leads
    // to it afterwards, and it still has to be destroyed.
    if (item == whole_popup)
        host::remove_menu_item(menu, popup - 1);
    else
        host::delete_menu_item(QXGetSubMenu(menu, popup), item - 1);
}

void QXAddMenuItem(MenuHandle menu, int popup, int item, const char* text)
{
    QXAddMenuItemWithId(menu, popup, item, text, qx_next_menu_id);
    // The new item has the counter's value from before the call. A separator uses up an id too,
    // and so does a popup number that does not exist.
    if (menu != 0 && item != whole_popup)
        ++qx_next_menu_id;
}

void QXAddMenuItemWithId(MenuHandle menu, int popup, int item, const char* text, MenuCommand id)
{
    if (item == whole_popup)
        add_popup(menu, popup, text);
    else if (text)
        add_item(QXGetSubMenu(menu, popup), item - 1, {.text = text, .command = id});
    else
        add_item(QXGetSubMenu(menu, popup), item - 1, {.kind = MenuItem::Kind::Separator});
}

void QXRenameMenuItem(MenuHandle menu, int popup, int item, std::string_view text)
{
    if (MenuItem* found = item == whole_popup ? title_of(menu, popup) : item_of(menu, popup, item))
        found->text = text;
}

void QXEnableMenuCommand(MenuHandle menu, MenuCommand id, bool enable)
{
    if (MenuItem* found = item_with_id(menu, id))
        found->enabled = enable;
}

void QXCheckMenuCommand(MenuHandle menu, MenuCommand id, bool tick)
{
    if (MenuItem* found = item_with_id(menu, id))
        found->checked = tick;
}

void QXDeleteMenuCommand(MenuHandle menu, MenuCommand id)
{
    const host::MenuPlace place = host::find_menu_command(menu, id);
    host::delete_menu_item(place.menu, place.position);
}

void QXRenameMenuCommand(MenuHandle menu, MenuCommand id, std::string_view text)
{
    if (MenuItem* found = item_with_id(menu, id))
        found->text = text;
}

void QXAppendMenuItem(MenuHandle menu, int popup, std::string_view text, MenuCommand id)
{
    QXAppendItem(QXGetSubMenu(menu, popup), text, id);
}

void QXAppendItem(MenuHandle menu, std::string_view text, MenuCommand id)
{
    add_item(menu, host::menu_item_count(menu), {.text = std::string(text), .command = id});
}

void QXAppendSeparator(MenuHandle menu)
{
    add_item(menu, host::menu_item_count(menu), {.kind = MenuItem::Kind::Separator});
}

void QXPopupMenu(MenuHandle menu, const QXWindowRec* window, int x, int y)
{
    if (window)
        host::track_popup_menu(menu, window->hwnd, host::client_to_screen(window->hwnd, {x, y}));
}

// Goes down two levels. `inner_popup` is an item's place within the popup, separators counted: in
// the sample bar of the header, popup 1 and inner popup 5 lead to Extras.
void MenuClass::AppendSubItem(int popup, int inner_popup, std::string_view text, MenuCommand id) const
{
    QXAppendMenuItem(QXGetSubMenu(handle, popup), inner_popup, text, id);
}

void MenuClass::AppendSeparatorAt(int popup) const
{
    QXAppendSeparator(QXGetSubMenu(handle, popup));
}

} // namespace qor
