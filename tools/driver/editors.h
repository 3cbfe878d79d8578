// Works the controls of the running editor with the mouse and keyboard.
#pragma once

#include "driver/driver.h"
#include "editor/rules/item_editor.h"

namespace qor {

/// Fails unless an editor is open.
EditWin& running_editor();
/// Fails unless that editor has a table of items.
ItemEditor& running_item_editor();

/// Near its top left corner, which for a combo box is in its closed part.
void click_control(Driver& driver, const DlgControl& control);
/// Steps a combo box to that line. Stops early when a popup opens.
void choose_line(Driver& driver, const DlgControl& combo, int line);
/// Replaces what an edit box holds.
void type_into(Driver& driver, const DlgControl& box, std::string_view text);

/// Counted from the left of the running editor's bottom row: 0 is OK.
void click_bottom_button(Driver& driver, int place);

} // namespace qor
