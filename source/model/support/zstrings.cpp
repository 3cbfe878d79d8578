/*
 * Stores a text as its bytes followed by a NUL and a 0x1A mark, and reads it back without them.
 */
#include "model/support/zstrings.h"

namespace qor {
namespace {

constexpr std::size_t max_zstring_length = 79;
constexpr std::uint8_t end_of_text_mark = 0x1A;

} // namespace

std::string read_zstring(ByteReader& file)
{
    std::string text;
    while (text.size() < max_zstring_length) {
        const char c = file.read<char>();
        if (c == '\0')
            break;
        text += c;
    }
    // The mark is passed over without a check of its value.
    file.skip(sizeof end_of_text_mark);
    return text;
}

void write_zstring(std::string_view text, ByteWriter& file)
{
    file.append(bytes_of(text));
    file('\0', end_of_text_mark);
}

} // namespace qor
