/*
 * Finds where a new nation begins by drawing random squares until one passes tests that loosen
 * with the number of tries. On turn 0 a start square set for the tribe replaces the drawn one if
 * no units stand there.
 */
#include "engine/nation/start_square.h"

#include "base/random.h"
#include "model/cities/city_queries.h"
#include "model/map/bodies.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/units/unit_queries.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int tries_away_from_edges = 1500;
constexpr int choosy_tries = 2000;
/// A human must be placed if there is any free land at all.
constexpr int tries_for_a_human = 200'000;

int draw_coordinate(int extent, bool keep_from_edges)
{
    // The margin of 8 at both ends needs an extent above 16: 100 gives 8 to 91.
    return keep_from_edges ? 8 + rand() % (extent - 16) : rand() % extent;
}

Point draw_square(int tries)
{
    const bool early = tries < tries_away_from_edges;
    const int x = draw_coordinate(world_map.width, early && is_flat_world() && world_map.width > 80);
    return snap_to_tile(x, draw_coordinate(world_map.height, early && world_map.height > 40));
}

int elbow_room(int x, int y)
{
    // nearest_city must run before nearest_city_distance is read, and likewise for units below.
    // With no city at all the distance counts as 30.
    const int to_city = nearest_city(x, y) == none ? 30 : nearest_city_distance;
    if (game.turn != 0 || nearest_unit(x, y, none, none) == none)
        return to_city;
    return std::min(to_city, nearest_unit_distance);
}

bool is_body_settled(int body)
{
    return std::any_of(cities.begin(), cities.begin() + game.city_count,
                       [&](const City& city) { return city.owner != barbarians && body_of(city) == body; });
}

bool is_acceptable(int x, int y, int tries)
{
    const bool choosy = tries <= choosy_tries;
    if (is_ocean(x, y) || city_or_unit_owner_at(x, y) != none || (choosy && hut_at(x, y)))
        return false;
    const int body = tile_body(x, y);
    // At try 640 on turn 0 the square must rate at least -8, lie 11 from others and have a body
    // with 22 sites, against 12, 16 and 32 at the first try.
    return city_site_rating(x, y) >= 12 - tries / 32 &&
           elbow_room(x, y) >= std::max(16 - tries / 128, choosy ? 2 : 1) &&
           map_bodies[body].site_count >= 32 - game.turn / 16 - tries / 64 &&
           !(game.turn > 200 && is_body_settled(body));
}

} // namespace

StartSquare find_start_square(int nation)
{
    const int max_tries = is_human(nation) && game.turn == 0 ? tries_for_a_human : choosy_tries;
    StartSquare start;
    int tries = 0;
    while (!start.found && tries <= max_tries) {
        start.square = draw_square(tries++);
        // The last pass only pushes tries past the limit; its square is never accepted, and a
        // failed search counts as poor.
        start.found = tries <= max_tries && is_acceptable(start.square.x, start.square.y, tries);
    }

    const int tribe = nations[nation].tribe;
    if (game.turn == 0 && is_on_map(start_x[tribe], start_y[tribe])) {
        const Point wished = snap_to_tile(start_x[tribe], start_y[tribe]);
        if (units_owner_at(wished.x, wished.y) == none) { // two nations cannot share a square
            start.square = wished;
            start.found = true;
            // Keeps a long search from marking the wished square as poor; nearness to a pole still
            // can.
            tries = 0;
        }
    }
    start.poor = tries > choosy_tries || start.square.y < 3 || start.square.y >= world_map.height - 3;
    return start;
}

} // namespace qor
