/*
 * Edits the terrain table, whose first `terrain_count` rows are the plain terrains and whose other
 * rows are their special resources. `for_each_field` defines which record fields a workspace row
 * holds and in what order, and both loading and storing go through it. The work controls follow
 * the chosen result: they are shown or hidden from what the lists hold at that moment, before
 * anything is read into the row. OK stores all the rows and rewrites the TERRAIN section from the
 * table, while the picture buttons act on the sprites directly.
 */
#include "editor/rules/terrain_editor.h"

#include "editor/rules/item_editor.h"
#include "editor/rules/terrain_pictures.h"
#include "editor/rules_rewriter.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "shell/art/art_sprites.h"
#include "shell/window/drawing.h"

#include <fmt/core.h>

namespace qor {
namespace {

/// The values of a workspace row. Those from `Irrigation` on belong to the plain terrains only.
namespace Value {
// Trade is 4, so irrigation takes 5 to 8, mining 9 to 12 and transformation 13. The constructor's
// fields and the lists in `for_each_field` must keep this same order.
enum : int { MoveCost, Defence, Food, Shields, Trade, Irrigation, Mining = Irrigation + 4, Transform = Mining + 4 };
} // namespace Value

/// The four values of a kind of work, counted from `Value::Irrigation` or `Value::Mining`.
namespace Work {
// Added to the start of a group: the turns of mining are value 9 + 2 = 11. `add_work_fields`
// creates its four controls in this order.
constexpr int Result = 0;
constexpr int Bonus = 1;
constexpr int Turns = 2;
constexpr int Government = 3;
} // namespace Work

// Lines of the result lists that come before the terrains.
constexpr int work_result_offset = 2;
// The work lists begin with "yes" and "never", which therefore become -2 and -1. The transform
// list begins with "never" alone, and an offset of 1 makes it -1 there too.
constexpr int transform_result_offset = 1;

// Grassland has no special resources of the usual kind, so the selector leaves these rows out.
constexpr int first_hidden_row = terrain_rule_row(Terrain::Grassland, 1);
constexpr int second_hidden_row = terrain_rule_row(Terrain::Grassland, 2);

constexpr int terrain_line_to_row(int line)
{
    const int past_first = line < first_hidden_row ? line : line + 1;
    return past_first < second_hidden_row ? past_first : past_first + 1;
}

// The inverse of `terrain_line_to_row` for rows that are shown: with hidden rows 13 and 24, row 25
// gives 25 - 1 - 1 = 23. A hidden row has no line of its own and would give the line of the row
// before it.
constexpr int terrain_row_to_line(int row)
{
    return row - (row >= first_hidden_row ? 1 : 0) - (row >= second_hidden_row ? 1 : 0);
}

namespace Place {
constexpr Point Selector{200, 8};
constexpr int SelectorWidth = 160;
constexpr Point Picture{32, 32};
constexpr Point Buttons{25, 40}; ///< From the nearer side, and from the top.
constexpr int ButtonExtraWidth = 13;
constexpr Point MoveCost{220, 65};
constexpr Point Defence{308, 65};
constexpr Point Food{176, 135};
constexpr Point Shields{264, 135};
constexpr Point Trade{352, 135};
constexpr int BoxCentre = 16; ///< From the left edge of a number box.
constexpr int DefenceCaptionWidth = 50;
constexpr int IrrigationY = 198;
constexpr int MiningY = 253;
// The top is relative, so the irrigation row at 198 has its frame start at 194.
constexpr Rect WorkFrame = Rect::from_size(28, -4, 486, 33); ///< From a work row's y.
constexpr int WorkCaptionDrop = 4;
constexpr int WorkCaptionGap = 10;
constexpr int ResultX = 90;
constexpr int ResultWidth = 100;
constexpr int BonusX = 208;
constexpr int BonusUnitX = 240;
constexpr int TurnsX = 319;
constexpr int GovernmentX = 380;
constexpr int GovernmentWidth = 130;
constexpr int GovernmentCaptionX = 460;
constexpr int WorkHeadingsFoot = IrrigationY - 8;
constexpr Point Transform{233, 315};
} // namespace Place

/// Calls `visit(value, field)` for every field of the record that the row holds, in the row's order.
template <typename Visit>
void for_each_field(int row, Visit visit)
{
    TerrainRule& rule = terrain_rules[row];
    // Walks the row in step with the fields, so inserting a field in the lists below shifts every
    // value after it and needs the same change in `Value`.
    int* value = editor_workspace.rows[row].data();
    // A comma fold runs from left to right, which is what keeps `value` matched to the field being
    // visited.
    const auto each = [&](auto&... fields) { (visit(*value++, fields), ...); };
    each(rule.move_cost, rule.defence, rule.food, rule.shields, rule.trade);
    // Rows of special resources stop after the five common values; the rest of their workspace row
    // is neither loaded nor stored.
    if (row < terrain_count) {
        each(rule.irrigation_result, rule.irrigation_bonus, rule.irrigation_turns, rule.irrigation_ai);
        each(rule.mining_result, rule.mining_bonus, rule.mining_turns, rule.mining_ai);
        each(rule.transform_result);
    }
}

void load_terrain_rows()
{
    for (int row = 0; row < terrain_rule_count; ++row) {
        load_name(row, terrain_rules[row].name);
        // The workspace is shared with the other editors, and special resources fill only five
        // values. Clearing first keeps leftovers from another table out of the hidden controls.
        editor_workspace.rows[row] = {};
        for_each_field(row, [](int& value, const auto& field) { value = field; });
    }
}

void store_terrain_rows()
{
    for (int row = 0; row < terrain_rule_count; ++row) {
        replace_heap_string(terrain_rules[row].name, editor_workspace.names[row]);
        // The template parameter takes each field's own type for the cast. Typed numbers are
        // limited to 0..127, which fits a byte of either signedness.
        for_each_field(row, []<typename Byte>(int value, Byte& field) { field = static_cast<Byte>(value); });
    }
}

// Writes a work result as the rules file spells it: "no", "yes" or the terrain's code. With the
// comma, "no, " and "yes," are both four characters long, which keeps the columns level.
void append_terrain_ref(std::string& line, int terrain, bool comma)
{
    if (terrain == WorkResult::Impossible) {
        line += comma ? "no, " : "no ";
        return;
    }
    if (terrain == WorkResult::Improves)
        line += "yes";
    else
        line += terrain >= 0 && terrain < terrain_count ? terrain_rules[terrain].code : "err";
    if (comma)
        line += ',';
}

// For plain terrains only. The line closes with the terrain's own code after a semicolon, written
// without a comma.
void append_terrain_work(std::string& line, int terrain)
{
    const TerrainRule& rule = terrain_rules[terrain];
    line += "   ";
    append_terrain_ref(line, rule.irrigation_result, true);
    line += fmt::format("{:2},{:2},{:2},   ", rule.irrigation_bonus, rule.irrigation_turns, rule.irrigation_ai);
    append_terrain_ref(line, rule.mining_result, true);
    line += fmt::format("{:2},{:2}, {:2},  ", rule.mining_bonus, rule.mining_turns, rule.mining_ai);
    append_terrain_ref(line, rule.transform_result, true);
    line += "   ; ";
    append_terrain_ref(line, terrain, false);
}

// Writes the rows in table order, including the two that the selector hides. Rows of special
// resources end after the trade value.
bool write_terrain_section(std::string& output, OldLines& /*input*/)
{
    constexpr int name_width = 11;
    for (int row = 0; row < terrain_rule_count; ++row) {
        const TerrainRule& rule = terrain_rules[row];
        append_name_column(output, heap_string(rule.name), name_width);
        output += fmt::format("{},{},  {},{},{},", rule.move_cost, rule.defence, rule.food, rule.shields, rule.trade);
        if (row < terrain_count)
            append_terrain_work(output, row);
        output += '\n';
    }
    return true;
}

Lines selector_lines()
{
    Lines lines = name_lines(0, terrain_rule_count);
    // The later line goes first; erasing the earlier one would move the later line down by one and
    // the wrong name would be lost.
    lines.erase(lines.begin() + second_hidden_row);
    lines.erase(lines.begin() + first_hidden_row);
    return lines;
}

Lines work_result_lines()
{
    // The two labels have to agree in number and order with `work_result_offset`, or each terrain
    // would be read back as a different one.
    return name_lines(0, terrain_count, {Label::Yes, Label::Never});
}

Lines transform_result_lines()
{
    return name_lines(0, terrain_count, {Label::Never});
}

// The field showing this list has no offset, so "no government" is stored as 0 and the first
// government listed as 1.
Lines government_lines()
{
    Lines lines = label_lines({Label::NoGovernment});
    for (int government = Government::Starting; government < government_count; ++government)
        lines.push_back(heap_string(government_names[government]));
    return lines;
}

class TerrainEditor final : public ItemEditor {
public:
    TerrainEditor();

private:
    // The upper end is the largest value of a signed byte.
    static constexpr Range number_range{0, 127};

    void add_work_fields(int y);
    void add_picture_buttons();
    void update_work_fields(int first_value);
    void paint_picture();
    void paint_yield_captions();
    void paint_work_row(int y, Label work, Label bonus_unit);

    void commit() override;
    void update_controls() override;
    void on_field_changed(int value) override;
    int line_to_item(int line) const override;
    int item_to_line(int item) const override;
    void paint_contents() override;
};

// The rows are loaded first because every list except that of governments takes names from the
// workspace. The yield boxes, the irrigation group, the mining group and the transform list then
// follow `Value`, and `show_item` comes last, when all the fields it fills exist.
TerrainEditor::TerrainEditor() : ItemEditor({Label::TerrainEditorTitle, "TERRAIN", "EDITORPT.GIF"})
{
    load_terrain_rows();
    add_selector(Place::Selector, Place::SelectorWidth, selector_lines);
    for (const Point corner : {Place::MoveCost, Place::Defence, Place::Food, Place::Shields, Place::Trade})
        add_number_field(corner, number_range);
    add_work_fields(Place::IrrigationY);
    add_work_fields(Place::MiningY);
    add_choice_field(Place::Transform, Place::ResultWidth, transform_result_lines, transform_result_offset);
    add_bottom_row_with_rename("TERRNAME", NameRoom::Terrain - 1);
    add_picture_buttons();
    show_item(0);
}

// Called once for irrigation and once for mining, in that order; each call claims the next four
// values of the row.
void TerrainEditor::add_work_fields(int y)
{
    add_choice_field({Place::ResultX, y}, Place::ResultWidth, work_result_lines, work_result_offset);
    add_number_field({Place::BonusX, y}, number_range);
    add_number_field({Place::TurnsX, y}, number_range);
    add_choice_field({Place::GovernmentX, y}, Place::GovernmentWidth, government_lines);
}

void TerrainEditor::add_picture_buttons()
{
    const int width = tile_cell_size.width + Place::ButtonExtraWidth;
    const auto add = [&](Point corner, Label caption, const Action& edit) {
        // `edit` is copied into the button's action, because the reference passed to `add` may be
        // to a temporary that ends with the call.
        add_button(corner, width, caption, [this, edit] {
            edit();
            Repaint();
        });
    };
    // Placed below the picture. `current` is read when the button is pressed, so the action
    // follows the selector.
    add(Place::Buttons + Point{0, 2 * tile_cell_size.height}, Label::PictureButton,
        [this] { on_terrain_picture(current); });

    // Measured back from the right edge, leaving the same margin as the button on the left.
    const int x = client_width - width - Place::Buttons.x;
    const int step = button_height + button_gap;
    add({x, Place::Buttons.y}, Label::RiverPicturesButton, on_river_picture);
    add({x, Place::Buttons.y + step}, Label::CoastPicturesButton, on_coast_picture);
    add({x, Place::Buttons.y + 2 * step}, Label::OtherPicturesButton, on_terrain_misc_picture);
}

int TerrainEditor::line_to_item(int line) const
{
    return terrain_line_to_row(line);
}

int TerrainEditor::item_to_line(int item) const
{
    return terrain_row_to_line(item);
}

void TerrainEditor::update_controls()
{
    update_work_fields(Value::Irrigation);
    update_work_fields(Value::Mining);
    set_control_shown(field(Value::Transform), current < terrain_count);
}

// A special resource shows none of the four controls. A plain terrain always shows the result;
// "never" leaves it alone, another terrain adds turns and government, and "yes" adds the bonus as
// well.
void TerrainEditor::update_work_fields(int first_value)
{
    const bool plain = current < terrain_count;
    // Taken from the list and not from the row, because `on_field_changed` arrives before the new
    // choice has been read into the row.
    const int result = QXComboGetSel(field(first_value + Work::Result)) - work_result_offset;
    const bool possible = plain && result != WorkResult::Impossible;
    set_control_shown(field(first_value + Work::Result), plain);
    set_control_shown(field(first_value + Work::Bonus), plain && result == WorkResult::Improves);
    set_control_shown(field(first_value + Work::Turns), possible);
    set_control_shown(field(first_value + Work::Government), possible);
}

void TerrainEditor::on_field_changed(int value)
{
    // Only the two result lists decide what else is visible, so changes to other fields need no
    // update.
    if (value == Value::Irrigation + Work::Result || value == Value::Mining + Work::Result) {
        update_controls();
        Repaint();
    }
}

void TerrainEditor::commit()
{
    // Storing precedes writing because `write_terrain_section` reads `terrain_rules`, not the
    // workspace.
    store_terrain_rows();
    update_rules_file({{"TERRAIN", write_terrain_section}});
}

void TerrainEditor::paint_contents()
{
    paint_picture();
    paint_yield_captions();
    paint_work_row(Place::IrrigationY, Label::EditIrrigation, Label::EditFood);
    paint_work_row(Place::MiningY, Label::EditMining, Label::EditMiningShields);

    draw_caption_above(Label::EditWorkResult, {Place::ResultX + Place::ResultWidth / 2, Place::WorkHeadingsFoot});
    draw_caption_above(Label::EditWorkBonus, {Place::BonusX + Place::BoxCentre, Place::WorkHeadingsFoot});
    draw_caption_above(Label::EditWorkTurns, {Place::TurnsX + Place::BoxCentre, Place::WorkHeadingsFoot});
    draw_caption_above(Label::EditWorkGovernment, {Place::GovernmentCaptionX, Place::WorkHeadingsFoot});
    draw_caption_above(Label::EditTransformResult, Place::Transform + Point{Place::ResultWidth / 2, 0});
}

void TerrainEditor::paint_picture()
{
    const Sprite& picture = terrain_row_picture(current);
    // The box is twice as tall as the picture, which starts half its height down: a picture 32
    // high is drawn at y 48 in a box that starts at 32.
    const Point at = Place::Picture + Point{0, picture.height() / 2};
    draw_picture_box(Rect::from_size(Place::Picture, {picture.width(), 2 * picture.height()}), picture, at);
    // Drawn after the ground so that it lies on top, at the same corner. Rows without neighbour
    // variants, special resources among them, have no overlay.
    if (const Sprite* overlay = terrain_row_overlay(current)) {
        const ScopedScale own_size(1, 1);
        overlay->Draw(*this, client_x + at.x, client_y + at.y);
    }
}

void TerrainEditor::paint_yield_captions()
{
    constexpr Point to_centre{Place::BoxCentre, 0};
    draw_caption_above(Label::EditMoveCost, Place::MoveCost + to_centre);
    draw_caption_above(Label::EditTerrainDefence,
                       Place::Defence + to_centre + Point{Place::DefenceCaptionWidth / 2, 0});

    // The captions of food, shields and trade stand one line higher than usual, which leaves the
    // line just above each box for the yield caption drawn in the loop.
    const Point to_upper_line{Place::BoxCentre, -2 * line_height};
    draw_caption_above(Label::EditFood, Place::Food + to_centre - Point{0, line_height});
    draw_caption(Label::EditShields, Place::Shields + to_upper_line);
    draw_caption(Label::EditTrade, Place::Trade + to_upper_line);
    for (const Point box : {Place::Food, Place::Shields, Place::Trade})
        draw_caption_above(Label::EditYield, box + to_centre);
}

void TerrainEditor::paint_work_row(int y, Label work, Label bonus_unit)
{
    draw_frame_around(Place::WorkFrame.moved(0, y));
    // The room is the text's own width plus a gap of 10, so it follows the length of the label.
    const auto room_for = [](Label label) { return text_width(label_text(label)) + Place::WorkCaptionGap; };
    draw_caption(work, {Place::ResultX, y + Place::WorkCaptionDrop}, -room_for(work));
    draw_caption(bonus_unit, {Place::BonusUnitX, y + Place::WorkCaptionDrop}, room_for(bonus_unit));
}

} // namespace

void run_terrain_editor()
{
    TerrainEditor().run();
    // Runs after the editor object is destroyed, however it was closed, so pictures changed in the
    // sprite editor can show on the map.
    repaint_main_map_view();
}

} // namespace qor
