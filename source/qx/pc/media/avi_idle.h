// What the pumps need of the movie player.
#pragma once

namespace qor {

/// Set while a movie plays.
inline bool avi_pump = false;

/// Steps the current movie: shows and decodes a frame if one is due.
void QXAVIIdle();

} // namespace qor
