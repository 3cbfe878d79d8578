// The questions of a new game about who plays: the player's tribe, leader and city style, and the rivals' tribes.
#pragma once

namespace qor {

enum class TribeChoice {
    Made,
    Cancelled,
    CannotAsk, ///< A section is missing from the game text.
};

/// Gives the player the nation slot of the tribe's colour, and names the nation. `gender` is 0 or 1.
TribeChoice choose_tribe(int gender);

/// These two answer false when the player cancelled.
bool choose_city_style();
/// For every slot in play but the player's; the answers go to `preset_tribe`.
bool choose_rival_tribes();

} // namespace qor
