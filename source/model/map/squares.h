// Loops over squares, in table order, with x wrapped and squares off the map left out. Nothing is allocated.
//
//     for (const auto [nx, ny, direction] : neighbours(x, y)) ...
//     for (const NearSquare square : city_radius(city.x, city.y)) ... square.x, square.y, square.index
//     for (const auto [x, y] : all_squares()) ...
#pragma once

#include "model/map/geometry.h"

namespace qor {

struct NearSquare {
    int x;
    int y;
    int index; ///< in the table of offsets: for neighbours, the direction
};

struct EndOfSquares {};

/// The squares that the entries `first` to `end` - 1 of a table of offsets reach. It is its own iterator.
class NearSquares {
public:
    NearSquares(int x, int y, const Point* offsets, int first, int end)
        : centre_{x, y}, offsets_(offsets), end_(end), square_{0, 0, first - 1}
    {
        ++*this;
    }

    NearSquares begin() const { return *this; }
    EndOfSquares end() const { return {}; }
    NearSquare operator*() const { return square_; }
    bool operator!=(EndOfSquares) const { return square_.index < end_; }

    NearSquares& operator++()
    {
        while (++square_.index < end_) {
            square_.x = wrap_x(centre_.x + offsets_[square_.index].x);
            square_.y = centre_.y + offsets_[square_.index].y;
            if (is_on_map(square_.x, square_.y))
                break;
        }
        return *this;
    }

private:
    Point centre_;
    const Point* offsets_;
    int end_;
    NearSquare square_;
};

inline NearSquares neighbours(int x, int y)
{
    return {x, y, direction_offsets.data(), 0, direction_count};
}

/// The centre comes last, as `Direction::Centre`.
inline NearSquares neighbours_and_centre(int x, int y)
{
    return {x, y, direction_offsets.data(), 0, direction_count + 1};
}

/// The four squares that share an edge, indexed as `diagonal_offsets`.
inline NearSquares edge_neighbours(int x, int y)
{
    return {x, y, diagonal_offsets.data(), 0, 4};
}

inline NearSquares edge_neighbours_and_centre(int x, int y)
{
    return {x, y, diagonal_offsets.data(), 0, 5};
}

/// Entries `first` to `end` - 1 of `radius_offsets`.
inline NearSquares radius_squares(int x, int y, int first, int end)
{
    assert(first >= 0 && end <= static_cast<int>(radius_offsets.size()));
    return {x, y, radius_offsets.data(), first, end};
}

/// The 21 squares of a city's area, the centre last.
inline NearSquares city_radius(int x, int y)
{
    return radius_squares(x, y, 0, city_radius_size);
}

/// A city's area without its centre.
inline NearSquares city_surroundings(int x, int y)
{
    return radius_squares(x, y, 0, city_centre_index);
}

/// Every square of the map, row by row, as the tiles are stored. It is its own iterator.
class AllSquares {
public:
    AllSquares begin() const { return *this; }
    EndOfSquares end() const { return {}; }
    Point operator*() const { return square_; }
    bool operator!=(EndOfSquares) const { return square_.y < world_map.height; }

    AllSquares& operator++()
    {
        square_.x += 2;
        if (square_.x >= world_map.width) {
            ++square_.y;
            square_.x = square_.y & 1;
        }
        return *this;
    }

private:
    Point square_;
};

inline AllSquares all_squares()
{
    return {};
}

} // namespace qor
