// The dialogs that set the player's options.
#pragma once

namespace qor {

// Confirming any of these also writes the preferences.
void show_game_options();
void show_graphic_options();
void show_message_options();
void toggle_map_grid();

/// Starts or stops the music after the options may have changed.
void apply_music_option(bool was_on);

} // namespace qor
