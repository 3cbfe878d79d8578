// Finding a way: a flood of move costs around the goal, and a coarse route over blocks for longer journeys.
#pragma once

#include "base/geometry.h"
#include "engine/city/city_calc.h"

#include <optional>

namespace qor {

/// What a search looks for, and what it found.
struct PathSearch {
    int goal_x = 0;
    int goal_y = 0;
    int unit_type = 0;
    bool flat_cost = false; ///< every step costs 1
    int owner_filter = -1;  ///< squares held by any other nation are impassable
    bool roads_only = false;
    int start_cost = 0; ///< after a flood that reached its start: the cost from there, plus 1
};

extern PathSearch path_search;

/// In place of a direction: wait this turn.
inline constexpr int wait_direction = 8;

/// A direction, `wait_direction`, or -1 when there is no way.
int next_goto_direction(int unit);

/// The best first direction from (x, y) toward the goal of `path_search`, or -1. Costs are in quarters of a move point.
/// While the goal stays the same, the last flood serves every square that it reached, whatever else has changed.
int flood_path_costs(int x, int y, int limit);

/// The flood reaches this many steps from its goal, and no search starts further away than one step fewer.
inline constexpr int flood_reach = 23;

/// The last flood's cost from a square to its goal, plus 1; 0 where it did not get. x is not wrapped.
int get_path_cost(int x, int y);
void set_path_cost(int x, int y, int value);

/// A standard unit's cost plus 1; 0 for the same square; -1 when there is no path within `limit`.
int path_length(int x0, int y0, int x1, int y1, bool sea, int limit);

/// Whether the 4 x 4 blocks of the two squares are connected. The goal of `path_search` becomes the next waypoint, or
/// (x1, y1) when there is none.
bool coarse_route(int x0, int y0, int x1, int y1);
/// The square itself or the one to its south-east, whichever first is of the kind asked for.
std::optional<Point> find_square_in_block(int x, int y, bool sea);
/// Goes by the signs alone; `Direction::Centre` for no offset.
int direction_from_delta(int dx, int dy);

/// How the square is linked to the target, or to a city of the nation on the way there.
RoadLink road_connection(int nation, int x, int y, int target_x, int target_y);

} // namespace qor
