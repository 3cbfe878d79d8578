/*
 * Edits every unit type's figures, abilities and name, and opens the editors for its picture and
 * sounds. The constructor copies `unit_types` into the rows and names of the shared
 * `editor_workspace`, and the controls change those copies. `commit` first carries changed names
 * into the event script, then stores the copies in the table, and last has the UNITS section
 * written from the table. That order matters: the script step needs the old names still in the
 * table, and the section needs the new ones. Moves and hit points are whole units in a row but
 * multiplied in the table, so loading divides them and storing multiplies.
 */
#include "editor/rules/unit_type_editor.h"

#include "base/numbers.h"
#include "editor/events/events_file.h"
#include "editor/prompts.h"
#include "editor/rules/item_editor.h"
#include "editor/rules/unit_type_row.h"
#include "editor/rules_rewriter.h"
#include "editor/sprites/save_back.h"
#include "editor/sprites/sprite_editor.h"
#include "editor/sprites/unit_sounds.h"
#include "model/events/event_list.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/text/substitution.h"
#include "shell/art/art_sprites.h"

#include <fmt/core.h>

namespace qor {
namespace {

namespace Value = UnitTypeValue;

// The most a figure may come to in the table, after any multiplying; `range_of` therefore divides
// it for moves and hit points.
constexpr int highest_figure = 127;
constexpr int highest_cost = 200;
// One bit for each ability, from bit 0 up: for 4 abilities it would be 15, binary 1111. It masks
// off whatever else the flags hold.
constexpr int all_abilities = (1 << unit_ability_count) - 1;
constexpr int domain_lines = 3;

/// A control's top-left corner, and the caption centred over it.
struct Captioned {
    // The same corner serves to place the control and, later, its caption.
    Point corner;
    Label caption;
};

namespace Place {
constexpr Point Selector{225, 27};
constexpr int SelectorWidth = 130;
constexpr Rect PictureBox = Rect::from_size(32, 32, 64, 64);
constexpr Point Picture{32, 40};
constexpr Point Buttons{25, 40 + 2 * tile_cell_size.height};
constexpr int ButtonWidth = tile_cell_size.width + 13;
constexpr Rect AdvancesFrame = Rect::from_size(121, 79, 333, 71);
constexpr int AdvancesHeadingShift = 5;
constexpr int ChoiceWidth = 160;
constexpr int NumberWidth = 32;

/// By `UnitTypeValue`.
constexpr Captioned Fields[]{
    {{125, 120}, Label::Prerequisite}, {{290, 120}, Label::EditObsoleteBy}, {{125, 187}, Label::EditRole},
    {{290, 187}, Label::EditDomain},   {{142, 256}, Label::EditCost},       {{230, 256}, Label::EditCapacity},
    {{318, 256}, Label::EditMoves},    {{406, 256}, Label::EditRange},      {{142, 305}, Label::EditAttack},
    {{230, 305}, Label::EditDefence},  {{318, 305}, Label::EditHitPoints},  {{406, 305}, Label::EditFirepower},
};
} // namespace Place

// Every slot is loaded, so the table's index, the row's index and the name's index are the same
// number throughout the editor.
void load_unit_type_rows()
{
    for (int index = 0; index < unit_type_slots; ++index) {
        const UnitType& type = unit_types[index];
        EditorWorkspace::Row& row = editor_workspace.rows[index];
        load_name(index, type.name);
        row[Value::Prerequisite] = type.prereq;
        row[Value::ObsoleteBy] = type.obsolete_by;
        row[Value::Role] = type.role;
        row[Value::Domain] = type.domain;
        row[Value::Cost] = type.cost;
        row[Value::Capacity] = type.capacity;
        // The table counts moves in fractions of a road step. With a multiplier of 3, 6 becomes 2;
        // a remainder is dropped, so 7 becomes 2 as well.
        row[Value::Moves] = type.moves / cosmic.road_multiplier;
        row[Value::Range] = type.range;
        row[Value::Attack] = type.attack;
        row[Value::Defence] = type.defence;
        row[Value::HitPoints] = type.hit_points / hit_point_scale;
        row[Value::Firepower] = type.firepower;
        row[Value::Abilities] = type.flags.bits();
    }
}

// The reverse of `load_unit_type_rows`, for all slots and not just the one on show. It replaces
// the old names, so anything that compares old with new has to run before it.
void store_unit_type_rows()
{
    for (int index = 0; index < unit_type_slots; ++index) {
        UnitType& type = unit_types[index];
        const EditorWorkspace::Row& row = editor_workspace.rows[index];
        replace_heap_string(type.name, editor_workspace.names[index]);
        type.prereq = wrap_i8(row[Value::Prerequisite]);
        type.obsolete_by = wrap_i8(row[Value::ObsoleteBy]);
        type.role = wrap_u8(row[Value::Role]);
        type.domain = wrap_u8(row[Value::Domain]);
        type.cost = wrap_u8(row[Value::Cost]);
        type.capacity = wrap_u8(row[Value::Capacity]);
        // The limit from `range_of` keeps the product within a byte: with a multiplier of 3 the
        // highest entry is 127 / 3 = 42, which is stored as 126.
        type.moves = wrap_u8(row[Value::Moves] * cosmic.road_multiplier);
        type.range = wrap_u8(row[Value::Range]);
        type.attack = wrap_u8(row[Value::Attack]);
        type.defence = wrap_u8(row[Value::Defence]);
        type.hit_points = wrap_u8(row[Value::HitPoints] * hit_point_scale);
        type.firepower = wrap_u8(row[Value::Firepower]);
        type.flags = UnitAbilities::from_bits(wrap_u16(row[Value::Abilities]));
    }
}

// Writes one line for each type, entirely from the table; the old lines are left unread for
// `replace_section` to skip. The order of the fields is that of the file and differs from
// `UnitTypeValue`: obsolescence comes right after the name, the prerequisite near the end.
bool write_units_section(std::string& output, OldLines& /*input*/)
{
    constexpr int name_width = 13;
    for (const UnitType& type : unit_types) {
        append_name_column(output, heap_string(type.name), name_width);
        append_advance_ref(output, type.obsolete_by, true);
        output += fmt::format("{:2}, {:2}.,{}, ", type.domain, type.moves / cosmic.road_multiplier, type.range);
        // The defence is formatted with its letter and comma first, so that the padding falls
        // behind the comma: attack 1 and defence 2 give " 1a,2d, ", and 10 and 12 give "10a,12d,".
        output += fmt::format("{:2}a,{:4}", type.attack, fmt::format("{}d,", type.defence));
        output += fmt::format("{:2}h,{}f, ", type.hit_points / hit_point_scale, type.firepower);
        output += fmt::format("{:2},{}, {:2}, ", type.cost, type.capacity, type.role);
        append_advance_ref(output, type.prereq, true);
        // Binary digits with the highest ability first and leading zeros, always
        // `unit_ability_count` of them. Without the mask a higher bit would lengthen the number
        // and shift the columns.
        output += fmt::format(" {:0{}b}\n", type.flags.bits() & all_abilities, unit_ability_count);
    }
    return true;
}

/// The script names unit types in words, and would no longer load with the old ones.
void carry_new_names_into_events()
{
    std::vector<UnitRename> renames;
    // All changes are gathered before the script is touched, so it is gone through with the
    // complete list of old and new names.
    for (int index = 0; index < unit_type_slots; ++index) {
        const std::string& old_name = heap_string(unit_types[index].name);
        if (old_name != editor_workspace.names[index])
            renames.push_back({old_name, editor_workspace.names[index]});
    }
    // The events file is rewritten only if a name was really replaced. A failure is reported and
    // does not stop the rest of `commit`.
    if (rename_units_in_events(renames) != 0 && !rewrite_events_file())
        report_update_failure("EVENTS");
}

// The position in this list is the number stored as the type's role, so the order is part of the
// data.
Lines role_lines()
{
    return label_lines({Label::RoleAttack, Label::RoleDefend, Label::RoleNavalCombat, Label::RoleAirSuperiority,
                        Label::RoleSeaTransport, Label::RoleSettle, Label::RoleDiplomacy, Label::RoleTrade});
}

class UnitTypeEditor final : public ItemEditor {
public:
    UnitTypeEditor();

private:
    static Range range_of(int value);

    void add_fields();
    void on_unit_type_picture();
    void on_unit_type_sounds();
    void on_unit_type_abilities();

    void commit() override;
    void update_controls() override;
    void on_field_changed(int value) override;
    void paint_contents() override;
};

// Rows are loaded before the selector and fields that show them, and the first item is shown once
// every control is there. The rename prompt allows one character less than the room for a name,
// which is kept for the terminator.
UnitTypeEditor::UnitTypeEditor() : ItemEditor({Label::UnitEditorTitle, "UNITS", "EDITORSA.GIF"})
{
    load_unit_type_rows();
    add_selector(Place::Selector, Place::SelectorWidth, [] { return name_lines(0, unit_type_slots); });
    add_fields();
    add_bottom_row_with_rename("UNITNAME", NameRoom::UnitType - 1);

    const Point step{0, button_height + button_gap};
    add_button(Place::Buttons, Place::ButtonWidth, Label::PictureButton, [this] { on_unit_type_picture(); });
    add_button(Place::Buttons + step, Place::ButtonWidth, Label::SoundsButton, [this] { on_unit_type_sounds(); });
    add_button(Place::Buttons + step + step, Place::ButtonWidth, Label::AbilitiesButton,
               [this] { on_unit_type_abilities(); });
    show_item(0);
}

// Limits what can be typed so that the stored, multiplied value still fits its byte. Cost alone
// starts at 1 and may go to 200; the other plain figures run from 0 to 127.
ItemEditor::Range UnitTypeEditor::range_of(int value)
{
    switch (value) {
    case Value::Cost: return {1, highest_cost};
    case Value::Moves: return {0, highest_figure / cosmic.road_multiplier};
    case Value::HitPoints: return {0, highest_figure / hit_point_scale};
    default: return {0, highest_figure};
    }
}

// The fields are added in the order of `UnitTypeValue`, from the prerequisite to the firepower. No
// number is passed along, yet `field(value)` is later asked by that number, so the order must not
// change.
void UnitTypeEditor::add_fields()
{
    for (const int value : {Value::Prerequisite, Value::ObsoleteBy})
        add_choice_field(Place::Fields[value].corner, Place::ChoiceWidth, advance_lines, advance_line_offset);
    add_choice_field(Place::Fields[Value::Role].corner, Place::ChoiceWidth, role_lines);
    add_choice_field(Place::Fields[Value::Domain].corner, Place::ChoiceWidth,
                     [] { return label_run_lines(Label::FirstDomain, domain_lines); });
    for (int value = Value::Cost; value <= Value::Firepower; ++value)
        add_number_field(Place::Fields[value].corner, range_of(value), Place::NumberWidth);
}

// Capacity is shown only for sea units and range only for air units. Hiding a control leaves its
// value in the row untouched.
void UnitTypeEditor::update_controls()
{
    const int domain = QXComboGetSel(field(Value::Domain));
    // With nothing selected the controls stay as they are.
    if (domain < 0)
        return;
    set_control_shown(field(Value::Capacity), domain == Domain::Sea);
    set_control_shown(field(Value::Range), domain == Domain::Air);
}

void UnitTypeEditor::on_field_changed(int value)
{
    if (value == Value::Domain)
        update_controls();
}

void UnitTypeEditor::on_unit_type_picture()
{
    edit_sprite(art_sprites.unit_sprites[current], label_text(Label::SpriteEditorTitle), SheetKind::Units,
                save_units_sheet);
    // The picture box draws this same sprite, so it has to be painted again after the sprite
    // editor closes.
    Repaint();
}

void UnitTypeEditor::on_unit_type_sounds()
{
    read_fields(); // Which sounds a type has depends on figures that may just have been typed.
    edit_unit_sounds(fmt::format("{} - {}", label_text(Label::SoundEditorTitle), name()), current);
}

// `popup_checks` is shared with the popup: it goes in holding the row's bits and comes back
// holding the ticks. They are copied to the row only when the popup answers 0, so another answer
// leaves the abilities alone.
void UnitTypeEditor::on_unit_type_abilities()
{
    popup_checks = wrap_u16(row()[Value::Abilities] & all_abilities);
    set_string_slot(0, name());
    if (show_popup("ABILITIES", PopupFlag::Cancel) == 0)
        row()[Value::Abilities] = popup_checks & all_abilities;
}

void UnitTypeEditor::commit()
{
    carry_new_names_into_events();
    store_unit_type_rows();
    update_rules_file({{"UNITS", write_units_section}});
}

void UnitTypeEditor::paint_contents()
{
    draw_picture_box(Place::PictureBox, art_sprites.unit_sprites[current], Place::Picture);
    draw_frame_around(Place::AdvancesFrame);
    draw_caption_above(Label::EditAdvances, {client_width / 2 + Place::AdvancesHeadingShift,
                                             Place::Fields[Value::Prerequisite].corner.y - line_height});
    // The table of places and the controls are walked side by side. Half the control's own width
    // is added, so the caption is centred over wide lists and narrow numbers alike.
    for (int value = 0; const Captioned& place : Place::Fields)
        draw_caption_above(place.caption, place.corner + Point{field(value++).rect.width() / 2, 0});
}

} // namespace

void run_unit_type_editor()
{
    UnitTypeEditor().run();
    repaint_main_map_view();
}

} // namespace qor
