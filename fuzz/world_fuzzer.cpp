// Any bytes as a map block of either form, and as a premade world file. What is accepted must bear every query and
// survive writing and reading; what is refused must leave the map as it was.
#include "base/resettable.h"
#include "model/map/map_block.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "require.h"
#include "support/files/temp_folder.h"

using namespace qor;

namespace {

void query_every_square()
{
    for (const auto [x, y] : all_squares()) {
        special_resource_at(x, y);
        hut_at(x, y);
        city_site_rating(x, y);
        peace_territory_owner_at(x, y, 1);
        update_all_tile_memories(x, y);
        for (const NearSquare square : city_radius(x, y))
            require(tile_terrain(square.x, square.y) <= Terrain::Ocean);
    }
}

Bytes written(MapForm form)
{
    ByteWriter writer;
    write_map_block(writer, form);
    return writer.bytes();
}

/// The premade world's reader takes a file: whatever the size limit lets through must be read as the bare block is,
/// and no block that the reader accepts may be longer than the limit.
bool read_as_premade_world(ByteSpan input)
{
    static const test::TempFolder folder;
    const std::string path = folder.write("WORLD.MP", text_of(input));
    ByteReader bare(input);
    const bool parsed = parse_map_block(bare, MapForm::Premade).has_value();
    const bool read = read_premade_world(path);
    require(read == (parsed && input.size() <= max_premade_world_size));
    require(read || !world_map.allocated);
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ByteSpan input(data, size);
    for (const MapForm form : {MapForm::Premade, MapForm::SavedGame}) {
        reset_process_state();
        if (form == MapForm::Premade) {
            if (!read_as_premade_world(input))
                continue;
        } else {
            ByteReader reader(input);
            if (!read_map_block(reader, form))
                continue;
            game.rule_flags.set(RuleFlag::FlatWorld, world_map.flat != 0);
        }
        query_every_square();

        const Bytes first = written(form);
        require(first.size() <= (form == MapForm::Premade ? max_premade_map_block_size : max_saved_map_block_size));
        ByteReader again(first);
        require(read_map_block(again, form) && written(form) == first);
    }
    return 0;
}
