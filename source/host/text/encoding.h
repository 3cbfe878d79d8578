// Conversions between the game's text encoding, Windows-1252, and the desktop's Unicode.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qor::host {

char32_t to_code_point(char character);
/// Nothing for a character that Windows-1252 lacks.
std::optional<char> from_code_point(char32_t code_point);

std::string to_utf8(std::string_view text);
/// Characters that Windows-1252 lacks become "?". Text that is not valid UTF-8 is returned as it stands.
std::string from_utf8(std::string_view utf8);

/// Case changes that know the accented letters.
char upper_case(char character);
char lower_case(char character);

} // namespace qor::host
