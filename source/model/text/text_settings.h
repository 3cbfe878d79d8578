// Where the game's texts come from: the language, and the folders and base names of the text files.
#pragma once

#include <string>

namespace qor {

/// Values of `language`. Numbers beyond German are possible and read the English files.
namespace Language {
inline constexpr int Cancelled = -1;
inline constexpr int English = 0;
inline constexpr int French = 1;
inline constexpr int German = 2;
} // namespace Language

inline int language = Language::English;

/// The extension of every text file, without the full stop: "TXT", "FRE" or "GER".
inline std::string text_extension = "TXT";

/// Base name of the popup text file. It may hold a folder, to name a scenario's copy.
inline std::string game_text_base = "GAME";
inline std::string rules_text_base = "RULES";

/// The folder the game started in.
inline std::string game_folder = ".";

/// The folder of the scenario or saved game in use, searched before `game_folder`, and equal to it when there is none.
inline std::string scenario_folder = ".";

/// Stores the language and picks its `text_extension`.
void set_language(int chosen);

/// English texts under their usual names, with `folder` as both the game folder and the scenario folder.
void reset_text_settings(std::string folder);

} // namespace qor
