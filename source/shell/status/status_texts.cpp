/*
 * Turns game records into the short strings that the status window draws, without drawing anything
 * itself. The line functions answer one string per row, in the order in which the rows are
 * stacked, and the small helpers above them build the pieces. What is told depends on two globals:
 * viewing_nation decides whose knowledge counts, and a nonzero game.reveal_all lifts the limits
 * and adds unit numbers. Unit indices are used on the tables as they come, so callers must pass
 * valid ones.
 */
#include "shell/status/status_texts.h"

#include "model/calendar.h"
#include "model/cities/city_queries.h"
#include "model/map/tiles.h"
#include "model/nations/nation_texts.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/text/text_builders.h"
#include "model/units/unit_queries.h"
#include "shell/map/draw_pieces.h"
#include "shell/map/draw_tile.h"

#include <fmt/core.h>

#include <algorithm>

namespace qor {
namespace {

std::string bracketed(std::string_view text)
{
    return fmt::format("({})", text);
}

// A type number past the end of the table gets a blank type instead of a read outside it. The
// blank is static, so the reference stays good after the return.
const UnitType& type_or_blank(const Unit& unit)
{
    static constexpr UnitType unknown;
    return unit.type < unit_type_slots ? unit_types[unit.type] : unknown;
}

std::string automated_mark(const Unit& unit)
{
    return unit.flags.has(UnitFlag::Automated) ? label_text(Label::Auto) + ' ' : "";
}

/// With a caravan's load or a veteran's mark.
std::string full_type_name(const Unit& unit)
{
    std::string text = heap_string(type_or_blank(unit).name);
    if (type_or_blank(unit).role == UnitRole::Trade) {
        const int load = unit.commodity();
        // A negative load stands for food, which has no entry in commodity_names. A load past the
        // table adds nothing to the name.
        if (load < commodity_count)
            text += ": " + (load < 0 ? label_text(Label::Food) : heap_string(commodity_names[load]));
    } else if (unit.flags.has(UnitFlag::Veteran)) {
        text += ' ' + bracketed(label_text(Label::Veteran));
    }
    return text;
}

/// For those who play with the whole world revealed.
std::string index_mark(int unit)
{
    if (game.reveal_all == 0)
        return {};
    // The star sets apart units of the Settle role that carry the Worker flag.
    const bool worker = type_or_blank(units[unit]).role == UnitRole::Settle && units[unit].flags.has(UnitFlag::Worker);
    return fmt::format(" ({}{})", unit, worker ? "*" : "");
}

std::string moves_text(int unit)
{
    const Unit& record = units[unit];
    // Moves are counted in fractions, per_move to a whole one. The floor of 1 protects the
    // divisions below from a multiplier of zero. With 3 to a move and 4 left, the text reads 1
    // 1/3.
    const int per_move = std::max<int>(cosmic.road_multiplier, 1);
    const int left = moves_left(unit);
    std::string text = fmt::format("{}: {}", label_text(Label::Moves), left / per_move);
    if (left % per_move != 0)
        text += fmt::format(" {}/{}", left % per_move, per_move);
    // The bracketed figure is the whole moves left over all the turns of the type's range. With
    // range 2, aux 1, an allowance of 30, 6 spent and 3 to a move it is (1 * 30 - 6) / 3 = 8.
    if (const int range = type_or_blank(record).range; range >= 1)
        text += fmt::format(" ({})", ((range - record.aux) * move_allowance(unit) - record.moves_spent) / per_move);
    return text;
}

std::string works_text(TileFlags works)
{
    std::string text;
    // Where both flags are set only the railroad is named.
    if (works.has_any({TileFlag::Road, TileFlag::Railroad}))
        append_label(text, works.has(TileFlag::Railroad) ? Label::Railroad : Label::Road);
    if (works.has_any(farmland_flags)) {
        if (!text.empty())
            append_comma(text);
        // Farmland is tried first, then the mine, and irrigation is what remains when both tests
        // fail.
        append_label(text, has_farmland(works)         ? Label::Farmland
                           : works.has(TileFlag::Mine) ? Label::Mine
                                                       : Label::Irrigation);
    }
    return text;
}

std::string terrain_name(int terrain, int special)
{
    return terrain < terrain_count ? heap_string(terrain_rules[terrain_rule_row(terrain, special)].name) : "";
}

} // namespace

StatusLines nation_status_lines(int nation)
{
    const Nation& record = nations[nation];
    // The lines are made empty first because the append helpers write into a string that exists.
    StatusLines lines(3);
    append_nation_population(lines[0], nation, -1);
    lines[0] += ' ' + label_text(Label::People);
    append_year(lines[1], game.year);
    append_gold(lines[2], record.treasury);
    // Rates of 4, 0 and 6 read as 4.0.6, in the order tax, luxury, science.
    lines[2] += fmt::format("  {}.{}.{}", record.tax_rate, record.luxury_rate(), record.science_rate);
    return lines;
}

std::string cursor_coordinates_text(int x, int y)
{
    std::string text = fmt::format("{}: ({}, {})", label_text(Label::Square), x, y);
    // The cursor may lie off the map, and then the body number is left out because no tile can be
    // asked for it.
    if (is_on_map(x, y))
        text += fmt::format(" {}", tile_body(x, y));
    return text;
}

StatusLines terrain_status_lines(int x, int y)
{
    // With everything revealed the viewer is none, and the same value goes to both the tile test
    // and the improvements below.
    const int viewer = game.reveal_all != 0 ? none : viewing_nation;
    if (!is_on_map(x, y) || !tile_seen_by(x, y, viewer))
        return {bracketed(label_text(Label::Unexplored))};

    StatusLines lines;
    const auto add = [&lines](std::string_view text) { lines.push_back(bracketed(text)); };
    const int terrain = tile_terrain(x, y);
    // Special 0 picks the row of the plain terrain. A special resource then gets a line of its
    // own, from another row for the same terrain.
    add(terrain_name(terrain, 0) + (has_river(x, y) ? ", " + label_text(Label::River) : ""));
    if (const int special = special_resource_at(x, y); special != 0)
        add(terrain_name(terrain, special));
    if (hut_at(x, y))
        add(label_text(Label::Hut));

    const TileFlags works = improvements_seen_by(x, y, viewer);
    // One of these flags must be set for works_text to be called, so it has something to name and
    // no empty pair of brackets appears.
    if (works.has_any(farmland_flags | TileFlag::Road))
        add(works_text(works));
    // The airbase is looked for only inside the fortress test, and it replaces the fortress's
    // name.
    if (works.has(TileFlag::Fortress))
        add(label_text(has_airbase(works) ? Label::Airbase : Label::Fortress));
    if (works.has(TileFlag::Pollution))
        add(label_text(Label::Pollution));
    return lines;
}

StatusLines active_unit_lines(int unit)
{
    return {moves_text(unit), std::string(home_city_name(unit)), std::string(nation_adjective(units[unit].owner))};
}

std::string active_unit_caption(int unit)
{
    return automated_mark(units[unit]) + full_type_name(units[unit]);
}

StatusLines listed_unit_lines(int unit)
{
    const Unit& record = units[unit];
    std::string orders;
    append_unit_order_text(orders, unit);
    // The viewer's own units show their home city, orders and full name.
    if (record.owner == viewing_nation)
        return {std::string(home_city_name(unit)) + index_mark(unit), orders, full_type_name(record)};

    // A foreign unit gets its bare type name, not full_type_name, so a caravan's load is not given
    // away. Its orders follow only when the world is revealed.
    StatusLines lines{std::string(nation_adjective(record.owner)) + index_mark(unit),
                      automated_mark(record) + heap_string(type_or_blank(record).name)};
    if (record.flags.has(UnitFlag::Veteran))
        lines[0] += ' ' + label_text(Label::Veteran);
    if (game.reveal_all != 0)
        lines.push_back(orders);
    return lines;
}

std::string more_units_text(int count)
{
    return fmt::format("({} {} {})", count, label_text(Label::More),
                       label_text(count == 1 ? Label::Unit : Label::Units));
}

void append_unit_order_text(std::string& text, int unit)
{
    const Unit& record = units[unit];
    const int order = static_cast<int>(record.orders);
    // The same order serves for roads and railroads. On a square that already has a road it can
    // only mean the railroad, so this test comes before the table lookup.
    if (record.orders == UnitOrder::BuildRoad && is_on_map(record.x, record.y) &&
        tile_has(record.x, record.y, TileFlag::Road))
        return append_label(text, Label::BuildingRailroad);
    // Order 0 and numbers past the end of order_names both read as no orders.
    if (order == 0 || order >= order_name_count)
        return append_label(text, Label::NoOrders);

    append_heap_string(text, order_names[order].name);
    if (record.orders != UnitOrder::GoTo)
        return;
    append_space(text);
    // A destination city is named only if the viewer knows of it. Otherwise its coordinates are
    // given, which do not reveal that a city stands there.
    if (const int city = city_at(record.goto_x, record.goto_y); city != none && viewer_knows_city(city))
        append_city_name(text, city);
    else
        text += fmt::format("({}, {})", record.goto_x, record.goto_y);
}

} // namespace qor
