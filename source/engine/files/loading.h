// What saving, loading and their commands share. Loading has two halves, since its command has work between them.
#pragma once

#include "model/files/saved_game.h"

#include <string_view>

namespace qor {

/// Changes nothing but `saved`. Afterwards `errno` is nonzero only when the file could not be read.
[[nodiscard]] LoadResult fetch_game_file(std::string_view path, SavedGame& saved);

/// Makes what was fetched from `path` the running game.
void take_up_game(std::string_view path, const SavedGame& saved);

/// `path`, with the extension added when its file name has none.
std::string with_default_extension(std::string_view path, std::string_view extension);

/// False for a game that was played without a display.
inline bool has_windows(const WindowLayout& layout)
{
    return !layout.map_views.front().empty();
}

inline constexpr std::string_view save_extension = ".SAV";
inline constexpr std::string_view scenario_extension = ".SCN";

} // namespace qor
