// The map as files hold it: inside a saved game, or alone as a premade world (.MP). A block is checked whole before
// anything of the running game is replaced.
#pragma once

#include "base/bytes.h"
#include "model/map/world_map.h"

#include <optional>
#include <string_view>

namespace qor {

enum class MapForm {
    SavedGame, ///< with the nations' known maps
    Premade,   ///< with the tribes' start positions
};

/// A map that has been read and checked but is not in use yet. Its planes are zeroed.
struct MapBlock {
    WorldMap map;
    StartPositions start_x = no_start_positions;
    StartPositions start_y = no_start_positions;
};

inline constexpr std::size_t map_header_size = 7 * 2;

/// The longest block of each form: the header, then on the largest map 6 bytes for each tile, and either the 21
/// tribes' start x and y (16 bits each) or the known maps of the seven nations (a byte for each tile).
inline constexpr std::size_t max_premade_map_block_size =
    map_header_size + 2 * start_position_count * 2 + 6 * max_tile_count;
inline constexpr std::size_t max_saved_map_block_size = map_header_size + (known_map_slots - 1 + 6) * max_tile_count;

/// A premade world holds nothing but its map block; a longer file is none.
inline constexpr std::size_t max_premade_world_size = max_premade_map_block_size;

void write_map_block(ByteWriter& file, MapForm form);

/// Nothing for a block that is cut short, or has an impossible size, terrain or (in a saved game) body.
std::optional<MapBlock> parse_map_block(ByteReader& file, MapForm form);

/// Makes the block the world's map.
void install_map_block(MapBlock block);

/// Parses and installs. **True on success**; otherwise nothing has changed.
[[nodiscard]] bool read_map_block(ByteReader& file, MapForm form);

/// Reads a .MP file, and makes the game's world flat when the file's is. True on success.
[[nodiscard]] bool read_premade_world(std::string_view path);

} // namespace qor
