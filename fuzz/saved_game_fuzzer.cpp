// Loads the input as a saved game. It must be refused, or give a game that is safe to walk, to play for a few turns
// and to save and load again. The turns are played as autoplay plays them: the computer nations, and a stand-in for
// any human one, with no display.
//
// The 13 KB of nations before the map leave little of a random file intact, so an input that does not begin with "K"
// is taken as changes to a sound game. Its first byte chooses the game (even: a small one with events; odd: one played
// for a hundred turns, with units alone, in stacks and at sea). Each change that follows is a 16-bit offset, a kind and
// a value: an even kind sets the byte there to the value, an odd one adds the value, signed, to the 16-bit number
// there, as a damaged count, index or position differs by a little. No seed corpus is needed; add saved games to reach
// the older versions (-max_len=65536).
#include "ai/computer_nations.h"
#include "ai/production/city_production.h"
#include "autoplay/autoplay.h"
#include "autoplay/stand_in.h"
#include "base/paths.h"
#include "base/random.h"
#include "base/scoped_value.h"
#include "engine/events/triggers.h"
#include "engine/files/game_file.h"
#include "engine/files/loading.h"
#include "engine/turn/game_loop.h"
#include "engine/turn/loop_state.h"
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

constexpr int turns_played = 3;

/// Each run starts from a fresh process, so that a finding plays the same when it is run alone.
void start_afresh()
{
    const std::string fuzzer_folder = current_folder(); // its corpus and findings are named from there
    set_current_folder(test::shipped_game_folder());
    start_rules();
    load_city_prefs();
    set_current_folder(fuzzer_folder);
}

Bytes small_game()
{
    start_afresh();
    make_sample_game({.width = 8, .height = 8, .cities = 3, .units = 9, .events = 2});
    return encode_running_game(true);
}

/// Autoplay's game, with a human nation for the stand-in, so that the rules meet what play leaves in the tables.
Bytes played_game()
{
    const std::string fuzzer_folder = current_folder();
    set_current_folder(test::shipped_game_folder());
    autoplay::play({.seed = 7, .size = {20, 50}, .turns = 100, .human = true});
    set_current_folder(fuzzer_folder);
    return encode_running_game(events_loaded);
}

Bytes file_for(ByteSpan input)
{
    static const Bytes small = small_game();
    static const Bytes played = played_game();
    if (text_of(input).starts_with('K'))
        return {input.begin(), input.end()};
    Bytes file = !input.empty() && input.front() % 2 != 0 ? played : small;
    for (ByteReader changes(input.subspan(std::min<std::size_t>(input.size(), 1))); changes.remaining() >= 4;) {
        const std::size_t offset = changes.read<std::uint16_t>() % (file.size() - 1);
        const bool nudge = changes.read<std::uint8_t>() % 2 != 0;
        const std::uint8_t value = changes.read<std::uint8_t>();
        if (!nudge) {
            file[offset] = value;
            continue;
        }
        const int number = file[offset] + (file[offset + 1] << 8) + static_cast<std::int8_t>(value);
        file[offset] = static_cast<std::uint8_t>(number);
        file[offset + 1] = static_cast<std::uint8_t>(number >> 8);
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

/// From where the game was saved, which may be in the middle of a nation's turn.
void play_turns()
{
    autoplay::StandIn player(1);
    const ScopedValue plugged_in(outside,
                                 {.dialogs = &player, .message_loop = &player, .computer_player = &computer_nations()});
    set_random_seed(1);
    srand(1);
    game.options.clear(GameOption::Autosave);
    resume_nation = has_windows(window_layout) ? viewing_nation : 0;
    game_running = true;
    for (int turn = 0; turn < turns_played && game_running && game.turn < INT16_MAX; ++turn) {
        if (play_turn())
            break;
    }
}

void load(ByteSpan input)
{
    static const test::TempFolder folder;
    const Bytes file = file_for(input);
    start_afresh();
    const std::string path = folder.write("FUZZ.SAV", text_of(file));
    const FatalErrorTrap trap;
    try {
        if (read_game_file(path) != LoadResult::Loaded)
            return;
    } catch (const FatalError& error) {
        return require(error.module == Module::GameFiles || error.module == Module::Events); // too many events
    }
    walk_game();
    play_turns();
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
