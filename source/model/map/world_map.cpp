/*
 * Looks after the map's storage from sizing and allocation to release and reset. Width and height
 * must be set and valid before allocation, which derives the other sizes from them.
 */
#include "model/map/world_map.h"

#include "base/numbers.h"
#include "base/resettable.h"
#include "model/records/nation_set.h"
#include "model/rules/rule_ids.h"

#include <algorithm>

namespace qor {
namespace {

const OnReset reset_map{[] {
    world_map = {};
    reset_start_positions();
}};

} // namespace

void reset_start_positions()
{
    start_x = no_start_positions;
    start_y = no_start_positions;
}

bool is_valid_map_size(int width, int height)
{
    // Dividing avoids a product that could overflow, and the height test before it rules out
    // division by zero. With 50 rows, 10922 / 50 gives 218 tiles a row, so widths up to 436 pass.
    return width > 0 && width % 2 == 0 && height >= 2 && width / 2 <= max_tile_count / height;
}

void allocate_map(WorldMap& map)
{
    assert(is_valid_map_size(map.width, map.height));
    // Rounded up so that a partial cell at the edge counts: 50 half tiles give 13 columns.
    map.quarter_width = wrap_i16((map.width + 3) >> 2);
    map.quarter_height = wrap_i16((map.height + 3) >> 2);
    map.tile_count = wrap_i16(map.width / 2 * map.height);

    MapTile ocean;
    ocean.terrain = Terrain::Ocean;
    map.tiles.assign(map.tile_count, ocean);
    for (int nation = first_nation; nation < known_map_slots; ++nation)
        map.known[nation].assign(map.tile_count, {});
    const int cell_count = map.quarter_width * map.quarter_height;
    for (auto& plane : map.planes)
        plane.assign(cell_count, 0);
    map.allocated = true;
}

void free_map()
{
    world_map.tiles = {};
    world_map.known = {};
    world_map.planes = {};
    world_map.allocated = false;
}

void choose_map_seed(std::uint32_t ticks)
{
    // A tick count whose low 15 bits are all zero, such as 32768, gives seed 1.
    world_map.seed = wrap_i16(std::max(ticks & INT16_MAX, 1U));
}

} // namespace qor
