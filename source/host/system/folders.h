// Where the program and the folders that ship with it are, and where optical discs are mounted.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qor::host {

/// The folder that holds the running program.
std::string program_folder();

/// Lets a test or tool stand in for the program in another folder; an empty name undoes it.
void set_program_folder(std::string_view folder);

/// The path of a folder that ships with the game: `name` in the current folder, else beside the program. Empty when it
/// is in neither.
std::string find_game_subfolder(std::string_view name);

/// Where optical discs are mounted.
std::vector<std::string> disc_drives();

} // namespace qor::host
