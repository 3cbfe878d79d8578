/*
 * Changes the case of single Windows-1252 characters. Both directions try the odd pairs first,
 * then the fixed distance, and return anything else unchanged.
 */
#include "host/text/letter_case.h"

#include <string_view>

namespace qor::host {
namespace {

constexpr int case_distance = 'a' - 'A';

// The letters of Windows-1252 whose two cases are not `case_distance` apart, pair by pair.
constexpr std::string_view odd_capitals = "\x8A\x8C\x8E\x9F";
// Must stay in the same order as the capitals, since a place found in one string indexes the
// other.
constexpr std::string_view odd_small_letters = "\x9A\x9C\x9E\xFF";

bool is_regular_capital(int code)
{
    constexpr int first_accented = 0xC0;
    // This sign lies among the accented capitals but has no small form.
    constexpr int multiplication_sign = 0xD7;
    constexpr int last_accented = 0xDE;
    return (code >= 'A' && code <= 'Z') ||
           (code >= first_accented && code <= last_accented && code != multiplication_sign);
}

} // namespace

char upper_case(char character)
{
    if (const auto pair = odd_small_letters.find(character); pair != std::string_view::npos)
        return odd_capitals[pair];
    // The cast keeps accented codes positive: 0xE9 gives 0xC9, a regular capital.
    const int capital = static_cast<unsigned char>(character) - case_distance;
    return is_regular_capital(capital) ? static_cast<char>(capital) : character;
}

char lower_case(char character)
{
    if (const auto pair = odd_capitals.find(character); pair != std::string_view::npos)
        return odd_small_letters[pair];
    const int code = static_cast<unsigned char>(character);
    return is_regular_capital(code) ? static_cast<char>(code + case_distance) : character;
}

} // namespace qor::host
