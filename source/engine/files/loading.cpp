/*
 * Replaces the running game with one decoded from a file, along with the folder, texts and rules
 * that belong to it. Decoding fills a SavedGame and leaves the game alone; take_up_game then
 * installs it in a fixed order. The folder and its files come first, then the saved state, the
 * events and the tribe texts, and at the end the unit counts and square marks are rebuilt from the
 * unit and city tables. read_game_file joins both halves, while probe_game_file installs just the
 * saved world.
 */
#include "engine/files/loading.h"

#include "base/paths.h"
#include "engine/city/city_calc.h"
#include "engine/events/triggers.h"
#include "engine/files/game_file.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/network/tile_locks.h"
#include "engine/outside/map_display.h"
#include "model/cities/production_item.h"
#include "model/events/event_list.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/character.h"
#include "model/rules/rules_file.h"
#include "model/support/fatal_error.h"
#include "model/support/game_files.h"
#include "model/text/labels.h"
#include "model/text/section_index.h"
#include "model/text/string_heap.h"
#include "model/text/text_settings.h"

#include <cerrno>
#include <new>

namespace qor {
namespace {

/// Touches nothing but `saved`, so a file that finds no memory is refused like any unreadable one, and the game goes
/// on.
LoadResult fetch(std::string_view path, SavedGame& saved, LoadResult (*decode)(ByteSpan, SavedGame&))
{
    const std::optional<std::string> contents =
        open_game_file(with_default_extension(path, save_extension), max_game_file_size);
    if (!contents)
        return LoadResult::NotAGameFile;
    // Cleared so that an error text shown for a refusal stems from this decoding and not from some
    // earlier failure.
    errno = 0;
    try {
        return decode(bytes_of(*contents), saved);
    } catch (const std::bad_alloc&) {
        // The result alone cannot tell a lack of memory from an unreadable file, so errno carries
        // the difference.
        errno = ENOMEM;
        return LoadResult::NotAGameFile;
    }
}

/// A scenario starts clean of the cheats that built it.
void put_scenario_in_force(const SavedGame& saved)
{
    if (saved.has_scenario())
        game.game_flags.set(GameFlag::Scenario);
    else
        reset_scenario_parameters();

    // This is a separate question from has_scenario: a file that has scenario data but is no
    // scenario file keeps its cheat marks.
    if (saved.is_scenario_file()) {
        game.options.clear(GameOption::CheatMode);
        game.reveal_all = 0;
        game.game_flags.clear({GameFlag::Cheated, GameFlag::SavedAsScenario});
    }
}

void take_up_events(const std::vector<ScenarioEvent>& events)
{
    for (const ScenarioEvent& event : events) {
        // The full need of the event, its record and its texts, is compared with the room left
        // before anything is added.
        int size = event_record_size;
        for_each_event_text(event, [&](std::string_view text, int) { size += event_text_size(text); });
        if (size > scenario_events.remaining())
            fatal_error(FatalCode::OutOfMemory, Module::GameFiles);
        scenario_events.add_event() = event;
        // Only the texts are charged here, the record itself being left to add_event. Texts of 20
        // and 14 bytes make a charge of 34.
        scenario_events.charge(size - event_record_size);
    }
    compact_event_heap();
    // This is set for an empty list too, so a file that stores a list without events also keeps
    // load_game_command from reading the folder's script.
    events_loaded = true;
}

void mark_custom(std::int16_t& handle, bool custom = true)
{
    // A negative handle marks a custom text, and its absolute value still finds the string. Taking
    // the absolute value first makes a second marking harmless: 57 and -57 both become -57.
    if (custom)
        handle = wrap_i16(-std::abs(handle));
}

void restore_player_texts(const Tribe& saved)
{
    // Only the signs of the saved handles count here, not their values. The leader is marked in
    // any case, the other texts only where the saved handle was negative.
    Tribe& tribe = tribe_of(game.player_nation);
    mark_custom(tribe.leader);
    mark_custom(tribe.plural, saved.plural < 0);
    mark_custom(tribe.adjective, saved.adjective < 0);
    for (int government = 0; government < government_count; ++government) {
        for (std::size_t sex = 0; sex < tribe.titles[government].size(); ++sex)
            mark_custom(tribe.titles[government][sex], saved.titles[government][sex] < 0);
    }
}

void restore_scenario_texts(int slot)
{
    Nation& nation = nations[slot];
    Tribe& tribe = tribes[nation.tribe];
    const bool female = nation.flags.has(NationFlag::FemaleLeader);
    tribe.female = female ? 1 : 0;
    // The portraits of female leaders follow those of the male ones. With a tribe_count of 20,
    // tribe 5 gets 5 or 25.
    nation.leader_portrait = wrap_u8(nation.tribe + (female ? tribe_count : 0));
    if (nation_names[slot].plural == heap_string(std::abs(tribe.plural)))
        tribe.titles = government_titles;
    mark_custom(tribe.leader);
    mark_custom(tribe.plural);
    mark_custom(tribe.adjective);
}

void restore_tribe_texts(const SavedGame& saved)
{
    // The reset comes first because the marks are set on the handles that it leaves behind.
    reset_tribe_texts();
    if (!in_scenario())
        return restore_player_texts(saved.player_tribe);
    for (int slot = first_nation; slot < nation_slots; ++slot)
        restore_scenario_texts(slot);
}

void recount_unit_types()
{
    // All counts start from zero, since the loops below only add. Owners and types serve as
    // indexes there, so they have to be in range by now.
    for (Nation& nation : nations) {
        nation.units_alive = {};
        nation.units_in_production = {};
    }
    for (int unit = 0; unit < game.unit_count; ++unit)
        ++nations[units[unit].owner].units_alive[units[unit].type];
    for (int city = 0; city < game.city_count; ++city) {
        // A city can also be producing something that is no unit, and there is no count for that
        // here.
        if (is_unit_item(cities[city].production))
            ++nations[cities[city].owner].units_in_production[cities[city].production];
    }
}

/// The rules trust a square's marks to lead to a unit or a city, and its occupant then to be a nation. In a sound file
/// they do, and this changes nothing; any other is mended, which serves the player better than refusing it.
void match_squares_to_tables()
{
    // The first pass removes the marks, and the two loops below set them again from the tables. A
    // mark without a unit or city behind it is therefore gone at the end.
    for (const auto [x, y] : all_squares()) {
        set_tile_improvements(x, y, TileFlag::Units, false);
        if (has_city(tile_improvements(x, y)))
            set_tile_improvements(x, y, TileFlag::City, false);
        if (airbase_occupant_at(x, y) >= nation_slots)
            set_tile_occupant(x, y, none);
    }
    for (const Unit& unit : std::span(units).first(game.unit_count)) {
        // Only the first unit of a stack, the one with none before it, marks the square. A unit
        // that is not on the map has no square to mark.
        if (unit.prev_in_stack == none && is_on_map(unit.x, unit.y)) {
            set_tile_improvements(unit.x, unit.y, TileFlag::Units, true);
            set_tile_occupant(unit.x, unit.y, unit.owner);
        }
    }
    // Cities come after the units, so on a square that holds both, the city's owner is the final
    // occupant.
    for (const City& city : std::span(cities).first(game.city_count)) {
        set_tile_improvements(city.x, city.y, TileFlag::Fortress, false);
        set_tile_improvements(city.x, city.y, TileFlag::City, true);
        set_tile_occupant(city.x, city.y, city.owner);
    }
}

bool window_layout_applies(const SavedGame& saved)
{
    // A saved layout fits only a screen of the size it was made on. Scenario files do not bring
    // theirs into force.
    const WindowLayout& layout = saved.window_layout;
    return has_windows(layout) && layout.screen.size() == map_display().screen_rect().size() &&
           !saved.is_scenario_file();
}

} // namespace

std::string with_default_extension(std::string_view path, std::string_view extension)
{
    // With ".SAV" as the default, "GAME1" becomes "GAME1.SAV", while "GAME1.SCN" stays as it is.
    return std::string(path) + std::string(extension_of(path).empty() ? extension : "");
}

void set_scenario_folder(std::string_view folder)
{
    const std::string full_path = folder.empty() ? current_folder() : join_path(current_folder(), folder);
    // The game's own folder does not count as a scenario's. It uses the plain "GAME" texts, as
    // does a scenario folder that has no GAME.TXT.
    const bool is_own = !same_path(full_path, game_folder);
    scenario_folder = is_own ? full_path : game_folder;
    game_text_base = is_own && file_exists(join_path(full_path, "GAME.TXT")) ? join_path(full_path, "GAME") : "GAME";
    // The index belongs to one text file, so it is built anew whenever the base name is chosen.
    index_text_file(game_text_base);
}

void reload_game_files()
{
    // The names in the rules are handles into the string heap, so the heap has to be started
    // before the rules are read.
    start_string_heap();
    load_labels();
    read_rules_file();
    map_display().reload_art();
}

LoadResult fetch_game_file(std::string_view path, SavedGame& saved)
{
    return fetch(path, saved, decode_saved_game);
}

void take_up_game(std::string_view path, const SavedGame& saved)
{
    // The folder decides which labels, rules and art are read, so it is set first. The saved state
    // goes in after them, so that reading the rules cannot overwrite it.
    set_scenario_folder(folder_of(path));
    reload_game_files();

    install_saved_game(saved);
    put_scenario_in_force(saved);
    // The old game's events go even when the file brings none. events_loaded is then false, which
    // tells load_game_command to look for a script.
    clear_scenario_events();
    if (saved.events)
        take_up_events(*saved.events);
    restore_tribe_texts(saved);
    recount_unit_types();
    match_squares_to_tables();

    // The cached number refers to a city of the replaced game, and the same number may now be a
    // different city.
    city_calc.cached_city = none;
    viewing_nation = game.saved_viewer;
    window_layout.valid = window_layout_applies(saved) ? 1 : 0;
    clear_tile_locks();
}

LoadResult read_game_file(std::string_view path)
{
    SavedGame saved;
    const LoadResult result = fetch_game_file(path, saved);
    if (result == LoadResult::Loaded)
        take_up_game(path, saved);
    return result;
}

LoadResult probe_game_file(std::string_view path)
{
    SavedGame saved;
    const LoadResult result = fetch(path, saved, decode_saved_world);
    if (result == LoadResult::Loaded) {
        install_saved_world(saved);
        // The shape of the map follows from the rule flags, so it is set after the saved world is
        // in place.
        world_map.flat = (game.rule_flags & RuleFlag::FlatWorld).bits();
    }
    return result;
}

} // namespace qor
