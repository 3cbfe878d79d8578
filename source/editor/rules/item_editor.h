// ItemEditor: an editor of a table of items. A selector chooses the item, and each further control, or field, is bound
// to one value of that item's row in `editor_workspace`: the first field added to value 0, the next to value 1.
//
// A constructor loads the workspace, adds the selector, the fields and the buttons, and ends with `show_item`.
#pragma once

#include "editor/edit_win.h"

#include <initializer_list>
#include <vector>

namespace qor {

using Lines = std::vector<std::string>;

class ItemEditor : public EditWin {
public:
    static constexpr int selector_id = first_control_id;
    /// For `advance_lines`, whose first two stand for "never" and "none".
    static constexpr int advance_line_offset = 2;

    static constexpr int field_id(int value) { return selector_id + 1 + value; }

    SComboBox& selector() { return combos.front(); }
    /// The control of one value of the row.
    DlgControl& field(int value) { return *fields_[value].control; }

protected:
    /// Asked again after every renaming.
    using LineSource = std::function<Lines()>;

    struct Range {
        int lowest = 0;
        int highest = 0;
    };

    using EditWin::EditWin;

    void add_selector(Point corner, int width, LineSource lines);
    /// Line n stands for the value n - `offset`.
    void add_choice_field(Point corner, int width, LineSource lines, int offset = 0);
    void add_number_field(Point corner, Range range, int width = 32, int max_length = 3);
    /// The bottom row, with a button that renames the current item through the editors' prompt `key`.
    void add_bottom_row_with_rename(std::string_view key, int max_length);

    /// Makes the item the current one, and shows it.
    void show_item(int item);
    void show_fields();
    /// Keeps what the controls hold in the current row. Answers how many numbers had to be clamped.
    int read_fields();

    EditorWorkspace::Row& row() { return editor_workspace.rows[current]; }
    std::string& name() { return editor_workspace.names[current]; }

    /// Stores the workspace in the rule tables and rewrites the rules file.
    virtual void commit() = 0;
    /// Fits the rest of the window to the current item: called after a change of item, and after a renaming.
    virtual void update_controls() {}
    /// The designer chose another line for this value, which has not been read into the row yet.
    virtual void on_field_changed(int /*value*/) {}
    /// For a selector that leaves items out.
    virtual int line_to_item(int line) const { return line; }
    virtual int item_to_line(int item) const { return item; }

private:
    struct Field {
        DlgControl* control = nullptr;
        int offset = 0;
        Range range;
    };

    void on_ok() final;
    void on_selected(int control_id) final;
    /// Reads the fields. False, after telling the designer, when a number had to be clamped.
    bool check_item();
    void rename(std::string_view key, int max_length);
    SComboBox& add_filled_combo(Point corner, int width, LineSource lines);

    std::vector<Field> fields_;
    std::vector<std::pair<SComboBox*, LineSource>> line_sources_;
};

/// Copies a name of the rules into a name slot of the workspace.
void load_name(int slot, int heap_index);

// Lines for combo boxes.

Lines label_lines(std::initializer_list<Label> labels);
Lines label_run_lines(Label first, int count);
/// The labels, and then `count` name slots of the workspace.
Lines name_lines(int first_slot, int count, std::initializer_list<Label> before = {});
/// "Never", "none", and the advances by their names in the rules.
Lines advance_lines();

} // namespace qor
