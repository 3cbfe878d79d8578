// The list box and the drop-down combo box: unsorted lines of which at most one is selected. The `list_` routines
// serve both. The player's choices send the parent Notification::SelectionChanged, and in a list box
// Notification::DoubleClicked; these routines send nothing.
#pragma once

#include "host/controls/control.h"

namespace qor::host {

constexpr int no_line = -1;

/// With a border and a scroll bar.
WindowId create_list_box(const ControlSpec& wanted);

/// The rectangle includes the dropped list, which overlays other windows; the window itself is one line high.
WindowId create_combo_box(const ControlSpec& wanted);
bool combo_is_open(WindowId combo);
void combo_close_list(WindowId combo);

/// Answers the new line's index.
int list_add(WindowId list, std::string_view text);
void list_delete(WindowId list, int index);
void list_clear(WindowId list);
int list_count(WindowId list);
/// Empty when there is no such line.
std::string list_text(WindowId list, int index);
int list_selection(WindowId list);
/// Scrolls the line into view. An index without a line selects nothing.
void list_select(WindowId list, int index);
int list_first_visible_line(WindowId list);

} // namespace qor::host
