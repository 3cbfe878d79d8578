// The program's main window: the backdrop and menu bar behind everything else, and the owner of the sound output.
#pragma once

namespace qor {

/// The main window's size less its client area's, as it was made.
inline int main_frame_width = 0;
inline int main_frame_height = 0;

/// Also plays the opening movie and connects the keys and the mouse of every map window. It sets `main_window`.
void create_main_window();
/// Safe when there is none.
void destroy_main_window();

/// The player has closed the main window and confirmed it. The game loop has been stopped, and every popup is answered
/// with Cancel from then on: whoever drives the program must end it instead of showing the main menu again.
bool program_is_closing();

} // namespace qor
