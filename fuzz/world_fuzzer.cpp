// Any bytes as a map block of either form. What is accepted must bear every query and survive writing and reading.
#include "base/resettable.h"
#include "model/map/map_block.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"

#include <cstdlib>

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
        for (const NearSquare square : city_radius(x, y)) {
            if (tile_terrain(square.x, square.y) > Terrain::Ocean)
                std::abort();
        }
    }
}

Bytes written(MapForm form)
{
    ByteWriter writer;
    write_map_block(writer, form);
    return writer.bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const MapForm form : {MapForm::Premade, MapForm::SavedGame}) {
        reset_process_state();
        ByteReader input({data, size});
        if (!read_map_block(input, form))
            continue;
        game.rule_flags.set(RuleFlag::FlatWorld, world_map.flat != 0);
        query_every_square();

        const Bytes first = written(form);
        ByteReader again(first);
        if (!read_map_block(again, form) || written(form) != first)
            std::abort();
    }
    return 0;
}
