// What the program remembers between runs: a few keys of QOR.INI, and the preferences.
#pragma once

#include <cstdint>
#include <string_view>

namespace qor {

inline constexpr std::string_view program_name = "Vornhaldrane 2000";
inline constexpr std::string_view ini_file = "QOR.INI";

namespace IniKey {
inline constexpr std::string_view Language = "Language Preference"; ///< The language plus 1; 0 asks the player.
inline constexpr std::string_view HeraldWarningShown = "Herald Warning Shown";
inline constexpr std::string_view WindowName = "Window Name";
} // namespace IniKey

/// 0 when the key is missing.
int read_setting(std::string_view key);
void write_setting(std::string_view key, std::string_view value);

/// `read_preferences`, with defaults that suit this screen.
void load_preferences();

/// Whether a graphic option that needs so much memory may be switched on. Any machine that runs the game has enough.
constexpr bool has_enough_memory(int /*kind*/ = 0, std::int64_t /*amount*/ = 0)
{
    return true;
}

} // namespace qor
