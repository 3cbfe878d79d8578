// Small operations on the game's 8-bit (Windows-1252) text. Case means the letters A to Z only.
#pragma once

#include <string>
#include <string_view>

namespace qor {

constexpr char to_upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char to_lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

std::string to_upper(std::string_view text);
std::string to_lower(std::string_view text);

bool equals_ignoring_case(std::string_view a, std::string_view b);
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix);
bool ends_with_ignoring_case(std::string_view text, std::string_view suffix);
bool less_ignoring_case(std::string_view a, std::string_view b);

/// Without the blanks, tabs and line ends at either end.
std::string_view trimmed(std::string_view text);

/// The decimal number that the text starts with (blanks and a sign allowed), or 0. It wraps at 32 bits.
int leading_number(std::string_view text);

char32_t to_unicode(char c);
/// '?' for a character that the game's text cannot hold.
char from_unicode(char32_t code);
std::string to_utf8(std::string_view text);
std::string from_utf8(std::string_view utf8);

} // namespace qor
