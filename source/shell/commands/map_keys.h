// The keyboard, as every window of a running game hears it. A key press gives two calls, one with its code and one
// with the character it types; each handler ignores what the other one handles.
#pragma once

namespace qor {

/// Gets a `KeyCode`.
void map_view_command_handler(int key);
void map_view_char_handler(char typed);

/// One square in a `Direction`; the main view scrolls along.
void move_map_cursor(int direction);

} // namespace qor
