#include "base/files.h"
#include "base/numbers.h"
#include "engine/events/triggers.h"
#include "engine/files/game_file.h"
#include "engine/files/loading.h"
#include "engine/outside/map_display.h"
#include "model/nations/advances.h"
#include "model/nations/nation_texts.h"

#include <cerrno>
#include <optional>

namespace qor {
namespace {

void credit_starting_advances()
{
    for (int advance = 0; advance < advance_slots; ++advance) {
        NationSet knowers;
        for (int nation = first_nation; nation < nation_slots; ++nation) {
            if (knows_advance(nation, advance)) {
                game.first_discoverer[advance] = wrap_u8(knowers.empty() ? nation : several_discoverers);
                knowers.set(nation);
            }
        }
        game.known_by[advance] = knowers;
    }
}

void turn_game_into_scenario()
{
    credit_starting_advances();
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        nations[nation].flags.clear({NationFlag::Overthrown, NationFlag::Revolution, NationFlag::BonusAdvanceDue,
                                     NationFlag::GovernmentChoiceDue});
    }
}

/// A scenario's nations keep their names whatever the rules file calls their tribes later.
void pin_nation_names()
{
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        NationNames& names = nation_names[nation];
        names.adjective = nation_adjective(nation);
        names.plural = nation_plural(nation);
        names.leader = leader_name(nation);
    }
}

bool would_load(ByteSpan contents)
{
    SavedGame copy;
    return decode_saved_game(contents, copy) == LoadResult::Loaded;
}

/// The running game as a file, once it is made ready to be saved; nothing when that file would not load again.
std::optional<Bytes> game_file_contents(bool as_scenario)
{
    game.saved_viewer = wrap_i8(viewing_nation);
    game.game_flags.set(GameFlag::SavedAsScenario, as_scenario);
    if (as_scenario)
        turn_game_into_scenario();
    if (as_scenario || in_scenario())
        pin_nation_names();
    window_layout.screen = map_display().screen_rect();
    window_layout.valid = has_windows(window_layout) ? 1 : 0;

    // Should a fault ever corrupt the running game, it must not take the player's last good file with it.
    Bytes contents = encode_running_game(events_loaded && !as_scenario);
    if (!would_load(contents)) {
        errno = ENOTRECOVERABLE;
        return std::nullopt;
    }
    return contents;
}

} // namespace

bool write_game_file(std::string_view path, bool as_scenario)
{
    const auto contents = game_file_contents(as_scenario);
    return contents &&
           replace_file(with_default_extension(path, as_scenario ? scenario_extension : save_extension), *contents);
}

bool write_game_file_keeping_previous(std::string_view path, std::string_view previous)
{
    const auto contents = game_file_contents(false);
    return contents && replace_file_keeping_previous(with_default_extension(path, save_extension),
                                                     with_default_extension(previous, save_extension), *contents);
}

} // namespace qor
