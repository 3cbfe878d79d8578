/*
 * Shows a window of `capacity()` options that starts at `first_visible_`, and moves the selection
 * kept in the popup itself. Keys, letters and the mouse mostly go through `select`, which scrolls
 * as little as it can to bring the new option into view; paging to the end and dragging past an
 * edge set both values themselves. With several columns `first_visible_` must stay a multiple of
 * the lines in a column, or options would change rows while scrolling. `cell_rect` and `hit_test`
 * turn indexes into places and back, counting down each column first.
 */
#include "shell/popup/popup_list.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "qx/pc/key_codes.h"
#include "shell/window/drawing.h"

#include <algorithm>

namespace qor {

// The layout is copied, but the popup is only referred to: it must outlive the list, and it
// receives each new selection.
PopupList::PopupList(PopupContent& popup, const ListLayout& layout) : popup_(popup), layout_(layout)
{
    bring_into_view(popup.selected_option);
}

Rect PopupList::cell_rect(int index) const
{
    const int place = index - first_visible_;
    if (place < 0 || place >= capacity())
        return {};
    // With 4 lines, the seventh visible option has place 6 and stands in column 6 / 4 = 1, row 6 %
    // 4 = 2.
    return Rect::from_size(layout_.cells.left + place / layout_.lines * layout_.column_width,
                           layout_.cells.top + place % layout_.lines * layout_.row_height, layout_.column_width,
                           layout_.row_height);
}

int PopupList::hit_test(Point point) const
{
    const Rect& cells = layout_.cells;
    const bool left = point.x < cells.left;
    const bool right = point.x >= cells.right;
    // At a corner two answers are possible. A list that scrolls sideways prefers Left or Right,
    // others Above or Below, so that `drag_to` gets the direction it can scroll in.
    const bool scrolls_sideways = in_columns() && scrolls();
    if (!(scrolls_sideways && (left || right))) {
        if (point.y < cells.top)
            return Above;
        if (point.y >= cells.bottom)
            return Below;
    }
    if (left || right)
        return left ? Left : Right;
    const int column = (point.x - cells.left) / layout_.column_width;
    // Free cells after the last option answer the last option. With 4 lines of height 10 and
    // nothing scrolled, a point 25 down in the second column gives 0 + 4 + 2 = 6.
    return clamp(first_visible_ + column * layout_.lines + (point.y - cells.top) / layout_.row_height, 0, last());
}

void PopupList::bring_into_view(int index)
{
    // Moves by whole steps, which keeps columns intact. With 10 lines in one column, going from
    // the top to index 12 stops at a first line of 3.
    while (index < first_visible_)
        first_visible_ -= step();
    while (index >= first_visible_ + capacity())
        first_visible_ += step();
    first_visible_ = clamp(first_visible_, 0, last_page_start());
}

void PopupList::select(int index)
{
    // Out-of-range indexes are ignored, so callers such as the Up key need no check of their own.
    if (index < 0 || index > last() || index == popup_.selected_option)
        return;
    bring_into_view(index);
    popup_.selected_option = index;
}

void PopupList::scroll_to(int position)
{
    // Leaves the selection alone, which may therefore go out of view.
    first_visible_ = clamp(position, 0, last_scroll_position()) * step();
}

void PopupList::handle_key(int key)
{
    const int selected = popup_.selected_option;
    // In a single column one line of the old page stays in view; with several columns a page is
    // one column.
    const int page = in_columns() ? layout_.lines : layout_.lines - 1;
    switch (key) {
    case KeyCode::Up:
    case KeyCode::Keypad8: select(selected - 1); break;
    case KeyCode::Down:
    case KeyCode::Keypad2: move_down(); break;
    case KeyCode::Left:
    case KeyCode::Keypad4: select(selected - layout_.lines); break;
    case KeyCode::Right:
    case KeyCode::Keypad6:
        // Moves only if there is a later column, and to its last option if it is shorter. Of 10
        // options in columns of 4, index 7 goes to min(11, 9) = 9.
        if (selected / layout_.lines < last() / layout_.lines)
            select(std::min(selected + layout_.lines, last()));
        break;
    case KeyCode::PageUp:
    case KeyCode::Keypad9: select(std::max(selected - page, 0)); break;
    case KeyCode::PageDown:
    case KeyCode::Keypad3: select(std::min(selected + page, last())); break;
    case KeyCode::Home:
    case KeyCode::Keypad7: popup_.selected_option = first_visible_ = 0; break;
    case KeyCode::End:
    case KeyCode::Keypad1: move_to_end(); break;
    default: break;
    }
}

void PopupList::move_down()
{
    // At the last option a single column still scrolls on, until that option stands alone at the
    // top.
    if (popup_.selected_option < last())
        select(popup_.selected_option + 1);
    else if (!in_columns() && scrolls())
        scroll_to(first_visible_ + 1);
}

void PopupList::move_to_end()
{
    popup_.selected_option = last();
    if (!scrolls())
        return;
    // Leaves one free row under the last option: 20 options in 8 lines give 19 - 8 + 2 = 13.
    // Pressing End again moves the last option to the top.
    const int one_row_spare = last() - layout_.lines + 2;
    // Puts the last column at the right edge: 20 options in 3 columns of 4 start at 16 - 8 = 8.
    if (in_columns())
        first_visible_ = last_page_start() - (layout_.columns - 1) * layout_.lines;
    else
        first_visible_ = first_visible_ < one_row_spare ? one_row_spare : last();
    first_visible_ = clamp(first_visible_, 0, last());
}

void PopupList::select_by_letter(char letter)
{
    // Starts after the selected option and tries each other one once, so repeating a letter walks
    // through its matches.
    for (int ahead = 1; ahead <= last(); ++ahead) {
        const int index = (popup_.selected_option + ahead) % popup_.option_count();
        const std::string& text = popup_.options[index].text;
        if (!text.empty() && to_upper(text.front()) == letter) {
            select(index);
            return;
        }
    }
}

void PopupList::drag_to(Point point)
{
    const int hit = hit_test(point);
    if (hit >= 0) {
        select(hit);
        return;
    }
    const bool forward = hit == (in_columns() ? Right : Below);
    const bool back = hit == (in_columns() ? Left : Above);
    if (!scrolls() || !(forward || back))
        return;
    // Remembered before scrolling, so that the selection keeps its row in the column that comes
    // into view. In a single column it is 0.
    const int row = popup_.selected_option % step();
    scroll_to(scroll_position() + (forward ? 1 : -1));
    // Takes the edge that was dragged over. With 3 columns of 4, a first option of 4 after
    // scrolling and row 2, going forward selects 4 + 8 + 2 = 14, or the last option if there are
    // fewer.
    popup_.selected_option = std::min(first_visible_ + (forward ? capacity() - step() : 0) + row, last());
}

void PopupList::draw(GRPort& port) const
{
    fill_rect(port, layout_.box, popup_.list_colours.background);
    draw_outline(port, layout_.box, popup_.colours.bevel_dark);
    const ScopedClip clip(port, layout_.cells);
    // Both limits are needed, since a list scrolled to its end has fewer options left than cells.
    for (int index = first_visible_; index <= last() && index < first_visible_ + capacity(); ++index)
        draw_cell(port, index);
}

void PopupList::draw_cell(GRPort& port, int index) const
{
    const PopupOption& option = popup_.options[index];
    Rect cell = cell_rect(index);
    if (popup_.on_draw_option) {
        // A picture is taller than its row, and must not cover the neighbours' texts.
        Rect room = port.GetClip();
        if (popup_.option_indent > 0)
            room.right = std::min(room.right, cell.left + popup_.option_indent);
        const ScopedClip clip(port, room);
        // True means that the callback has drawn the whole cell. Otherwise the text follows, to
        // the right of the indent.
        if (popup_.on_draw_option(port, {option.id, index, cell.top_left(), cell.height()}))
            return;
    }
    cell.left += popup_.option_indent;

    const PopupListColours& colours = popup_.list_colours;
    const bool selected = index == popup_.selected_option;
    if (selected) {
        const Rect inside = draw_bevels(port, cell, 1, popup_.colours.bevel_light, popup_.colours.bevel_dark);
        fill_rect(port, inside, colours.selected_background);
    } else {
        fill_rect(port, cell, colours.background);
    }

    const Font& font = *popup_.list_font;
    const int colour = selected ? colours.selected_text : colours.text;
    const int shadow = selected ? colours.selected_shadow : colours.text_shadow;
    const auto fitted = [&](std::string_view part) { return cut_to_width(font, part, cell.width() - 6); };
    const auto draw_part = [&](std::string_view part, int x) {
        if (colour == shadow)
            draw_plain_text(port, font, part, {x, cell.top}, colour);
        else
            draw_embossed_text(port, font, part, {x, cell.top}, colour, shadow);
    };

    const std::string_view text = option.text;
    // A '|' splits the text: "Rope|12" puts "Rope" at the left and "12" against the right edge.
    // The 6 pixels that `fitted` holds back are the 2 on the left and the 4 on the right.
    const std::size_t bar = text.find('|');
    draw_part(fitted(text.substr(0, bar)), cell.left + 2);
    if (bar != std::string_view::npos) {
        const std::string_view right_part = fitted(text.substr(bar + 1));
        draw_part(right_part, cell.right - QXTextWidth(font.handle, right_part) - 4);
    }
}

} // namespace qor
