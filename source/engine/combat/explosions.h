// Explosions as the rules ask for them: the map views draw the frames, and these add the sounds and the pauses.
#pragma once

namespace qor {

/// Plays the battle's pending sound with it. False when no view shows the square.
bool show_explosion(int x, int y);

/// Nothing happens for a square that the viewer has never seen.
void show_nuclear_blast(int x, int y);

void redraw_two_squares(int x1, int y1, int x2, int y2);

} // namespace qor
