// Turns a game that the computer has played into one that a person can load and carry on.
#pragma once

#include <string_view>

namespace qor::autoplay {

/// Gives the nation with the most cities to the human, switches every screen and movie on, and saves the game.
bool save_for_human(std::string_view path);
/// Puts the cursor and the saved map views on the nation's biggest city, or else on one of its units.
void look_at_home(int nation);

} // namespace qor::autoplay
