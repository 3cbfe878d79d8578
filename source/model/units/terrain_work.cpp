/*
 * Finds whether a square has water for irrigation and picks the work a computer nation would do
 * there. Irrigation is weighed before mining, so a mine is chosen only where irrigating is not
 * worthwhile.
 */
#include "model/units/terrain_work.h"

#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/rules/rule_tables.h"

namespace qor {

bool has_irrigation_water(int x, int y)
{
    // Irrigation on a neighbour counts as water, so it can spread inland square by square.
    for (const NearSquare square : edge_neighbours_and_centre(x, y)) {
        if (is_ocean(square.x, square.y) || has_river(square.x, square.y) ||
            tile_has(square.x, square.y, TileFlag::Irrigation))
            return true;
    }
    return false;
}

TerrainWork ai_terrain_work(int nation, int x, int y)
{
    // An irrigated square is considered again only once the nation knows ColdStorage, and then not
    // for a mine.
    const bool irrigated = tile_has(x, y, TileFlag::Irrigation);
    if (city_owner_at(x, y) != none || tile_has(x, y, TileFlag::Mine) ||
        (irrigated && !knows_advance(nation, AdvanceId::ColdStorage)))
        return TerrainWork::None;

    // The government number must reach the rule's lowest: a rule of 3 rejects government 2.
    const auto worthwhile = [&](int result, int lowest_government) {
        return result != WorkResult::Impossible && lowest_government != never_computer_work &&
               lowest_government <= nations[nation].government;
    };
    const TerrainRule& terrain = terrain_rules[tile_terrain(x, y)];
    if (!has_irrigation_water(x, y))
        return TerrainWork::None; // away from water the computer does not consider a mine either
    if (worthwhile(terrain.irrigation_result, terrain.irrigation_ai))
        return TerrainWork::Irrigate;
    return !irrigated && worthwhile(terrain.mining_result, terrain.mining_ai) ? TerrainWork::Mine : TerrainWork::None;
}

} // namespace qor
