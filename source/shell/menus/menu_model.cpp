/*
 * Keeps the menus as a list in memory and copies them to the host's menu bar. Changes to ticks,
 * enabling and text go to the list first and on to the bar only while the two are in step; adding
 * or hiding entries shifts positions, so it clears `in_step_`, and the bar is left alone until
 * `rebuild_menu_bar` refills it. A choice travels the other way: the window reports two positions,
 * which are turned back into ids for the command callback.
 */
#include "shell/menus/menu_model.h"

#include "klomb/windows/event_win.h"

#include <algorithm>
#include <utility>

namespace qor {
namespace {

// The host starts the right-hand column at a tab, so "Save|Ctrl+S" becomes "Save\tCtrl+S". The
// length stays the same, which keeps an item's room valid for either form.
std::string with_shortcut_column(std::string_view text)
{
    std::string result(text);
    std::replace(result.begin(), result.end(), '|', '\t');
    return result;
}

} // namespace

McMenu& menu_model()
{
    // Never destroyed: at exit the host's menus may be gone already. `destroy_main_window` frees the bar.
    static McMenu& model = *new McMenu;
    return model;
}

void McMenu::init()
{
    menus_.clear();
    in_step_ = false;
}

void McMenu::dispose()
{
    // If the window carries another menu by now, its hooks are left alone. Otherwise the bar comes
    // off the window before it is destroyed below.
    if (EventWin* window = std::exchange(window_, nullptr); window && window->menu == this) {
        QXSetMenu(*window, 0);
        window->menu = nullptr;
        window->on_menu_item = nullptr;
    }
    QXDestroyMenu(std::exchange(handle, host::MenuHandle{0}));
    on_command_ = nullptr;
    init();
}

MenuEntry& McMenu::add_menu(MenuId id, std::string_view title)
{
    in_step_ = false;
    return menus_.emplace_back(MenuEntry{id, with_shortcut_column(title), {}});
}

MenuItemEntry* McMenu::add_menu_item(MenuId menu, Command id, std::string_view text, std::size_t min_room)
{
    const int position = menu_position(menu);
    if (position == 0)
        return nullptr;
    in_step_ = false;
    return &menus_[position - 1].items.emplace_back(
        MenuItemEntry{.id = id, .text = with_shortcut_column(text), .room = std::max(text.size(), min_room)});
}

// With a duplicate id the first menu is found, so items added under that id go there too.
int McMenu::menu_position(MenuId id) const
{
    const auto found =
        std::find_if(menus_.begin(), menus_.end(), [id](const MenuEntry& menu) { return menu.id == id; });
    return found == menus_.end() ? 0 : static_cast<int>(found - menus_.begin()) + 1;
}

const MenuEntry* McMenu::find_menu(MenuId id) const
{
    const int position = menu_position(id);
    return position == 0 ? nullptr : &menus_[position - 1];
}

MenuId McMenu::menu_at(int position) const
{
    return position >= 1 && position <= std::ssize(menus_) ? menus_[position - 1].id : MenuId::None;
}

Command McMenu::item_at(MenuId menu, int position) const
{
    if (const MenuEntry* entry = find_menu(menu)) {
        for (const MenuItemEntry& item : entry->items) {
            // The count goes down only on visible items, because the bar numbers only those. A
            // position of 0 or less never reaches zero here and ends as `Command::None`.
            if (!item.hidden && --position == 0)
                return item.id;
        }
    }
    return Command::None;
}

// Returns both ways of counting. In a menu of A, hidden B and C, C has item position 2 but index 2
// as well, since one counts from 1 and skips B; B has item position 0 and index 1. The first match
// wins, so separators, which share an id, can't be told apart.
McMenu::Place McMenu::locate(Command id) const
{
    int position = 0;
    for (const MenuEntry& menu : menus_) {
        ++position;
        int visible = 0;
        for (std::size_t index = 0; index < menu.items.size(); ++index) {
            const MenuItemEntry& item = menu.items[index];
            visible += item.hidden ? 0 : 1;
            if (item.id == id)
                return {position, item.hidden ? 0 : visible, index};
        }
    }
    return {};
}

MenuItemEntry* McMenu::item_in(const Place& place)
{
    return place.menu_position == 0 ? nullptr : &menus_[place.menu_position - 1].items[place.index];
}

const MenuItemEntry* McMenu::find_item(Command id) const
{
    const Place place = locate(id);
    return place.menu_position == 0 ? nullptr : &menus_[place.menu_position - 1].items[place.index];
}

int McMenu::item_position(Command id) const
{
    return locate(id).item_position;
}

void McMenu::set_item_hidden(Command id, bool hidden)
{
    if (MenuItemEntry* item = item_in(locate(id)); item && std::exchange(item->hidden, hidden) != hidden)
        in_step_ = false;
}

void McMenu::set_item_disabled(Command id, bool disabled)
{
    const Place place = locate(id);
    MenuItemEntry* item = item_in(place);
    // The model takes the new value in any case. The host is called only for a real change to an
    // item whose position on the bar is still valid; otherwise `fill_popup` applies the flag at
    // the next rebuild.
    if (item && std::exchange(item->disabled, disabled) != disabled && is_on_bar(place))
        QXEnableMenuItem(handle, place.menu_position, place.item_position, !disabled);
}

void McMenu::set_item_checked(Command id, bool checked)
{
    const Place place = locate(id);
    MenuItemEntry* item = item_in(place);
    if (item && std::exchange(item->checked, checked) != checked && is_on_bar(place))
        QXCheckMenuItem(handle, place.menu_position, place.item_position, checked);
}

void McMenu::set_menu_items_disabled(MenuId menu, bool disabled)
{
    const MenuEntry* entry = find_menu(menu);
    if (!entry)
        return;
    for (const MenuItemEntry& item : entry->items) {
        // Items are looked up by id, and a separator's id would lead to the first separator in the
        // whole model, perhaps in another menu.
        if (item.id != Command::Separator)
            set_item_disabled(item.id, disabled);
    }
}

void McMenu::set_item_text(Command id, std::string_view text)
{
    const Place place = locate(id);
    MenuItemEntry* item = item_in(place);
    if (!item)
        return;
    item->text = with_shortcut_column(text.substr(0, item->room));
    if (is_on_bar(place))
        QXRenameMenuItem(handle, place.menu_position, place.item_position, item->text);
}

bool McMenu::rebuild_menu_bar(EventWin* window)
{
    if (!in_step_) {
        if (window)
            attach_new_bar(*window);
        int position = 0;
        for (const MenuEntry& menu : menus_)
            fill_popup(++position, menu);
        // Without a handle there is no bar to match, so the flag stays false and the setters keep
        // to the model.
        in_step_ = handle != 0;
    }
    if (!window_ || !window_->has_window() || window_->menu != this)
        return false;
    QXDrawMenuBar(window_->window.get());
    return true;
}

void McMenu::attach_new_bar(EventWin& window)
{
    // The titles stay out of the bar text, in which a brace or an empty title would upset the positions.
    const host::MenuHandle old_bar = std::exchange(handle, QXBuildMenu(""));
    for (const MenuEntry& menu : menus_)
        QXAddMenuItem(handle, whole_popup, whole_popup, menu.title.c_str());
    // The window gets the new bar before the old one is destroyed, so it is at no time left
    // holding a freed menu.
    QXSetMenu(window, handle);
    QXDestroyMenu(old_bar);

    window_ = &window;
    window.menu = this;
    window.on_menu_item = [this](int popup, int item) { menu_command_router(popup, item); };
}

void McMenu::fill_popup(int position, const MenuEntry& menu) const
{
    // Deleting from the end keeps the remaining positions valid: three items go as 3, 2, 1.
    for (int left = host::menu_item_count(QXGetSubMenu(handle, position)); left > 0; --left)
        QXDeleteMenuItem(handle, position, left);

    int item_position = 0;
    for (const MenuItemEntry& item : menu.items) {
        if (item.hidden)
            continue;
        // With its own id, a choice still waiting in the queue means the same after a rebuild.
        const char* text = item.id == Command::Separator ? nullptr : item.text.c_str();
        QXAddMenuItemWithId(handle, position, ++item_position, text, static_cast<MenuCommand>(item.id));
        QXEnableMenuItem(handle, position, item_position, !item.disabled);
        QXCheckMenuItem(handle, position, item_position, item.checked);
    }
}

void McMenu::menu_command_router(int menu_position, int item_position) const
{
    // A copy, since the command may dispose of the menu.
    if (const CommandCallback callback = on_command_) {
        const MenuId menu = menu_at(menu_position);
        // Positions that match nothing still reach the callback, as `MenuId::None` or
        // `Command::None`.
        callback(menu, item_at(menu, item_position));
    }
}

} // namespace qor
