// Improving the land: what any settler does on the square that it passes, and how a worker finds its next job.
#include "ai/units/stages.h"
#include "model/map/bodies.h"
#include "model/map/geometry.h"
#include "model/nations/advances.h"
#include "model/nations/character.h"
#include "model/units/adjacency.h"
#include "model/units/terrain_work.h"

namespace qor::unit_ai {
namespace {

bool needs_road(int nation, int x, int y)
{
    // A river square doesn't count as needing a road until the nation can build bridges; otherwise
    // a settler would be sent to work it can't do.
    return !tile_has(x, y, TileFlag::Road) && (!has_river(x, y) || knows_advance(nation, AdvanceId::Bridges));
}

bool needs_railroad(int nation, int x, int y)
{
    return !tile_has(x, y, TileFlag::Railroad) && knows_advance(nation, AdvanceId::Railways);
}

/// On these a road brings trade.
bool is_open_country(int terrain)
{
    // This relies on the order of the terrain numbers: whatever is listed up to Grassland counts
    // as open.
    return terrain <= Terrain::Grassland;
}

/// Slow work pays only for a large city, or on a special resource.
bool repays_work(const Decision& d, int x, int y)
{
    // Irrigation of 5 turns pays for any city, 10 turns need size 3, and 15 turns need size 6. The
    // own city is read without a check, so callers must first make sure that there is one.
    return cities[d.own.index].size >= (terrain_at(x, y).irrigation_turns / 5 - 1) * 3 ||
           special_resource_at(x, y) != 0;
}

Stage build_road(Decision& d)
{
    return d.work(UnitOrder::BuildRoad, AiTag::Road);
}

bool may_build_fortress(const Decision& d)
{
    // A lone settler next to foreign units doesn't start a fortress, and a human's settlers don't
    // build one on their own account.
    return !is_human(d.owner) && (!d.alone() || !foreign_units_adjacent(d.x, d.y, d.owner));
}

void ask_for_escort(const Decision& d)
{
    // Units of any nation on a neighbouring square are enough to drop the request, not just own
    // defenders.
    for (const NearSquare square : neighbours(d.x, d.y)) {
        if (has_units(square.x, square.y))
            return;
    }
    add_ai_goal(d.owner, d.x, d.y, UnitRole::Defend, 2);
}

/// A settler that was `sent` here builds a road or railroad whether or not the square gains by it.
Stage improve_square(Decision& d, bool sent)
{
    const TerrainWork work = ai_terrain_work(d.owner, d.x, d.y);
    // The city's own square is excluded by the distance above 0. Under the Full policy a square
    // with no field work left still counts, so that the road and railroad tests below are reached.
    const bool serves_city = d.own.distance > 0 && d.own.distance <= city_reach && repays_work(d, d.x, d.y) &&
                             (work != TerrainWork::None || d.policy == ContinentPolicy::Full);
    if (!sent && !serves_city)
        return Stage::Undecided;
    if (serves_city && work == TerrainWork::Irrigate)
        return d.work(UnitOrder::Irrigate, AiTag::Irrigating);
    if (serves_city && work == TerrainWork::Mine)
        return d.work(UnitOrder::Mine, AiTag::Mining);

    const TileFlags built = tile_improvements(d.x, d.y);
    // Unless it was sent, a settler adds a road only where the land is already worked and is open
    // country or has a river.
    if (needs_road(d.owner, d.x, d.y) &&
        (sent || (built.has_any(worked_land) && (has_river(d.x, d.y) || is_open_country(d.terrain)))))
        return build_road(d);
    if (built.has(TileFlag::Road) && needs_railroad(d.owner, d.x, d.y) &&
        (sent || special_resource_at(d.x, d.y) != 0 || built.has(TileFlag::Mine) ||
         terrain_rules[d.terrain].shields > 1))
        return d.work(UnitOrder::BuildRoad, AiTag::Railroad);
    return Stage::Undecided;
}

bool land_has_room(const Decision& d)
{
    const int appetite = trait_of(d.nation, Trait::Expansion) + 1;
    // With an expansion trait of 0, a land mass of 160 sites has room up to nine cities, as 10 *
    // 16 is no longer below 160. A trait of 1 doubles the limit, and -1 leaves no room at all.
    return d.nation.body_cities[d.body] * 16 < map_bodies[d.body].site_count * appetite;
}

bool is_free_to_work(const Decision& d, int x, int y)
{
    const int holder = units_owner_at(x, y);
    // A square with own units is still free as long as no settler is among them, so two settlers
    // don't pick the same job.
    return holder == none || (holder == d.owner && count_stack_role(first_unit_at(x, y), UnitRole::Settle) == 0);
}

Stage step_to_work(Decision& d)
{
    for (int look = 0; look < direction_count; ++look) {
        // The search starts one direction further each turn, so no side of the city is always
        // favoured: on turn 13 it begins at 5 and goes on with 6, 7 and 0. The mask works because
        // the number of directions is a power of two.
        const int direction = (game.turn + look) & (direction_count - 1);
        const auto [x, y] = step_from(d.x, d.y, direction);
        if (is_on_map(x, y) && city_owner_at(x, y) == none && ai_terrain_work(d.owner, x, y) != TerrainWork::None &&
            repays_work(d, x, y) && is_free_to_work(d, x, y))
            return d.step(AiTag::ToNeighbourWork, direction);
    }
    return Stage::Undecided;
}

Stage do_ordinary_work(Decision& d)
{
    // A settler counts as sent if it is a founder who has reached its destination, or if the
    // nation has set a worker goal on this square.
    const bool sent = (d.is_founder() && d.record.flags.has(UnitFlag::GotoReached)) ||
                      ai_goal_priority(d.owner, d.x, d.y, GoalKind::Worker) != 0;
    if (const Stage next = improve_square(d, sent); next != Stage::Undecided)
        return next;
    if (d.choke != Choke::None && may_build_fortress(d))
        return d.work(UnitOrder::BuildFortress, AiTag::Fortress);
    // A settler on its way to found a city travels on while the land has room; the searches below
    // would draw it away.
    if (d.on_goto() && !d.record.flags.has(UnitFlag::Worker) && land_has_room(d))
        return Stage::Finish;
    if (d.own.distance <= 1) {
        if (const Stage next = step_to_work(d); next != Stage::Undecided)
            return next;
    }
    if (d.own.distance <= city_reach && is_open_country(d.terrain) && needs_road(d.owner, d.x, d.y))
        return build_road(d);
    return Stage::Undecided;
}

/// What a worker makes of an untouched square, whatever its government.
TerrainWork first_work_on(int x, int y)
{
    if (tile_improvements(x, y).has_any(worked_land | TileFlag::City))
        return TerrainWork::None;
    const TerrainRule& terrain = terrain_at(x, y);
    // A lower value wins here, but 0 means that the work is not on offer: mining 2 against
    // irrigation 3 gives a mine, 2 against 2 gives irrigation, and 2 against 0 gives nothing.
    if (terrain.mining_ai != 0 && terrain.mining_ai < terrain.irrigation_ai)
        return TerrainWork::Mine;
    return terrain.irrigation_ai != 0 ? TerrainWork::Irrigate : TerrainWork::None;
}

Stage work_for_city(Decision& d)
{
    // The square underfoot is finished before the worker walks anywhere, and the existing tag is
    // kept, so that a job it came for goes on under the same name.
    if (const TerrainWork work = first_work_on(d.x, d.y); work != TerrainWork::None)
        return d.work(work == TerrainWork::Mine ? UnitOrder::Mine : UnitOrder::Irrigate, d.record.ai_tag);
    if (tile_has(d.x, d.y, TileFlag::Pollution))
        return d.work(UnitOrder::CleanPollution, d.record.ai_tag);
    if (needs_railroad(d.owner, d.x, d.y))
        return build_road(d);

    for (const auto [x, y, index] : city_surroundings(d.own.x, d.own.y)) {
        if (is_ocean(x, y))
            continue;
        if (const TerrainWork work = first_work_on(x, y); work != TerrainWork::None)
            return d.go_to(work == TerrainWork::Mine ? AiTag::ToMine : AiTag::ToIrrigate, x, y);
        // Rivers that can't be bridged yet are left out, or the worker would walk to a square
        // where it can't build.
        const bool bridgeable = !has_river(x, y) || knows_advance(d.owner, AdvanceId::Bridges);
        if (bridgeable && (!tile_has(x, y, TileFlag::Road) || needs_railroad(d.owner, x, y)))
            return d.go_to(AiTag::Road, x, y);
    }
    return Stage::Undecided;
}

} // namespace

Stage work_this_square(Decision& d)
{
    if (!d.is_settler() || d.empty_enemy_city || d.at_sea() || city_owner_at(d.x, d.y) != none)
        return Stage::Undecided;
    // Without a destination on the map the flags are empty, so the tests for a city or pollution
    // at the target fail without reading a square.
    const TileFlags at_target =
        d.on_goto() && d.target_on_map() ? tile_improvements(d.record.goto_x, d.record.goto_y) : TileFlags{};
    if (d.is_founder() && has_city(at_target))
        return Stage::Undecided;

    if (d.alone())
        ask_for_escort(d);
    drop_secondary_ai_goals_near(d.owner, GoalKind::Worker, d.x, d.y, 0);
    if (tile_has(d.x, d.y, TileFlag::Pollution))
        return d.work(UnitOrder::CleanPollution, AiTag::Cleaning);
    // A human's settler on its way to pollution ignores other work on the road, but pollution
    // under its feet has already been dealt with above.
    if (is_human(d.owner) && at_target.has(TileFlag::Pollution))
        return Stage::Undecided;
    // An isthmus is fortified before any field work; other choke points must wait until
    // improve_square has found nothing to do.
    if (d.choke == Choke::Isthmus && may_build_fortress(d))
        return d.work(UnitOrder::BuildFortress, AiTag::Fortress);

    // A travelling founder passes by land near a city that already has a settler close at hand.
    const bool leaves_it_to_a_worker = d.own.distance <= city_reach && d.is_founder() && d.on_goto() &&
                                       cities[d.own.index].flags.has(CityFlag::SettlerNearby);
    return leaves_it_to_a_worker ? Stage::Undecided : do_ordinary_work(d);
}

Stage find_work(Decision& d)
{
    if (d.role != GoalKind::Worker || d.on_goto() || d.empty_enemy_city || d.in_own_city() || d.at_sea())
        return Stage::Undecided;

    const int home = d.record.home();
    // The home city is used only if it can be reached over land; otherwise the nearest own city
    // takes its place. A worker more than four squares away goes back before it looks for work.
    const int base = home != none && body_of(cities[home]) == d.body ? home : d.own.index;
    if (base != none && d.distance_to(cities[base]) > 4)
        return d.go_to(AiTag::ToCity, cities[base].x, cities[base].y);
    // The road comes before the retreat and the city's work, so a worker paves the squares that it
    // crosses.
    if (needs_road(d.owner, d.x, d.y))
        return build_road(d);
    if (d.own.exists() && d.enemy_adjacent)
        return d.go_to(AiTag::ToCity, d.own.x, d.own.y);
    if (d.own.distance <= city_reach)
        return work_for_city(d);
    return needs_railroad(d.owner, d.x, d.y) ? build_road(d) : Stage::Undecided;
}

} // namespace qor::unit_ai
