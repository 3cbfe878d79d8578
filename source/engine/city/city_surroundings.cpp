// Which squares a city can work, and how it lies to its nation's palace.
#include "engine/city/calc_steps.h"
#include "engine/city/current_city.h"
#include "engine/movement/path_finding.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/units/stacks.h"

#include <algorithm>

namespace qor {
namespace {

/// Cities further apart than this share no square.
constexpr int overlap_distance = 5;

// Looks for the first foreign armed unit on a land square. Foreign units without an attack value
// are passed over, and ocean squares are never blockaded.
Flags<CityTileFlag> blockade_at(int x, int y)
{
    if (is_ocean(x, y))
        return {};
    for (const int index : units_at(x, y)) {
        const Unit& unit = units[index];
        // A unit of the owner or an ally, met before any armed foreigner, settles that the square
        // is not blockaded.
        if (unit.owner == this_city::owner() || allied(this_city::owner(), unit.owner))
            break;
        if (unit_types[unit.type].attack > 0) {
            Flags<CityTileFlag> flags = CityTileFlag::ForeignUnit;
            flags.set(CityTileFlag::BlockedByHuman, is_human(unit.owner));
            return flags;
        }
    }
    return {};
}

/// The tile of the current city's surroundings that is this square, or `none`.
int tile_of_square(Point square)
{
    // Stopping short of the centre index means that a city's own square is never reported as one
    // of its tiles.
    for (int tile = 0; tile < city_centre_index; ++tile) {
        if (city_tile_square(tile) == square)
            return tile;
    }
    return none;
}

void mark_tiles_used_by(int neighbour)
{
    for (const auto [x, y, index] : city_radius(cities[neighbour].x, cities[neighbour].y)) {
        // A neighbour's centre square counts as used although it is not asked about as a worked
        // tile.
        if (index != city_centre_index && !is_tile_worked(neighbour, index))
            continue;
        if (const int tile = tile_of_square({x, y}); tile != none)
            city_calc.tile_flags[tile].set(CityTileFlag::UsedByNeighbour);
    }
}

// Relies on `palace_distance` and `palace_city` being up to date. Without a palace in another
// city, the answer depends only on whether this city is the capital itself.
RoadLink find_capital_link()
{
    RoadLink link = RoadLink::None;
    if (city_calc.palace_distance == 0)
        link = this_city::owner_knows(AdvanceId::Railways) ? RoadLink::Railroad : RoadLink::Road;
    if (city_calc.palace_city == none)
        return link;

    const City& city = this_city::record();
    const City& capital = cities[city_calc.palace_city];
    if (body_of(city) == body_of(capital))
        return road_connection(city.owner, city.x, city.y, capital.x, capital.y);
    // Across water, an airport at both ends stands in for a road. On the same land body the real
    // connection decides and airports do not matter.
    if (this_city::has(ImprovementId::Airport) && city_has_improvement(city_calc.palace_city, ImprovementId::Airport))
        return RoadLink::Road;
    return link;
}

} // namespace

Point city_tile_square(int tile)
{
    const City& city = this_city::record();
    // Only x wraps round the world. The y may lie beyond the map's edge, so callers must be ready
    // for a point that is not on the map.
    return {wrap_x(city.x + radius_offsets[tile].x), city.y + radius_offsets[tile].y};
}

void scan_city_tiles()
{
    const City& city = this_city::record();
    // Squares the owner has not seen, and those not visited by the loop, keep this mark. The
    // refill also wipes the neighbours' marks, so this has to run before
    // compute_capital_distance() adds them.
    city_calc.tile_flags.fill(CityTileFlag::Unavailable);
    for (const auto [x, y, tile] : city_radius(city.x, city.y)) {
        if (!tile_seen_by(x, y, city.owner))
            continue;
        // Counted only while statistics are gathered, because a city may be computed several times
        // in a turn and would otherwise add the same pollution again.
        if (city_calc.city_stats_on && !is_human(city.owner) && tile_has(x, y, TileFlag::Pollution))
            game.pollution_seen = saturate_i16(game.pollution_seen + 1);
        city_calc.tile_flags[tile] = blockade_at(x, y);
        city_calc.tile_flags[tile].set(CityTileFlag::City, has_city(tile_improvements(x, y)));
    }
}

void compute_capital_distance()
{
    const City& city = this_city::record();
    city_calc.palace_distance = this_city::has(ImprovementId::Palace) ? 0 : max_palace_distance;
    city_calc.palace_city = none;
    for (int other = 0; other < game.city_count; ++other) {
        if (other == current_city)
            continue;
        const int distance = real_distance(city.x, city.y, cities[other].x, cities[other].y);
        if (cities[other].owner == city.owner && city_has_improvement(other, ImprovementId::Palace)) {
            // The first palace found is taken even beyond the maximum distance, and later ones
            // must be nearer. The distance itself stays capped at `max_palace_distance`.
            if (distance < city_calc.palace_distance || city_calc.palace_city == none)
                city_calc.palace_city = other;
            city_calc.palace_distance = std::min(city_calc.palace_distance, distance);
        }
        // Cities of all nations are checked here, since a foreign neighbour takes squares just as
        // one's own does.
        if (distance <= overlap_distance)
            mark_tiles_used_by(other);
    }
    // Comes last because it reads the distance and palace city settled by the loop.
    city_calc.capital_link = find_capital_link();
}

} // namespace qor
