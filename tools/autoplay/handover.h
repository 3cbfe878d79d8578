// Turns a game that the computer has played into one that a person can load and carry on.
#pragma once

#include <string_view>

namespace qor::autoplay {

/// Gives the nation with the most cities to the human, switches every screen and movie on, and saves the game.
bool save_for_human(std::string_view path);

} // namespace qor::autoplay
