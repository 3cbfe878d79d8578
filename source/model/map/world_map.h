// The map's storage. x counts half tiles and y rows; a tile exists where x + y is even. Rules reach single tiles
// through model/map/tiles.h.
#pragma once

#include "base/flags.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

namespace qor {

/// What stands on a tile. Irrigation with Mine is farmland and Fortress with City an airbase: see `has_farmland`,
/// `has_airbase`, `has_city` and `has_fortress`.
enum class TileFlag : std::uint8_t {
    Units = 0x01,
    City = 0x02,
    Irrigation = 0x04,
    Mine = 0x08,
    Road = 0x10,
    Railroad = 0x20,
    Fortress = 0x40,
    Pollution = 0x80,
};
using TileFlags = Flags<TileFlag>;

/// The six stored bytes of a tile. Only the accessors, and the world generator's scratch work, look inside.
struct MapTile {
    std::uint8_t terrain = 0; ///< with the river and no-special bits
    TileFlags improvements;
    std::uint8_t territory = 0; ///< with the tile lock
    std::uint8_t body = 0;
    std::uint8_t seen_by = 0;
    std::uint8_t occupant_and_site = 0;

    template <typename Archive>
    void describe(Archive& archive)
    {
        archive(terrain, improvements, territory, body, seen_by, occupant_and_site);
    }
    friend bool operator==(const MapTile&, const MapTile&) = default;
};

inline constexpr int max_tile_count = 10922;
inline constexpr int plane_count = 4;
inline constexpr int saved_plane_count = 2;
inline constexpr int known_map_slots = 8;

struct MapHeader {
    std::int16_t width = 0; ///< in half tiles
    std::int16_t height = 0;
    std::int16_t tile_count = 0;
    std::uint16_t flat = 0; ///< nonzero when made flat; play goes by `is_flat_world`
    std::int16_t seed = 0;  ///< places the specials and huts
    std::int16_t quarter_width = 0;
    std::int16_t quarter_height = 0;

    template <typename Archive>
    void describe(Archive& archive)
    {
        archive(width, height, tile_count, flat, seed, quarter_width, quarter_height);
    }
};

struct WorldMap : MapHeader {
    std::vector<MapTile> tiles;
    /// Per nation, each tile's improvements as last seen. The barbarians' entry stays empty.
    std::array<std::vector<TileFlags>, known_map_slots> known;
    /// Coarse grids of `quarter_width` x `quarter_height` cells for path-finding and the computer players.
    std::array<std::vector<std::uint8_t>, plane_count> planes;
    bool allocated = false;
};

inline WorldMap world_map;

/// Where a premade world wants each tribe to start; -1 for no wish. They come from a file and may lie off the map.
inline constexpr int start_position_count = 21;
using StartPositions = std::array<std::int16_t, start_position_count>;
inline constexpr StartPositions no_start_positions = [] {
    StartPositions none{};
    none.fill(-1);
    return none;
}();
inline StartPositions start_x = no_start_positions;
inline StartPositions start_y = no_start_positions;
void reset_start_positions();

/// Whether a map can have this size.
bool is_valid_map_size(int width, int height);

/// The most cells that one quarter plane of any valid map has: for each height, the widest map that keeps within
/// `max_tile_count` tiles. The two-row map, 10,922 half tiles wide, has the most (2,731 x 1).
inline constexpr int max_quarter_plane_cells = [] {
    int most = 0;
    for (int height = 2; height <= max_tile_count; ++height) {
        const int width = max_tile_count / height * 2;
        most = std::max(most, ((width + 3) >> 2) * ((height + 3) >> 2));
    }
    return most;
}();

/// Makes an all-ocean map of the descriptor's `width` and `height`, and works out its other sizes.
void allocate_map(WorldMap& map = world_map);
void free_map();

/// Takes a new `seed`, 1..32767, from the clock's tick count.
void choose_map_seed(std::uint32_t ticks);

/// x is taken as it is: wrap it first.
inline bool is_on_map(int x, int y)
{
    return x >= 0 && x < world_map.width && y >= 0 && y < world_map.height;
}

inline int tile_index(int x, int y)
{
    assert(world_map.allocated && is_on_map(x, y));
    return (x >> 1) + y * (world_map.width >> 1);
}

inline bool is_on_plane(int column, int row)
{
    return column >= 0 && column < world_map.quarter_width && row >= 0 && row < world_map.quarter_height;
}

inline std::uint8_t& plane_cell(int plane, int column, int row)
{
    assert(world_map.allocated && is_on_plane(column, row));
    return world_map.planes[plane][column + row * world_map.quarter_width];
}

} // namespace qor
