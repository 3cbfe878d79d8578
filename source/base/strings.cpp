/*
 * Compares, trims and converts one-byte text. Case goes through the header's character functions,
 * so the C locale has no say and accented letters keep their case. Both conversions use one table
 * of 32 codes, read by index on the way to Unicode and searched by value on the way back. The
 * codes in it without a character of their own stand for themselves, so every byte survives the
 * trip to UTF-8 and back.
 */
#include "base/strings.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace qor {
namespace {

/// The codes 0x80 to 0x9F; every other code is its own Unicode number.
constexpr char32_t first_special = 0x80;
constexpr std::array<char32_t, 32> specials{0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x8D,   0x017D, 0x8F,
                                            0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};

bool is_special(char32_t code)
{
    return code >= first_special && code < first_special + specials.size();
}

// The type of `map` picks the one-character overload when a caller passes the name `to_upper` or
// `to_lower`.
std::string mapped(std::string_view text, char (*map)(char))
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), map);
    return result;
}

} // namespace

std::string to_upper(std::string_view text)
{
    return mapped(text, to_upper);
}

std::string to_lower(std::string_view text)
{
    return mapped(text, to_lower);
}

bool equals_ignoring_case(std::string_view a, std::string_view b)
{
    // Given both ends, `std::equal` answers false for texts of different lengths instead of
    // reading past the shorter.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return to_upper(x) == to_upper(y); });
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix)
{
    // `substr` stops at the end of a short text, which then differs from the prefix in length.
    return equals_ignoring_case(text.substr(0, prefix.size()), prefix);
}

bool ends_with_ignoring_case(std::string_view text, std::string_view suffix)
{
    // The size test has to come first: the subtraction would wrap for a short text and `substr`
    // would throw.
    return text.size() >= suffix.size() && equals_ignoring_case(text.substr(text.size() - suffix.size()), suffix);
}

bool less_ignoring_case(std::string_view a, std::string_view b)
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // Compared as unsigned, codes from 0x80 up sort after ASCII even where `char` is signed.
        // Folding to lower case puts '_' before the letters.
        return static_cast<unsigned char>(to_lower(x)) < static_cast<unsigned char>(to_lower(y));
    });
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    // A text of blanks alone gives an empty view.
    return first == std::string_view::npos ? text.substr(0, 0)
                                           : text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

int leading_number(std::string_view text)
{
    text = trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    // Unsigned, so that too many digits wrap with a defined result: "4294967297" gives 1. Reading
    // stops at the first other character, so " -12abc" gives -12.
    std::uint32_t value = 0;
    for (; !text.empty() && is_digit(text.front()); text.remove_prefix(1))
        value = value * 10 + static_cast<std::uint32_t>(text.front() - '0');
    return static_cast<int>(negative ? 0U - value : value);
}

char32_t to_unicode(char c)
{
    const char32_t code = static_cast<unsigned char>(c);
    return is_special(code) ? specials[code - first_special] : code;
}

char from_unicode(char32_t code)
{
    // Codes 0x80 to 0x9F must go through the table: U+0081 is listed and stays, U+0080 is not and
    // becomes '?'.
    if (code <= 0xFF && !is_special(code))
        return static_cast<char>(code);
    const auto* found = std::find(specials.begin(), specials.end(), code);
    return found == specials.end() ? '?' : static_cast<char>(first_special + (found - specials.begin()));
}

std::string to_utf8(std::string_view text)
{
    std::string utf8;
    for (const char c : text) {
        const char32_t code = to_unicode(c);
        if (code < 0x80) {
            utf8 += c;
            continue;
        }
        // Three bytes are the most that is needed, since the largest code in the table is 0x2122.
        // The byte 0x80 becomes 0x20AC and is written as E2 82 AC.
        if (code < 0x800) {
            utf8 += static_cast<char>(0xC0 | code >> 6);
        } else {
            utf8 += static_cast<char>(0xE0 | code >> 12);
            utf8 += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        }
        utf8 += static_cast<char>(0x80 | (code & 0x3F));
    }
    return utf8;
}

std::string from_utf8(std::string_view utf8)
{
    std::string text;
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t code = static_cast<unsigned char>(utf8[i++]);
        // The lead byte tells how many bytes follow, and the mask below keeps its payload: five
        // bits for one, four for two, three for three.
        int following = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : code >= 0xC0 ? 1 : 0;
        if (following > 0)
            code &= 0x3FU >> following;
        // Stops at a byte that does not continue the sequence and leaves it for the next round, so
        // a broken sequence costs one '?' and not the character after it.
        for (; following > 0 && i < utf8.size() && (utf8[i] & 0xC0) == 0x80; --following)
            code = code << 6 | (utf8[i++] & 0x3F);
        text += following == 0 ? from_unicode(code) : '?';
    }
    return text;
}

} // namespace qor
