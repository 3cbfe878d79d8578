// Loads the input as a saved game. It must be refused, or give a game that is safe to walk and that saves and loads.
//
// The 13 KB of nations before the map leave little of a random file intact, so an input that does not begin with "K"
// is taken as a list of changes (16-bit offset, byte) to a small sound game. No seed corpus is needed; add saved games
// to reach the older versions (-max_len=65536).
#include "base/paths.h"
#include "engine/events/triggers.h"
#include "engine/files/game_file.h"
#include "harness/headless_rules.h"
#include "harness/sample_game.h"
#include "model/cities/city_queries.h"
#include "model/files/saved_game.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/nation_texts.h"
#include "model/support/fatal_error.h"
#include "model/units/stacks.h"
#include "require.h"
#include "support/files/temp_folder.h"

namespace qor {
namespace {

Bytes small_game()
{
    const std::string fuzzer_folder = current_folder(); // its corpus and findings are named from there
    set_current_folder(test::shipped_game_folder());
    start_rules();
    set_current_folder(fuzzer_folder);
    make_sample_game({.width = 8, .height = 8, .cities = 3, .units = 9, .events = 2});
    return encode_running_game(true);
}

Bytes file_for(ByteSpan input)
{
    static const Bytes sound = small_game();
    if (text_of(input).starts_with('K'))
        return {input.begin(), input.end()};
    Bytes file = sound;
    for (ByteReader changes(input); changes.remaining() >= 3;) {
        const std::size_t offset = changes.read<std::uint16_t>() % file.size();
        file[offset] = changes.read<std::uint8_t>();
    }
    return file;
}

void walk_game()
{
    for (int nation = 0; nation < nation_slots; ++nation)
        require(leader_title(nation).size() + leader_name(nation).size() + nation_plural(nation).size() < 1000);
    for (int unit = 0; unit < game.unit_count; ++unit)
        require(stack_size(unit) <= game.unit_count);
    for (const auto [x, y] : all_squares()) {
        require(city_or_unit_owner_at(x, y) < nation_slots);
        require(!has_city(tile_improvements(x, y)) || game.city_count > 0);
    }
}

void load(ByteSpan input)
{
    static const test::TempFolder folder;
    const Bytes file = file_for(input);
    const std::string path = folder.write("FUZZ.SAV", text_of(file));
    const FatalErrorTrap trap;
    try {
        if (read_game_file(path) != LoadResult::Loaded)
            return;
    } catch (const FatalError& error) {
        return require(error.module == Module::GameFiles || error.module == Module::Events); // too many events
    }
    walk_game();
    SavedGame again;
    require(decode_saved_game(encode_running_game(events_loaded), again) == LoadResult::Loaded);
}

} // namespace
} // namespace qor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qor::load({data, size});
    return 0;
}
