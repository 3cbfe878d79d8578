// Settings files of "[Section]" and "Key=value" lines. Section and key names are case-blind.
// A bare file name, such as "QOR.INI", lies in the user's configuration folder; a path is used as given.
#pragma once

#include "base/geometry.h"

#include <optional>
#include <string>
#include <string_view>

namespace qor::host {

std::optional<std::string> read_ini(std::string_view file, std::string_view section, std::string_view key);
/// `fallback` when the key is missing; otherwise the number the value starts with, or 0.
int read_ini_int(std::string_view file, std::string_view section, std::string_view key, int fallback);
/// Adds or replaces one key and keeps every other line. False when the file cannot be written.
bool write_ini(std::string_view file, std::string_view section, std::string_view key, std::string_view value);

/// The player's "[Host] Screen=1024x768", for `Options::screen`; 0 x 0 when missing or malformed.
Size configured_screen_size(std::string_view file);

} // namespace qor::host
