// Continents and islands, piled up by random walks.
#include "engine/outside/message_loop.h"
#include "engine/world/map_survey.h"
#include "engine/world/world_shaping.h"
#include "model/map/bodies.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"

#include <algorithm>

namespace qor {
namespace {

/// Its points need not be squares: one with odd x + y stands for the tile that shares its half of x.
class LandRaiser {
public:
    explicit LandRaiser(const WorldParams& params) : params_(params), heights_(world_map.tiles.size())
    {
        // One pole is kept clear of land: the north one on an even chance.
        const bool clear_north = one_in(2);
        y_min_ = clear_north ? 4 : 0;
        y_max_ = world_map.height - (clear_north ? 1 : 5);
    }

    LandHeights run()
    {
        const int share = 8 * std::max(params_.land_form, 0) + 8 * (params_.land_mass + 1) + 16;
        const int target = share * 40 * (world_map.tile_count / 400) / 10;
        for (int chunk = 0; land_count_ < target && chunk < max_square_draws; ++chunk)
            add_continent_chunk();

        number_land_bodies();
        const auto continents = std::count_if(map_bodies.begin(), map_bodies.end(),
                                              [](const MapBody& body) { return body.land_tiles > 0; });
        for (auto bodies = continents + 1; bodies < map_body_count; ++bodies)
            add_island();

        close_diagonal_gaps();
        return heights_;
    }

private:
    static int index_of(Point point)
    {
        const int width = world_map.width;
        return tile_index((point.x % width + width) % width, std::min<int>(point.y, world_map.height - 1));
    }

    bool is_land(Point point) const { return heights_[index_of(point)] > 0; }

    bool is_inside(Point point) const
    {
        return point.y >= y_min_ && point.y <= y_max_ &&
               (!is_flat_world() || (point.x >= 3 && point.x <= world_map.width - 3));
    }

    static Point draw_start()
    {
        const int x = 8 + rand_below_or_zero(world_map.width - 16);
        return {x, 4 + rand_below_or_zero(world_map.height - 8)};
    }

    Point redraw_until_water(Point start) const
    {
        for (int draw = 0; is_land(start) && draw < max_square_draws; ++draw)
            start = draw_start();
        return start;
    }

    void mark(Point point)
    {
        if (is_inside(point))
            chunk_.push_back(index_of(point));
    }

    void mark_group(Point point)
    {
        mark(point);
        mark(point + direction_offsets[Direction::NorthEast]);
        mark(point + direction_offsets[Direction::SouthEast]);
    }

    /// A chunk raises each of its tiles once, however often the walk crossed it.
    void pile_up_chunk()
    {
        std::sort(chunk_.begin(), chunk_.end());
        chunk_.erase(std::unique(chunk_.begin(), chunk_.end()), chunk_.end());
        for (const int tile : chunk_) {
            ++heights_[tile];
            ++land_count_;
            world_map.tiles[tile].terrain = Terrain::Plains; // any land, so that the bodies can be counted
        }
        chunk_.clear();
        message_loop().pump_media();
    }

    void add_continent_chunk()
    {
        Point point = draw_start();
        const bool may_overlap = params_.land_form >= 0 && roll(params_.land_form + 2) != 0;
        if (!may_overlap)
            point = redraw_until_water(point);

        const bool broad = params_.land_form > 0;
        for (int steps = roll(broad ? 48 : 64) / (is_land(point) ? 2 : 1); steps >= 0; --steps) {
            mark_group(point);
            for (const Point side : {Point{2, 0}, Point{-2, 0}, Point{0, 2}, Point{0, -2}}) {
                if (broad && one_in(4))
                    mark_group(point + side);
            }
            point += direction_offsets[roll(4) * 2 + 1];
            if (!is_inside(point))
                break;
        }
        pile_up_chunk();
    }

    void add_island()
    {
        const Point start = redraw_until_water(draw_start());
        const int size = roll(10);
        for (int walks = size > 8 ? 3 : size > 6 ? 2 : 1; walks > 0; --walks) {
            Point point = start;
            for (int steps = roll(16); steps >= 0; --steps) {
                mark(point);
                point += direction_offsets[roll(4) * 2];
            }
        }
        pile_up_chunk();
    }

    /// Fills the gap where two tiles of land touch at only the corner east of (x, y). True when there was one.
    bool close_gap(int x, int y)
    {
        const Point north{x + 1, y - 1};
        const Point south{x + 1, y + 1};
        const Point east{x + 2, y};
        if (is_land({x, y}) != is_land(east) || is_land(north) != is_land(south) || is_land(east) == is_land(north))
            return false;
        for (const Point point : {north, south, east})
            heights_[index_of(point)] = 1;
        return true;
    }

    void close_diagonal_gaps()
    {
        for (int y = 1; y <= world_map.height - 3; ++y) {
            for (int x = y & 1; x < world_map.width - 2; x += 2) {
                if (!close_gap(x, y))
                    continue;
                // The new land may have made a gap among the tiles already passed.
                if (y > 1) {
                    x += x > 1 ? -1 : 1;
                    --y;
                } else if (x > 1) {
                    x -= 2;
                }
            }
            message_loop().pump_media();
        }
    }

    WorldParams params_;
    LandHeights heights_;
    std::vector<int> chunk_; ///< the tiles marked by the walks of the chunk being drawn
    int land_count_ = 0;
    int y_min_ = 0;
    int y_max_ = 0;
};

} // namespace

LandHeights raise_land(const WorldParams& params)
{
    return LandRaiser(params).run();
}

} // namespace qor
