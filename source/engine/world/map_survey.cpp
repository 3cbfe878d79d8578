/*
 * Surveys a shaped map for play: coarse land and sea links between cells, and a value for each
 * possible city site. One square stands for a whole cell, and two neighbouring cells are linked
 * when a short path joins their squares. Both passes look up the body of a tile, so the bodies
 * must be numbered first. The results go into the planes and tiles of `world_map` and the site
 * counts of `map_bodies`.
 */
#include "engine/world/map_survey.h"

#include "base/scoped_value.h"
#include "engine/movement/path_finding.h"
#include "engine/outside/message_loop.h"
#include "model/map/bodies.h"
#include "model/map/grassland.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/rules/rule_tables.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int land_plane = 0;
constexpr int sea_plane = 1;
constexpr int link_search_limit = 5;

std::optional<Point> representative_square(int column, int row, bool sea)
{
    // The plane is checked first because link_cell also asks about neighbours that may lie beyond
    // its edge.
    return is_on_plane(column, row) ? find_square_in_block(4 * column + 1, 4 * row + 1, sea) : std::nullopt;
}

/// Looks only one way along each line; the opposite links are set from the other end.
void link_cell(int column, int row, bool sea)
{
    const std::optional<Point> from = representative_square(column, row, sea);
    for (int direction = 0; from && direction < direction_count / 2; ++direction) {
        const Point cell{wrap_quarter_x(column + plane_offsets[direction].x), row + plane_offsets[direction].y};
        const std::optional<Point> to = representative_square(cell.x, cell.y, sea);
        // Squares of different bodies are ruled out before the costlier path search.
        if (!to || tile_body(to->x, to->y) != tile_body(from->x, from->y))
            continue;
        const int length = path_length(from->x, from->y, to->x, to->y, sea, link_search_limit);
        // Lengths of 1 to 4 make a link; the limit itself is already too far.
        if (length > 0 && length < link_search_limit) {
            const int plane = sea ? sea_plane : land_plane;
            plane_cell(plane, column, row) |= 1 << direction;
            plane_cell(plane, cell.x, cell.y) |= 1 << opposite_direction(direction);
        }
    }
}

/// Either special resource is valued as the first.
int terrain_worth(int terrain, bool special)
{
    const TerrainRule& yield = terrain_rules[terrain_rule_row(terrain, special ? 1 : 0)];
    // 2 food, 1 trade and 1 shield give 6 + 1 + 2 = 9. Grassland's shields are left out because
    // square_worth adds 2 for just those squares that have one.
    const int worth = 3 * yield.food + yield.trade + (terrain == Terrain::Grassland ? 0 : 2 * yield.shields);
    if (terrain_rules[terrain].mining_result == WorkResult::Improves)
        return worth + (terrain == Terrain::Hills ? 3 : 1);
    return worth + (terrain_rules[terrain].irrigation_result == WorkResult::Improves ? 2 : 0);
}

int square_worth(NearSquare square)
{
    const auto [x, y, index] = square;
    const int terrain = tile_terrain(x, y);
    const bool centre = index == city_centre_index;
    const int worth = terrain_worth(terrain, !centre && special_resource_at(x, y) != 0) +
                      (terrain == Terrain::Grassland && has_grassland_shield(x, y) ? 2 : 0) + (has_river(x, y) ? 1 : 0);
    if (centre)
        return worth * (has_river(x, y) ? 6 : 4);
    return worth * (index < direction_count ? 2 : 1);
}

int site_value(int x, int y)
{
    int worth = tile_terrain(x, y) == Terrain::Grassland && !has_grassland_shield(x, y) ? -16 : 0;
    for (const NearSquare square : city_radius(x, y))
        worth += square_worth(square);
    // The clamp leaves 1 to 15 and the halving 0 to 7: a worth of 200 gives 80 >> 3 = 10 and adds
    // 5, while anything below 136 adds 0.
    return site_clear_of_cities + clamp((worth - 120) >> 3, 1, 15) / 2;
}

} // namespace

void build_connectivity_planes()
{
    const ScopedValue count_steps(path_search.flat_cost, true);
    for (const int plane : {land_plane, sea_plane}) {
        // The whole plane is cleared before any linking, since link_cell also sets bits in cells
        // the loop reaches later.
        std::fill(world_map.planes[plane].begin(), world_map.planes[plane].end(), 0);
        for (int column = 0; column < world_map.quarter_width; ++column) {
            for (int row = 0; row < world_map.quarter_height; ++row)
                link_cell(column, row, plane == sea_plane);
            message_loop().pump_media();
        }
    }
}

void compute_site_values()
{
    for (MapBody& body : map_bodies)
        body.site_count = 0;
    // Every square is written, so values and occupants from an earlier survey do not linger.
    for (const auto [x, y] : all_squares()) {
        const bool site = tile_terrain(x, y) == Terrain::Plains || tile_terrain(x, y) == Terrain::Grassland;
        set_tile_site_value(x, y, site ? site_value(x, y) : 0);
        set_tile_occupant(x, y, none);
        if (site)
            ++map_bodies[tile_body(x, y)].site_count;
    }
}

} // namespace qor
