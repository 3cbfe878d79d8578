// Rivers, which wind from a random spring and make the land along them fertile.
#include "engine/outside/message_loop.h"
#include "engine/world/latitude.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"

#include <optional>

namespace qor {
namespace {

constexpr int max_attempts = 1024;

bool chance_in_ten(int tenths)
{
    return roll(10) < tenths;
}

// Nothing when no draw hit land other than mountains; generate_rivers then stops altogether
// instead of trying again.
std::optional<Point> find_spring()
{
    for (int draw = 0; draw < max_square_draws; ++draw) {
        const Point square = random_square();
        if (!is_ocean(square.x, square.y) && tile_terrain(square.x, square.y) != Terrain::Mountains)
            return square;
    }
    return std::nullopt;
}

int watered(int terrain, int length_so_far)
{
    switch (terrain) {
    // Plains can come only from the first four squares of a river, at two chances in ten; further
    // on no number is drawn and desert becomes grassland.
    case Terrain::Desert: return length_so_far <= 3 && chance_in_ten(2) ? Terrain::Plains : Terrain::Grassland;
    case Terrain::Plains: return chance_in_ten(6) ? Terrain::Grassland : terrain;
    case Terrain::Forest: return chance_in_ten(7) ? Terrain::Grassland : terrain;
    case Terrain::Hills:
    case Terrain::Mountains: return Terrain::Grassland;
    case Terrain::Tundra: return Terrain::Plains;
    case Terrain::Arctic: return Terrain::Tundra;
    case Terrain::Swamp: return chance_in_ten(6) ? Terrain::Jungle : terrain;
    default: return terrain;
    }
}

bool is_on_shore(Point square)
{
    for (const NearSquare neighbour : edge_neighbours(square.x, square.y)) {
        if (is_ocean(neighbour.x, neighbour.y))
            return true;
    }
    return false;
}

/// Runs to the sea, the map's edge or an older river, and returns its length. `before` is the map without it.
int run_river(Point square, const std::vector<MapTile>& before)
{
    // Looks up whatever `square` is at the moment of the call, in the old map. The river therefore
    // does not take its own squares for an older river, and may cross itself.
    const auto old_terrain_byte = [&] { return before[tile_index(square.x, square.y)].terrain; };
    int heading = roll(4);
    for (int length = 1;; ++length) {
        reset_tile_terrain(square.x, square.y, watered(old_terrain_byte() & tile_bits::terrain, length - 1));
        set_tile_river(square.x, square.y, true);
        const bool reached_sea = is_on_shore(square);

        // An odd length adds -1 or 0 and an even one 0 or 1, so two turns running never go the
        // same way. The mask wraps the heading: 0 - 1 becomes 3.
        heading = (roll(2) + heading - (length & 1)) & 3; // may bend left and right in turn
        square = {wrap_x(square.x + diagonal_offsets[heading].x), square.y + diagonal_offsets[heading].y};
        // The map test must precede the lookup, which indexes the old tiles by the new square.
        // That square is neither changed nor counted.
        if (reached_sea || !is_on_map(square.x, square.y) || (old_terrain_byte() & tile_bits::river) != 0)
            return length;
    }
}

void grow_jungle_around(Point spring)
{
    for (const auto [x, y, index] : city_surroundings(spring.x, spring.y)) {
        // The draw comes last, so only warm forest uses up a random number.
        if (tile_terrain(x, y) == Terrain::Forest && is_warm_latitude(y) && !chance_in_ten(5)) {
            set_tile_terrain(x, y, Terrain::Jungle);
            set_special_suppressed(x, y, false);
        }
    }
}

} // namespace

void generate_rivers(const WorldParams& params)
{
    // With both wishes between -1 and 1 this asks for 8 to 16 rivers.
    int wanted = 2 * params.land_mass + 2 * params.climate + 12;
    for (int attempt = 1; attempt <= max_attempts && wanted > 0; ++attempt) {
        const std::optional<Point> spring = find_spring();
        if (!spring)
            return;
        // run_river changes tiles as it goes, so a river that proves too short is undone by
        // putting this copy back.
        const std::vector<MapTile> before = world_map.tiles;
        // Five squares for attempts 1 to 799, then four.
        const int shortest = 5 - attempt / 800;
        if (run_river(*spring, before) >= shortest) {
            grow_jungle_around(*spring);
            --wanted;
        } else {
            world_map.tiles = before;
        }
        message_loop().pump_media();
    }
}

} // namespace qor
