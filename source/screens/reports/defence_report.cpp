// The defence advisor's report: the nation's forces by type, or everyone's losses.
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/units/unit_queries.h"
#include "screens/reports/report_drawing.h"
#include "screens/reports/reports.h"

#include <algorithm>

namespace qor {
namespace {

using namespace report;

/// Values of `ReportWin::second_value`.
namespace View {
// Forces is the view in which the report opens; the toggle switches between the two.
enum : int { Forces, Losses };
} // namespace View

// Each button is numbered by the view it leads to, not by the one during which it is seen.
constexpr int to_losses_button = 1;
constexpr int to_forces_button = 2;

constexpr int type_row_height = 24;
constexpr int text_offset = 17;

/// From the left of the client area.
namespace Column {
constexpr int strength = 236;
constexpr int endurance = strength + 55;
constexpr int serving = strength + 87;
constexpr int on_order = strength + 148;
constexpr int abilities = strength + 213;

// The figures of the first column start at 256 and the box runs from 248 to 271, which keeps it
// clear of the second column at 286.
constexpr int first_losses = strength + 20;
constexpr int losses_width = 30;
constexpr int own_box_left = strength + 12;
constexpr int own_box_right = strength + 35;
} // namespace Column

// The order here is the order in which abilities are listed. AttacksAircraft is absent because
// abilities_text handles it together with flying.
constexpr std::pair<UnitAbility, Label> ability_labels[] = {
    {UnitAbility::SeesTwoSquares, Label::AbilitySeesTwoSquares},
    {UnitAbility::IgnoresZonesOfControl, Label::AbilityIgnoresZonesOfControl},
    {UnitAbility::IgnoresWalls, Label::AbilityIgnoresWalls},
    {UnitAbility::Amphibious, Label::AbilityAmphibious},
    {UnitAbility::Invisible, Label::AbilityInvisible},
    {UnitAbility::CarriesAircraft, Label::AbilityCarriesAircraft},
    {UnitAbility::Paradrop, Label::AbilityParadrop},
    {UnitAbility::AllTerrainAsRoad, Label::AbilityAllTerrainAsRoad},
    {UnitAbility::DefendsAgainstRiders, Label::AbilityDefendsAgainstRiders},
    {UnitAbility::DefendsAgainstAir, Label::AbilityDefendsAgainstAir},
    {UnitAbility::UnsafeAtSea, Label::AbilityUnsafeAtSea},
    {UnitAbility::FreeUnderTheocracy, Label::AbilityFreeUnderTheocracy},
    {UnitAbility::SeesInvisible, Label::AbilitySeesInvisible},
};

void append_defense_ability(std::string& text, Label ability)
{
    text += (text.empty() ? "" : ", ") + label_text(ability);
}

// Joins capacity, air role and the table's abilities with commas. A type with none of them gives
// an empty text.
std::string abilities_text(const UnitType& type)
{
    std::string text;
    if (type.capacity != 0)
        text = fmt::format("{} {}", label_text(Label::Carries), type.capacity);
    // Only one of the two is named: an aircraft that can attack other aircraft is not also said to
    // fly.
    if (type.has(UnitAbility::AttacksAircraft))
        append_defense_ability(text, Label::AbilityAttacksAircraft);
    else if (type.domain == Domain::Air)
        append_defense_ability(text, Label::AbilityFlies);
    for (const auto& [ability, label] : ability_labels) {
        if (type.has(ability))
            append_defense_ability(text, label);
    }
    return text;
}

/// The nation itself, then those whose losses the viewer may know.
std::vector<int> loss_columns(int nation)
{
    // The nation must stay first, since the box in the losses view is drawn around the first
    // column.
    std::vector<int> columns{nation};
    for (int other = first_nation; other < nation_slots; ++other) {
        if (other != nation && viewer_has_intelligence(nation, other))
            columns.push_back(other);
    }
    return columns;
}

// Picks the unit types that deserve a row, in ascending order. For forces, one unit alive or in
// production is enough. For losses, it is enough that any nation with a column has lost one, so
// the nation's own figure may be blank.
std::vector<int> listed_types(int nation, int view)
{
    const std::vector<int> columns = loss_columns(nation);
    std::vector<int> types;
    for (int type = 0; type < unit_type_slots; ++type) {
        // Barbarian losses do not bring a type into the list.
        const auto has_lost = [type](int loser) { return loser != barbarians && nations[loser].units_lost[type] != 0; };
        const bool in_use = nations[nation].units_alive[type] != 0 || nations[nation].units_in_production[type] != 0;
        if (view == View::Forces ? in_use : std::any_of(columns.begin(), columns.end(), has_lost))
            types.push_back(type);
    }
    return types;
}

/// A list too long for the column takes two lines of smaller print.
void draw_abilities(ReportWin& window, std::string_view text, int y)
{
    constexpr int small_line_pitch = 11;
    const int x = window.client_x + Column::abilities;
    // The scroll bar's width is taken off as well, so that the text doesn't run beneath it.
    const int room = window.client_rect.right - margin - window.scroll_bar_width - x;
    use_ink(Ink::Gold, Ink::DeepShadow);
    // This is measured in the row's own font, before the small one is set.
    if (text_width(text) <= room) {
        draw_text(window, text, x, y);
        return;
    }
    const Font& small = report_fonts().report_font_12b;
    set_text_font(small);
    // Breaks at the last comma that still fits on the first line. The position found in the cut
    // text is used on the full text, which works because the cut only shortens the end. The lines
    // straddle y: the first is 5 pixels above it and the second 6 below, 11 apart.
    if (const std::size_t comma = cut_to_width(small, text, room).rfind(", "); comma != text.npos) {
        draw_text(window, text.substr(0, comma + 1), x, y - small_line_pitch / 2);
        // The comma stays on the first line, and the space after it is dropped along with it.
        text.remove_prefix(comma + 2);
        y += small_line_pitch - small_line_pitch / 2;
    }
    // Without a comma to break at, one small line is drawn at the original height. Whatever still
    // doesn't fit is cut off.
    draw_text(window, cut_to_width(small, text, room), x, y);
}

void draw_forces(ReportWin& window, int type, int y)
{
    const UnitType& rule = unit_types[type];
    const Nation& nation = nations[window.nation_shown];
    const auto write = [&](int column, std::string_view text) { draw_text(window, text, window.client_x + column, y); };

    write(Column::strength,
          fmt::format("{}/{}{}/{}", rule.attack, rule.defence, rule.has(UnitAbility::DefendsAgainstRiders) ? "*" : "",
                      rule.moves / cosmic.road_multiplier));
    write(Column::endurance, fmt::format("{}/{}", rule.hit_points / hit_point_scale, rule.firepower));
    use_ink(Ink::Gold, Ink::DeepShadow);
    // A zero is left blank rather than written, here and for units on order.
    if (nation.units_alive[type] != 0)
        write(Column::serving, counted(nation.units_alive[type], Label::InService));
    use_ink(Ink::Turquoise, Ink::DeepShadow);
    if (nation.units_in_production[type] != 0)
        write(Column::on_order, counted(nation.units_in_production[type], Label::InProduction));
    draw_abilities(window, abilities_text(rule), y);
}

// Writes one figure for each nation in loss_columns, in that nation's border colour. The order is
// the same for every row, which makes the figures line up.
void draw_losses(ReportWin& window, int type, int y)
{
    int x = window.client_x + Column::first_losses;
    for (const int loser : loss_columns(window.nation_shown)) {
        use_ink(colours_of(loser).border);
        if (const int lost = nations[loser].units_lost[type]; lost != 0)
            draw_text(window, std::to_string(lost), x, y);
        // Moves on even when nothing was written, or later nations would slip into the wrong
        // column.
        x += Column::losses_width;
    }
}

void draw_defense_report()
{
    ReportWin& window = report_window();
    const int nation = window.nation_shown;
    const bool losses = window.second_value == View::Losses;
    begin_report_drawing(window);
    const std::string& view_name = label_text(losses ? Label::Casualties : Label::ActiveUnits);
    const int top = draw_advisor_header(window, labelled(Label::DefenceReportTitle, view_name)) + margin;

    // The two views choose different types, so the list and its count are rebuilt on each drawing.
    const std::vector<int> types = listed_types(nation, window.second_value);
    const int count = static_cast<int>(types.size());
    const VisibleItems visible = lay_out_list(window, count, top, type_row_height);
    for (int place = visible.first, y = top; place < visible.end; ++place, y += type_row_height) {
        const int type = types[place];
        // A listed type may have no living unit, only losses or production, so a scratch unit of
        // that type and nation is drawn instead.
        draw_unit(window, prepare_scratch_unit(type, nation), {}, staggered_x(window, place), y, normal_zoom);
        use_row_style();
        draw_text(window, heap_string(unit_types[type].name), window.client_x + name_column, y + text_offset);
        (losses ? draw_losses : draw_forces)(window, type, y + text_offset);
    }
    if (count == 0)
        draw_nothing_yet(window, losses ? Label::NoLossesYet : Label::NoForcesYet, top);
    // The box marks the nation's own column from the top of the list to the foot of the page; with
    // no rows there is nothing to enclose.
    if (losses && count > 0) {
        draw_outline_corners(window, {window.client_x + Column::own_box_left, top},
                             window.client_x + Column::own_box_right, window.client_y + page_bottom - 1,
                             colours_of(nation).main);
    }
    provide_scroll_bar(window, count, top);
    update_scroll_bar(window, count); // The two views differ in length.
    end_report_drawing(window);
}

/// Two buttons share one place; the one that shows names the other view.
void on_defense_toggle()
{
    ReportWin& window = report_window();
    // Here `losses` describes the view being switched to, so it is true while the forces are still
    // showing.
    const bool losses = window.second_value == View::Forces;
    window.second_value = losses ? View::Losses : View::Forces;
    const SButton& shown = window.report_buttons[losses ? to_forces_button : to_losses_button];
    QXShowControl(shown);
    // The focus moves to the newly shown button before the other is hidden, so it isn't left on a
    // hidden control.
    QXSetFocus(shown);
    QXHideControl(window.report_buttons[losses ? to_losses_button : to_forces_button]);
    draw_defense_report();
}

} // namespace

void show_defense_report(int nation)
{
    ReportWin& window = report_window();
    open_report_window(window, Report::Defence, Modality::Modeless);
    window.nation_shown = nation;
    // The opening view and the button hidden below must agree: with forces showing, only the
    // button to the losses may be visible.
    window.second_value = View::Forces;
    add_report_close_button(window, ButtonPlace::Right);
    add_report_button(window, to_losses_button, ButtonPlace::Left, Label::Casualties, on_defense_toggle);
    add_report_button(window, to_forces_button, ButtonPlace::Left, Label::ActiveUnits, on_defense_toggle);
    QXHideControl(window.report_buttons[to_forces_button]);
    present_report(window, draw_defense_report);
}

} // namespace qor
