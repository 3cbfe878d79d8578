// Works the controls of the running editor with the mouse and keyboard.
#pragma once

#include "base/bytes.h"
#include "driver/driver.h"
#include "editor/rules/item_editor.h"
#include "editor/sprites/sprite_editor_view.h"
#include "model/events/scenario_event.h"

namespace qor {

/// By its key, which needs cheat mode.
void open_editor(Driver& driver, Command editor);
bool editor_is_open();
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
/// Counted in the order in which the editor added them.
void click_editor_button(Driver& driver, int number);
/// OK, and time for the window to close.
void accept_editor(Driver& driver);

// The editors of tables

/// Of the unit-types editor. The other editors with a Rename button also have their picture button first.
namespace UnitEditorButton {
enum : int { Picture = 4, Sounds, Abilities };
} // namespace UnitEditorButton

DlgControl& item_field(int value);
void choose_item(Driver& driver, int line);
/// `key` is the editor's prompt.
void rename_item(Driver& driver, std::string_view key, std::string_view name);

// The events editor

namespace EventsButton {
enum : int { AddEvent, EditEvent, DeleteEvent, AddAction, EditAction, DeleteAction, Ok, Help, Cancel };
} // namespace EventsButton

/// Both leave the first question about it open.
void add_event(Driver& driver, EventTrigger trigger);
void add_action(Driver& driver, EventAction action);
/// Answers lists of nations, unit types, advances or terrains, one after another.
void choose_from_lists(Driver& driver, std::initializer_list<int> ids);

// The dialog in front: for a picture, an import, sounds or a text. Points are on the screen.

Point dialog_point(Point in_client_area);
Point enlarged_pixel(int x, int y);
Point palette_swatch(int colour);
void click_tool(Driver& driver, ToolSquare tool);
/// The import window's scroll arrow.
void show_next_cell(Driver& driver);
/// Opens the file dialog for the first sound of the sounds dialog.
void click_first_sound(Driver& driver);
/// Counted from the left of its bottom row: 0 is OK.
void click_dialog_button(Driver& driver, int place);

/// Row by row, with 0 where it is transparent.
Bytes pixels_of(const Sprite& sprite);

} // namespace qor
