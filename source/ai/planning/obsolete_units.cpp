/*
 * Takes outdated units, and militia with nothing left to do, out of a computer nation's army. A
 * unit must be due for review and be obsolete or idle before can_be_spared looks at its
 * surroundings. A spared unit is then either upgraded unseen in its fortress or disbanded, with
 * part of its cost going to the city it stands in. The land mass policies and threat flags read
 * here come from choose_postures, which therefore has to run first.
 */
#include "ai/planning/planning_steps.h"
#include "ai/unit_succession.h"
#include "engine/city/calc_steps.h"
#include "engine/city/city_calc.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/records/tables.h"
#include "model/units/adjacency.h"
#include "model/units/stacks.h"

namespace qor {
namespace {

/// Spreads the reviews over the turns, so that a new advance does not dissolve an army at once.
bool is_up_for_review(int unit)
{
    // A unit is due when its index and the turn share no set bit among the lowest four. Unit 5 is
    // due on turn 10 but not on turn 4; unit 15 only on multiples of 16; unit 16 on every turn.
    return (game.turn & unit & 15) == 0;
}

bool is_superseded(const Unit& unit)
{
    // A negative advance means that the type never becomes obsolete.
    const int advance = unit_types[unit.type].obsolete_by;
    return advance >= 0 && knows_advance(unit.owner, advance);
}

bool is_idle_militia(const Unit& unit)
{
    const Nation& nation = nations[unit.owner];
    return unit.type == UnitTypeId::Militia && nation.government > Government::Starting &&
           nation.body_policy[tile_body(unit.x, unit.y)] == ContinentPolicy::Full;
}

bool can_be_spared(int index)
{
    const Unit& unit = units[index];
    // A stack of one in a city is its last unit, and leaving would empty the city.
    const bool sole_garrison = city_at(unit.x, unit.y) != none && stack_size(index) < 2;
    return !foreign_units_adjacent_same_kind(unit.x, unit.y, unit.owner) && !sole_garrison &&
           !is_ocean(unit.x, unit.y) &&
           !nations[unit.owner].body_flags[tile_body(unit.x, unit.y)].has(BodyFlag::Threat);
}

/// A fortress's garrison is re-equipped where the player cannot see it happen.
bool upgrade_in_fortress(Unit& unit)
{
    const bool watched = unit.owner == viewing_nation || unit.seen_by.has(viewing_nation);
    if (!is_superseded(unit) || watched || !has_fortress(tile_improvements(unit.x, unit.y)))
        return false;
    const int successor = successor_type(unit.type);
    if (successor == none)
        return false;
    // The tally per type has to follow the change of type, or later counts would be wrong.
    UnitTypeTally& alive = nations[unit.owner].units_alive;
    --alive[unit.type];
    ++alive[successor];
    unit.type = wrap_u8(successor);
    unit.flags.clear(UnitFlag::Veteran);
    return true;
}

void disband(int index)
{
    const Unit& unit = units[index];
    if (const int city = city_at(unit.x, unit.y); city != none) {
        select_city(city);
        // Dropping the cached city makes the support calculation start afresh for the city just
        // selected.
        city_calc.cached_city = none;
        compute_unit_support();
        // Half the build cost is recovered: a cost of 4 with a box factor of 10 gives 20 shields.
        // This has to happen before the unit is destroyed, while its record can still be read.
        const int salvage = unit_types[unit.type].cost * city_calc.shield_box_factor / 2;
        cities[city].shield_box = saturate_i16(cities[city].shield_box + salvage);
    }
    destroy_unit_and_redraw(index);
}

} // namespace

bool retire_if_obsolete(int index)
{
    Unit& unit = units[index];
    if (is_human(unit.owner) || !is_up_for_review(index) || !(is_superseded(unit) || is_idle_militia(unit)))
        return false;
    // An upgraded unit also returns false, because it still exists and assign_goals should go on
    // to find it a goal.
    if (!can_be_spared(index) || upgrade_in_fortress(unit))
        return false;
    disband(index);
    return true;
}

} // namespace qor
