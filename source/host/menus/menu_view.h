// Where the items of a menu lie, as a bar or as a popup, and what they look like.
#pragma once

#include "host/graphics/painter.h"
#include "host/menus/menu.h"

#include <vector>

namespace qor::host {

constexpr int no_item = -1;

/// A menu as it stood when it was laid out, so that the program may change or destroy it while it is shown.
struct MenuView {
    struct Entry {
        MenuItem item;
        Rect rect;
        int shortcut_left = 0;

        bool selectable() const { return item.enabled && item.kind != MenuItem::Kind::Separator; }
    };

    std::vector<Entry> entries;
    Rect bounds;

    int item_at(Point point) const;
    /// The next selectable item in a direction (1 or -1), going round; `from` may be `no_item`.
    int next_selectable(int from, int direction) const;
    /// The selectable items that a typed letter names, starting after `from` and going round.
    std::vector<int> items_answering_to(char typed, int from) const;
};

/// In the coordinates of `bar`.
MenuView lay_out_bar(MenuHandle menu, Rect bar);
/// From (0, 0), with its border.
MenuView lay_out_popup(MenuHandle menu);

void draw_bar(Painter& painter, const MenuView& view, int selected);
void draw_popup(Painter& painter, const MenuView& view, int selected);

} // namespace qor::host
