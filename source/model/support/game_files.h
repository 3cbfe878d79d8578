// Reading the game's files, and the names it gives them. Joining paths is in base/paths.h.
#pragma once

#include "base/files.h"

#include <optional>
#include <string>
#include <string_view>

namespace qor {

/// The file's whole contents; a file longer than `max_size` is refused unread. A failure is noted for the fatal report.
/// Write with `replace_file`.
std::optional<std::string> open_game_file(std::string_view path, std::uintmax_t max_size = no_size_limit);

/// Whether the file can be opened for reading.
bool file_exists(std::string_view path);

/// In bytes; -1 when there is no such file.
long file_length(std::string_view path);

/// These take the extension without its full stop, and give the file's name (not its folder) in upper case.
std::string add_default_extension(std::string_view path, std::string_view extension);
std::string change_extension(std::string_view path, std::string_view extension);

} // namespace qor
