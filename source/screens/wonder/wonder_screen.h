// The wonder screen: the movie of a finished wonder, in a framed window over the greyed game.
#pragma once

namespace qor {

/// Returns when the movie has ended or been dismissed; at once when there is no movie.
void show_wonder_screen(int wonder);

} // namespace qor
