// Paratroopers wait in cities until an enemy city within range stands empty.
#include "ai/units/stages.h"
#include "engine/orders/air_transport.h"
#include "model/units/adjacency.h"

namespace qor::unit_ai {
namespace {

/// None when the nation's own units are already there to take the city.
Best<Point> find_drop_square(const Decision& d, const City& city)
{
    Best<Point> best;
    // The centre has the highest direction number, so the city itself is looked at first and its
    // neighbours follow.
    for (int direction = Direction::Centre; direction >= 0; --direction) {
        const auto [x, y] = step_from(city.x, city.y, direction);
        const int steps = step_distance(d.x, d.y, x, y);
        if (!is_on_map(x, y) || steps > cosmic.paradrop_range)
            continue;
        // One own unit on a square within range calls off the whole city, even if a good square
        // was already found.
        if (units_owner_at(x, y) == d.owner)
            return {};
        // The caller passes only empty cities within range, so the centre qualifies and its 500
        // outweighs the rest. A fortress on terrain with defence 3 at five steps gets 50 + 9 + 5 =
        // 64.
        if (!has_units(x, y))
            best.offer({x, y}, (direction == Direction::Centre ? 500 : 0) +
                                   (has_fortress(tile_improvements(x, y)) ? 50 : 0) + 3 * terrain_at(x, y).defence +
                                   steps);
    }
    return best;
}

bool drop_on_empty_city(const Decision& d)
{
    // The first suitable city in index order is taken; cities are not compared with each other.
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        if (city.owner == d.owner || !at_war(d.owner, city.owner) || has_units(city.x, city.y) ||
            step_distance(d.x, d.y, city.x, city.y) > cosmic.paradrop_range)
            continue;
        if (const Best<Point> square = find_drop_square(d, city); square.found) {
            paradrop_unit(d.unit, square.choice.x, square.choice.y);
            return true;
        }
    }
    return false;
}

} // namespace

Stage command_paratrooper(Decision& d)
{
    if (!d.type.has(UnitAbility::Paradrop))
        return Stage::Undecided;
    // Outside a city the unit first tries to walk back to a near own city on the same land mass,
    // and failing that holds a fortress where it is alone. Only a unit that is in a city, has not
    // moved and has no journey ahead may drop.
    if (!d.in_own_city()) {
        if (d.near_city_is_own() && d.near.body == d.body && !foreign_units_adjacent(d.x, d.y, d.owner))
            return d.go_to(AiTag::ToCity, d.near.x, d.near.y);
        if (d.fortress && d.alone())
            return d.work(d.record.orders, AiTag::Holding);
    } else if (!d.has_moved() && !d.on_goto() && drop_on_empty_city(d)) {
        return Stage::Decided;
    }
    return d.on_goto() ? Stage::Undecided : d.hold_unless_attacking();
}

} // namespace qor::unit_ai
