// Routes over blocks of 4 x 4 positions, for journeys beyond the flood's reach. The world generator has recorded which
// neighbouring blocks are connected, by land and by sea.
#include "engine/movement/path_finding.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "model/rules/rule_tables.h"

#include <algorithm>

namespace qor {
namespace {

// The plane numbers index `world_map.planes`. The first two hold link bits, while the third is
// scratch space that `number_blocks` clears and refills for each search.
constexpr int block_side = 4;
constexpr int land_links_plane = 0;
constexpr int sea_links_plane = 1;
constexpr int distance_plane = 2;
constexpr int block_entry_limit = 18; ///< the path cost within which a square belongs to a block
constexpr int far_away = 99;

Point representative(Point block)
{
    // Block (3, 2) gives square (13, 9), one in from the block's corner. `find_square_in_block`
    // can then try the diagonal neighbour (14, 10) and still be inside the block.
    return {block_side * block.x + 1, block_side * block.y + 1};
}

int distance_to_block(Point square, Point block)
{
    const Point middle = representative(block);
    return real_distance(square.x, square.y, middle.x, middle.y);
}

/// A bit for each of `plane_offsets`.
int links_of(Point block, bool sea)
{
    // A block off the plane has no links, so callers may pass one without checking it first.
    return is_on_plane(block.x, block.y) ? plane_cell(sea ? sea_links_plane : land_links_plane, block.x, block.y) : 0;
}

// Zero means not reached. The reference points into the shared plane, so `number_blocks` writes
// through it and `next_waypoint` reads the same cells afterwards.
std::uint8_t& blocks_from_target(Point block)
{
    return plane_cell(distance_plane, block.x, block.y);
}

template <typename Visit>
void for_linked_blocks(Point block, bool sea, Visit visit)
{
    const int links = links_of(block, sea);
    for (int link = 0; link < direction_count; ++link) {
        const Point next{wrap_quarter_x(block.x + plane_offsets[link].x), block.y + plane_offsets[link].y};
        // Bit n stands for entry n of `plane_offsets`: links of 5 visit neighbours 0 and 2.
        // Columns wrap round the world but rows do not, hence the second test.
        if ((links >> link & 1) != 0 && is_on_plane(next.x, next.y))
            visit(next);
    }
}

bool block_serves(Point block, Point square, bool sea)
{
    if (links_of(block, sea) == 0)
        return false;
    const Point middle = representative(block);
    const auto entry = find_square_in_block(middle.x, middle.y, sea);
    // A square may lie in the block and still be cut off from it, so a real path costing less than
    // 18 is required. `path_length` can overwrite the goal and unit type in `path_search`.
    return entry && path_length(entry->x, entry->y, square.x, square.y, sea, block_entry_limit) >= 0;
}

Point block_around(Point square)
{
    return {square.x / block_side, square.y / block_side};
}

/// The block through which a square joins the network: its own, or the nearest one around that serves it.
std::optional<Point> coarse_route_step(Point square, bool sea)
{
    const Point own = block_around(square);
    if (block_serves(own, square, sea))
        return own;
    std::optional<Point> best;
    int best_distance = far_away;
    for (int direction = 0; direction < direction_count; ++direction) {
        const Point offset = direction_offsets[direction];
        const Point block{wrap_quarter_x(own.x + offset.x), own.y + offset.y};
        const int distance = distance_to_block(square, block);
        // The distance is compared first because `block_serves` may run a whole path search. On a
        // tie the earlier direction stays.
        if (distance < best_distance && block_serves(block, square, sea)) {
            best = block;
            best_distance = distance;
        }
    }
    return best;
}

/// Numbers the blocks by their distance from the target, from 1, until the start is reached.
bool number_blocks(Point target, Point start, bool sea)
{
    if (!is_on_plane(target.x, target.y))
        return false;
    std::vector<std::uint8_t>& distances = world_map.planes[distance_plane];
    std::fill(distances.begin(), distances.end(), 0);
    // The target starts at 1 because 0 marks blocks not yet reached.
    blocks_from_target(target) = 1;

    std::vector<Point> queue{target};
    queue.reserve(distances.size());
    for (std::size_t taken = 0; taken < queue.size(); ++taken) {
        const Point block = queue[taken];
        // Blocks are taken in order of distance, so those nearer to the target than the start
        // already have their numbers, and the rest can be left at 0.
        if (block == start)
            return true;
        for_linked_blocks(block, sea, [&](Point next) {
            if (blocks_from_target(next) == 0) {
                // Saturating holds long routes at 255. Wrapping to 0 would make a block look
                // unreached and queue it again.
                blocks_from_target(next) = saturate_u8(blocks_from_target(block) + 1);
                queue.push_back(next);
            }
        });
    }
    return false;
}

Point next_waypoint(Point start_block, Point target, bool sea)
{
    std::optional<Point> best;
    const auto rank = [&](Point block) {
        // The block number decides and the distance only breaks ties: (3, 10) beats both (3, 14)
        // and (4, 2).
        return std::pair<int, int>{blocks_from_target(block), distance_to_block(target, block)};
    };
    for_linked_blocks(start_block, sea, [&](Point block) {
        if (blocks_from_target(block) != 0 && (!best || rank(block) < rank(*best)))
            best = block;
    });
    // This also covers a start in the target's own block, where the search ends before any
    // neighbour is numbered.
    if (!best)
        return target;
    const Point middle = representative(*best);
    return find_square_in_block(middle.x, middle.y, sea).value_or(middle);
}

} // namespace

std::optional<Point> find_square_in_block(int x, int y, bool sea)
{
    for (const Point square : {Point{x, y}, Point{wrap_x(x + 1), y + 1}}) {
        if (is_on_map(square.x, square.y) && is_ocean(square.x, square.y) == sea)
            return square;
    }
    return std::nullopt;
}

bool coarse_route(int x0, int y0, int x1, int y1)
{
    // Read before the searches below, which can replace the unit type. Anything that is not a sea
    // unit is routed over land.
    const bool sea = unit_types[path_search.unit_type].domain == Domain::Sea;
    const Point target{x1, y1};
    const auto start = coarse_route_step({x0, y0}, sea);
    const bool found =
        start && number_blocks(coarse_route_step(target, sea).value_or(block_around(target)), *start, sea);
    // The goal is written on failure too, which puts the target back after `path_length` has
    // changed it.
    const Point goal = found ? next_waypoint(*start, target, sea) : target;
    path_search.goal_x = goal.x;
    path_search.goal_y = goal.y;
    return found;
}

} // namespace qor
