/*
 * Lays menus out as rectangles, finds entries by point, direction or letter, and draws them.
 * `lay_out_bar` places titles side by side in the coordinates of the given bar, and
 * `lay_out_popup` stacks rows in columns with the popup's own corner at 0, 0. Drawing, hit testing
 * and keyboard search work on the resulting `MenuView`, so an index means the same entry in each.
 * Items added to the menu later are not in a view already laid out.
 */
#include "host/menus/menu_view.h"

#include "host/graphics/look.h"
#include "host/text/label.h"
#include "host/windows/frame.h"

#include <algorithm>
#include <span>

namespace qor::host {
namespace {

constexpr int widest_title_padding = 9;
constexpr int narrowest_title_padding = 2;
constexpr int popup_border = 3;
constexpr int row_height = 19;
constexpr int separator_height = 8;
constexpr int tick_column = 20;
constexpr int arrow_column = 18;
constexpr int shortcut_gap = 24;
constexpr int column_gap = 4;

Label label_of(const MenuItem& item)
{
    // Without a tab `find` gives `npos`, and `substr` then takes the whole text.
    return Label(std::string_view(item.text).substr(0, item.text.find('\t')));
}

std::string_view shortcut_of(const MenuItem& item)
{
    const std::size_t tab = item.text.find('\t');
    return tab == std::string::npos ? std::string_view() : std::string_view(item.text).substr(tab + 1);
}

std::vector<MenuView::Entry> entries_of(MenuHandle menu)
{
    std::vector<MenuView::Entry> entries;
    if (const Menu* found = find_menu(menu))
        for (const MenuItem& item : found->items)
            entries.push_back({item, {}});
    return entries;
}

/// Answers the column's rectangle.
Rect lay_out_column(std::span<MenuView::Entry> column, Point corner)
{
    int labels = 0;
    int shortcuts = 0;
    for (const MenuView::Entry& entry : column) {
        labels = std::max(labels, label_of(entry.item).width());
        shortcuts = std::max(shortcuts, interface_font()->width(shortcut_of(entry.item)));
    }
    // With the corner at 3, labels of 60 and shortcuts of 40, the shortcuts start at 3 + 20 + 60 +
    // 24 = 107 and the column ends at 107 + 40 + 18 = 165. Without shortcuts the gap goes too, and
    // it ends at 101.
    const int shortcut_left = corner.x + tick_column + labels + (shortcuts > 0 ? shortcut_gap : 0);
    Rect whole{corner.x, corner.y, shortcut_left + shortcuts + arrow_column, corner.y};
    for (MenuView::Entry& entry : column) {
        const int height = entry.item.kind == MenuItem::Kind::Separator ? separator_height : row_height;
        entry.rect = {whole.left, whole.bottom, whole.right, whole.bottom + height};
        entry.shortcut_left = shortcut_left;
        whole.bottom += height;
    }
    return whole;
}

void draw_tick(Painter& painter, Point centre, Pixel colour)
{
    // Tops of seven strokes, each one pixel wide and three high, in a box of 7 by 7 around the
    // centre.
    constexpr int stroke_tops[] = {2, 3, 4, 3, 2, 1, 0};
    Point at = centre - Point{3, 3};
    for (const int top : stroke_tops)
        painter.fill(Rect::from_size(at.x++, at.y + top, 1, 3), colour);
}

void draw_groove(Painter& painter, Point from, Point to, Point light_offset)
{
    painter.line(from, to, Look::Shadow);
    painter.line(from + light_offset, to + light_offset, Look::Highlight);
}

Pixel text_colour(const MenuItem& item, bool selected)
{
    return !item.enabled ? Look::DisabledText : selected ? Look::SelectedText : Look::Text;
}

void draw_popup_entry(Painter& painter, const MenuView::Entry& entry, bool selected)
{
    const Rect& row = entry.rect;
    if (entry.item.kind == MenuItem::Kind::Separator) {
        const int y = row.centre().y - 1;
        return draw_groove(painter, {row.left + 1, y}, {row.right - 1, y}, {0, 1});
    }
    if (selected)
        painter.fill(row, Look::Selection);
    const Pixel colour = text_colour(entry.item, selected);
    label_of(entry.item).draw(painter, row.moved(tick_column, 0), colour);
    draw_text(painter, *interface_font(), shortcut_of(entry.item),
              {entry.shortcut_left, row.top, row.right, row.bottom}, TextAlign::Left, TextFlow::SingleLine, colour);
    if (entry.item.checked)
        draw_tick(painter, {row.left + tick_column / 2, row.centre().y}, colour);
    if (entry.item.kind == MenuItem::Kind::Submenu)
        draw_arrow(painter, {row.right - arrow_column, row.top, row.right, row.bottom}, Direction::Right, colour);
}

} // namespace

int MenuView::item_at(Point point) const
{
    for (int i = 0; i < std::ssize(entries); ++i)
        if (entries[i].rect.contains(point))
            return i;
    return no_item;
}

int MenuView::next_selectable(int from, int direction) const
{
    const int count = static_cast<int>(entries.size());
    // Going backwards from nothing starts at 0, so that the first step lands on the last entry:
    // with four, (0 - 1 + 4) % 4 = 3. The search tries each entry once, so it ends even where none
    // is selectable, and it may lead back to `from` itself.
    int index = from == no_item && direction < 0 ? 0 : from;
    for (int tried = 0; tried < count; ++tried) {
        index = (index + direction + count) % count;
        if (entries[index].selectable())
            return index;
    }
    return no_item;
}

std::vector<int> MenuView::items_answering_to(char typed, int from) const
{
    std::vector<int> found;
    const int count = static_cast<int>(entries.size());
    // With an entry selected, step 1 is the one after `from` and the last step is `from` itself,
    // so a caller who takes the front of the list moves on.
    for (int step = 1; step <= count; ++step) {
        const int index = (from + step) % count;
        if (entries[index].selectable() && label_of(entries[index].item).answers_to(typed))
            found.push_back(index);
    }
    return found;
}

MenuView lay_out_bar(MenuHandle menu, Rect bar)
{
    MenuView view{entries_of(menu), bar};
    int spare = bar.width();
    for (const MenuView::Entry& entry : view.entries)
        spare -= label_of(entry.item).width();
    // Five titles have ten sides. With 50 pixels to spare each side gets 5, with 150 it stops at
    // 9, and with 10 it still gets 2, so the titles then run past the bar's end. The `max` avoids
    // dividing by zero for an empty menu.
    const int sides = std::max(1, 2 * static_cast<int>(view.entries.size()));
    const int padding = std::clamp(spare / sides, narrowest_title_padding, widest_title_padding);

    int left = bar.left;
    for (MenuView::Entry& entry : view.entries) {
        entry.rect = Rect::from_size(left, bar.top, label_of(entry.item).width() + 2 * padding, Metrics::menu_height);
        left = entry.rect.right;
    }
    return view;
}

MenuView lay_out_popup(MenuHandle menu)
{
    MenuView view{entries_of(menu), {}};
    Point corner{popup_border, popup_border};
    Rect used;
    for (auto first = view.entries.begin(); first != view.entries.end();) {
        // Searching from `first + 1` gives each column at least one entry, even when its first is
        // the one marked `starts_column`; otherwise the loop would not advance.
        const auto end =
            std::find_if(first + 1, view.entries.end(), [](const auto& entry) { return entry.item.starts_column; });
        used = used.united(lay_out_column({first, end}, corner));
        corner.x = used.right + column_gap;
        first = end;
    }
    view.bounds = {0, 0, used.right + popup_border, used.bottom + popup_border};
    return view;
}

void draw_bar(Painter& painter, const MenuView& view, int selected)
{
    // Clipping cuts off titles that do not fit the bar.
    Painter bar = painter.clipped(view.bounds);
    bar.fill(view.bounds, Look::Face);
    bar.fill({view.bounds.left, view.bounds.top + Metrics::menu_height, view.bounds.right, view.bounds.bottom},
             Look::Shadow);
    for (int i = 0; i < std::ssize(view.entries); ++i) {
        const MenuView::Entry& entry = view.entries[i];
        const Label label = label_of(entry.item);
        // The rectangle is wider than the label by the padding on both sides; half the difference
        // centres the text.
        const Rect box = entry.rect.moved((entry.rect.width() - label.width()) / 2, 0);
        if (i == selected)
            bar.fill(entry.rect, Look::Selection);
        label.draw(bar, box, text_colour(entry.item, i == selected));
    }
}

void draw_popup(Painter& painter, const MenuView& view, int selected)
{
    painter.fill(view.bounds, Look::Face);
    draw_raised_edge(painter, view.bounds);
    for (int i = 0; i < std::ssize(view.entries); ++i) {
        const MenuView::Entry& entry = view.entries[i];
        if (entry.item.starts_column && i > 0) {
            // For a column starting at 105 the gap is 101 to 104, and the groove takes 102 and
            // 103, with one pixel free on each side.
            const int x = entry.rect.left - column_gap / 2 - 1;
            draw_groove(painter, {x, popup_border}, {x, view.bounds.bottom - popup_border}, {1, 0});
        }
        draw_popup_entry(painter, entry, i == selected);
    }
}

} // namespace qor::host
