/*
 * Trims blanks, cuts at line ends and upper-cases letters; the string functions edit their
 * argument in place.
 */
#include "model/support/text_cleaning.h"

#include "base/numbers.h"
#include "base/strings.h"

#include <string_view>

namespace qor {
namespace {

constexpr int letter_key_prefix = 0x1700;
constexpr std::string_view blanks = " \t";

} // namespace

void trim_text(std::string& text)
{
    trim_trailing(text);
    text.erase(0, text.find_first_not_of(blanks));
}

void trim_trailing(std::string& text)
{
    // For a text of blanks only, npos + 1 wraps to 0 and everything is erased.
    text.erase(text.find_last_not_of(blanks) + 1);
}

void cut_at_newline(std::string& text)
{
    // Without a line feed, rfind gives npos and the whole text stays.
    text = text.substr(0, text.rfind('\n'));
}

char upper_letter(char c)
{
    return to_upper(c);
}

int upper_key(char c)
{
    return letter_key_prefix | wrap_u8(to_upper(c));
}

} // namespace qor
