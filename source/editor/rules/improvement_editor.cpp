/*
 * Loads the improvement table and the wonders' expiry table into `editor_workspace`, lets the
 * designer change one row at a time, and on OK writes the rows back to the tables and then to two
 * sections of the rules file. `ItemEditor` moves values between controls and rows; the code here
 * supplies the loading, the storing, the section writers and the layout. Pictures take another
 * path: they are edited in place in `art_sprites` and saved by the sprite editor's callback, so
 * they do not pass through the workspace or `commit`.
 */
#include "editor/rules/improvement_editor.h"

#include "base/numbers.h"
#include "editor/prompts.h"
#include "editor/rules/item_editor.h"
#include "editor/rules_rewriter.h"
#include "editor/sprites/save_back.h"
#include "editor/sprites/sprite_editor.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/text/text_reader.h"
#include "shell/art/art_sprites.h"
#include "shell/window/drawing.h"

#include <fmt/core.h>

namespace qor {
namespace {

/// The values of an improvement's row. Only wonders expire.
namespace Value {
// The constructor has to add its fields in this order, because `ItemEditor` binds the nth field
// added to value n. `Place::Fields` and `captions` are indexed by it as well, so a new value needs
// an entry in each.
enum : int { Cost, Upkeep, Prerequisite, Expiry, Count };
} // namespace Value

namespace Place {
constexpr Point Selector{180, 27};
constexpr int ChoiceWidth = 200;
constexpr Rect DescriptionBox = Rect::from_size(50, 232, 460, 110);
constexpr Point Description{64, 238};

/// Top-left corners, by `Value`.
constexpr Point Fields[Value::Count]{{179, 92}, {355, 92}, {67, 168}, {288, 168}};
} // namespace Place

constexpr Label captions[Value::Count]{Label::EditCost, Label::Upkeep, Label::Prerequisite, Label::EditObsoleteBy};

// Must run before the selector is added, since the selector's lines come from the workspace names
// filled here.
void load_improvement_rows()
{
    for (int item = 0; item < improvement_slots; ++item) {
        const Improvement& improvement = improvements[item];
        EditorWorkspace::Row& row = editor_workspace.rows[item];
        load_name(item, improvement.name);
        row[Value::Cost] = improvement.cost;
        row[Value::Upkeep] = improvement.upkeep;
        row[Value::Prerequisite] = improvement.prereq;
        // The expiry table has entries for wonders only. Other rows get `None` as a filler, which
        // `store_improvement_rows` leaves out.
        row[Value::Expiry] = is_wonder(item) ? wonder_expiry[wonder_of(item)] : AdvanceId::None;
    }
}

// Copies the rows back into the rule tables, which is where the section writers read from.
void store_improvement_rows()
{
    for (int item = 0; item < improvement_slots; ++item) {
        Improvement& improvement = improvements[item];
        const EditorWorkspace::Row& row = editor_workspace.rows[item];
        replace_heap_string(improvement.name, editor_workspace.names[item]);
        // The number fields are clamped to 0..255, so wrapping to an unsigned byte loses nothing.
        improvement.cost = wrap_u8(row[Value::Cost]);
        improvement.upkeep = wrap_u8(row[Value::Upkeep]);
        improvement.prereq = wrap_i8(row[Value::Prerequisite]);
        if (is_wonder(item))
            wonder_expiry[wonder_of(item)] = wrap_i8(row[Value::Expiry]);
    }
}

// One line per improvement in table order. The numbers are padded to two places, so cost 4 and
// upkeep 1 come out as " 4, 1," and a cost of 120 simply widens its column.
bool write_improve_section(std::string& output, OldLines& /*input*/)
{
    for (const Improvement& improvement : improvements) {
        append_name_column(output, heap_string(improvement.name), NameRoom::Improvement);
        output += fmt::format("{:2},{:2},    ", improvement.cost, improvement.upkeep);
        append_advance_ref(output, improvement.prereq, true);
        output += '\n';
    }
    return true;
}

// One line per wonder in wonder order, with the wonder's name after a semicolon. The name is
// looked up in the improvement table through `wonder_improvement`.
bool write_end_wonder_section(std::string& output, OldLines& /*input*/)
{
    for (int wonder = 0; wonder < wonder_count; ++wonder) {
        append_advance_ref(output, wonder_expiry[wonder], true);
        output += fmt::format("        ; {}\n", heap_string(improvements[wonder_improvement(wonder)].name));
    }
    return true;
}

// Drops one leading caret and blanks the second sign of the first "%%" pair, so "50%% more"
// becomes "50%  more" with its length unchanged.
std::string without_popup_marks(std::string line)
{
    if (line.starts_with('^'))
        line.erase(0, 1);
    if (const std::size_t doubled = line.find("%%"); doubled != line.npos)
        line[doubled + 1] = ' ';
    return line;
}

/// The first paragraph of the item's article in the encyclopedia, in the lines of the file.
Lines read_description(int item)
{
    Lines lines;
    if (open_text_section("PEDIA", fmt::format("PEDIAIMPROVE{}", item), Presence::Optional)) {
        while (next_text_line()) {
            lines.push_back(without_popup_marks(text_line));
            // A line of at most one character ends the paragraph. It has already been added by
            // then, so the result ends with that short line.
            if (text_line.size() <= 1)
                break;
        }
    }
    close_text_file();
    return lines;
}

void edit_icon_sheet_picture(Sprite& picture, SheetKind kind)
{
    edit_sprite(picture, label_text(Label::SpriteEditorTitle), kind, save_improvement_icons_sheet);
}

/// The view cursor, or a frame of the explosion.
void on_improvement_misc_picture()
{
    auto& explosion = art_sprites.explosion_sprites;
    // Option 0 is the cursor and option n is frame n - 1, hence the extra one in the count. A
    // cancelled choice is empty, equals neither, and does nothing.
    const std::optional<int> chosen = choose_picture("IMPRMISC", 1 + static_cast<int>(explosion.size()));
    if (chosen == 0)
        edit_icon_sheet_picture(art_sprites.view_cursor_sprite, SheetKind::ViewCursor);
    else if (chosen)
        edit_icon_sheet_picture(explosion[*chosen - 1], SheetKind::Explosions);
}

class ImprovementEditor final : public ItemEditor {
public:
    ImprovementEditor();

private:
    /// Null for the row that stands for nothing.
    Sprite* icon() const;
    void on_improvement_icon();
    void draw_description();

    void commit() override;
    void update_controls() override;
    void paint_contents() override;

    // Set in the constructor before `show_item`, which reaches `update_controls` and dereferences
    // it.
    SButton* icon_button_ = nullptr;
    // Read again by `update_controls`, so painting does not have to open the text file.
    Lines description_;
};

// The order matters: the rows are loaded before the selector asks for names, the fields follow the
// order of `Value`, and `show_item` comes last because it uses every control.
ImprovementEditor::ImprovementEditor() : ItemEditor({Label::ImprovementEditorTitle, "IMPROVEMENTS", "EDITORAS.GIF"})
{
    load_improvement_rows();
    add_selector(Place::Selector, Place::ChoiceWidth, [] { return name_lines(0, improvement_slots); });
    for (const int value : {Value::Cost, Value::Upkeep})
        add_number_field(Place::Fields[value], {0, UINT8_MAX});
    for (const int value : {Value::Prerequisite, Value::Expiry})
        add_choice_field(Place::Fields[value], Place::ChoiceWidth, advance_lines, advance_line_offset);

    // The longest name is one character shorter than the width that `write_improve_section` gives
    // the name column.
    add_bottom_row_with_rename("IMPRNAME", NameRoom::Improvement - 1);
    icon_button_ =
        &add_button(IconPlace::Button, IconPlace::ButtonWidth, Label::PictureButton, [this] { on_improvement_icon(); });
    add_button(IconPlace::Button + Point{0, button_height + button_gap}, IconPlace::ButtonWidth,
               Label::OtherPicturesButton, on_improvement_misc_picture);
    show_item(ImprovementId::FirstBuilding);
}

Sprite* ImprovementEditor::icon() const
{
    if (current == ImprovementId::Nothing)
        return nullptr;
    // Wonders have their own icon array, indexed by wonder number instead of improvement number.
    return is_wonder(current) ? &art_sprites.wonder_icons[wonder_of(current)] : &art_sprites.improvement_icons[current];
}

void ImprovementEditor::on_improvement_icon()
{
    if (!icon())
        return;
    edit_icon_sheet_picture(*icon(), SheetKind::ImprovementIcons);
    Repaint();
}

void ImprovementEditor::commit()
{
    // The tables must be stored first: both section writers read them, not the workspace.
    store_improvement_rows();
    update_rules_file({{"IMPROVE", write_improve_section}, {"ENDWONDER", write_end_wonder_section}});
}

void ImprovementEditor::update_controls()
{
    icon_button_->Enable(icon() != nullptr);
    QXInvalidateControl(*icon_button_);
    // Only hides the control. `read_fields` still reads it for ordinary buildings, and
    // `store_improvement_rows` ignores the value.
    set_control_shown(field(Value::Expiry), is_wonder(current));
    description_ = read_description(current);
}

void ImprovementEditor::draw_description()
{
    draw_paper(Place::DescriptionBox);
    Point at = origin() + Place::Description;
    for (const std::string& line : description_) {
        draw_plain_text(*this, editor_font(), line, at, Colour::Black);
        at.y += line_height;
    }
}

void ImprovementEditor::paint_contents()
{
    draw_icon_box(icon());
    draw_description();
    for (int value = 0; value < Value::Count; ++value)
        draw_caption_over(field(value), label_text(captions[value]));
    draw_caption_above(Label::EditAdvances, {client_width / 2, Place::Fields[Value::Prerequisite].y - line_height});
    draw_caption_above(Label::EditEffects, {client_width / 2, Place::DescriptionBox.top});
}

} // namespace

void run_improvement_editor()
{
    ImprovementEditor().run();
    // The temporary editor is destroyed at the end of the statement above, so the map is redrawn
    // once its window object is gone, after OK and cancel alike.
    repaint_main_map_view();
}

} // namespace qor
