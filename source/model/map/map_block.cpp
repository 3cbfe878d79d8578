/*
 * Turns the map into bytes and back, with one field order shared by writing and reading. Reading
 * has two stages: a block is parsed and checked in a local object, and only one that passes is
 * moved over the running map and start positions. The quarter planes are not part of the bytes.
 */
#include "model/map/map_block.h"

#include "model/map/bodies.h"
#include "model/map/tiles.h"
#include "model/records/tables.h"
#include "model/support/game_files.h"

#include <algorithm>
#include <new>

namespace qor {
namespace {

/// Everything after the header, for reading and writing alike.
template <typename Archive>
void describe_contents(Archive& archive, MapForm form, WorldMap& map, StartPositions& xs, StartPositions& ys)
{
    if (form == MapForm::Premade) {
        archive(xs, ys);
    } else {
        // Slot 0 is an empty vector, so it adds no bytes; the other seven hold one byte per tile.
        for (auto& known_map : map.known) {
            for (TileFlags& remembered : known_map)
                archive(remembered);
        }
    }
    for (MapTile& tile : map.tiles)
        archive(tile);
}

/// A premade world's bodies are numbered afresh, so its body bytes may hold anything.
bool is_valid_tile(const MapTile& tile, MapForm form)
{
    return (tile.terrain & tile_bits::terrain) <= Terrain::Ocean &&
           (form == MapForm::Premade || tile.body < map_body_count);
}

} // namespace

void write_map_block(ByteWriter& file, MapForm form)
{
    assert(world_map.allocated);
    file.write<MapHeader>(world_map);
    describe_contents(file, form, world_map, start_x, start_y);
}

std::optional<MapBlock> parse_map_block(ByteReader& file, MapForm form)
{
    MapBlock block;
    WorldMap& map = block.map;
    file(static_cast<MapHeader&>(map));
    // The size has to pass before allocation, which takes every vector's length from it. The
    // file's tile count and quarter sizes are then replaced by computed ones.
    if (!file.ok() || !is_valid_map_size(map.width, map.height))
        return std::nullopt;

    allocate_map(map);
    describe_contents(file, form, map, block.start_x, block.start_y);
    const auto is_valid = [form](const MapTile& tile) { return is_valid_tile(tile, form); };
    if (!file.ok() || !std::all_of(map.tiles.begin(), map.tiles.end(), is_valid))
        return std::nullopt;
    return block;
}

void install_map_block(MapBlock block)
{
    world_map = std::move(block.map);
    start_x = block.start_x;
    start_y = block.start_y;
}

bool read_map_block(ByteReader& file, MapForm form)
{
    std::optional<MapBlock> block = parse_map_block(file, form);
    if (block)
        install_map_block(std::move(*block));
    return block.has_value();
}

bool read_premade_world(std::string_view path)
{
    // A file that cannot be opened becomes empty text, which fails at the header like any block
    // that is cut short.
    const std::string contents = open_game_file(path, max_premade_world_size).value_or("");
    ByteReader file(bytes_of(contents));
    // Parsing touches nothing of the running game, so a world that finds no memory is one more that failed to load.
    std::optional<MapBlock> block;
    try {
        block = parse_map_block(file, MapForm::Premade);
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!block)
        return false;
    install_map_block(std::move(*block));
    // The flag is only set here, never cleared: a world that is not flat leaves it as it was.
    if (world_map.flat != 0)
        game.rule_flags.set(RuleFlag::FlatWorld);
    return true;
}

} // namespace qor
