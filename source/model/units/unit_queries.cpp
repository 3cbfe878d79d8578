/*
 * Derives hit points and move points from a unit's record, type and owner, and searches the unit
 * table for the next unit to command or the nearest one. Activation rests on can_unit_move, which
 * rests on moves_left and so on move_allowance, so damage and nation-wide sea bonuses also affect
 * which unit is offered next. It also fills a scratch record for units that need no entry of their
 * own.
 */
#include "model/units/unit_queries.h"

#include "base/numbers.h"
#include "base/resettable.h"
#include "model/map/geometry.h"
#include "model/nations/advances.h"
#include "model/nations/wonders.h"
#include "model/rules/rule_tables.h"
#include "model/text/labels.h"
#include "model/units/stacks.h"

#include <algorithm>

namespace qor {

// Second result of nearest_unit, overwritten by each call; read it before searching again.
int nearest_unit_distance = 0;

namespace {

const OnReset reset_nearest{[] { nearest_unit_distance = 0; }};

constexpr int scratch_position = -50;

/// In full moves.
int sea_bonus(int owner, const UnitType& type)
{
    // The bonuses add up to at most 1 + 2 + 1 = 4 full moves, which move_allowance converts to
    // move points.
    int bonus = knows_advance(owner, AdvanceId::AtomicReactors) ? 1 : 0;
    if (nation_has_wonder(owner, WonderId::FastShips))
        bonus += 2;
    if (nation_has_wonder(owner, WonderId::SafeSeas) && !type.has(UnitAbility::UnsafeAtSea))
        ++bonus;
    return bonus;
}

int nation_giving_orders()
{
    return net_game.active ? viewing_nation : game.moving_nation;
}

/// Land units win ties of distance against ships, and the active unit wins against its equals.
int nearest_unit_awaiting_orders(Point origin)
{
    int best = none;
    int best_key = no_distance;
    for (int unit = 0; unit < game.unit_count; ++unit) {
        const Unit& record = units[unit];
        if (!can_activate_unit(unit) || record.flags.has(UnitFlag::Skipped))
            continue;
        // Doubling leaves room for the tie-break: at distance 3 a land unit has key 6 and a ship
        // 7, yet both beat a land unit at distance 4 with key 8.
        const int key = 2 * real_distance(origin.x, origin.y, record.x, record.y) +
                        (unit_types[record.type].domain == Domain::Sea ? 1 : 0);
        if (key < best_key || (key == best_key && unit == game.active_unit)) {
            best = unit;
            best_key = key;
        }
    }
    return best;
}

} // namespace

int full_hit_points(int unit)
{
    return type_of(unit).hit_points;
}

int hit_points_left(int unit)
{
    // Damage is wiped in the record itself, so this query can change the unit.
    if (!game.rule_flags.has(RuleFlag::HitPointCombat))
        units[unit].damage = 0;
    return std::max(0, full_hit_points(unit) - units[unit].damage);
}

int move_allowance(int unit)
{
    const Unit& record = units[unit];
    const UnitType& type = unit_types[record.type];
    if (type.moves == 0)
        return 0;
    // The floor of 1 keeps the divisions below from dividing by zero.
    const int full_move = std::max<int>(1, cosmic.road_multiplier);
    const bool ship = type.domain == Domain::Sea;
    const int sound = type.moves + (ship ? sea_bonus(record.owner, type) * full_move : 0);
    if (record.damage == 0 || !game.rule_flags.has(RuleFlag::HitPointCombat) || type.domain == Domain::Air)
        return sound;

    // With a full move of 3 and a sound allowance of 6, a unit at 15 of 20 hit points gets 15 * 6
    // / 20 = 4, rounded up to 2 whole moves, or 6 points. Multiplying first avoids losing the
    // fraction too early.
    const int damaged = hit_points_left(unit) * sound / std::max(1, full_hit_points(unit));
    const int whole_moves = (damaged + full_move - 1) / full_move;
    return std::max(whole_moves, ship ? 2 : 1) * full_move;
}

int moves_left(int unit)
{
    return std::max(0, move_allowance(unit) - units[unit].moves_spent);
}

int end_unit_moves(int unit)
{
    if (unit < 0)
        return 0;
    const int allowance = move_allowance(unit);
    // The spent moves are held in a byte and capped to fit it, while the caller gets the uncapped
    // allowance.
    units[unit].moves_spent = saturate_u8(allowance);
    return allowance;
}

bool can_activate_unit(int unit)
{
    // Fortified units are excluded here but not in can_unit_move, so they may still have moves
    // without being offered for orders.
    return is_valid_unit(unit) && units[unit].owner == nation_giving_orders() &&
           is_on_map(units[unit].x, units[unit].y) && units[unit].orders != UnitOrder::Fortified && can_unit_move(unit);
}

bool can_unit_move(int unit)
{
    return is_valid_unit(unit) && units[unit].x >= 0 && units[unit].orders != UnitOrder::Sentry && moves_left(unit) > 0;
}

int find_next_active_unit(int from)
{
    Point origin{cursor_x, cursor_y};
    int comes_last = none;
    if (is_valid_unit(from) && units[from].owner == nation_giving_orders()) {
        origin = {units[from].x, units[from].y};
        comes_last = game.active_unit;
    }
    // The first search passes over skipped units. If it fails, the skips are cleared except on the
    // active unit, so the others get another turn before it; the next failure clears that one too.
    // The third search therefore sees all candidates.
    for (int pass = 0; pass < 3; ++pass) {
        if (const int found = nearest_unit_awaiting_orders(origin); found != none)
            return found;
        for (int unit = 0; unit < game.unit_count; ++unit) {
            if (pass > 0 || unit != comes_last)
                units[unit].flags.clear(UnitFlag::Skipped);
        }
    }
    return none;
}

int nearest_unit(int x, int y, int nation, int excluded)
{
    int nearest = none;
    nearest_unit_distance = no_distance;
    for (int unit = 0; unit < game.unit_count; ++unit) {
        if (unit == excluded || (nation >= 0 && units[unit].owner != nation))
            continue;
        const int distance = real_distance(x, y, units[unit].x, units[unit].y);
        // Because equal distances also match, the highest index wins among equally near units.
        if (distance <= nearest_unit_distance) {
            nearest = unit;
            nearest_unit_distance = distance;
        }
    }
    return nearest;
}

std::string_view home_city_name(int unit)
{
    const int home = units[unit].home();
    return home == none ? std::string_view(label_text(Label::None)) : cities[home].name.view();
}

int prepare_scratch_unit(int type, int owner)
{
    // The links are overwritten without mending the neighbours, so a scratch unit placed on the
    // map must be unlinked before it is prepared again.
    Unit& unit = units[scratch_unit];
    unit.type = wrap_u8(type);
    unit.owner = wrap_i8(owner);
    unit.x = unit.y = scratch_position;
    unit.flags = {};
    unit.seen_by = {};
    unit.orders = UnitOrder::None;
    unit.moves_spent = unit.aux = unit.stuck_count = 0;
    unit.home_city = no_home_city;
    unit.goto_x = unit.goto_y = none;
    unit.prev_in_stack = unit.next_in_stack = none;
    return scratch_unit;
}

int place_scratch_unit(int type, int owner, int x, int y)
{
    link_unit_at(prepare_scratch_unit(type, owner), x, y);
    return scratch_unit;
}

} // namespace qor
