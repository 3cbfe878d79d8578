/*
 * Answers questions about a tile that take more than reading one field, and makes the changes that
 * need care. Specials and huts are not stored but computed from the coordinates and the map's
 * seed, so they can be asked for again at any time with the same result. The rest works on the
 * packed tile bytes, with the nations' treaties and the game's pollution count beside them.
 */
#include "model/map/tiles.h"

#include "model/records/nation_set.h"
#include "model/records/tables.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int special_period = 16;
constexpr int hut_period = 32;
// Adding 8 flips bit 3 of the drawn number, so a hut never falls on the tile that its block draws
// for a special.
constexpr int hut_phase = 8;

/// A square on the grid turned by 45 degrees, where tiles lie in ordinary rows and columns.
struct TurnedSquare {
    int u;
    int v;
};

TurnedSquare turned(int x, int y)
{
    // Square (5, 3) becomes u = 4, v = 1. Where y exceeds x, v is negative.
    const int u = (x + y) >> 1;
    return {u, x - u};
}

/// Each 4 x 4 block of the turned grid draws a number below `period` from the map's seed, and the tile with that
/// number is chosen. With a period above 16, some blocks choose none.
bool is_chosen_in_block(TurnedSquare square, int phase, int period)
{
    // With seed 5, phase 0 and period 16, the square u = 4, v = 1 lies in a block that draws 0 + 5
    // + 11 = 16, masked to 0. Its own number is 4, so it is not chosen; u = 4, v = 0 is.
    const int drawn = (square.v >> 2) * 13 + world_map.seed + (square.u >> 2) * 11 + phase;
    return (square.v & 3) * 4 + (square.u & 3) == (drawn & (period - 1));
}

} // namespace

int special_resource_at(int x, int y)
{
    if (!is_on_map(x, y) || is_special_suppressed(x, y) || tile_terrain(x, y) == Terrain::Grassland)
        return 0;
    const TurnedSquare square = turned(x, y);
    if (!is_chosen_in_block(square, 0, special_period))
        return 0;
    const int deciding_bit = 1 << ((world_map.seed >> 4) & 3);
    return (square.v & deciding_bit) == (square.u & deciding_bit) ? 2 : 1;
}

bool hut_at(int x, int y)
{
    return is_on_map(x, y) && !is_ocean(x, y) && tile_occupant(x, y) < 0 &&
           is_chosen_in_block(turned(x, y), hut_phase, hut_period);
}

void pollute_tile(int x, int y)
{
    if (tile_has(x, y, TileFlag::Pollution))
        return;
    // The flag must be set before the memories are updated, since they copy the improvements as
    // they stand.
    set_tile_improvements(x, y, TileFlag::Pollution, true);
    update_all_tile_memories(x, y);
    ++game.polluted_tiles;
}

void update_all_tile_memories(int x, int y)
{
    for (int nation = first_nation; nation < known_map_slots; ++nation)
        update_tile_memory(x, y, nation);
}

int peace_territory_owner_at(int x, int y, int nation)
{
    const int owner = tile_territory(x, y);
    if (nation < first_nation || is_ocean(x, y) || owner == barbarians || owner == nation)
        return -1;
    const auto treaty = nations[nation].treaty[owner];
    return treaty.has(TreatyFlag::Peace) && !treaty.has(TreatyFlag::Alliance) ? owner : -1;
}

int city_site_rating(int x, int y)
{
    if (const int owner = tile_territory(x, y); owner != 0)
        return owner;
    const int value = tile_site_value(x, y);
    // A site near a city, say of value 5, is lifted to 8 so that it cannot be taken for land of
    // nation 5.
    return value == 0 ? 0 : std::max(value, site_clear_of_cities);
}

int tile_lock_owner(int x, int y)
{
    const int byte = tile_at(x, y).territory;
    return (byte & tile_bits::locked) != 0 ? byte & tile_bits::lock_owner : -1;
}

bool lock_tile(int x, int y, int nation)
{
    if (tile_lock_owner(x, y) >= 0)
        return true;
    // Nation 3 stores 0x13 in the low five bits; the territory bits above them stay.
    tile_bits::store(tile_at(x, y).territory, tile_bits::locked | tile_bits::lock_owner, tile_bits::locked | nation);
    return false;
}

void unlock_tile(int x, int y, int nation)
{
    std::uint8_t& byte = tile_at(x, y).territory;
    if ((byte & tile_bits::lock_owner) == nation)
        tile_bits::store(byte, tile_bits::locked | tile_bits::lock_owner, 0);
}

} // namespace qor
