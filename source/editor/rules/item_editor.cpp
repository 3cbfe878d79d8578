/*
 * Carries values between a row of `editor_workspace` and the controls bound to it, for any table
 * of items. `show_item` fills the controls from a row, and `read_fields` takes them back before
 * another item is shown or OK is accepted. Until OK calls the derived class's `commit`, edits live
 * in the workspace alone. The order in which fields are added is the only link between a control
 * and its value.
 */
#include "editor/rules/item_editor.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "editor/prompts.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "shell/menus/menu_state.h"

namespace qor {

SComboBox& ItemEditor::add_filled_combo(Point corner, int width, LineSource lines)
{
    SComboBox& combo = add_combo(corner, width);
    // Has to come before the source is moved away on the next line. The source is kept so that
    // `rename` can refill the list, and the pointer beside it requires that a combo box stays
    // where it was created.
    fill_combo(combo, lines());
    line_sources_.emplace_back(&combo, std::move(lines));
    return combo;
}

// Must be called before any choice field, because `selector()` is simply the first combo box. It
// adds no entry to `fields_`.
void ItemEditor::add_selector(Point corner, int width, LineSource lines)
{
    add_filled_combo(corner, width, std::move(lines));
}

void ItemEditor::add_choice_field(Point corner, int width, LineSource lines, int offset)
{
    fields_.push_back({&add_filled_combo(corner, width, std::move(lines)), offset, {}});
}

void ItemEditor::add_number_field(Point corner, Range range, int width, int max_length)
{
    fields_.push_back({&add_number_box(corner, width, max_length), 0, range});
}

void ItemEditor::add_bottom_row_with_rename(std::string_view key, int max_length)
{
    // `key` is captured as a view, so its text has to outlive the window; a string literal does.
    add_bottom_row(SecondButton{Label::Rename, [this, key, max_length] { rename(key, max_length); }});
}

void ItemEditor::show_item(int item)
{
    // `current` comes first because `row()` depends on it, and the fields are filled before
    // `update_controls`, which may read them.
    current = item;
    QXComboSetSel(selector(), item_to_line(item));
    show_fields();
    update_controls();
    Repaint();
}

void ItemEditor::show_fields()
{
    for (int value = 0; const Field& bound : fields_) {
        const int shown = row()[value++];
        if (bound.control->kind == ControlKind::EditBox)
            QXEditSetText(*bound.control, std::to_string(shown));
        else
            QXComboSetSel(*bound.control, shown + bound.offset);
    }
}

int ItemEditor::read_fields()
{
    int clamped = 0;
    for (int value = 0; const Field& bound : fields_) {
        int& kept = row()[value++];
        if (bound.control->kind == ControlKind::EditBox) {
            const int typed = leading_number(QXEditGetText(*bound.control));
            kept = clamp(typed, bound.range.lowest, bound.range.highest);
            // For a range of 0 to 127, a typed 200 is kept as 127 and counted once.
            clamped += kept != typed ? 1 : 0;
        } else if (const int line = QXComboGetSel(*bound.control); line >= 0) {
            // A value that the list does not offer selects no line, and stays as it is.
            kept = line - bound.offset;
        }
    }
    return clamped;
}

bool ItemEditor::check_item()
{
    if (read_fields() == 0)
        return true;
    // The row already holds the clamped numbers, so this shows them and a second attempt passes.
    // It also puts the selector back on the current item when the designer had picked another.
    show_item(current);
    show_clamp_notice();
    QXSetFocus(selector());
    return false;
}

void ItemEditor::on_selected(int control_id)
{
    if (control_id != selector_id) {
        on_field_changed(control_id - field_id(0));
        return;
    }
    // The line is read before `check_item`, which may reset the selector. During the check
    // `current` is still the old item, so the old item's row receives the typed values.
    const int line = QXComboGetSel(selector());
    if (line >= 0 && check_item())
        show_item(line_to_item(line));
}

void ItemEditor::on_ok()
{
    if (!check_item())
        return;
    commit();
    finish();
    update_menu_state();
}

void ItemEditor::rename(std::string_view key, int max_length)
{
    const std::optional<std::string> new_name = ask_rules_name(key, max_length, name());
    if (!new_name)
        return;
    // Changes the workspace only. Lists are refilled because any of them may show the name; the
    // number boxes are left alone, so typed but unread numbers survive.
    name() = *new_name;
    for (const auto& [combo, lines] : line_sources_)
        fill_combo(*combo, lines());
    update_controls();
    Repaint();
}

void load_name(int slot, int heap_index)
{
    // Longer names are cut here, and the cut copy is what a later store writes back.
    editor_workspace.names[slot] = heap_string(heap_index).substr(0, EditorWorkspace::max_name_length);
}

Lines label_lines(std::initializer_list<Label> labels)
{
    Lines lines;
    for (const Label label : labels)
        lines.push_back(label_text(label));
    return lines;
}

Lines label_run_lines(Label first, int count)
{
    Lines lines;
    // Relies on the labels being consecutive in `Label`.
    for (int offset = 0; offset < count; ++offset)
        lines.push_back(label_text(first + offset));
    return lines;
}

// Slot `first_slot` lands on the line numbered by the size of `before`, so a field showing this
// list needs that size as its offset.
Lines name_lines(int first_slot, int count, std::initializer_list<Label> before)
{
    Lines lines = label_lines(before);
    const auto first = editor_workspace.names.begin() + first_slot;
    lines.insert(lines.end(), first, first + count);
    return lines;
}

Lines advance_lines()
{
    Lines lines = label_lines({Label::Never, Label::NoAdvance});
    for (const Advance& advance : advances)
        lines.push_back(heap_string(advance.name));
    return lines;
}

} // namespace qor
