// The picture in the middle of the main window, behind the menus and the game's windows.
#pragma once

#include <string_view>

namespace qor {

/// The game's own picture. Also brings back the colours that a title picture displaced.
void show_backdrop();

/// A scenario's picture, in its own colours, which stays until the next `show_backdrop`. Pauses so that it can be seen;
/// does nothing when the file cannot be read.
void show_title_picture(std::string_view path);

/// The few seconds of that pause. Always true.
bool wait_for_title();

} // namespace qor
