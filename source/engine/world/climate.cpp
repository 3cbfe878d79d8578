// What the land looks like: terrain by height and latitude, then rain, then erosion.
#include "engine/outside/message_loop.h"
#include "engine/world/latitude.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"

#include <algorithm>

namespace qor {
namespace {

// Erosion takes 2400 steps at any age, split between two passes. Age 0 gives 1600 steps of
// weathering and 800 of settling; age 1 gives 2400 and none.
constexpr int erosion_steps_per_age = 800;

int lowland_terrain(const WorldParams& params, int y)
{
    // With 100 rows a flat world has bands of 12 rows and a round one bands of 8.
    const int band_rows = std::max(2, world_map.height / (is_flat_world() ? 8 : 12));
    // Warmth pushes the bands away from the middle: a temperature of 1 takes 3 rows off the
    // distance, or 6 in a flat world.
    const int chill = -3 * params.temperature * (is_flat_world() ? 2 : 1);
    // Every call rolls anew, so the hemisphere and the distance use different rolls. Near the
    // middle the two can disagree; the negative product is then raised to 0 unless a cold world's
    // chill outweighs it.
    const auto blurred_rows_north = [&] { return (world_map.height >> 1) + 8 - (roll(16) + y + 1); };
    const int hemisphere = blurred_rows_north() > 0 ? 1 : -1;
    // In a round world of 100 rows at temperature 0, row 10 with a roll of 7 gives 58 - 18 = 40,
    // and 40 / 8 is band 5, tundra.
    const int band = std::max(hemisphere * blurred_rows_north() + chill, 0) / band_rows;

    if (band == 0)
        return Terrain::Desert;
    if (band <= 3)
        return Terrain::Plains;
    if (band == 4)
        return roll(2) != 0 ? Terrain::Tundra : Terrain::Plains;
    return band <= 6 ? Terrain::Tundra : Terrain::Arctic;
}

/// A wind gathers moisture over the sea and sheds it on the land, most of all on mountains.
void blow_from_west(int climate, int y)
{
    // Lowest where the latitude is a quarter of the map's height, and rising on both sides of it.
    // Climate adds 0, 4 or 8 for -1, 0 and 1.
    const int saturation = std::abs((world_map.height >> 2) - latitude(y)) + 4 * (climate + 1);
    int moisture = roll(saturation + 1);
    for (int x = y & 1; x < world_map.width; x += 2) {
        if (is_ocean(x, y)) {
            moisture += moisture < saturation ? 1 : 0;
        } else if (moisture > 0) {
            // The wetter the climate, the less is lost: the bound is 9, 7 or 5 for climates -1, 0
            // and 1.
            moisture -= rand_below_or_zero(7 - 2 * climate);
            switch (tile_terrain(x, y)) {
            case Terrain::Desert: set_tile_terrain(x, y, Terrain::Plains); break;
            case Terrain::Plains: set_tile_terrain(x, y, Terrain::Grassland); break;
            case Terrain::Hills:
            case Terrain::Tundra: set_tile_terrain(x, y, Terrain::Forest); break;
            case Terrain::Mountains: moisture -= 3; break;
            default: break;
            }
        }
    }
}

int drenched_grassland(int y)
{
    if (!is_warm_latitude(y))
        return Terrain::Forest;
    return latitude(y) < 10 ? Terrain::Jungle : Terrain::Swamp;
}

void blow_from_east(int climate, int y)
{
    // Grows steadily with latitude, unlike that of the west wind.
    const int saturation = (latitude(y) >> 1) + climate + 1;
    // Starts dry, where the west wind starts with a random amount, so land at the eastern edge
    // gets nothing before the first sea.
    int moisture = 0;
    // The last square of the row: with a width of 100, column 98 in even rows and 99 in odd ones.
    for (int x = world_map.width - 2 + (y & 1); x >= 0; x -= 2) {
        if (is_ocean(x, y)) {
            moisture += moisture < saturation ? 1 : 0;
        } else if (moisture > 0) {
            moisture -= rand_below_or_zero(5 - 2 * climate);
            switch (tile_terrain(x, y)) {
            case Terrain::Desert:
            case Terrain::Tundra: set_tile_terrain(x, y, Terrain::Plains); break;
            case Terrain::Plains: set_tile_terrain(x, y, Terrain::Grassland); break;
            case Terrain::Grassland:
                set_tile_terrain(x, y, drenched_grassland(y));
                // Drenching costs 2 on top of the ordinary loss, so a wind seldom keeps it up for
                // long.
                moisture -= 2;
                break;
            case Terrain::Hills:
            case Terrain::Swamp: set_tile_terrain(x, y, Terrain::Forest); break;
            case Terrain::Mountains: moisture -= 3; break;
            default: break;
            }
        }
    }
}

/// Visits a random square, then one beside it, over and over. `visit` is told whether the square is a fresh one.
template <typename Visit>
void wander(int steps, Visit visit)
{
    Point square;
    for (int step = 0; step < steps; ++step) {
        const bool fresh = step % 2 == 0;
        // Odd steps start from the square of the step before. A step that leaves the map still
        // uses up its turn but is not visited.
        square = fresh ? random_square() : step_from(square.x, square.y, roll(direction_count));
        if (is_on_map(square.x, square.y))
            visit(square.x, square.y, fresh);
    }
}

void make_lake(int x, int y)
{
    // Keeps the tests below on the map, as they reach two columns and two rows away.
    const bool clear_of_edges = x > 1 && y > 1 && x < world_map.width - 2 && y < world_map.height - 2;
    // Only these four squares must be land; the diagonal ones next to the lake may be sea.
    if (clear_of_edges && !is_ocean(x - 2, y) && !is_ocean(x + 2, y) && !is_ocean(x, y - 2) && !is_ocean(x, y + 2))
        set_tile_terrain(x, y, Terrain::Ocean);
}

int weathered(int terrain, int y)
{
    // One step of change per visit. Desert can climb through plains and hills to mountains, while
    // in warm latitudes grassland goes round through forest, jungle and swamp. Ocean comes back
    // unchanged.
    switch (terrain) {
    case Terrain::Desert: return Terrain::Plains;
    case Terrain::Plains:
    case Terrain::Tundra: return Terrain::Hills;
    case Terrain::Grassland: return Terrain::Forest;
    case Terrain::Forest: return is_warm_latitude(y) ? Terrain::Jungle : Terrain::Plains;
    case Terrain::Hills:
    case Terrain::Arctic: return Terrain::Mountains;
    case Terrain::Swamp: return Terrain::Grassland;
    case Terrain::Jungle: return Terrain::Swamp;
    default: return terrain;
    }
}

using TerrainVotes = std::array<int, terrain_count>;

TerrainVotes votes_of_weather(const WorldParams& params)
{
    // Only the signs of the settings count. They give each terrain a head start or a handicap
    // before the neighbours vote: in a wet, warm world plains, grassland, swamp and jungle start
    // at 1, tundra and arctic at -1.
    const int arid = params.climate < 0 ? 1 : 0;
    const int wet = params.climate > 0 ? 1 : 0;
    const int cool = params.temperature < 0 ? 1 : 0;
    const int warm = params.temperature > 0 ? 1 : 0;
    TerrainVotes votes{};
    votes[Terrain::Desert] = arid - cool;
    votes[Terrain::Plains] = arid + warm;
    votes[Terrain::Grassland] = wet - warm * arid;
    votes[Terrain::Forest] = cool;
    votes[Terrain::Tundra] = cool - warm;
    votes[Terrain::Arctic] = -warm;
    votes[Terrain::Swamp] = wet - arid;
    votes[Terrain::Jungle] = wet * (1 - cool) - warm * arid;
    return votes;
}

/// The terrain that the square's surroundings call for, or `none`.
int prevailing_terrain(TerrainVotes votes, int x, int y)
{
    for (const NearSquare neighbour : neighbours(x, y)) {
        const int terrain = tile_terrain(neighbour.x, neighbour.y);
        // The sea has no vote, so it keeps its 0 and cannot win.
        if (terrain == Terrain::Ocean)
            continue;
        const bool shares_edge = neighbour.index % 2 == 0;
        // The extra vote needs a tally that is not zero by then, so the order of the neighbours
        // matters. In neutral weather the first forest across an edge adds 2, and a second one
        // beside a rough square adds 3.
        const bool rough_belt =
            terrain > Terrain::Grassland && tile_terrain(x, y) > Terrain::Grassland && votes[terrain] != 0;
        votes[terrain] += 1 + (shares_edge ? 1 : 0) + (rough_belt ? 1 : 0);
    }
    // On a tie the terrain that comes first in the numbering wins.
    const auto* winner = std::max_element(votes.cbegin(), votes.cend());
    // Without a positive tally there is no winner, as for a square surrounded by sea in neutral
    // weather.
    return *winner > 0 ? static_cast<int>(winner - votes.cbegin()) : none;
}

} // namespace

void lay_base_terrain(const WorldParams& params, const LandHeights& heights)
{
    for (const auto [x, y] : all_squares()) {
        switch (heights[tile_index(x, y)]) {
        case 0: set_tile_terrain(x, y, Terrain::Ocean); break;
        case 1: set_tile_terrain(x, y, lowland_terrain(params, y)); break;
        case 2: set_tile_terrain(x, y, Terrain::Hills); break;
        default: set_tile_terrain(x, y, Terrain::Mountains); break;
        }
    }
}

void spread_moisture(const WorldParams& params)
{
    for (int y = 0; y < world_map.height; ++y) {
        // The order matters: the east wind works on what the west wind has left, so a desert can
        // turn to plains and then to grassland in one call.
        blow_from_west(params.climate, y);
        blow_from_east(params.climate, y);
        message_loop().pump_media();
    }
}

void erode(const WorldParams& params)
{
    // Weathering breaks the land up; the second pass then draws it together by matching squares to
    // their surroundings. Mountains do not weather but may become lakes.
    wander((params.age + 2) * erosion_steps_per_age, [](int x, int y, bool /*fresh*/) {
        if (tile_terrain(x, y) == Terrain::Mountains)
            make_lake(x, y);
        else
            set_tile_terrain(x, y, weathered(tile_terrain(x, y), y));
    });

    const TerrainVotes weather = votes_of_weather(params);
    int last_written = none;
    wander((1 - params.age) * erosion_steps_per_age, [&](int x, int y, bool fresh) {
        if (fresh)
            last_written = none;
        // Within a pair, the second square is left alone if it already has the terrain just given
        // to the first. A fresh square forgets that terrain, so pairs do not affect each other
        // this way.
        if (is_ocean(x, y) || tile_terrain(x, y) == last_written)
            return;
        if (const int terrain = prevailing_terrain(weather, x, y); terrain != none) {
            set_tile_terrain(x, y, terrain);
            last_written = terrain;
        }
    });
}

} // namespace qor
