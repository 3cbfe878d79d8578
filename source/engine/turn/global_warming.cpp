// Pollution drives a slow meter, which now and then changes the climate of the whole map.
#include "engine/outside/outside.h"
#include "engine/turn/world_events.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"

namespace qor {
namespace {

constexpr int warning_level = 12;
constexpr int highest_safe_level = 16;
constexpr int meter_maximum = 99;

/// Polluted squares for each human nation. Those around computer cities count half.
int pollution_burden()
{
    // With 20 polluted tiles and a `pollution_seen` of 8, this gives 20 - 8 + 4 = 16 squares.
    // Three humans share them as (16 + 2) / 3 = 6, rounded up; with one human or none there is no
    // division.
    const int squares = game.polluted_tiles - game.pollution_seen + game.pollution_seen / 2;
    const int humans = game.human_mask.count();
    return humans > 1 ? (squares + humans - 1) / humans : squares;
}

int count_sun_farms()
{
    int count = 0;
    for (int city = 0; city < game.city_count; ++city)
        count += city_has_improvement(city, ImprovementId::SunFarm) ? 1 : 0;
    return count;
}

int count_ocean_around(int x, int y)
{
    int count = 0;
    for (const NearSquare square : city_surroundings(x, y))
        count += is_ocean(square.x, square.y) ? 1 : 0;
    return count;
}

/// No hut survives the change.
void change_climate(int x, int y, int terrain)
{
    set_tile_terrain(x, y, terrain);
    if (tile_occupant(x, y) == none)
        set_tile_occupant(x, y, barbarians);
}

void flood(int x, int y)
{
    change_climate(x, y, tile_terrain(x, y) == Terrain::Forest ? Terrain::Jungle : Terrain::Swamp);
    set_tile_improvements(x, y, farmland_flags, false);
    // A nation that sees the square and remembers farmland there has its memory renewed; the
    // others keep what they remember.
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        if (!tile_seen_by(x, y, nation) || !tile_memory_at(x, y, nation).has_any(farmland_flags))
            continue;
        update_tile_memory(x, y, nation);
        if (nation == viewing_nation)
            map_display().redraw_map_tile(x, y);
    }
}

void dry_out(int x, int y)
{
    change_climate(x, y, tile_terrain(x, y) >= Terrain::Grassland ? Terrain::Plains : Terrain::Desert);
    if (tile_seen_by(x, y, viewing_nation))
        map_display().redraw_map_tile(x, y);
}

} // namespace

void update_warming_counter()
{
    const int burden = pollution_burden();
    // A burden of 10 after one earlier warming, with 3 sun farms, aims at 20 - 4 - 3 = 13. The
    // meter moves a single step towards its target per call, so a sudden rise in pollution takes
    // many calls to tell.
    const int target = 2 * burden - 4 * game.warming_count - count_sun_farms();
    game.warming_meter = wrap_u8(clamp(game.warming_meter + sign(target - game.warming_meter), 0, meter_maximum));

    if (game.warming_meter == warning_level && burden > 6)
        tell("FEARWARMING", Picture::notice());
    if (game.warming_meter > highest_safe_level) {
        // The count from before this warming is kept because it sets the pattern of the change:
        // the first warming passes 0, the second 1.
        const int earlier_warmings = game.warming_count;
        game.warming_count = saturate_u8(earlier_warmings + 1);
        apply_global_warming(earlier_warmings);
        game.warming_meter = 0;
    }
    game.pollution_seen = 0;
}

void apply_global_warming(int earlier_warmings)
{
    tell("GLOBALWARMING", Picture::notice());
    for (const auto [x, y] : all_squares()) {
        if (tile_terrain(x, y) > Terrain::Forest)
            continue;
        // The first warming floods squares with at least 7 ocean squares around them, the second
        // those with at least 6. Of the rest, a fixed pattern picks which dry out: x = 1, y = 1
        // gives 24 % 8 = 0, so that square is due in the first warming.
        if (count_ocean_around(x, y) >= 7 - earlier_warmings)
            flood(x, y);
        else if ((11 * x + 13 * y) % 8 == earlier_warmings)
            dry_out(x, y);
    }
}

} // namespace qor
