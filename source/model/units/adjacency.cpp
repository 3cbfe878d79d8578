/*
 * Answers who stands beside a square by asking for an owner on the neighbouring squares. The
 * foreign tests share one loop, which takes a rule for whose presence counts, stops at the first
 * match and leaves that nation in adjacent_nation. The other functions gather the owners into a
 * NationSet, allies included, and leave adjacent_nation alone.
 */
#include "model/units/adjacency.h"

#include "base/resettable.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/units/stacks.h"

namespace qor {

int adjacent_nation = none;

namespace {

const OnReset reset_adjacent{[] { adjacent_nation = none; }};

/// `owner_at` names the nation that counts on a neighbouring square, or `none`.
template <typename OwnerAt>
bool find_foreign_neighbour(int x, int y, int nation, OwnerAt owner_at)
{
    adjacent_nation = none;
    for (const NearSquare square : neighbours(x, y)) {
        const int owner = owner_at(square.x, square.y);
        // The slot test comes first, so that allied is not asked about none.
        if (is_nation_slot(owner) && owner != nation && !allied(nation, owner)) {
            adjacent_nation = owner;
            return true;
        }
    }
    return false;
}

} // namespace

bool foreign_presence_adjacent(int x, int y, int nation)
{
    const bool in_city = city_owner_at(x, y) != none;
    return find_foreign_neighbour(x, y, nation, [&](int nx, int ny) {
        // A unit counts if it is on the same kind of square, land or ocean, or if the centre
        // square holds a city; otherwise only a city counts.
        return in_city || is_ocean(nx, ny) == is_ocean(x, y) ? city_or_unit_owner_at(nx, ny) : city_owner_at(nx, ny);
    });
}

bool foreign_units_adjacent(int x, int y, int nation)
{
    return find_foreign_neighbour(x, y, nation, units_owner_at);
}

bool foreign_units_adjacent_same_kind(int x, int y, int nation)
{
    return find_foreign_neighbour(x, y, nation, [&](int nx, int ny) {
        return is_ocean(nx, ny) == is_ocean(x, y) ? units_owner_at(nx, ny) : none;
    });
}

bool zone_of_control_at(int x, int y, int nation)
{
    // Cleared here too, because a city on the square skips the search and would leave an older
    // result.
    adjacent_nation = none;
    return city_owner_at(x, y) == none && foreign_units_adjacent_same_kind(x, y, nation);
}

bool nation_adjacent(int x, int y, int nation)
{
    return nations_adjacent(x, y).has(nation);
}

NationSet nations_adjacent(int x, int y)
{
    NationSet found;
    if (!is_on_map(x, y))
        return found;
    for (const NearSquare square : neighbours(x, y)) {
        if (const int owner = city_or_unit_owner_at(square.x, square.y); is_nation_slot(owner))
            found.set(owner);
    }
    return found;
}

void mark_stack_seen_by_neighbours(int unit)
{
    // The owner's own units and cities nearby do not count as observers.
    if (unit >= 0)
        add_stack_seen_mask(unit, nations_adjacent(units[unit].x, units[unit].y).without(units[unit].owner));
}

} // namespace qor
