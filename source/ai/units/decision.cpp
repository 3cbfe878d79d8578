/*
 * Collects the facts about one unit and its surroundings, and turns a rule's verdict into the
 * stage that comes next. The constructor only binds the unit's record, type and nation and copies
 * its position, so `gather_facts` has to run before a rule reads the rest. The methods that settle
 * a matter write to the unit's record or leave a mark in the decision, then return the stage for
 * the rule to pass on. The free functions below answer questions on treaties, trade routes and
 * stacks.
 */
#include "ai/units/decision.h"

#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/units/adjacency.h"

namespace qor::unit_ai {
namespace {

// Both limits are exclusive. With 20 hit points, damage of 1 to 5 is light, 6 to 10 is over a
// quarter, and 11 or more is over half.
Damage damage_of(const Unit& unit, const UnitType& type)
{
    if (unit.damage > type.hit_points >> 1)
        return Damage::OverHalf;
    if (unit.damage > type.hit_points >> 2)
        return Damage::OverQuarter;
    return unit.damage > 0 ? Damage::Light : Damage::None;
}

} // namespace

NearCity find_near_city(int x, int y, int owner)
{
    const int index = nearest_city(x, y, owner);
    if (index == none)
        return {};
    const City& city = cities[index];
    // The distance comes from `nearest_city_distance`, which belongs to the search just made, so
    // it has to be copied before another search.
    return {index, nearest_city_distance, body_of(city), city.owner, city.x, city.y};
}

Decision::Decision(int unit_index)
    : unit(unit_index), record(units[unit]), type(type_of(unit)), owner(record.owner), nation(nations[owner]),
      x(record.x), y(record.y), tracked_(unit)
{
}

void Decision::gather_facts()
{
    enemy_adjacent = zone_of_control_at(x, y, owner);
    near = find_near_city(x, y);
    // The second search is spared when the nearest city of all is already our own. This needs
    // `near` to be set first, just as `policy` below needs `body`.
    own = near_city_is_own() ? near : find_near_city(x, y, owner);
    terrain = tile_terrain(x, y);
    body = tile_body(x, y);
    fortress = has_fortress(tile_improvements(x, y));
    role = effective_unit_role(unit);
    policy = nation.body_policy[body];
    damage_state = damage_of(record, type);
}

void Decision::relocate(int to_x, int to_y)
{
    move_unit_to(unit, to_x, to_y);
    clear_unit_seen(unit);
    // Keeping the position in step with the record stops `is_stale` from taking this move for an
    // upset. The other facts still describe the old square until they are gathered again.
    x = to_x;
    y = to_y;
}

Stage Decision::step(int toward)
{
    direction = toward;
    return Stage::Commit;
}

Stage Decision::step(char tag, int toward)
{
    record.ai_tag = tag;
    return step(toward);
}

Stage Decision::go_to(char tag, int to_x, int to_y)
{
    set_ai_goto(unit, tag, to_x, to_y);
    return Stage::Finish;
}

Stage Decision::work(UnitOrder order, char tag)
{
    record.orders = order;
    record.ai_tag = tag;
    return Stage::Finish;
}

// Leaves a mark and goes on to the neighbours, where an attack may still turn up.
// `keep_order_unless_attacking` does the same for a unit that has an order to fall back on.
Stage Decision::hold_unless_attacking()
{
    hold = true;
    return Stage::Neighbours;
}

Stage Decision::keep_order_unless_attacking()
{
    has_target = true;
    return Stage::Neighbours;
}

Stage Decision::disband()
{
    destroy_unit_and_redraw(unit);
    return Stage::StepOver;
}

// A higher reputation figure is a worse one: 6 still passes, 7 does not. Without a peace treaty,
// or with nobody as `other`, the reputation is not looked up.
bool trusts(int nation, int other)
{
    return word_has(nation, other, TreatyFlag::Peace) &&
           effective_reputation(other, nation) <= worst_trusted_reputation;
}

bool has_route_to(const City& city, int partner)
{
    // Only the first `route_count` entries are searched. The clamp keeps the end within the array
    // even if the count is out of range.
    const auto end = city.route_partner.begin() + clamp(city.route_count, 0, max_routes);
    return std::find(city.route_partner.begin(), end, partner) != end;
}

int neighbours_held_by(int x, int y, int nation)
{
    int count = 0;
    for (const NearSquare square : neighbours(x, y))
        count += units_owner_at(square.x, square.y) == nation ? 1 : 0;
    return count;
}

void release_sentried_units(int unit, RoleMask roles, bool only_first)
{
    for (const int member : stack_of(unit)) {
        // A role beyond the mask's range has the bit 0, so its sentries sleep on even under
        // `all_roles`.
        if (units[member].orders != UnitOrder::Sentry || (roles & role_bit(type_of(member).role)) == 0)
            continue;
        units[member].orders = UnitOrder::None;
        if (only_first)
            return;
    }
}

} // namespace qor::unit_ai
