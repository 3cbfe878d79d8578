// The popup's own list box: which options are in view, how keys and the mouse move through them, and its picture.
// Options run down the first column, then down the next. One column scrolls by lines, several by whole columns.
#pragma once

#include "shell/popup/popup_layout.h"

namespace qor {

class PopupList {
public:
    /// What `hit_test` answers beside the cells.
    enum Outside : int { Above = -1, Below = -2, Left = -3, Right = -4 };

    /// Starts with the selected option in view. The popup must have options.
    PopupList(PopupContent& popup, const ListLayout& layout);

    int first_visible() const { return first_visible_; }
    /// Empty for an option that is out of view.
    Rect cell_rect(int index) const;
    /// An option's index, or an `Outside`.
    int hit_test(Point point) const;

    /// Also scrolls it into view.
    void select(int index);
    /// Gets a `KeyCode`.
    void handle_key(int key);
    /// The next option, round and round, that begins with this capital letter.
    void select_by_letter(char letter);
    /// The mouse is at `point` with its button held.
    void drag_to(Point point);

    /// A scroll bar's positions are lines, or columns when there are several.
    int scroll_position() const { return first_visible_ / step(); }
    int last_scroll_position() const { return last() / step(); }
    int scroll_page() const { return in_columns() ? layout_.columns : layout_.lines - 1; }
    void scroll_to(int position);

    void draw(GRPort& port) const;

private:
    bool in_columns() const { return layout_.columns > 1; }
    int step() const { return in_columns() ? layout_.lines : 1; }
    int capacity() const { return layout_.lines * layout_.columns; }
    int last() const { return popup_.option_count() - 1; }
    int last_page_start() const { return last_scroll_position() * step(); }
    bool scrolls() const { return capacity() <= last(); }

    void bring_into_view(int index);
    void move_down();
    void move_to_end();
    void draw_cell(GRPort& port, int index) const;

    PopupContent& popup_;
    ListLayout layout_;
    int first_visible_ = 0;
};

} // namespace qor
