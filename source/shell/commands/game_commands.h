// The commands that concern the game as a whole and its windows.
#pragma once

#include "model/text/label_ids.h"

namespace qor {

class GameWin;

/// Asks first. Retiring shows the final reports; either way the game loop then ends.
void retire_or_quit(bool retire);
/// A load that fails or is cancelled leaves the game as it was.
void load_game_from_menu();

/// Shows the bare land until the player dismisses a popup.
void show_hidden_terrain();
/// Puts every window back in its standard place, and closes the extra map views.
void arrange_windows();

/// Makes `window` a small one in the middle of the screen that shows the label, until the caller disposes of it.
void open_message_window(GameWin& window, Label message);

} // namespace qor
