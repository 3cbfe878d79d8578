// McMenu: the menu bar as a list of menus and items with stable ids. The window's bar is a picture of it, which knows
// its items only by position. Hiding or showing an item needs a rebuild; other changes reach the bar at once.
#pragma once

#include "qx/pc/menus.h"
#include "shell/commands/command_ids.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qor {

class EventWin;

struct MenuItemEntry {
    Command id = Command::Separator;
    std::string text;
    std::size_t room = 0; ///< The longest text it can be given.
    bool disabled = false;
    bool hidden = false;
    bool checked = false;
};

struct MenuEntry {
    MenuId id = MenuId::None;
    std::string title;
    std::vector<MenuItemEntry> items;
};

/// Positions count from 1 and skip hidden items. Unknown ids are ignored. A "|" in a text starts the shortcut column.
class McMenu : public MenuClass {
public:
    using CommandCallback = std::function<void(MenuId, Command)>;

    /// Empties the model.
    void init();
    /// Also takes the bar off its window and frees it.
    void dispose();

    /// What these two answer lasts until the next of its kind is added.
    MenuEntry& add_menu(MenuId id, std::string_view title);
    /// Null when there is no such menu. The item has room for its text or `min_room` characters, whichever is more.
    MenuItemEntry* add_menu_item(MenuId menu, Command id, std::string_view text = {}, std::size_t min_room = 0);

    const MenuEntry* find_menu(MenuId id) const;
    const MenuItemEntry* find_item(Command id) const;
    MenuId menu_at(int position) const;
    Command item_at(MenuId menu, int position) const;
    /// Both are 0 for what the bar does not show.
    int menu_position(MenuId id) const;
    int item_position(Command id) const;

    void set_item_hidden(Command id, bool hidden);
    void set_item_disabled(Command id, bool disabled);
    void set_item_checked(Command id, bool checked);
    void set_menu_items_disabled(MenuId menu, bool disabled);
    /// Cut to the item's room.
    void set_item_text(Command id, std::string_view text);

    /// Brings the bar in step with the model; given a window, as a new bar on that window, which must then outlive the
    /// next `dispose`. True when a window's bar was redrawn.
    bool rebuild_menu_bar(EventWin* window = nullptr);
    void set_menu_command_callback(CommandCallback callback) { on_command_ = std::move(callback); }
    /// The item at these positions was chosen.
    void menu_command_router(int menu_position, int item_position) const;

private:
    struct Place {
        int menu_position = 0; ///< 0 when there is no such item.
        int item_position = 0; ///< 0 when it is hidden, too.
        std::size_t index = 0; ///< In its menu's list.
    };

    Place locate(Command id) const;
    MenuItemEntry* item_in(const Place& place);
    bool is_on_bar(const Place& place) const { return in_step_ && place.item_position != 0; }
    void attach_new_bar(EventWin& window);
    void fill_popup(int position, const MenuEntry& menu) const;

    std::vector<MenuEntry> menus_;
    bool in_step_ = false;
    EventWin* window_ = nullptr;
    CommandCallback on_command_;
};

/// The game's menu bar.
McMenu& menu_model();

} // namespace qor
