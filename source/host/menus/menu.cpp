/*
 * Keeps menus in one handle table and edits their item lists; a submenu is just another handle in
 * that table. Edits go through `find_menu` or `menu_item_at`, whose null result turns a dead
 * handle or a bad position into a no-op, so callers need not check first.
 */
#include "host/menus/menu.h"

#include "host/handle_table.h"

namespace qor::host {
namespace {

auto& menus()
{
    return lasting<HandleTable<MenuHandle, Menu>>();
}

} // namespace

MenuHandle create_menu()
{
    return menus().add({});
}

void destroy_menu(MenuHandle menu)
{
    Menu* found = find_menu(menu);
    if (!found)
        return;
    // The items are taken out and the handle removed before the recursion, since removal ends the
    // life of `found`. A menu reached again from its own submenus is then already gone, and the
    // recursion stops.
    const std::vector<MenuItem> items = std::move(found->items);
    menus().remove(menu);
    for (const MenuItem& item : items)
        destroy_menu(item.submenu);
}

Menu* find_menu(MenuHandle menu)
{
    return menus().find(menu);
}

MenuItem* menu_item_at(MenuHandle menu, int position)
{
    return position >= 0 && position < menu_item_count(menu) ? &find_menu(menu)->items[position] : nullptr;
}

int menu_item_count(MenuHandle menu)
{
    const Menu* found = find_menu(menu);
    return found ? static_cast<int>(found->items.size()) : 0;
}

void insert_menu_item(MenuHandle menu, int position, MenuItem item)
{
    if (Menu* found = find_menu(menu)) {
        // With three items, position 3 or -1 finds no item and so appends.
        const auto place = menu_item_at(menu, position) ? found->items.begin() + position : found->items.end();
        found->items.insert(place, std::move(item));
    }
}

void append_menu_item(MenuHandle menu, MenuItem item)
{
    insert_menu_item(menu, menu_item_count(menu), std::move(item));
}

void remove_menu_item(MenuHandle menu, int position)
{
    if (menu_item_at(menu, position)) {
        auto& items = find_menu(menu)->items;
        items.erase(items.begin() + position);
    }
}

void delete_menu_item(MenuHandle menu, int position)
{
    if (const MenuItem* item = menu_item_at(menu, position))
        destroy_menu(item->submenu);
    remove_menu_item(menu, position);
}

MenuPlace find_menu_command(MenuHandle menu, MenuCommand command)
{
    for (int position = 0; const MenuItem* item = menu_item_at(menu, position); ++position) {
        if (item->kind == MenuItem::Kind::Command && item->command == command)
            return {menu, position};
        // An item without a submenu has handle 0, whose item count is 0, so the inner search ends
        // at once.
        if (const MenuPlace inner = find_menu_command(item->submenu, command); inner.menu != 0)
            return inner;
    }
    return {};
}

} // namespace qor::host
