/*
 * Keeps the units that share a square in doubly linked lists held in the unit records, and answers
 * counts, sums and searches by walking them. Changes of place go through unlink_unit and then
 * link_unit_at, which together keep links, coordinates and the square's Units mark in agreement.
 * Queries built on stack_of accept any member, because the walk first goes back to the front.
 * Loops that relink units read the next link before each move, since the move overwrites it.
 */
#include "model/units/stacks.h"

#include "model/map/tiles.h"
#include "model/rules/rule_tables.h"
#include "model/units/unit_queries.h"

#include <algorithm>

namespace qor {
namespace {

template <typename Test>
int count_in_stack(int unit, Test test)
{
    int count = 0;
    for (const int member : stack_of(unit))
        count += test(member) ? 1 : 0;
    return count;
}

int share_of_total(int unit, StackSum kind)
{
    const UnitType& type = type_of(unit);
    switch (kind) {
    case StackSum::Cost: return type.cost;
    case StackSum::Defence: return type.defence;
    case StackSum::Units: return 1;
    case StackSum::Attack: return type.attack;
    // The front unit has no previous link, so it is left out whatever its role: three defenders
    // alone on a square give 2.
    case StackSum::DefendersAfterFirst: return type.role == UnitRole::Defend && units[unit].prev_in_stack >= 0;
    case StackSum::Ships: return type.domain == Domain::Sea;
    // A ship of capacity 3 with two land units gives 3 - 1 - 1 = 1. Land units without ships make
    // the sum negative, and aircraft do not change it.
    case StackSum::FreeRoom: return type.domain == Domain::Sea ? type.capacity : type.domain == Domain::Land ? -1 : 0;
    case StackSum::LongRangeAircraft: return type.domain == Domain::Air && type.range > 1;
    case StackSum::Missiles: return type.has(UnitAbility::Missile);
    case StackSum::Carriers: return type.has(UnitAbility::CarriesAircraft);
    case StackSum::Submarines: return type.has(UnitAbility::Invisible);
    }
    return 0;
}

} // namespace

int first_unit_in_stack(int unit)
{
    // A record that names itself as its predecessor would loop forever, so it counts as the front.
    // A negative index is returned unchanged.
    while (unit >= 0 && units[unit].prev_in_stack >= 0 && units[unit].prev_in_stack != unit)
        unit = units[unit].prev_in_stack;
    return unit;
}

int last_unit_in_stack(int unit)
{
    while (unit >= 0 && units[unit].next_in_stack >= 0)
        unit = units[unit].next_in_stack;
    return unit;
}

int next_unit_in_stack(int unit)
{
    return unit < 0 ? unit : units[unit].next_in_stack;
}

int first_unit_at(int x, int y)
{
    // The tile's owner mark settles an empty map square without a search. Positions off the map
    // have no tile and need the scan below.
    if (is_on_map(x, y) && units_owner_at(x, y) == none)
        return none;
    // The scan meets members in index order, not stack order, hence the walk to the front from the
    // first match.
    for (int unit = 0; unit < game.unit_count; ++unit) {
        if (units[unit].x == x && units[unit].y == y)
            return first_unit_in_stack(unit);
    }
    return none;
}

int first_unit_at_cursor()
{
    return is_on_map(cursor_x, cursor_y) ? first_unit_at(cursor_x, cursor_y) : none;
}

int nth_unit_in_stack(int unit, int n)
{
    for (const int member : stack_of(unit)) {
        // Counting starts at 0 for the front unit; an n past the end gives none.
        if (n-- == 0)
            return member;
    }
    return none;
}

void unlink_unit(int unit)
{
    if (unit < 0)
        return;
    Unit& record = units[unit];
    if (record.prev_in_stack >= 0)
        units[record.prev_in_stack].next_in_stack = record.next_in_stack;
    if (record.next_in_stack >= 0)
        units[record.next_in_stack].prev_in_stack = record.prev_in_stack;
    // Only a unit that stood alone leaves its square empty. This must run before the position and
    // links are reset below, because it reads both.
    if (record.prev_in_stack < 0 && record.next_in_stack < 0 && is_on_map(record.x, record.y))
        set_tile_improvements(record.x, record.y, TileFlag::Units, false);
    record.x = record.y = off_map;
    record.prev_in_stack = record.next_in_stack = none;
}

void link_unit_at(int unit, int x, int y)
{
    if (unit < 0)
        return;
    // The search has to come before the new coordinates are written. Otherwise the scan could find
    // the unit itself on the target square, take the square for empty and leave the units there
    // out of the list.
    const int found = first_unit_at(x, y);
    const int first = found == unit ? none : found; // an unlinked unit already stands at `off_map`
    Unit& record = units[unit];
    record.x = wrap_i16(x);
    record.y = wrap_i16(y);
    record.prev_in_stack = none;
    record.next_in_stack = wrap_i16(first);
    // The newcomer goes in front: unit 7 joining the stack 4, 9 makes it 7, 4, 9. The mark and the
    // occupant are written only for the first arrival on a map square.
    if (first >= 0) {
        units[first].prev_in_stack = wrap_i16(unit);
    } else if (is_on_map(x, y)) {
        set_tile_improvements(x, y, TileFlag::Units, true);
        set_tile_occupant(x, y, record.owner);
    }
}

void move_unit_to(int unit, int x, int y)
{
    unlink_unit(unit);
    link_unit_at(unit, x, y);
}

void move_unit_to_point(int unit, int position)
{
    // One number serves as both coordinates, so sorting_hold, -3, means the point (-3, -3).
    move_unit_to(unit, position, position);
}

void move_unit_to_stack_top(int unit)
{
    // The coordinates are passed by value, so they survive unlink_unit setting the record to
    // off_map.
    if (unit >= 0)
        move_unit_to(unit, units[unit].x, units[unit].y);
}

void move_unit_to_stack_bottom(int unit)
{
    // The last unit must be found while the links are intact. If it is another unit, the square
    // stays occupied throughout, so its mark needs no update when the links are joined by hand
    // below.
    const int last = last_unit_in_stack(unit);
    if (last == unit)
        return;
    unlink_unit(unit);
    units[unit].x = units[last].x;
    units[unit].y = units[last].y;
    units[unit].prev_in_stack = wrap_i16(last);
    units[last].next_in_stack = wrap_i16(unit);
}

// Members are moved from the front and each lands in front of the one before, so A, B, C arrive as
// C, B, A, ahead of units already there.
void move_stack(int unit, int x, int y)
{
    for (int member = first_unit_in_stack(unit); member >= 0;) {
        const int next = units[member].next_in_stack;
        move_unit_to(member, x, y);
        member = next;
    }
}

void ships_to_stack_top(int unit)
{
    if (unit < 0)
        return;
    // The square is noted first because the unit may itself be a ship, whose coordinates change
    // when it goes to the hold.
    const Point square{units[unit].x, units[unit].y};
    int last_ship = none;
    for (int member = first_unit_in_stack(unit); member >= 0;) {
        const int next = units[member].next_in_stack;
        if (type_of(member).domain == Domain::Sea) {
            move_unit_to_point(member, sorting_hold);
            last_ship = member;
        }
        member = next;
    }
    // From land L1, ships S1 and S2, and land L2, the hold receives S2, S1, and the return gives
    // S1, S2, L1, L2. Without ships last_ship is none and nothing moves.
    move_stack(last_ship, square.x, square.y); // each move reverses the order, so two keep it
}

int stack_total(int unit, StackSum kind)
{
    int total = 0;
    for (const int member : stack_of(unit))
        total += share_of_total(member, kind);
    return total;
}

int count_stack_role(int unit, int role)
{
    return count_in_stack(unit, [&](int member) { return type_of(member).role == role; });
}

int position_in_stack(int unit)
{
    int position = 0;
    // The front unit has position 0. The walk ends only on meeting the unit, so it must be
    // reachable from the front of its own list.
    for (int member = first_unit_in_stack(unit); member != unit; member = units[member].next_in_stack)
        ++position;
    return position;
}

int stack_size(int unit)
{
    return stack_total(unit, StackSum::Units);
}

int count_stack_type(int unit, int type)
{
    return count_in_stack(unit, [&](int member) { return units[member].type == type; });
}

bool stack_has_type(int unit, int type)
{
    return count_stack_type(unit, type) > 0;
}

int nth_unit_of_role(int unit, int role, int n)
{
    for (const int member : stack_of(unit)) {
        // The count goes down only when the role matches, so n numbers the units of that role from
        // 0, not the places in the stack.
        if (type_of(member).role == role && n-- == 0)
            return member;
    }
    return none;
}

int largest_cargo_room(int unit)
{
    // This is the greatest capacity of a single ship, neither the sum nor the room still free;
    // without ships it is 0.
    int largest = 0;
    for (const int member : stack_of(unit)) {
        if (type_of(member).domain == Domain::Sea)
            largest = std::max<int>(largest, type_of(member).capacity);
    }
    return largest;
}

void set_stack_orders(int unit, UnitOrder orders)
{
    for (const int member : stack_of(unit))
        units[member].orders = orders;
}

void set_unit_sentry(int unit)
{
    if (unit < 0)
        return;
    // The destination is dropped only on the change to sentry; a unit already on sentry keeps its
    // goto_x.
    if (units[unit].orders != UnitOrder::Sentry)
        units[unit].goto_x = none;
    units[unit].orders = UnitOrder::Sentry;
}

void wake_sentries(int unit)
{
    for (const int member : stack_of(unit)) {
        Unit& record = units[member];
        // The square decides, not the presence of a ship: land units on an ocean square sleep on,
        // while those in a stack on land wake.
        const bool aboard =
            type_of(member).domain == Domain::Land && is_on_map(record.x, record.y) && is_ocean(record.x, record.y);
        if (record.orders == UnitOrder::Sentry && !aboard)
            record.orders = UnitOrder::None;
    }
}

void cancel_goto_order(int unit)
{
    if (unit >= 0 && basic_order(units[unit].orders) == UnitOrder::GoTo && type_of(unit).role != UnitRole::Trade)
        units[unit].orders = UnitOrder::None;
}

void clear_unit_seen(int unit)
{
    if (unit >= 0)
        units[unit].seen_by = {};
}

void clear_stack_seen(int unit)
{
    for (const int member : stack_of(unit))
        clear_unit_seen(member);
}

void mark_unit_seen(int unit, int nation)
{
    // A nation is not recorded as seeing its own unit, and none is ignored.
    if (unit >= 0 && nation >= 0 && nation != units[unit].owner)
        units[unit].seen_by.set(nation);
}

void mark_stack_seen(int unit, int nation)
{
    for (const int member : stack_of(unit))
        mark_unit_seen(member, nation);
}

void add_stack_seen_mask(int unit, NationSet seers)
{
    // The set is merged as given, without the owner check of mark_unit_seen.
    for (const int member : stack_of(unit))
        units[member].seen_by |= seers;
}

} // namespace qor
