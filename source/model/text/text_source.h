// What the section reader and its index share: finding a text file, and splitting it into lines.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace qor {

/// The contents of the file `name` in `folder`. A name that is a full path is taken as it stands.
std::optional<std::string> read_text_in_folder(std::string_view folder, std::string_view name);

/// The contents of the scenario folder's file `name`, or else of the game folder's.
std::optional<std::string> read_scenario_or_game_text(std::string_view name);

/// The trimmed line that starts at `position`, which moves on to the following line.
std::string_view take_text_line(std::string_view contents, std::size_t& position);

} // namespace qor
