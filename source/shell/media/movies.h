// Opening the game's movies, which are passed over when they cannot be played.
#pragma once

#include <string_view>

namespace qor {

class AVIVideo;

/// `path` is already resolved. The player hears of a failure only when the system cannot play movies at all.
bool open_movie_file(AVIVideo& movie, std::string_view path);

} // namespace qor
