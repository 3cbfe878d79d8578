// A computer nation that has emptied an enemy city sends whoever can reach it to walk in.
#include "base/scoped_value.h"
#include "engine/combat/nuclear.h"
#include "engine/movement/path_finding.h"
#include "engine/orders/air_transport.h"
#include "model/cities/city_queries.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/rules/rule_tables.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

constexpr int marching_reach = 6;
constexpr char follow_up_tag = 'K';

// The unit must stand in a city and must not have dropped already. Spent moves rule it out too,
// unless it carries the Defensive flag.
bool can_drop_on(const Unit& unit, int x, int y)
{
    const bool ready = unit.moves_spent == 0 || unit.flags.has(UnitFlag::Defensive);
    return unit_types[unit.type].has(UnitAbility::Paradrop) && ready && !unit.flags.has(UnitFlag::Paradropped) &&
           city_at(unit.x, unit.y) != none && step_distance(unit.x, unit.y, x, y) <= cosmic.paradrop_range;
}

// Defenders stay in their city, but the same units out in the open may go. Equal body numbers are
// a cheap first test before the path search.
bool is_free_to_march(int index, int x, int y)
{
    const Unit& unit = units[index];
    const UnitType& type = unit_types[unit.type];
    if (type.domain != Domain::Land || type.attack == 0 || moves_left(index) <= 0)
        return false;
    const bool garrison = type.role == UnitRole::Defend && city_at(unit.x, unit.y) != none;
    return !garrison && step_distance(unit.x, unit.y, x, y) <= marching_reach &&
           tile_body(unit.x, unit.y) == tile_body(x, y);
}

// The search takes its input from the shared path_search record. The owner filter gets its old
// value back on return, while the goal and the unit type stay as set here. With 3 moves left the
// cost limit is 6.
bool finds_way(int index, int x, int y)
{
    const Unit& unit = units[index];
    const ScopedValue own_squares_only(path_search.owner_filter, unit.owner);
    path_search.goal_x = x;
    path_search.goal_y = y;
    path_search.unit_type = unit.type;
    return flood_path_costs(unit.x, unit.y, 2 * moves_left(index)) != Direction::None;
}

} // namespace

// One paradrop is enough and ends the call at once. Only when no unit of the attacker can drop do
// the marchers get orders, and then every one that qualifies is sent.
void order_follow_up_units(int attacker, int x, int y)
{
    for (int index = 0; index < game.unit_count; ++index) {
        const Unit& unit = units[index];
        if (unit.owner == attacker && is_on_map(unit.x, unit.y) && can_drop_on(unit, x, y)) {
            paradrop_unit(index, x, y);
            return;
        }
    }

    const int occupant = tile_occupant(x, y);
    for (int index = 0; index < game.unit_count; ++index) {
        Unit& unit = units[index];
        // Allies join in only if a computer plays them and they do not hold the target square
        // themselves.
        const bool takes_part =
            unit.owner == attacker || (!is_human(unit.owner) && unit.owner != occupant && allied(attacker, unit.owner));
        // The tests run from cheap to costly: the map check guards the square lookups, and the
        // path search comes last.
        if (!takes_part || !is_on_map(unit.x, unit.y) || !is_free_to_march(index, x, y) || !finds_way(index, x, y))
            continue;
        unit.orders = UnitOrder::GoTo;
        unit.goto_x = wrap_i16(x);
        unit.goto_y = wrap_i16(y);
        unit.ai_tag = follow_up_tag;
    }
}

} // namespace qor
