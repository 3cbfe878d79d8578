// The status window: the nation's figures above, and below them the active unit or the cursor's square, with the
// prompt that ends the turn.
#pragma once

#include "shell/window/qor_win.h"

namespace qor {

extern QorWin status_window;
/// Set while the window is minimised or does not exist; nothing is drawn then.
inline bool status_hidden = true;
/// Flips twice a second, to make the end-of-turn prompt blink.
inline bool prompt_phase = false;

/// Make the overview first: the default place is below it.
void create_status_window();
void close_status_window();
/// Stores it in `window_layout`.
void default_status_rect();

/// Frame and all.
void draw_status_window();

// With `show`, what these draw is also copied to the screen.

/// Both parts.
void refresh_status_window(bool show);
void draw_nation_status(bool show);
void draw_end_turn_prompt(bool show);

/// A small mark in the colour of the nation that is moving.
void draw_turn_marker(int nation);

} // namespace qor
