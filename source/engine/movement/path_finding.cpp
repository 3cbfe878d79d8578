/*
 * Chooses the next direction for a travelling unit and measures paths and road links between
 * squares. `next_goto_direction` steps straight to a target next to it. Otherwise it tries a flood
 * search to the target, then one to a waypoint from `coarse_route`, and last the best-looking
 * neighbour; air units go directly to that last choice. The searches share `path_search`, so its
 * goal and unit type must be set before a flood. `path_length` restores only the owner filter
 * afterwards, while `road_connection` restores all of it.
 */
#include "engine/movement/path_finding.h"

#include "base/scoped_value.h"
#include "engine/movement/ways.h"
#include "model/map/squares.h"
#include "model/rules/rule_tables.h"
#include "model/units/adjacency.h"
#include "model/units/unit_queries.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int waypoint_limit = PathCost::Unlimited - 1;
constexpr int longest_road = 50; ///< steps

void set_goal(Point square)
{
    path_search.goal_x = square.x;
    path_search.goal_y = square.y;
}

bool goal_in_reach(Point from)
{
    return step_distance(from.x, from.y, path_search.goal_x, path_search.goal_y) < flood_reach;
}

/// By a flood from the target or, failing that, from a waypoint, which then stays the goal.
int flooded_direction(Point from, Point target)
{
    if (goal_in_reach(from)) {
        if (const int direction = flood_path_costs(from.x, from.y, PathCost::Unlimited); direction >= 0)
            return direction;
    }
    // `coarse_route` replaces the goal, so the reach is tested again, this time against the
    // waypoint.
    if (coarse_route(from.x, from.y, target.x, target.y) && goal_in_reach(from))
        return flood_path_costs(from.x, from.y, waypoint_limit);
    return Direction::None;
}

/// A measure of distance that prefers closing the longer of the two gaps.
int remoteness(Point offset)
{
    const int a = std::abs(offset.x);
    const int b = std::abs(offset.y);
    // From (6, 2), which scores 9, closing the long gap to (5, 2) gives 8, while closing the short
    // one to (6, 1) still gives 9.
    return 2 * std::max(a, b) - ((a + b) / 2 - std::min(a, b)) - 1;
}

bool may_step_blindly(const Unit& unit, Point to)
{
    const UnitType& type = unit_types[unit.type];
    if (type.domain == Domain::Air) // landing would end its move
        return airbase_occupant_at(to.x, to.y) < 0 || to == Point{path_search.goal_x, path_search.goal_y};
    // Lets a ship enter its own port although the square is land, which the terrain test below
    // would refuse.
    if (to == Point{unit.goto_x, unit.goto_y} && city_owner_at(to.x, to.y) == unit.owner)
        return true;
    const int holder = units_owner_at(to.x, to.y);
    if ((holder >= 0 && holder != unit.owner) || is_ocean(to.x, to.y) != (type.domain == Domain::Sea))
        return false;
    // Only a step from one controlled square to another is barred. Entering or leaving a zone is
    // allowed.
    return type.has(UnitAbility::IgnoresZonesOfControl) || !zone_of_control_at(unit.x, unit.y, unit.owner) ||
           !zone_of_control_at(to.x, to.y, unit.owner);
}

int blind_step_cost(int unit, Point to)
{
    const Point from{units[unit].x, units[unit].y};
    const int full_move = PathCost::MovePoint * cosmic.road_multiplier;
    if (type_of(unit).domain != Domain::Land)
        return full_move;
    if (both_have(from, to, TileFlag::Railroad))
        return PathCost::Railroad;
    if (both_have(from, to, TileFlag::Road) || along_river(from, to))
        return PathCost::MovePoint;
    // A unit with a single move spends it whole on any terrain, so the terrain cost makes no
    // difference to it. With a road multiplier of 3, others pay 6 shares for terrain of cost 2,
    // against 1 on a road.
    const bool single_move = move_allowance(unit) <= cosmic.road_multiplier;
    return single_move ? full_move : full_move * terrain_rules[tile_terrain(to.x, to.y)].move_cost;
}

/// The step that looks best without looking beyond it, or `wait_direction`.
int greedy_direction(int unit, Point to_goal)
{
    const Unit& record = units[unit];
    int best = wait_direction;
    int best_score = 0;
    for (const auto [x, y, direction] : neighbours(record.x, record.y)) {
        const Point left = to_goal - direction_offsets[direction];
        const int remote = remoteness(left);
        // Human units never step to where they would be farther from the goal by this measure.
        // Computer units may, which lets them go round obstacles.
        if ((is_human(record.owner) && remote > remoteness(to_goal)) || !may_step_blindly(record, {x, y}))
            continue;
        const int effort = 4 * remote + blind_step_cost(unit, {x, y}) + std::abs(left.x) + std::abs(left.y);
        // The effort is multiplied by four so that the extra point for a square with units can
        // only settle ties.
        const int score = 4 * effort + (remote != 0 && tile_has(x, y, TileFlag::Units) ? 1 : 0);
        if (best == wait_direction || score < best_score) {
            best = direction;
            best_score = score;
        }
    }
    return best;
}

/// A unit under the player's own hand keeps its moves for new orders.
void abandon_journey(int unit)
{
    Unit& record = units[unit];
    record.orders = UnitOrder::None;
    if (is_human(record.owner)) {
        if (!record.flags.has(UnitFlag::Automated))
            return;
        // Automation ends along with the journey, and the unit's moves end too, unlike those of a
        // unit the player was already directing.
        record.flags.clear(UnitFlag::Automated);
    }
    end_unit_moves(unit);
}

} // namespace

int direction_from_delta(int dx, int dy)
{
    for (int direction = 0; direction < direction_count; ++direction) {
        // Only the signs count, so (5, -2) gives the same direction as (1, -1).
        if (sign(direction_offsets[direction].x) == sign(dx) && sign(direction_offsets[direction].y) == sign(dy))
            return direction;
    }
    return Direction::Centre;
}

int next_goto_direction(int unit)
{
    Unit& record = units[unit];
    const Point from{record.x, record.y};
    const Point target{record.goto_x, record.goto_y};
    path_search.unit_type = record.type;
    if (!is_on_map(target.x, target.y) || !is_on_map(from.x, from.y) || target == from)
        return Direction::None;
    // The last step ignores cost and terrain. `short_way` turns a gap across the map's seam into a
    // small one, so the sign points the right way.
    if (step_distance(from.x, from.y, target.x, target.y) <= 1)
        return direction_from_delta(short_way(target.x - from.x), target.y - from.y);

    set_goal(target);
    const bool flies = unit_types[record.type].domain == Domain::Air;
    if (const int direction = flies ? Direction::None : flooded_direction(from, target); direction >= 0)
        return direction;

    // The goal is read back from `path_search` because it may now be a waypoint rather than the
    // target.
    const Point to_goal{short_way(path_search.goal_x - from.x), path_search.goal_y - from.y};
    // The target was already known to differ from the unit's square, so this happens only when the
    // waypoint is that square.
    if (to_goal == Point{}) {
        record.orders = UnitOrder::None;
        end_unit_moves(unit);
        return Direction::None;
    }
    const int direction = greedy_direction(unit, to_goal);
    // Going straight back within a turn would let the unit swing between two squares until its
    // moves ran out. With no moves spent yet, turning back is accepted.
    const bool turns_back = record.last_direction >= 0 && direction == opposite_direction(record.last_direction) &&
                            !flies && record.moves_spent != 0;
    if (!turns_back && direction != wait_direction)
        return direction;
    abandon_journey(unit);
    return Direction::None;
}

int path_length(int x0, int y0, int x1, int y1, bool sea, int limit)
{
    if (x0 == x1 && y0 == y1)
        return 0;
    if (step_distance(x0, y0, x1, y1) >= flood_reach)
        return -1;
    // One fixed unit type for land and one for sea, so the length does not depend on the
    // travelling unit. The type and goal stay changed after the call.
    path_search.unit_type = sea ? UnitTypeId::Carrack : UnitTypeId::Militia;
    set_goal({x1, y1});
    const ScopedValue nobody_blocks(path_search.owner_filter, none);
    // The cost must be below the limit: with a limit of 18, 17 is returned and 18 gives -1.
    return flood_path_costs(x0, y0, limit) >= 0 && path_search.start_cost < limit ? path_search.start_cost : -1;
}

RoadLink road_connection(int nation, int x, int y, int target_x, int target_y)
{
    const Point target{target_x, target_y};
    if (!is_on_map(x, y) || !is_on_map(target_x, target_y) || land_body_at(x, y) != land_body_at(target_x, target_y) ||
        step_distance(x, y, target_x, target_y) >= flood_reach)
        return RoadLink::None;

    // Cities are computed in the middle of other searches, whose settings must survive.
    const ScopedValue by_road(
        path_search, {.goal_x = target_x, .goal_y = target_y, .unit_type = UnitTypeId::Militia, .roads_only = true});
    // Starts at the best result and drops to `Road` at the first square with neither railroad nor
    // city. It never rises again.
    RoadLink link = RoadLink::Railroad;
    Point at{x, y};
    for (int steps = 0; at != target; ++steps) {
        // The flood is repeated from every new square since it yields only the next direction.
        // After 50 steps the link is given up.
        const int direction = steps < longest_road ? flood_path_costs(at.x, at.y, PathCost::Unlimited) : none;
        if (direction < 0)
            return RoadLink::None;
        at = step_from(at.x, at.y, direction);
        // Reaching another city of the nation is as good as reaching the target. The final square
        // ends the walk before its owner or road is looked at.
        if (at == target || city_owner_at(at.x, at.y) == nation)
            break;
        const int holder = city_or_unit_owner_at(at.x, at.y);
        const TileFlags built = tile_improvements(at.x, at.y);
        if ((is_nation_slot(holder) && holder != nation && !allied(nation, holder)) || !built.has_any(road_or_city))
            return RoadLink::None;
        if (!built.has_any(railroad_or_city))
            link = RoadLink::Road;
    }
    return link;
}

} // namespace qor
