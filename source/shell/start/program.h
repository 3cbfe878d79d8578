// The program's spine: start-up, the round of main menu and game, and shutdown. The library must be running.
#pragma once

namespace qor {

/// While the map, overview, status and city windows of a game exist.
inline bool game_windows_open = false;

/// Returns when the player leaves the main menu.
void run_game_program();

/// False when the player cancelled the choice of language.
bool init_game_program();
void shutdown_game_program();
/// What the fatal report runs before the program exits.
void fatal_cleanup();

void create_game_windows();
/// Frees the map too.
void destroy_game_windows();

/// Starts the string heap afresh and reads the labels. Handles into the old heap, those of the rules too, are void.
void reload_text_resources();

} // namespace qor
