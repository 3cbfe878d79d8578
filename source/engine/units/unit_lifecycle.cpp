/*
 * Adds units to the unit table and takes them out again, keeping stacks, national counts, stored
 * unit indices and the screen in step. The table has no holes: creation appends at the end, and
 * deletion shifts the later units down by one, so an index held across a deletion may name another
 * unit. Deletion therefore copies the record, uncounts and unlinks it, and only then closes the
 * gap. Destruction takes the same path once it has settled whether a ship's stack goes too. The
 * scratch slot stays where it is and has its own removal.
 */
#include "engine/units/unit_lifecycle.h"

#include "base/resettable.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/outside/outside.h"
#include "engine/units/vision.h"
#include "model/cities/city_queries.h"
#include "model/map/tiles.h"
#include "model/records/tracked_index.h"
#include "model/rules/rule_tables.h"
#include "model/units/cargo.h"
#include "model/units/stacks.h"
#include "model/units/unit_queries.h"

#include <algorithm>

namespace qor {
namespace {

/// The table's last slots are kept for the humans.
constexpr int max_units_for_computers = 2040;
// Held against one nation's military count, for humans and computers alike.
constexpr int max_military_units = 1949;

unsigned table_changes = 0;
const OnReset reset_changes{[] { table_changes = 0; }};

bool is_military(int type)
{
    // Depends on the order of `UnitRole`: a role placed below `Settle` counts as military.
    return unit_types[type].role < UnitRole::Settle;
}

int append_unit(int type, int owner, int x, int y)
{
    // Only the nearest city is considered. If it is foreign, the unit gets no home, even when its
    // owner has a city a little farther off.
    const int city = nearest_city(x, y);
    const bool has_home = owner != barbarians && city != none && cities[city].owner == owner;

    const int unit = game.unit_count++;
    // The spare byte is left as the slot had it.
    units[unit] = {.x = off_map,
                   .y = off_map,
                   .type = wrap_u8(type),
                   .owner = wrap_i8(owner),
                   .last_direction = none,
                   .ai_tag = 'X',
                   .orders = UnitOrder::None,
                   .home_city = wrap_u8(has_home ? city : no_home_city),
                   .reserved_17 = units[unit].reserved_17,
                   .goto_x = none,
                   .goto_y = none,
                   .prev_in_stack = none,
                   .next_in_stack = none};
    // The record above is off the map and in no stack, so its square and its links have to come
    // from this call.
    link_unit_at(unit, x, y);

    if (is_military(type))
        ++nations[owner].military_count;
    ++nations[owner].units_alive[type];
    ++table_changes;
    return unit;
}

/// The tip counts as given even while the tutorial is off.
void give_tip_once(Tip tip, std::string_view key, int unit)
{
    // Worked out before the flag is set; the other way round, no tip would ever be due.
    const bool due = !game.tips_shown.has(tip) && option_on(GameOption::Tutorial);
    game.tips_shown.set(tip);
    if (due)
        tell_tip(key, Picture::unit(unit));
}

void introduce_new_unit(int unit)
{
    const UnitType& type = type_of(unit);
    if (type.domain == Domain::Sea) {
        give_tip_once(Tip::Ship, "SHIPS", unit);
    } else if (type.domain == Domain::Air) {
        give_tip_once(Tip::AirUnit, "AIRUNIT", unit);
    } else if (type.role == UnitRole::Trade) {
        give_tip_once(Tip::Caravan, "CARAVAN", unit);
    } else if (is_military(units[unit].type) && option_on(GameOption::Tutorial)) {
        // The count already includes this unit, so 1 means the first. No flag is kept, so a nation
        // that loses its army and raises another is told again.
        const int army = nations[units[unit].owner].military_count;
        if (army == 1 || army == 2)
            tell_tip(army == 1 ? "FIRSTUNIT1" : "FIRSTUNIT2", Picture::unit(unit));
    }
}

void uncount_unit(const Unit& unit)
{
    Nation& nation = nations[unit.owner];
    if (is_military(unit.type) && nation.military_count > 0)
        --nation.military_count;
    if (nation.units_alive[unit.type] > 0)
        --nation.units_alive[unit.type];
}

void renumber_references(Unit& unit, int deleted)
{
    // With unit 5 deleted, a link to 7 becomes 6 and a link to 3 stays. The scratch slot does not
    // move, so links to it keep their value.
    for (std::int16_t* link : {&unit.prev_in_stack, &unit.next_in_stack}) {
        if (*link > deleted && *link != scratch_unit)
            --*link;
    }
    if (unit.orders != UnitOrder::Sentry)
        return;
    // A sentry's `goto_x` holds a unit's index, not a map column. When that unit is the deleted
    // one, the sentry wakes.
    if (unit.goto_x == deleted)
        unit.orders = UnitOrder::None;
    else if (unit.goto_x > deleted)
        --unit.goto_x;
}

void close_gap_in_table(int deleted)
{
    // Needs the old count: with 10 units, deleting 4 copies 5 to 9 onto 4 to 8.
    std::copy(units.begin() + deleted + 1, units.begin() + game.unit_count, units.begin() + deleted);
    --game.unit_count;
    ++table_changes;

    for (int unit = 0; unit < game.unit_count; ++unit)
        renumber_references(units[unit], deleted);
    renumber_references(units[scratch_unit], deleted);
    // Unlike a tracked index, these two fall back on the unit before the deleted one.
    for (std::int16_t* index : {&game.active_unit, &game.moving_unit}) {
        // An index of 0 stays 0 even when unit 0 is the one deleted, and `none` is left alone.
        if (*index > 0 && *index >= deleted)
            --*index;
    }
    TrackedUnit::renumber_after_deletion(deleted);
}

void show_loss_in_city_window(const Unit& unit)
{
    // Works from a copy of the record, since by now the unit's old slot may hold another unit.
    screens().refresh_city_after_unit_move(none, unit.x, unit.y);
    if (unit.home() != none && unit.home() == screens().shown_city())
        screens().redraw_city_panel(CityPanel::SupportedUnits);
}

} // namespace

int create_unit(int type, int owner, int x, int y)
{
    // Computers are turned away earlier than humans, and without a message.
    if (!is_human(owner) && game.unit_count >= max_units_for_computers)
        return none;
    if (game.unit_count >= max_units || nations[owner].military_count >= max_military_units) {
        if (is_human(owner))
            tell("TOOMANYUNITS", Picture::notice());
        return none;
    }
    // Looking around can open a meeting that deletes units, so the new unit is tracked and the
    // index returned is the one it has afterwards.
    const TrackedUnit unit(append_unit(type, owner, x, y));
    update_unit_vision(unit, true);
    if (unit.exists() && game.turn != 0 && is_human(owner))
        introduce_new_unit(unit);
    return unit;
}

void delete_unit(int unit)
{
    if (unit == scratch_unit)
        return remove_scratch_unit();
    if (!is_valid_unit(unit))
        return;

    // Closing the gap overwrites this slot, yet the redraw and the check on the nation still need
    // the record.
    const Unit lost = units[unit];
    uncount_unit(lost);
    unlink_unit(unit);
    close_gap_in_table(unit);
    show_loss_in_city_window(lost);

    // Only the loss of a nation's last unit of a settling type leads to this check. It comes last
    // because it can itself change the table.
    if (unit_types[lost.type].role == UnitRole::Settle && nations[lost.owner].units_alive[lost.type] == 0)
        check_nation_destroyed(lost.owner, none);
}

void delete_stack(int unit)
{
    for (int member = first_unit_in_stack(unit); member >= 0;) {
        // Tracked because the deletion renumbers: with members 3 and 7, the second is unit 6 once
        // unit 3 has gone.
        const TrackedUnit next(next_unit_in_stack(member));
        delete_unit(member);
        member = next;
    }
}

void remove_scratch_unit()
{
    Unit& unit = units[scratch_unit];
    // A slot that was never prepared is all zeros, which reads as having unit 0 on both sides.
    const bool prepared = unit.prev_in_stack == none || unit.prev_in_stack != unit.next_in_stack;
    if (unit.owner != none && prepared) {
        const Unit removed = unit;
        unlink_unit(scratch_unit);
        show_loss_in_city_window(removed);
    }
    // Marks the slot as empty, so a second call does nothing.
    unit.owner = none;
}

void destroy_unit(int unit)
{
    if (unit < 0)
        return;
    const int x = units[unit].x;
    const int y = units[unit].y;
    const bool ashore = is_on_map(x, y) && !is_ocean(x, y);
    // Land units, aircraft and ships in port go alone; the rest of their stack stays.
    if (type_of(unit).domain != Domain::Sea || ashore)
        return delete_unit(unit);
    if (x == cargo_hold)
        return delete_stack(unit);

    // Has to come before the deletion, which takes whatever is linked with the ship at that
    // moment.
    assign_ship_cargo(unit, true);
    delete_stack(unit);
    screens().refresh_city_after_unit_move(none, x, y);
}

void destroy_unit_and_redraw(int unit)
{
    if (unit < 0)
        return;
    // Read beforehand, since afterwards the index may belong to another unit.
    const int x = units[unit].x;
    const int y = units[unit].y;
    destroy_unit(unit);
    if (is_on_map(x, y))
        map_display().redraw_map_tile(x, y);
}

unsigned unit_table_changes()
{
    return table_changes;
}

} // namespace qor
