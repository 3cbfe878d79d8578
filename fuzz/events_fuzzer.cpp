// Reads the input as an events script. Whatever it accepts must come back from a saved game unchanged.
// Run it with -dict=fuzz/events_fuzzer.dict, and with -close_fd_mask=1 to silence scripts that ask for "@DEBUG".
#include "base/paths.h"
#include "engine/events/script.h"
#include "harness/headless_rules.h"
#include "harness/sample_game.h"
#include "model/files/saved_game.h"
#include "model/support/fatal_error.h"
#include "model/text/text_settings.h"
#include "support/files/temp_folder.h"

#include <algorithm>
#include <cstdlib>

namespace qor {
namespace {

struct Setting {
    test::TempFolder folder;

    Setting()
    {
        const std::string fuzzer_folder = current_folder(); // its corpus and findings are named from there
        set_current_folder(test::shipped_game_folder());
        start_rules();
        set_current_folder(fuzzer_folder);
        scenario_folder = folder.path();
        make_sample_game({.width = 8, .height = 8, .cities = 3, .units = 9});
    }
};

void read_as_script(std::string_view contents)
{
    static const Setting setting;
    setting.folder.write("EVENTS.TXT", "@BEGINEVENTS\n@IF\n" + std::string(contents));
    scenario_events.clear();
    const FatalErrorTrap trap;
    try {
        if (!parse_script(scenario_events, "EVENTS", "BEGINEVENTS"))
            return;
        compact_event_heap();
    } catch (const FatalError& error) {
        if (error.code != FatalCode::PoolFull)
            std::abort();
        return;
    }

    SavedGame saved;
    if (decode_saved_game(encode_running_game(true), saved) != LoadResult::Loaded ||
        !std::equal(scenario_events.begin(), scenario_events.end(), saved.events->begin(), saved.events->end()))
        std::abort();
}

} // namespace
} // namespace qor

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    qor::read_as_script({reinterpret_cast<const char*>(data), size});
    return 0;
}
