// Steps and distances on the diamond map, which wraps east to west unless the world is flat.
#pragma once

#include "base/geometry.h"
#include "model/map/world_map.h"
#include "model/records/tables.h"

#include <array>
#include <cstdlib>

namespace qor {

namespace Direction {
enum : int { None = -1, NorthEast, East, SouthEast, South, SouthWest, West, NorthWest, North, Centre };
} // namespace Direction
inline constexpr int direction_count = 8;

/// The city radius is the first 21 entries of `radius_offsets`; the last of those is the city's own square.
inline constexpr int city_radius_size = 21;
inline constexpr int city_centre_index = 20;
/// The real distance of the furthest squares that a city works.
inline constexpr int city_reach = 2;

// clang-format off
/// By `Direction`.
inline constexpr std::array<Point, 9> direction_offsets{{
    {1, -1}, {2, 0}, {1, 1}, {0, 2}, {-1, 1}, {-2, 0}, {-1, -1}, {0, -2}, {0, 0}}};

/// The four tiles that share an edge, then the centre.
inline constexpr std::array<Point, 5> diagonal_offsets{{{1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {0, 0}}};

inline constexpr std::array<Point, 45> radius_offsets{{
    // The neighbours, by direction.
    {1, -1}, {2, 0}, {1, 1}, {0, 2}, {-1, 1}, {-2, 0}, {-1, -1}, {0, -2},
    // The outer ring of a city's area, and its centre.
    {2, -2}, {2, 2}, {-2, 2}, {-2, -2}, {1, -3}, {3, -1}, {3, 1}, {1, 3}, {-1, 3}, {-3, 1}, {-3, -1}, {-1, -3},
    {0, 0},
    // The four far points, which complete all that lies within two steps.
    {4, 0}, {-4, 0}, {0, 4}, {0, -4},
    // The ring three steps away, clockwise, without its far points.
    {1, -5}, {2, -4}, {3, -3}, {4, -2}, {5, -1}, {5, 1}, {4, 2}, {3, 3}, {2, 4}, {1, 5},
    {-1, 5}, {-2, 4}, {-3, 3}, {-4, 2}, {-5, 1}, {-5, -1}, {-4, -2}, {-3, -3}, {-2, -4}, {-1, -5}}};

/// On the planes, which are ordinary grids: clockwise from north, then the centre.
inline constexpr std::array<Point, 9> plane_offsets{{
    {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, 0}}};
// clang-format on

inline bool is_flat_world()
{
    return game.rule_flags.has(RuleFlag::FlatWorld);
}

/// Wraps once only; on a flat world, not at all.
inline int wrap_within(int x, int width)
{
    if (is_flat_world())
        return x;
    return x < 0 ? x + width : x >= width ? x - width : x;
}

inline int wrap_x(int x)
{
    return wrap_within(x, world_map.width);
}

inline int wrap_quarter_x(int column)
{
    return wrap_within(column, world_map.quarter_width);
}

/// The square one step away, wrapped. It may lie off the map.
inline Point step_from(int x, int y, int direction)
{
    assert(direction >= 0 && direction <= Direction::Centre);
    return {wrap_x(x + direction_offsets[direction].x), y + direction_offsets[direction].y};
}

constexpr int opposite_direction(int direction)
{
    return direction ^ 4;
}

constexpr bool directions_adjacent(int a, int b)
{
    return a == ((b + 1) & 7) || a == ((b - 1) & 7);
}

/// In half tiles, the shorter way round.
inline int x_distance(int a, int b)
{
    const int distance = std::abs(a - b);
    return !is_flat_world() && distance > (world_map.width >> 1) ? world_map.width - distance : distance;
}

inline int half_x_distance(int a, int b)
{
    return (x_distance(a, b) + 1) >> 1;
}

inline int step_distance_of_offset(int dx, int dy)
{
    return (std::abs(dx) + std::abs(dy)) >> 1;
}

/// The number of single-tile moves between two squares.
inline int step_distance(int x1, int y1, int x2, int y2)
{
    return (x_distance(x1, x2) + std::abs(y1 - y2)) >> 1;
}

/// A move across an edge counts 1 and one across a corner 1.5; the fraction is dropped.
inline int real_distance_of_offset(int dx, int dy)
{
    const int a = std::abs(dx);
    const int b = std::abs(dy);
    const int steps = (a + b) >> 1;
    return a > b ? a - ((steps - b + 1) >> 1) : b - ((steps - a + 1) >> 1);
}

inline int real_distance(int x1, int y1, int x2, int y2)
{
    return real_distance_of_offset(x_distance(x1, x2), y1 - y2);
}

/// The square on row `y` at or beside column `x`: only points whose coordinates are both odd or both even are squares.
constexpr Point snap_to_tile(int x, int y)
{
    return {(x & ~1) + (y & 1), y};
}

} // namespace qor
