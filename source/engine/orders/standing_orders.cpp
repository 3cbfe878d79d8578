/*
 * Carries out a unit's standing order one step at a time, and holds the single acts of founding,
 * pillaging and heading home. `carry_out_order` reads the order from the unit's record and passes
 * it to fortifying, terrain work or a goto step, which may change that order for the next call.
 * `send_unit_to_nearest_city` only writes a goal and a GoTo order for later calls to follow.
 * Founding and pillaging track the unit and work from copies of its position and owner.
 */
#include "engine/orders/standing_orders.h"

#include "engine/city/city_lifecycle.h"
#include "engine/movement/move_step.h"
#include "engine/movement/path_finding.h"
#include "engine/outside/outside.h"
#include "engine/treaties/aggression.h"
#include "engine/turn/loop_state.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/nations/goals.h"
#include "model/nations/treaties.h"
#include "model/records/tracked_index.h"
#include "model/rules/rule_tables.h"
#include "model/units/adjacency.h"
#include "model/units/unit_queries.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int smallest_garrison_home = 3; ///< citizens
constexpr int struggling = 10;            ///< refused steps
constexpr int pillage_goal_priority = 4;
constexpr int out_of_reach = 999;

bool is_computer_variant(UnitOrder order)
{
    return order != basic_order(order);
}

/// A computer nation lets the city that a unit guards pay for it.
void rehome_garrison(Unit& unit)
{
    if (is_human(unit.owner) || unit.home() == none)
        return;
    // In a fortress the nation's nearest city counts as guarded, elsewhere only a city on the very
    // square. A city below size 3 does not take the unit on.
    const int guarded = has_fortress(tile_improvements(unit.x, unit.y)) ? nearest_city(unit.x, unit.y, unit.owner)
                                                                        : city_at(unit.x, unit.y);
    const int old_home = unit.home();
    if (guarded == none || guarded == old_home || cities[guarded].size < smallest_garrison_home)
        return;
    unit.home_city = wrap_u8(guarded);
    screens().redraw_city_window_if_showing(old_home);
    screens().redraw_city_window_if_showing(guarded);
}

void note_progress_of_journey(int unit)
{
    Unit& record = units[unit];
    record.flags.clear(UnitFlag::GotoReached);
    // Computer variants keep their order even on the goal square; only a basic order ends here.
    if (record.x != record.goto_x || record.y != record.goto_y || is_computer_variant(record.orders))
        return;
    record.orders = UnitOrder::None;
    record.flags.set(UnitFlag::GotoReached);
    if (is_human(record.owner))
        return;
    // A computer's ship stops for the turn on arrival. Its other units stop only after 10 or more
    // refused steps with no foreign unit adjacent; at 9 they keep their moves.
    if (unit_types[record.type].domain == Domain::Sea ||
        (record.stuck_count >= struggling && !foreign_units_adjacent(record.x, record.y, record.owner))) {
        end_unit_moves(unit);
        note_transport_stopped(unit);
    }
}

TileFlags first_to_pillage(int unit_type, TileFlags built)
{
    // Only the Railroad flag goes when there is one, so the road is left for a later pillage.
    const TileFlags best_way = built.has(TileFlag::Railroad) ? TileFlag::Railroad : TileFlag::Road;
    if (unit_type == UnitTypeId::Partisans && built.has(TileFlag::Road))
        return best_way;
    if (built.has_any(farmland_flags))
        return built.has(TileFlag::Mine) ? TileFlag::Mine : TileFlag::Irrigation;
    return built.has(TileFlag::Fortress) ? airbase_flags : best_way;
}

struct Base {
    Point square;
    int distance = no_distance;

    void prefer_if_nearer(const Unit& unit, int x, int y)
    {
        // Strictly less, so the first found wins a tie: a city at 5 steps is kept over a carrier
        // at 5, but not over one at 4.
        if (const int steps = step_distance(unit.x, unit.y, x, y); steps < distance)
            *this = {{x, y}, steps};
    }
};

Base nearest_own_city(const Unit& unit)
{
    const bool walks = unit_types[unit.type].domain == Domain::Land;
    Base base;
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        // A land unit counts only cities on the same body as its own square; ships and aircraft
        // are not held to that.
        if (city.owner == unit.owner && (!walks || body_of(city) == tile_body(unit.x, unit.y)))
            base.prefer_if_nearer(unit, city.x, city.y);
    }
    return base;
}

void prefer_nearer_carrier(const Unit& aircraft, Base& base)
{
    const bool missile = unit_types[aircraft.type].has(UnitAbility::Missile);
    for (int index = 0; index < game.unit_count; ++index) {
        const Unit& ship = units[index];
        const UnitType& type = unit_types[ship.type];
        // Missiles may also use Invisible units, other aircraft only those that carry aircraft.
        // Units off the map are passed over.
        if (ship.owner == aircraft.owner && is_on_map(ship.x, ship.y) &&
            (type.has(UnitAbility::CarriesAircraft) || (missile && type.has(UnitAbility::Invisible))))
            base.prefer_if_nearer(aircraft, ship.x, ship.y);
    }
}

} // namespace

// Work orders are told by their range in the enum, so an order placed between BuildFortress and
// BuildAirbase goes to `do_terrain_work`. A refused goto step still gives true.
bool carry_out_order(int unit)
{
    const UnitOrder order = units[unit].orders;
    if (order == UnitOrder::Fortify)
        fortify_unit(unit);
    else if (order >= UnitOrder::BuildFortress && order <= UnitOrder::BuildAirbase)
        do_terrain_work(unit, order);
    else if (order == UnitOrder::GoTo || order == UnitOrder::ComputerStep)
        step_goto(unit);
    else
        return false;
    return true;
}

bool carry_out_order_with_wait(int unit)
{
    return carry_out_order(unit);
}

bool step_goto_current_unit(int unit)
{
    return carry_out_order(unit);
}

void fortify_unit(int unit)
{
    Unit& record = units[unit];
    awaiting_orders = false;
    record.orders = UnitOrder::Fortified;
    rehome_garrison(record);
    map_display().redraw_map_tile(record.x, record.y);
    screens().refresh_city_after_unit_move(unit, none, none);
}

bool step_goto(int unit)
{
    awaiting_orders = false;
    path_search.owner_filter = is_computer_variant(units[unit].orders) ? none : units[unit].owner;
    // A negative direction means that there is no step to take, and the order is dropped. On
    // `wait_direction` the order stays for another try. Neither counts as refused.
    const int direction = next_goto_direction(unit);
    if (direction < 0) {
        units[unit].orders = UnitOrder::None;
        note_transport_stopped(unit);
    } else if (direction != wait_direction) {
        if (!move_unit_interactive(unit, direction))
            return false;
        note_progress_of_journey(unit);
    }
    path_search.owner_filter = none;
    return true;
}

void found_city(int unit, int city, std::string_view name)
{
    const TrackedUnit founder(unit);
    const int x = units[unit].x;
    const int y = units[unit].y;
    const int owner = units[unit].owner;
    if (game.reveal_all != 0 || owner == viewing_nation)
        map_display().bring_tile_into_view(x, y, owner);
    if (city == none)
        city = create_city(x, y, owner);
    // The unit is deleted only once there is a city, so a failed founding does not spend it here.
    if (city == none)
        return;
    if (!name.empty())
        cities[city].name = name;
    if (founder.exists())
        delete_unit(founder);
    set_tile_improvements(x, y, farmland_flags | TileFlags{TileFlag::Road, TileFlag::Railroad, TileFlag::Fortress},
                          false);
    update_all_tile_memories(x, y);
    map_display().redraw_map_around(x, y);
}

void pillage_tile(int unit, int improvements)
{
    const TrackedUnit pillager(unit);
    const Unit raider = units[unit];
    // The owner of the nearest city counts as the injured party, however far off that city is.
    // Only a human raider goes through the treaty check, and stopping there leaves the square and
    // the unit's moves as they were.
    int city = nearest_city(raider.x, raider.y);
    if (city != none && cities[city].owner != raider.owner && is_human(raider.owner) &&
        check_treaty_partner_objection(raider.owner, cities[city].owner, any_treaty))
        return;

    const TileFlags ruined = improvements > 0 ? TileFlags::from_bits(wrap_u8(improvements))
                                              : first_to_pillage(raider.type, tile_improvements(raider.x, raider.y));
    set_tile_improvements(raider.x, raider.y, ruined, false);

    city = nearest_city(raider.x, raider.y);
    if (city != none) {
        const int victim = cities[city].owner;
        update_tile_memory(raider.x, raider.y, raider.owner);
        update_tile_memory(raider.x, raider.y, victim);
        // Pillaging nearest to a foreign city sets War with its owner and gives that nation an
        // attack goal on the square.
        if (victim != raider.owner) {
            set_treaty_flags(raider.owner, victim, TreatyFlag::War);
            add_ai_goal(victim, raider.x, raider.y, UnitRole::Attack, pillage_goal_priority);
        }
    }
    map_display().redraw_map_around(raider.x, raider.y);
    end_unit_moves(pillager);
}

int flight_reach(int unit)
{
    // The turn in progress is left out, since `moves_left` covers it. With range 2, aux 0, an
    // allowance of 30, 12 moves left and a road multiplier of 3, the reach is (30 * 1 + 12) / 3 =
    // 14 steps.
    const int whole_turns = type_of(unit).range - units[unit].aux - 1;
    return (move_allowance(unit) * whole_turns + moves_left(unit)) / std::max<int>(1, cosmic.road_multiplier);
}

void send_unit_to_nearest_city(int unit)
{
    Unit& record = units[unit];
    const UnitType& type = unit_types[record.type];
    Base base = nearest_own_city(record);
    // Stays the distance to a city, even when a carrier turns out to be nearer below.
    nearest_city_distance = base.distance;
    if (type.domain == Domain::Air) {
        if (has_airbase(tile_improvements(record.x, record.y))) {
            if (!is_human(record.owner))
                end_unit_moves(unit);
            return;
        }
        prefer_nearer_carrier(record, base);
    }
    // No order is given when the base is 999 or more steps off, or when a human's aircraft lacks
    // the reach. Computer aircraft are not held to their reach.
    if (base.distance >= out_of_reach ||
        (is_human(record.owner) && type.range != 0 && base.distance > flight_reach(unit)))
        return;
    if (base.square == Point{record.x, record.y}) {
        end_unit_moves(unit);
        return;
    }
    record.orders = UnitOrder::GoTo;
    record.goto_x = wrap_i16(base.square.x);
    record.goto_y = wrap_i16(base.square.y);
}

} // namespace qor
