/*
 * Applies the lasting damage of a nuclear explosion to the struck square and its neighbours. Each
 * square takes one of two paths: a city is halved, and land without a city loses improvements and
 * may be polluted. Ocean squares are left alone.
 */
#include "engine/combat/nuclear_blast.h"

#include "base/random.h"
#include "engine/outside/map_display.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/records/tables.h"

namespace qor {
namespace {

/// A city's picture and name reach into the squares around it.
constexpr int city_redraw_radius = 1;

void halve_city(City& city)
{
    // The half that is lost is rounded down, so size 7 becomes 4 and a city of size 1 survives
    // unchanged.
    city.size = wrap_u8(city.size - city.size / 2);
    map_display().redraw_map_area(city.x, city.y, city_redraw_radius, viewing_nation, true);
}

/// Draws whether or not the improvement is there.
void destroy_half_the_time(int x, int y, TileFlag improvement)
{
    if (!one_in(2))
        set_tile_improvements(x, y, improvement, false);
}

void ruin_land(int x, int y)
{
    const TileFlags before = tile_improvements(x, y);
    if (has_fortress(before))
        set_tile_improvements(x, y, TileFlag::Fortress, false);
    destroy_half_the_time(x, y, TileFlag::Railroad);
    destroy_half_the_time(x, y, TileFlag::Mine);
    // Farmland keeps its irrigation. The test uses the flags as they were before the blast.
    if (!has_farmland(before))
        destroy_half_the_time(x, y, TileFlag::Irrigation);

    update_all_tile_memories(x, y);
    // Pollution follows two times in three.
    if (!one_in(3))
        pollute_tile(x, y);
    map_display().redraw_map_tile(x, y);
}

} // namespace

void apply_nuclear_blast(int x, int y)
{
    for (const NearSquare square : neighbours_and_centre(x, y)) {
        if (const int city = city_at(square.x, square.y); city != none)
            halve_city(cities[city]);
        else if (!is_ocean(square.x, square.y))
            ruin_land(square.x, square.y);
    }
}

} // namespace qor
