// What a city keeps up: the units that it supports, and its buildings and wonders.
#include "engine/city/current_city.h"
#include "model/text/string_heap.h"
#include "screens/city/city_drawing.h"
#include "shell/art/art_sprites.h"
#include "shell/map/draw_pieces.h"
#include "shell/window/drawing.h"

#include <algorithm>

namespace qor {
namespace {

// In design units.
constexpr Size support_box_size{192, 78};
constexpr int list_row_width = 192;
constexpr int name_indent = 24;

// At the map's normal zoom.
constexpr Size support_cell{69, 52};
// Measured down from the top of the unit's picture and passed through `zoomed`, so the marks keep
// their place on the picture at other zooms.
constexpr int marks_top = 32;

/// `abroad` counts the units before this one whose absence the citizens mind.
std::vector<CityIcon> upkeep_marks(const Unit& unit, int& abroad)
{
    // The marks are gathered in drawing order, left to right: food, then the shield, then unrest.
    std::vector<CityIcon> marks;
    if (unit_types[unit.type].role == UnitRole::Settle)
        marks.assign(city_calc.settler_food, CityIcon::FoodUpkeep);
    if (unit.flags.has(UnitFlag::NeedsSupport))
        marks.push_back(CityIcon::ShieldUpkeep);
    // Below Republic in the order of `Government` no unrest mark is made, and such a unit does not
    // add to `abroad`.
    if (unit.flags.has(UnitFlag::Aggressive) && this_city::government() >= Government::Republic) {
        // A Republic overlooks the first such unit. With two of them and no police, the first gets
        // one NoUnrest mark and the second one Unrest mark; a Democracy without police gives both
        // two Unrest marks.
        const bool excused = this_city::government() == Government::Republic && abroad == 0;
        // Raised only after the test above, so that the first unit still sees zero.
        ++abroad;
        const int unhappy = excused ? 0 : unrest_per_unit_abroad();
        // At least one mark is added even when nobody is unhappy, so a unit that counts but does
        // no harm still shows it.
        marks.insert(marks.end(), std::max(unhappy, 1), unhappy > 0 ? CityIcon::Unrest : CityIcon::NoUnrest);
    }
    return marks;
}

void draw_upkeep(CityWin& win, const std::vector<CityIcon>& marks, Point at, int width)
{
    // The step depends on the number of marks, so that a long row is fitted to the width of the
    // picture. Each drawing call returns the point where the next mark goes.
    const int step = compute_row_spacing(static_cast<int>(marks.size()), win.scale(city_mark_size), width).step;
    for (const CityIcon mark : marks)
        at = draw_icons(win, mark, at, 1, step);
}

// Rebuilds `supported_units` and the matching spots together: a spot's number is an index into
// that list, so neither may be renewed without the other.
void paint_supported_units(CityWin& win)
{
    const int zoom = win.pick(-6, -3, 0);
    const Size room = win.scale(support_box_size);
    const Size cell{zoomed(support_cell.width, zoom), zoomed(support_cell.height, zoom)};
    const int picture_width = zoomed(unit_cell_size.width, zoom);
    // Only whole cells count. A room of 192 by 78 with cells of 69 by 52 would hold 2 columns and
    // 1 row.
    const int columns = room.width / cell.width;
    const int rows = room.height / cell.height;
    // Centres the grid. The last cell of a line needs only the width of a picture, so the gap
    // between cell and picture is added back to the room before the rest is halved; the same goes
    // for the height.
    Point margin{(room.width + zoomed(support_cell.width - unit_cell_size.width, zoom) - columns * cell.width) / 2,
                 (room.height + zoomed(support_cell.height - unit_cell_size.height, zoom) - rows * cell.height) / 2};

    win.spots.remove_kind(CitySpot::SupportedUnit);
    win.supported_units.clear();
    // Units are taken in the order of the unit table, and the search ends once the grid is full.
    for (int unit = 0; unit < game.unit_count && std::ssize(win.supported_units) < columns * rows; ++unit) {
        if (units[unit].home() == current_city)
            win.supported_units.emplace_back(unit);
    }
    const int count = static_cast<int>(win.supported_units.size());
    // A single row, or none, leaves space for the heading, and the row is centred by the height of
    // the picture. With more rows the heading is left out.
    if (count <= columns) {
        margin.y = (room.height - zoomed(unit_cell_size.height, zoom)) / 2;
        const Rect& title = win.regions.support_title;
        draw_heading(win, Label::UnitsSupported, {title.left, title.top + win.scale(1)}, title.width());
    }

    // Carried by reference from unit to unit, so the slots must be handled in order for the
    // Republic's excuse to fall on the first one.
    int abroad = 0;
    for (int slot = 0; slot < count; ++slot) {
        const int unit = win.supported_units[slot];
        const Point at =
            win.regions.support.top_left() + margin + Point{slot % columns * cell.width, slot / columns * cell.height};
        draw_unit(win, unit, UnitDrawFlag::HealthBar, at.x, at.y, zoom);
        draw_upkeep(win, upkeep_marks(units[unit], abroad), {at.x, at.y + zoomed(marks_top, zoom)}, picture_width);
        win.spots.add(slot, CitySpot::SupportedUnit, at, picture_width, picture_width);
    }
}

void draw_improvement_row(CityWin& win, int improvement, Point at)
{
    // Without an icon the space stays blank; the name keeps the same indent, so the names line up.
    if (const Sprite* icon = improvement_icon(improvement)) {
        // Doubling the divisor halves the icon at any window zoom. The scope closes before the
        // name is drawn.
        const ScopedScale half_size(win.zoom, 2 * CityZoom::Normal);
        icon->Draw(win, at.x, at.y);
    }
    set_list_ink();
    draw_text(win, heap_string(improvements[improvement].name), at.x + win.scale(name_indent), at.y);
    if (improvement <= ImprovementId::LastBuilding) {
        // The coin invites a sale.
        const ScopedScale coin_size(3 * win.zoom + 1, zoom_unit);
        city_icon(CityIcon::Gold)
            .Draw(win, win.regions.improvement_list.right - win.scale(city_icon_size) - win.scale(4), at.y);
    }
}

void paint_improvements(CityWin& win)
{
    const Rect& region = win.regions.improvements;
    draw_heading(win, Label::CityImprovements, {region.left, region.top - win.scale(1)}, region.width());

    const Rect& list = win.regions.improvement_list;
    const int row_height = win.scale(improvement_row_height);
    const int visible = (list.height() - win.scale(1) / 2) / row_height;
    const std::vector<int> listed = listed_improvements();
    win.improvement_rows = static_cast<int>(listed.size());
    win.spots.remove_kind(CitySpot::ImprovementRow);
    // Spots are added for blank rows too. A spot holds the row on the screen, not the entry, so
    // `improvement_scroll` has to be added to find the improvement: row 2 with a scroll of 5 is
    // entry 7.
    for (int row = 0; row < visible; ++row) {
        const Point at{list.left + win.scale(2), list.top + win.scale(1) + row * row_height};
        win.spots.add(row, CitySpot::ImprovementRow, at, win.scale(list_row_width) - win.scale(4), row_height);
        if (const int entry = win.improvement_scroll + row; entry >= 0 && entry < win.improvement_rows)
            draw_improvement_row(win, listed[entry], at);
    }
    // The range is that of the entry indices: 20 entries give 0 to 19.
    QXSetScrollRange(win.improvement_bar, 0, win.improvement_rows - 1);
    win.improvement_bar.SetPageSize(visible - 1);
    QXSetScrollPos(win.improvement_bar, win.improvement_scroll);
}

} // namespace

// Gives 2 for a Democracy without police, 1 for a Democracy with police or another government
// without, and otherwise 0. It does not ask whether the government minds at all; `upkeep_marks`
// tests that first.
int unrest_per_unit_abroad()
{
    return (this_city::has_police() ? 0 : 1) + (this_city::government() == Government::Democracy ? 1 : 0);
}

// Buildings come first and wonders after them, both in the order of their tables. The scroll
// position and the rows on screen count along this order, so whoever turns a row into an
// improvement needs the same list.
std::vector<int> listed_improvements()
{
    std::vector<int> listed;
    for (int building = ImprovementId::FirstBuilding; building <= ImprovementId::LastBuilding; ++building) {
        if (this_city::has(building))
            listed.push_back(building);
    }
    for (int wonder = 0; wonder < wonder_count; ++wonder) {
        // A wonder is found by the city recorded for it in the game, not by asking the city as for
        // buildings.
        if (game.wonder_city[wonder] == current_city)
            listed.push_back(wonder_improvement(wonder));
    }
    return listed;
}

void draw_city_supported_units(CityWin& win, bool show)
{
    draw_region(win, win.regions.support, show, paint_supported_units);
}

void draw_city_improvements(CityWin& win, bool show)
{
    draw_region(win, win.regions.improvements, show, paint_improvements);
}

} // namespace qor
