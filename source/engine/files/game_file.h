// Saving and loading games (.SAV) and scenarios (.SCN), and the player's two commands around them.
//
// Both are all or nothing: a save that fails leaves the earlier file whole, and a file that is refused leaves the
// running game, its scenario folder and its rules as they were.
#pragma once

#include "model/files/load_result.h"

#include <string>
#include <string_view>

namespace qor {

/// ".SAV" or ".SCN": the extension of the current command.
extern std::string game_file_extension;
void select_save_extension();
void select_scenario_extension();

/// **True on success.** A path without an extension gets the usual one. Saving as a scenario also turns the running
/// game into the start of one. A game whose file would not load again is not written.
[[nodiscard]] bool write_game_file(std::string_view path, bool as_scenario);

/// Saves the game as `write_game_file` does, and once the new file is whole, the one that held `path` before takes the
/// name `previous`. A failing save leaves both files as they were.
[[nodiscard]] bool write_game_file_keeping_previous(std::string_view path, std::string_view previous);

/// The file's folder becomes the scenario folder, and the game's files are read again for it.
[[nodiscard]] LoadResult read_game_file(std::string_view path);

/// Takes only the game-wide state, the nations and the map from the file.
[[nodiscard]] LoadResult probe_game_file(std::string_view path);

/// Makes `folder` the scenario folder and picks and indexes the popup text file that goes with it.
void set_scenario_folder(std::string_view folder);

/// Reads the scenario folder's events script, when it has one, as loading a game from the menu does.
void read_events_script();

/// Reads the labels, the rules and the art again, after the scenario folder changed.
void reload_game_files();

/// The name that the save dialog offers, with `game_file_extension`.
std::string default_save_name();

/// Shows a section with the last system error in string slot 0.
void tell_system_error(std::string_view key);

void save_game_command(bool as_scenario);

/// **True when a game was loaded.** Its path is then left in `text_line`.
bool load_game_command(bool as_scenario, bool show_title);

/// Ends the menu's sound, at the start of a new game or scenario.
void play_game_start_sound();

} // namespace qor
