// The flood of move costs outward from a goal: the hottest code of a computer turn. It meets each square up to eight
// times and more, so what a square costs is worked out once per flood and kept beside the grid.
#include "base/resettable.h"
#include "engine/movement/path_finding.h"
#include "engine/movement/ways.h"
#include "model/map/bodies.h"
#include "model/rules/rule_tables.h"
#include "model/units/adjacency.h"
#include "model/units/stacks.h"

#include <algorithm>

namespace qor {

// Finds the first step of a route by spreading costs outward from the goal, then choosing among
// the start's neighbours the one from which the goal is cheapest. `flood_path_costs` takes its
// question from `path_search`, gives a copy of it to a `Flood`, and writes the cost back to
// `start_cost`. The costs stay in one shared grid that remembers its goal, so another unit bound
// for the same place may be answered without a new flood. Goal, unit type and filters must be set
// before the call.
PathSearch path_search;

namespace {

/// The grid is turned by 45 degrees, so that the squares within reach form a square. A rim of one cell that is never
/// entered saves the flood its bounds checks.
constexpr int grid_centre = flood_reach + 1;
// With a reach of 23 the centre is 24 and a side has 49 cells, numbered 0 to 48; rows and columns
// 0 and 48 are the rim.
constexpr int grid_side = 2 * grid_centre + 1;
constexpr int grid_cells = grid_side * grid_side;

// Bounds the work, not the area: a square is queued again when a cheaper way to it turns up, and
// each entry taken counts.
constexpr int max_expansions = 2304;
constexpr int impossible = -1;
// A crowd weighs twice as much in the flood as in the choice of the first step: two exposed units
// add 32 in the one and 16 in the other.
constexpr int crowd_penalty_in_flood = 16;
constexpr int crowd_penalty_in_choice = 8;
constexpr int worst_choice = 19999;

// Each diagonal of the map becomes an axis of the grid: the offset (1, 1) gives 1, (1, -1) gives
// 49 and (2, 0) gives 50.
constexpr int cell_offset(Point offset)
{
    return (offset.x - offset.y) / 2 * grid_side + (offset.x + offset.y) / 2;
}

constexpr int goal_cell = grid_centre * grid_side + grid_centre;

constexpr auto cell_steps = [] {
    std::array<int, direction_count> steps{};
    for (int direction = 0; direction < direction_count; ++direction)
        steps[direction] = cell_offset(direction_offsets[direction]);
    return steps;
}();

bool within_reach(Point offset)
{
    return step_distance_of_offset(offset.x, offset.y) <= flood_reach;
}

// A cost is stored plus 1, so that 0 can mean "not reached" and the goal itself holds 1. The costs
// mean nothing apart from the `goal` they were measured from.
struct CostGrid {
    Point goal;
    std::array<std::uint16_t, grid_cells> costs{};
};

CostGrid path_cost_grid;
// The cleared grid names (0, 0) as its goal, but with every cost at 0 it cannot pass for a
// finished flood.
const OnReset reset_path_search{[] {
    path_search = {};
    path_cost_grid = {};
}};

enum class Way : std::uint8_t { Railroad = 0x1, Road = 0x2, River = 0x4 };

/// What one square means to the unit that searches.
struct Ground {
    Flags<Way> ways;
    bool passable = false;
    int cross_country = 0; ///< the cost of entering it by none of its ways
    int surcharge = 0;     ///< paid however it is entered
};

class Flood {
public:
    // Members are initialised in the order of their declaration, and later ones lean on earlier
    // ones: `type_` on `search_`, `start_offset_` on `goal_`, `leaving_port_` on `sea_`.
    explicit Flood(Point start)
        : search_(path_search), type_(unit_types[search_.unit_type]),
          start_(start), goal_{search_.goal_x, search_.goal_y}, start_offset_{short_way(start.x - goal_.x),
                                                                              start.y - goal_.y},
          full_move_(PathCost::MovePoint * cosmic.road_multiplier), sea_(type_.domain == Domain::Sea),
          leaving_port_(sea_ && !is_ocean(start.x, start.y)), all_road_(type_.has(UnitAbility::AllTerrainAsRoad))
    {
    }

    // Means something only while the grid belongs to `goal_`, which `flood_path_costs` checks
    // first.
    int cost_at_start() const
    {
        return within_reach(start_offset_) ? path_cost_grid.costs[goal_cell + cell_offset(start_offset_)] : 0;
    }

    /// Fills the grid and returns the cost at the start, or `limit` when that was not reached below it.
    int spread(int limit) const;
    int best_first_direction() const;

private:
    Point square_at(Point offset) const { return {wrap_x(goal_.x + offset.x), goal_.y + offset.y}; }

    // Ships keep to the ocean and all other units to land, but the start and the goal may be of
    // either kind, as when a ship sails out of a city.
    bool suits_unit(Point offset) const
    {
        const Point square = square_at(offset);
        return within_reach(offset) && is_on_map(square.x, square.y) &&
               (is_ocean(square.x, square.y) == sea_ || square == start_ || square == goal_);
    }

    // The body number is compared first, so that one from `overflow_body` upward is never used as
    // an index. Such water counts as a pond too.
    static bool is_pond(Point square)
    {
        const int body = tile_body(square.x, square.y);
        return is_ocean(square.x, square.y) && (body >= overflow_body || map_bodies[body].water_tiles == 1);
    }

    static Flags<Way> ways_at(Point square)
    {
        const TileFlags built = tile_improvements(square.x, square.y);
        Flags<Way> ways;
        ways.set(Way::Railroad, built.has_any(railroad_or_city));
        ways.set(Way::Road, built.has_any(road_or_city));
        ways.set(Way::River, has_river(square.x, square.y));
        return ways;
    }

    Ground survey(Point square, int crowd_penalty) const;
    int units_exposed_at(Point square) const;
    int step_cost(Flags<Way> from, const Ground& to, int direction) const;

    const PathSearch search_;
    const UnitType& type_;
    const Point start_;
    const Point goal_;
    const Point start_offset_;
    const int full_move_;
    const bool sea_;
    const bool leaving_port_;
    const bool all_road_;
};

/// A computer nation avoids piling more of one kind of unit onto an open square that an enemy can strike.
int Flood::units_exposed_at(Point square) const
{
    const bool in_the_open =
        (tile_improvements(square.x, square.y) & (airbase_flags | TileFlag::Units)) == TileFlag::Units;
    if (is_human(search_.owner_filter) || !in_the_open ||
        !foreign_units_adjacent(square.x, square.y, search_.owner_filter))
        return 0;
    return count_stack_role(first_unit_at(square.x, square.y), type_.role);
}

// Gathers what does not depend on the direction of entry; `step_cost` adds the rest. Without a
// nation in the filter, holders, crowds and borders are ignored.
Ground Flood::survey(Point square, int crowd_penalty) const
{
    Ground ground{.ways = ways_at(square), .passable = true};
    if (const int nation = search_.owner_filter; nation >= 0) {
        const int holder = city_or_unit_owner_at(square.x, square.y);
        if (holder >= 0 && holder != nation)
            return {};
        if (holder == nation)
            ground.surcharge += crowd_penalty * units_exposed_at(square);
        if (type_.role < UnitRole::Settle && peace_territory_owner_at(square.x, square.y, nation) >= 0)
            ground.surcharge += full_move_;
    }
    // A unit with a single move pays the same on any terrain. For the others, with a road
    // multiplier of 3, terrain of move cost 2 costs as much as six steps by road.
    const bool single_move = type_.moves <= cosmic.road_multiplier;
    ground.cross_country = full_move_ * (single_move ? 1 : terrain_rules[tile_terrain(square.x, square.y)].move_cost);
    if (!search_.flat_cost && type_.has(UnitAbility::UnsafeAtSea) && is_special_suppressed(square.x, square.y))
        ground.surcharge += full_move_;
    return ground;
}

// A way helps only when both squares have it, hence the intersection. The first case that fits
// decides, and the test for `roads_only` stands before the river, so a river alone does not
// satisfy it.
inline int Flood::step_cost(Flags<Way> from, const Ground& to, int direction) const
{
    const Flags<Way> shared = from & to.ways;
    if (search_.flat_cost || shared.has(Way::Railroad))
        return PathCost::Railroad;
    if (all_road_ || shared.has(Way::Road))
        return PathCost::MovePoint;
    if (search_.roads_only)
        return impossible;
    // Even directions cross an edge of the square and odd ones a corner, where a river is no help.
    const bool through_edge = direction % 2 == 0;
    return through_edge && shared.has(Way::River) ? PathCost::MovePoint : to.cross_country;
}

// The queue is not sorted by cost. Instead a square is queued again whenever a cheaper way reaches
// it, until nothing improves or the queue is used up.
int Flood::spread(int limit) const
{
    // Scratch space, kept off the stack and never cleared: a `ground` counts only once its cell is `surveyed`.
    static std::array<Point, max_expansions> queue;
    static std::array<Ground, grid_cells> grounds;
    std::array<bool, grid_cells> surveyed{};

    auto& costs = path_cost_grid.costs;
    path_cost_grid.goal = goal_;
    costs.fill(0);
    costs[goal_cell] = 1;
    queue[0] = {0, 0};

    int queued = 1;
    // Also the ceiling of the flood: dearer squares are not expanded, at first because of `limit`,
    // later because they cannot better the way already found.
    int start_cost = limit;
    for (int taken = 0; taken < std::min(queued, max_expansions);) {
        const Point offset = queue[taken++];
        const int cell = goal_cell + cell_offset(offset);
        // Read from the grid rather than the queue, so an entry made at a dearer cost is expanded
        // at the latest one.
        const int cost_here = costs[cell];
        if (cost_here > start_cost)
            continue;
        const Point square = square_at(offset);
        // The start is not expanded, but the flood goes on, since a cheaper way to it may still be
        // waiting.
        if (square == start_) {
            start_cost = cost_here;
            continue;
        }
        const Flags<Way> ways = ways_at(square);
        for (int direction = 0; direction < direction_count; ++direction) {
            const int next = cell + cell_steps[direction];
            const int known = costs[next];
            if (known != 0 && known <= cost_here)
                continue;
            const Point next_offset = offset + direction_offsets[direction];
            Ground& ground = grounds[next];
            if (!surveyed[next]) {
                surveyed[next] = true;
                const bool open = suits_unit(next_offset) && !(leaving_port_ && is_pond(square_at(next_offset)));
                ground = open ? survey(square_at(next_offset), crowd_penalty_in_flood) : Ground{};
            }
            const int step = ground.passable ? step_cost(ways, ground, direction) : impossible;
            // Capped to fit the 16-bit grid. The -1 of an impossible step may enter this sum, but
            // the next test throws it out.
            const int cost = std::min<int>(cost_here + step + ground.surcharge, UINT16_MAX);
            if (step == impossible || (known != 0 && known <= cost))
                continue;
            costs[next] = wrap_u16(cost);
            if (queued < max_expansions) // a later entry would never be taken
                queue[queued] = next_offset;
            // `queued` also counts entries that found no room. When the backlog reaches the size
            // of the queue, the flood ends with whatever cost the start has by then.
            if (++queued - taken == max_expansions)
                return start_cost;
        }
    }
    return start_cost;
}

// Considers only neighbours that cost less than the start, so a unit that follows one flood step
// by step goes downhill and cannot circle. The neighbours are surveyed afresh, because units may
// have moved since the flood.
int Flood::best_first_direction() const
{
    const int cost_here = cost_at_start();
    const Flags<Way> ways = ways_at(start_);
    int best = Direction::None;
    int best_total = worst_choice;
    int best_distance = worst_choice;
    for (int direction = 0; direction < direction_count; ++direction) {
        const Point offset = start_offset_ + direction_offsets[direction];
        if (!suits_unit(offset))
            continue;
        const int remaining = path_cost_grid.costs[goal_cell + cell_offset(offset)];
        if (remaining == 0 || remaining >= cost_here)
            continue;
        const Point square = square_at(offset);
        const Ground ground = survey(square, crowd_penalty_in_choice);
        const int step = ground.passable ? step_cost(ways, ground, direction) : impossible;
        if (step == impossible)
            continue;
        const int total = remaining + step + ground.surcharge;
        const int distance = real_distance(square.x, square.y, goal_.x, goal_.y);
        // Equal totals go to the neighbour nearer the goal, and after that to the lower direction
        // number.
        if (total < best_total || (total == best_total && distance < best_distance)) {
            best = direction;
            best_total = total;
            best_distance = distance;
        }
    }
    return best;
}

} // namespace

int get_path_cost(int x, int y)
{
    const Point offset = Point{x, y} - path_cost_grid.goal;
    return within_reach(offset) ? path_cost_grid.costs[goal_cell + cell_offset(offset)] : 0;
}

void set_path_cost(int x, int y, int value)
{
    if (const Point offset = Point{x, y} - path_cost_grid.goal; within_reach(offset))
        path_cost_grid.costs[goal_cell + cell_offset(offset)] = wrap_u16(value);
}

int flood_path_costs(int x, int y, int limit)
{
    // Set before the early return, so that a search off the map reads as "not reached within
    // `limit`".
    path_search.start_cost = limit;
    if (!is_on_map(x, y) || !is_on_map(path_search.goal_x, path_search.goal_y))
        return Direction::None;

    const Flood flood({x, y});
    if (path_cost_grid.goal == Point{path_search.goal_x, path_search.goal_y} && flood.cost_at_start() != 0) {
        path_search.start_cost = flood.cost_at_start();
        return flood.best_first_direction();
    }
    path_search.start_cost = flood.spread(limit);
    // A cost equal to `limit` counts as failure, because `spread` returns that same value when it
    // did not reach the start.
    return path_search.start_cost < limit ? flood.best_first_direction() : Direction::None;
}

} // namespace qor
