// Laying waste to a human enemy's land, and the partisans' small war.
#include "ai/units/stages.h"
#include "engine/orders/standing_orders.h"

namespace qor::unit_ai {
namespace {

constexpr int partisan_patience = 9; ///< quiet turns in a fortress
// The cap limits how long old calm is remembered: from 15 it takes six turns beside an enemy to
// fall back to 9, where patience is no longer exhausted.
constexpr int longest_counted_wait = 15;
constexpr int hunting_range = 3;

/// The unit's own nation wins a tie.
bool second_nearest_city_is_own(const Decision& d)
{
    Best<bool> nearest;
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        const bool own = city.owner == d.owner;
        // Doubling the distance leaves room for a tie-break of 1: at distance 5 an own city scores
        // -9 and a foreign one -10, but a foreign city at distance 4 still wins with -8.
        if (index != d.near.index && body_of(city) == d.body)
            nearest.offer(own, -2 * d.distance_to(city) + (own ? 1 : 0));
    }
    return nearest.choice;
}

bool is_worth_pillaging(const Decision& d)
{
    const TileFlags built = tile_improvements(d.x, d.y);
    // The better improvements are pillaged by any unit within three squares of the city; the wider
    // set below needs a partisan, or a nation without cities on this land mass.
    if (built.has_any(worth_pillaging) && d.near.distance < 4)
        return true;
    // Roads are spared on a land mass where the nation has a use for them itself.
    return built.has_any(worth_raiding) &&
           (d.is_partisan() || (d.nation.body_cities[d.body] == 0 && d.near.distance < 8));
}

} // namespace

Stage tire_of_fortress(Decision& d)
{
    if (!d.is_partisan() || d.has_moved())
        return Stage::Undecided;
    // The count is clamped before it is stored in a byte, since 0 - 1 would otherwise wrap to 255
    // and look like endless patience spent.
    d.record.aux = wrap_u8(clamp(d.record.aux + (d.enemy_adjacent ? -1 : 1), 0, longest_counted_wait));
    // This stage gives no order. It acts through the fortress mark, which later stages read, so it
    // has to run before them.
    if (d.fortress && (d.record.aux > partisan_patience || (!d.near_city_is_own() && !second_nearest_city_is_own(d))))
        d.fortress = false;
    return Stage::Undecided;
}

Stage pillage(Decision& d)
{
    // Units with more than one turn's basic movement don't stop to pillage, nor does anyone while
    // an empty enemy city is there to be taken.
    if (!d.is_land() || d.type.attack == 0 || !is_human(d.near.owner) || !at_war(d.owner, d.near.owner) ||
        move_allowance(d.unit) > full_move() || d.empty_enemy_city || !is_worth_pillaging(d))
        return Stage::Undecided;
    pillage_tile(d.unit, 0);
    return d.is_stale() ? Stage::StepOver : Stage::Finish;
}

Stage hunt_civilians(Decision& d)
{
    if (!d.is_partisan())
        return Stage::Undecided;
    // The first unit in index order that fits becomes the prey, not the nearest one. It must have
    // been seen, be of a civilian role, be within three steps and be on the same land mass.
    for (int index = 0; index < game.unit_count; ++index) {
        const Unit& prey = units[index];
        if (prey.owner == d.owner || !prey.seen_by.has(d.owner) || type_of(index).role < UnitRole::Settle ||
            word_has(d.owner, prey.owner, ceasefire_or_peace) || !is_on_map(prey.x, prey.y) ||
            step_distance(d.x, d.y, prey.x, prey.y) > hunting_range || tile_body(prey.x, prey.y) != d.body)
            continue;
        set_ai_goto(d.unit, AiTag::Hunting, prey.x, prey.y);
        return d.keep_order_unless_attacking();
    }
    return Stage::Undecided;
}

Stage raid_improvements(Decision& d)
{
    if (!d.is_partisan() || !is_human(d.near.owner) || d.near_city_is_own() ||
        word_has(d.owner, d.near.owner, ceasefire_or_peace))
        return Stage::Undecided;

    int chosen = Direction::None;
    for (const auto [x, y, direction] : neighbours(d.x, d.y)) {
        // Occupied squares are passed over before the city test, so only a city without units ends
        // the raid; the choice among neighbours can then deal with it.
        if (has_units(x, y))
            continue;
        if (city_owner_at(x, y) != none)
            return Stage::Undecided;
        // The partisan never steps further from the city than it is now. If several squares fit,
        // the last one in direction order is taken.
        if (real_distance(x, y, d.near.x, d.near.y) <= d.near.distance &&
            tile_improvements(x, y).has_any(worth_raiding))
            chosen = direction;
    }
    return chosen == Direction::None ? Stage::Undecided : d.step(AiTag::Raiding, chosen);
}

} // namespace qor::unit_ai
