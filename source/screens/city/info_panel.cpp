// The information panel: the garrison with the city's trade, or a small map of where its units are.
#include "engine/city/current_city.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/units/stacks.h"
#include "screens/city/city_drawing.h"
#include "shell/art/art_sprites.h"
#include "shell/map/draw_pieces.h"
#include "shell/window/drawing.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace qor {
namespace {

// In design units, within the region.
constexpr int panel_width = 244;
// The horizontal part also serves as the margin on the right: the row of pollution marks is given
// the panel's width less twice this value.
constexpr Point pollution_corner{7, 100};
constexpr Point trade_corner{7, 133};

// At the map's normal zoom.
constexpr int garrison_top = 4;
constexpr int garrison_row_height = 52;

// The garrison has this many rows with home names, and as many again set between them.
constexpr int front_rows = 2;
// `substr` stops at the end of the text, so shorter names are drawn whole.
constexpr std::size_t home_name_letters = 3;

// The row number goes along with the place because `draw_garrison` treats the rows differently:
// only those below `front_rows` get a home name, and row 0 has a slightly lower spot.
struct GarrisonCell {
    Point at;
    int row = 0;
};

/// Two rows, and then two more in the gaps between those.
std::vector<GarrisonCell> garrison_cells(Point first, int columns, Size step)
{
    std::vector<GarrisonCell> cells;
    for (int row = 0; row < 2 * front_rows; ++row) {
        // These rows are moved half a step right and down. `row % front_rows` takes rows 2 and 3
        // back to the heights of rows 0 and 1 before that shift.
        const bool between = row >= front_rows;
        const Point start = between ? first + Point{step.width / 2, step.height / 2} : first;
        // A shifted row has one cell fewer, or its last picture would stand out half a step on the
        // right. Four columns give 4 + 4 + 3 + 3 = 14 cells.
        for (int column = 0; column < (between ? columns - 1 : columns); ++column)
            cells.push_back({start + Point{column * step.width, row % front_rows * step.height}, row});
    }
    return cells;
}

void draw_home_name(CityWin& win, const Unit& unit, Point at, int width)
{
    // A unit without a valid home city shows the start of the label for none instead.
    const std::string_view name =
        is_valid_city(unit.home()) ? cities[unit.home()].name.view() : std::string_view(label_text(Label::None));
    set_ink(Colour::Black, CityColour::HomeCityShadow);
    draw_text_centred(win, name.substr(0, home_name_letters), at.x, at.y, width);
}

// Walks the stack and the cells side by side, so slot n belongs to the nth unit of the stack.
// Units beyond the last cell are not drawn.
void draw_garrison(CityWin& win)
{
    const int zoom = win.tile_zoom();
    const Size step{zoomed(unit_cell_size.width, zoom), zoomed(garrison_row_height, zoom)};
    const int picture_height = zoomed(unit_cell_size.height, zoom);
    const int columns = win.scale(panel_width) / step.width;
    Point first = win.regions.panel.top_left() +
                  Point{(win.scale(panel_width) - columns * step.width) / 2, zoomed(garrison_top, zoom)};

    int unit = first_unit_at(this_city::record().x, this_city::record().y);
    // When one row is enough, it moves half a step down and the title takes the space above. A
    // larger garrison has no title.
    if (stack_total(unit, StackSum::Units) <= columns) {
        first.y += step.height / 2;
        draw_panel_title(win, Label::UnitsPresent);
    }
    win.spots.remove_kind(CitySpot::UnitInCity);
    int slot = 0;
    for (const auto& [at, row] : garrison_cells(first, columns, step)) {
        constexpr int top_row_trim = 3;
        win.spots.add(slot++, CitySpot::UnitInCity, at, step.width, picture_height - (row == 0 ? top_row_trim : 0));
        // The loop goes on after the last unit, because the empty cells still get their spots.
        if (unit == none)
            continue;
        draw_unit(win, unit, UnitDrawFlag::HealthBar, at.x, at.y, zoom);
        if (row < front_rows)
            draw_home_name(win, units[unit], {at.x, at.y + picture_height}, step.width);
        unit = next_unit_in_stack(unit);
    }
}

const std::string& commodity_name(int commodity)
{
    // An index past the table falls back to string 0 of the heap. There is no check for negative
    // values, so callers turn the sign or branch off first.
    return heap_string(commodity < commodity_count ? commodity_names[commodity] : 0);
}

/// Goods that are spoken for stand in brackets.
std::string commodity_line(Label label, const std::array<std::int8_t, 3>& goods)
{
    std::string text = label_text(label);
    std::string_view separator = ": ";
    for (const int good : goods) {
        // `exchange` hands out the colon once and leaves the comma for the rest. Goods 3, -5 and 7
        // give the label, a colon, then the name of 3, the name of 5 in brackets and the name of
        // 7.
        text += std::exchange(separator, ", ");
        text += good < 0 ? fmt::format("({})", commodity_name(-good)) : commodity_name(good);
    }
    return text;
}

void draw_route(CityWin& win, int route, Point at)
{
    const City& city = this_city::record();
    const int commodity = city.route_commodity[route];
    // A negative commodity marks a food route: it is shown as a loss of one food, and
    // `route_income` is not read for it.
    const bool food = commodity < 0;
    std::string text;
    append_city_name(text, city.route_partner[route]);
    text += food ? fmt::format(" {}: -1", label_text(Label::FoodSupplies))
                 : fmt::format(" {}: +{}", commodity_name(commodity), city_calc.route_income[route]);
    // The text's end is where the icon goes, so the text has to be drawn first.
    const int end = draw_text(win, text, at.x, at.y);
    draw_zoomed(win, city_icon(food ? CityIcon::FoodMark : CityIcon::TradeMark),
                {end + win.scale(2), at.y + win.scale(3)});
}

void draw_commerce(CityWin& win)
{
    const City& city = this_city::record();
    const int line = QXLineHeight(win.font.handle) - 2;
    Point at = win.regions.panel.top_left() + win.scale(trade_corner);
    set_ink(CityColour::Tax, CityColour::HeadingShadow);
    // Without Commerce the supplies and demands are left out and the routes move up into their
    // place.
    if (this_city::owner_knows(AdvanceId::Commerce)) {
        draw_text(win, commodity_line(Label::Supplies, city.supplies), at.x, at.y);
        draw_text(win, commodity_line(Label::Demands, city.demands), at.x, at.y + line);
        // An empty line follows, unless the routes need the room.
        at.y += (city.route_count < max_routes ? 3 : 2) * line;
    }
    at.y += win.scale(2);
    // The count is capped at `max_routes`, which bounds the index into the route arrays.
    for (int route = 0; route < std::min<int>(city.route_count, max_routes); ++route, at.y += line)
        draw_route(win, route, at);
}

void draw_city_units_panel(CityWin& win)
{
    draw_garrison(win);
    if (city_calc.pollution > 0)
        draw_zoomed_row(win, art_sprites.pollution_sprite, win.regions.panel.top_left() + win.scale(pollution_corner),
                        city_calc.pollution, city_calc.pollution, win.scale(tile_cell_size.width),
                        win.regions.panel.width() - win.scale(2 * pollution_corner.x));
    draw_commerce(win);
}

void draw_city_map_panel(CityWin& win)
{
    const Rect area = win.regions.panel.inflated(-2, -2);
    // The smaller of the two ratios is used so that the whole map fits: an area of 240 by 120 and
    // a map of 80 by 60 give 3 and 2, so 2. If the map is larger than the area, the outer `max`
    // keeps the cell at one pixel and the clip below cuts off what sticks out.
    const int cell = std::max(clamp(area.width() / world_map.width, 1, area.height() / world_map.height), 1);
    const Point corner{area.left + (area.width() - cell * world_map.width) / 2,
                       area.top + (area.height() - cell * world_map.height) / 2};
    // Puts the capital in the middle column on a round world. A column becomes a map x by adding
    // the shift, and a map x becomes a column by subtracting it; both need wrapping.
    const int shift = is_flat_world() ? 0 : this_city::nation().capital_x - world_map.width / 2;
    const auto dot = [&](int column, int row, int colour) {
        fill_rect(win, corner.x + column * cell, corner.y + row * cell, cell, cell, colour);
    };

    // Intersected with the clip already set, so that drawing is never widened beyond it.
    const ScopedClip clip(win, area.intersected(win.GetClip()));
    for (int y = 0; y < world_map.height; ++y) {
        for (int column = 0; column < world_map.width; ++column) {
            // A square is two columns wide.
            const int x = snap_to_tile(wrap_x(column + shift), y).x;
            if (is_on_map(x, y) && (game.reveal_all || tile_seen_by(x, y, this_city::owner())))
                dot(column, y, is_ocean(x, y) ? Colour::Ocean : Colour::Land);
        }
    }
    for (int unit = 0; unit < game.unit_count; ++unit) {
        // Units with a negative x have no place on the map and are skipped.
        if (units[unit].home() == current_city && units[unit].x >= 0)
            dot(wrap_x(units[unit].x - shift), units[unit].y, CityColour::UnitDot);
    }
    // Drawn after the units, so that the city's own dot covers those of units standing in it.
    dot(wrap_x(this_city::record().x - shift), this_city::record().y, Colour::White);
    draw_panel_title(win, Label::SupportMap);
}

void paint_info_panel(CityWin& win)
{
    // A mode other than these three draws nothing.
    switch (win.panel_mode) {
    case CityInfo::Units: return draw_city_units_panel(win);
    case CityInfo::Map: return draw_city_map_panel(win);
    case CityInfo::Happiness: return draw_city_happiness_panel(win);
    }
}

} // namespace

void draw_panel_title(CityWin& win, Label title)
{
    const Rect& area = win.regions.panel_title;
    draw_heading(win, title, {area.left, area.top + win.scale(1)}, area.width());
}

void draw_city_info_panel(CityWin& win, bool show)
{
    draw_region(win, win.regions.panel, show, paint_info_panel);
}

} // namespace qor
