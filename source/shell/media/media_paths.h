// Finding movies, picture libraries and sounds. Their paths begin with "qor2", the folder that holds them on the game's
// disc; an installed game keeps them beside the program.
#pragma once

#include <string>
#include <string_view>

namespace qor {

inline constexpr std::string_view game_cd_probe = "qor2\\qor2.exe";

/// Looks for a disc that holds `probe`, and asks the player for it if there is none. An installed game needs no disc,
/// and answers true at once. Callers go on whatever the answer.
bool find_game_cd(std::string_view probe = game_cd_probe);

/// Empty unless a disc was found.
const std::string& game_cd_root();
bool lies_on_game_cd(std::string_view path);

/// Rewrites the path to a file or resource library that exists: its last part beside the program, all but its first
/// folder beside the program, or all of it on the disc. False, with the path unchanged, when there is none.
bool resolve_media_path(std::string& path);

} // namespace qor
