// The lists from which the player picks a music track to hear, or a wonder's movie to see again.
#pragma once

namespace qor {

void pick_music_track();
void pick_wonder_movie();

} // namespace qor
