#include "editor/rules/advance_editor.h"

#include "base/numbers.h"
#include "editor/rules/item_editor.h"
#include "editor/rules_rewriter.h"
#include "editor/sprites/save_back.h"
#include "editor/sprites/sprite_editor.h"
#include "model/rules/rule_tables.h"
#include "model/rules/rules_file.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "shell/art/art_sprites.h"

#include <fmt/core.h>

namespace qor {
namespace {

/// The values of an advance's row.
namespace Value {
enum : int { FirstPrerequisite, SecondPrerequisite, Epoch, Category, AiValue, Modifier, Count };
} // namespace Value

constexpr int number_length = 4;

namespace Place {
constexpr Point Selector{230, 27};
constexpr Rect Dependents = Rect::from_size(50, 231, 459, 110);
constexpr int DependentsCaptionFoot = 232;
constexpr int ChoiceWidth = 160;
constexpr int NumberWidth = 48;

/// Top-left corners, by `Value`.
constexpr Point Fields[Value::Count]{{137, 79}, {318, 79}, {137, 132}, {318, 132}, {191, 185}, {387, 185}};
} // namespace Place

void load_advance_rows()
{
    for (int index = 0; index < advance_slots; ++index) {
        const Advance& advance = advances[index];
        EditorWorkspace::Row& row = editor_workspace.rows[index];
        load_name(index, advance.name);
        row[Value::FirstPrerequisite] = advance.prereq1;
        row[Value::SecondPrerequisite] = advance.prereq2;
        row[Value::Epoch] = advance.epoch;
        row[Value::Category] = advance.category;
        row[Value::AiValue] = advance.ai_value;
        row[Value::Modifier] = advance.modifier;
    }
}

void store_advance_rows()
{
    for (int index = 0; index < advance_slots; ++index) {
        Advance& advance = advances[index];
        const EditorWorkspace::Row& row = editor_workspace.rows[index];
        replace_heap_string(advance.name, editor_workspace.names[index]);
        advance.prereq1 = wrap_i8(row[Value::FirstPrerequisite]);
        advance.prereq2 = wrap_i8(row[Value::SecondPrerequisite]);
        advance.epoch = wrap_i8(row[Value::Epoch]);
        advance.category = wrap_i8(row[Value::Category]);
        advance.ai_value = wrap_i8(row[Value::AiValue]);
        advance.modifier = wrap_i8(row[Value::Modifier]);
        advance.exists = advance.prereq1 != AdvanceId::Never;
    }
}

bool write_advances_section(std::string& output, OldLines& /*input*/)
{
    for (int index = 0; index < advance_slots; ++index) {
        const Advance& advance = advances[index];
        append_name_column(output, heap_string(advance.name), NameRoom::Advance - 1);
        output += fmt::format("{},{:2},  ", advance.ai_value, advance.modifier);
        for (const int prerequisite : {advance.prereq1, advance.prereq2}) {
            append_advance_ref(output, prerequisite, true);
            output += ' ';
        }
        output += fmt::format("{}, {}    ; ", advance.epoch, advance.category);
        append_advance_ref(output, index, false);
        output += '\n';
    }
    return true;
}

/// Under a heading, if there are any.
Lines unit_types_needing(int advance)
{
    Lines lines;
    for (const UnitType& type : unit_types) {
        if (type.prereq != advance)
            continue;
        if (lines.empty())
            lines.push_back(label_text(Label::AllowsUnits));
        lines.push_back(heap_string(type.name));
    }
    return lines;
}

/// The same, as the workspace has them, each with its other prerequisite.
Lines advances_needing(int advance)
{
    const auto& names = editor_workspace.names;
    Lines lines;
    for (int index = 0; index < advance_slots; ++index) {
        const int first = editor_workspace.rows[index][Value::FirstPrerequisite];
        const int second = editor_workspace.rows[index][Value::SecondPrerequisite];
        if (first != advance && second != advance)
            continue;
        if (lines.empty())
            lines.push_back(first == advance ? label_text(Label::PrerequisiteFor) : "Prerequisite for");
        const int other = first == advance ? second : first;
        lines.push_back(other < 0 ? names[index]
                                  : fmt::format("{} ({} {})", names[index], label_text(Label::With), names[other]));
    }
    return lines;
}

std::string caption_of(int value)
{
    switch (value) {
    case Value::FirstPrerequisite: return label_text(Label::Prerequisite) + " 1";
    case Value::SecondPrerequisite: return label_text(Label::Prerequisite) + " 2";
    case Value::Epoch: return label_text(Label::EditEpoch);
    case Value::Category: return label_text(Label::EditCategory);
    case Value::AiValue: return label_text(Label::EditAiValue);
    default: return label_text(Label::EditModifier);
    }
}

class AdvanceEditor final : public ItemEditor {
public:
    AdvanceEditor();

private:
    void add_fields();
    /// Shared by all advances of the row's epoch and category; null when the rules give one that does not exist.
    Sprite* icon();
    void on_advance_icon();
    /// What needs the current advance: unit types first, then advances.
    void list_advance_dependents();

    void commit() override;
    void update_controls() override;
    void on_field_changed(int value) override;
    void paint_contents() override;
};

AdvanceEditor::AdvanceEditor() : ItemEditor({Label::AdvanceEditorTitle, "ADVANCES", "EDITORPT.GIF"})
{
    load_advance_rows();
    add_selector(Place::Selector, Place::ChoiceWidth, [] { return name_lines(0, advance_slots); });
    add_fields();
    add_list(Place::Dependents);
    add_bottom_row_with_rename("TECHNAME", NameRoom::Advance - 1);
    add_button(IconPlace::Button, IconPlace::ButtonWidth, Label::PictureButton, [this] { on_advance_icon(); });
    show_item(0);
}

void AdvanceEditor::add_fields()
{
    const auto edited_advances = [] { return name_lines(0, advance_slots, {Label::Never, Label::NoAdvance}); };
    for (const int value : {Value::FirstPrerequisite, Value::SecondPrerequisite})
        add_choice_field(Place::Fields[value], Place::ChoiceWidth, edited_advances, advance_line_offset);
    add_choice_field(Place::Fields[Value::Epoch], Place::ChoiceWidth,
                     [] { return label_run_lines(Label::FirstEpoch, epoch_count); });
    add_choice_field(Place::Fields[Value::Category], Place::ChoiceWidth,
                     [] { return label_run_lines(Label::FirstCategory, advance_category_count); });
    for (const int value : {Value::AiValue, Value::Modifier})
        add_number_field(Place::Fields[value], {INT8_MIN, INT8_MAX}, Place::NumberWidth, number_length);
}

Sprite* AdvanceEditor::icon()
{
    const int epoch = row()[Value::Epoch];
    const int category = row()[Value::Category];
    if (epoch < 0 || epoch >= epoch_count || category < 0 || category >= advance_category_count)
        return nullptr;
    return &art_sprites.advance_icons[category * epoch_count + epoch];
}

void AdvanceEditor::on_advance_icon()
{
    if (!icon())
        return;
    edit_sprite(*icon(), label_text(Label::SpriteEditorTitle), SheetKind::AdvanceIcons, save_advance_icons_sheet);
    Repaint();
}

void AdvanceEditor::commit()
{
    store_advance_rows();
    repair_advance_prerequisites();
    update_rules_file({{"KELDRING", write_advances_section}});
}

void AdvanceEditor::update_controls()
{
    list_advance_dependents();
}

void AdvanceEditor::list_advance_dependents()
{
    SListBox& dependents = lists.front();
    QXListReset(dependents);
    for (const Lines& group : {unit_types_needing(current), advances_needing(current)}) {
        for (const std::string& line : group)
            QXListAddString(dependents, line);
    }
}

void AdvanceEditor::on_field_changed(int value)
{
    if (value != Value::Epoch && value != Value::Category)
        return;
    read_fields();
    update_controls();
    Repaint();
}

void AdvanceEditor::paint_contents()
{
    draw_icon_box(icon());
    for (int value = 0; value < Value::Count; ++value)
        draw_caption_over(field(value), caption_of(value));
    draw_caption_above(Label::EditEffects, {client_width / 2, Place::DependentsCaptionFoot});
}

} // namespace

void run_advance_editor()
{
    AdvanceEditor().run();
    repaint_main_map_view();
}

} // namespace qor
