// What a decoded file must satisfy before the rules may index with its numbers, or follow a square's marks to the
// units and the city on it. The checks go no further than that: a game that is odd but safe loads.
#pragma once

#include "model/files/saved_game.h"

namespace qor {

/// Needs only the game-wide state and the nations.
bool has_sound_state_and_nations(const SavedGame& saved);

/// The units and their stacks, the cities and the squares they stand on, the log of destroyed nations and the events.
bool has_sound_tables(const SavedGame& saved);

} // namespace qor
