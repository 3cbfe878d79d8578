// The movie that greets the player.
#pragma once

namespace qor {

/// Until it ends or is dismissed. Without the movie or the general art library nothing is shown.
void play_opening_movie();

} // namespace qor
