/*
 * Carries out the player's save and load commands, from the file dialog to the closing message,
 * and reads the events script of a scenario folder. Both commands first set game_file_extension,
 * from which the dialog's pattern and the offered name are built. Loading decodes the file into a
 * SavedGame and replaces the running game only if that succeeds; the script, the sound, the title
 * picture and the message follow. The messages take their details from numbered string slots,
 * which have to be filled before tell is called.
 */
#include "base/files.h"
#include "base/paths.h"
#include "base/random.h"
#include "base/resettable.h"
#include "base/scoped_value.h"
#include "base/strings.h"
#include "engine/events/script.h"
#include "engine/events/triggers.h"
#include "engine/files/game_file.h"
#include "engine/files/loading.h"
#include "engine/outside/outside.h"
#include "model/calendar.h"
#include "model/nations/nation_texts.h"
#include "model/support/game_files.h"
#include "model/text/labels.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>

namespace qor {

std::string game_file_extension{save_extension};

namespace {

constexpr std::size_t leader_letters = 2;

const OnReset reset_extension{select_save_extension};

void select_extension(bool as_scenario)
{
    as_scenario ? select_scenario_extension() : select_save_extension();
}

GameFileRequest file_request(bool as_scenario, Label title)
{
    GameFileRequest request;
    request.title = label_text(title);
    request.folder = scenario_folder;
    request.pattern = request.default_name = "*" + game_file_extension;
    // The dialog wants the extension without its dot: ".SAV" becomes "SAV".
    request.default_extension = game_file_extension.substr(1);
    request.filter_description =
        fmt::format("{} ({})", label_text(as_scenario ? Label::Scenarios : Label::SavedGames), request.pattern);
    return request;
}

std::string name_by_month()
{
    // Here game.year counts months. With twelve to a year, 29 gives year 2 and month index 5,
    // while -29 gives year 2 and index 6, since before zero the months are counted from the end of
    // the year.
    const int month = std::abs(game.year % months_per_year);
    return std::to_string(std::abs(game.year / months_per_year)) +
           label_text(Label::FirstMonth + (game.year >= 0 ? month : months_per_year - 1 - month));
}

std::string name_by_leader_and_year()
{
    std::string letters(leader_name(viewing_nation).substr(0, leader_letters));
    for (char& letter : letters) {
        // The range from space to "@" holds the digits and much of the punctuation, some of which
        // file names cannot contain. The letters "M'" and the year -450 give "M__b450".
        if ((letter >= ' ' && letter <= '@') || is_path_separator(letter))
            letter = '_';
    }
    return fmt::format("{}_{}{}", letters, game.year >= 0 ? 'a' : 'b', std::abs(game.year));
}

void describe_game_in_slots()
{
    std::string year;
    append_year(year, game.year);
    set_string_slot(0, leader_title(viewing_nation));
    set_string_slot(1, leader_name(viewing_nation));
    set_string_slot(2, nation_plural(viewing_nation));
    set_string_slot(3, year);
    set_string_slot(4, difficulty_names[game.difficulty]);
}

void tell_refusal(LoadResult result)
{
    // The two results that go through tell_system_error also show the text of errno, so nothing
    // that changes errno may run between the decoding and this call.
    switch (result) {
    case LoadResult::NotAGameFile: return tell("LOADNOTSAVE");
    case LoadResult::TooOld: return tell("LOADOLDSAVE");
    case LoadResult::Damaged: return tell_system_error("LOADBADSAVE");
    case LoadResult::TooNew: return tell_system_error("LOADNEWSAVE");
    case LoadResult::Loaded: return;
    }
}

/// The scenario itself and each alternative beside it have the same chance.
std::string pick_starting_position(const std::string& path)
{
    // Only a file with the scenario extension in its name, in either case, can be exchanged for an
    // alternative.
    if (to_upper(file_name_of(path)).find(scenario_extension) == std::string::npos)
        return path;
    const std::string_view folder = folder_of(path);
    const std::vector<std::string> alternatives = list_files(folder.empty() ? "." : folder, ".ALT");
    // Zero stands for the chosen file and 1 to n for the alternatives, hence the index pick - 1.
    // Three alternatives make four outcomes. With none, no random number is drawn.
    const int pick = alternatives.empty() ? 0 : random_range(0, static_cast<int>(alternatives.size()));
    return pick == 0 ? path : join_path(folder, alternatives[pick - 1]);
}

void start_sound_of_loaded_game()
{
    sounds().prepare_for_loaded_game();
    if (!option_on(GameOption::Music))
        return;
    if (events_loaded)
        check_scenario_loaded();
    sounds().update_music();
}

} // namespace

void read_events_script()
{
    // Having no script is no failure: the event list and events_loaded stay as they are.
    if (!file_exists(join_path(scenario_folder, "EVENTS.TXT")))
        return;
    // Parsing runs through text_line, so its present content is put back on leaving.
    const ScopedValue keep_line(text_line);
    if (parse_script(scenario_events, "EVENTS", "BEGINEVENTS")) {
        compact_event_heap();
        events_loaded = true;
    } else {
        // A script that fails half way leaves its first events in the list. They are dropped, so
        // that a script is in force as a whole or not at all.
        clear_scenario_events();
    }
}

void tell_system_error(std::string_view key)
{
    // An errno of zero gives an empty slot rather than a text that says there was no error.
    set_string_slot(0, errno != 0 ? std::strerror(errno) : "");
    tell(key);
}

void select_save_extension()
{
    game_file_extension = save_extension;
}

void select_scenario_extension()
{
    game_file_extension = scenario_extension;
}

std::string default_save_name()
{
    const bool counts_months = in_scenario() && scenario.year_increment < 0;
    return to_lower((counts_months ? name_by_month() : name_by_leader_and_year()) + game_file_extension);
}

void save_game_command(bool as_scenario)
{
    // This has to come before file_request and default_save_name, which both read
    // game_file_extension.
    select_extension(as_scenario);
    GameFileRequest request = file_request(as_scenario, as_scenario ? Label::SaveScenarioTitle : Label::SaveGameTitle);
    request.save = true;
    // Replaces the "*" pattern that file_request puts there, which suits only loading.
    request.default_name = default_save_name();
    const std::optional<std::string> path = dialogs().run_file_dialog(request);
    if (!path)
        return;

    if (!write_game_file(*path, as_scenario)) {
        tell_system_error("SAVEERROR");
    } else if (as_scenario) {
        set_string_slot(0, scenario.name);
        tell("SCENOK");
    } else {
        describe_game_in_slots();
        tell("SAVEOK");
    }
}

bool load_game_command(bool as_scenario, bool show_title)
{
    select_extension(as_scenario);
    const std::optional<std::string> chosen = dialogs().run_file_dialog(
        file_request(as_scenario, as_scenario ? Label::LoadScenarioTitle : Label::LoadGameTitle));
    if (!chosen)
        return false;
    // From here on the path may be that of an alternative. That file is the one loaded, and its
    // path is the one left in text_line.
    const std::string path = pick_starting_position(*chosen);
    sounds().stop_sound(Sound::MenuLoop);
    sounds().stop_sound(Sound::MenuEnd);
    sounds().play_sound(Sound::MenuOk);

    // Nothing of the running game is touched until the file has been decoded in full, so a refusal
    // can simply return.
    SavedGame saved;
    if (const LoadResult result = fetch_game_file(path, saved); result != LoadResult::Loaded) {
        tell_refusal(result);
        return false;
    }
    map_display().close_extra_views();
    take_up_game(path, saved);
    // Events stored in the game file take precedence: take_up_game has then set events_loaded.
    // Otherwise the script is looked for in the scenario folder, which take_up_game has just
    // changed to that of the loaded file.
    if (!events_loaded)
        read_events_script();
    start_sound_of_loaded_game();

    if (const std::string title = join_path(scenario_folder, "TITLE.GIF"); show_title && file_exists(title))
        map_display().show_title_picture(title);
    describe_game_in_slots();
    map_display().update_cheat_mode_mark();
    if (!as_scenario)
        tell("LOADOK");
    // Done last, so that none of the steps above can overwrite the path that callers read.
    set_text_line(path);
    return true;
}

void play_game_start_sound()
{
    sounds().stop_sound(Sound::MenuLoop);
    sounds().play_sound(Sound::MenuEnd);
}

} // namespace qor
