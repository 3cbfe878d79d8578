/*
 * Appends values to the end of the caller's string, taking words from labels and the string heap.
 */
#include "model/text/text_builders.h"

#include "base/numbers.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"

#include <fmt/core.h>

namespace qor {

void append_spaces(std::string& text, int count)
{
    // A negative count would turn into a huge unsigned length.
    if (count > 0)
        text.append(count, ' ');
}

void append_heap_string(std::string& text, int index)
{
    text += heap_string(index);
}

void append_braced_heap_string(std::string& text, int index)
{
    text += '{' + heap_string(index) + '}';
}

void append_label(std::string& text, Label label)
{
    text += label_text(label);
}

void append_int(std::string& text, int value)
{
    // 40,000 comes out as -25536.
    append_long(text, wrap_i16(value));
}

void append_long(std::string& text, int value)
{
    text += std::to_string(value);
}

void append_binary_byte(std::string& text, int value)
{
    // 5 gives "00000101", while -1 wraps to 65535 and gives sixteen ones.
    text += fmt::format("{:08b}", wrap_u16(value));
}

void append_gold(std::string& text, int amount)
{
    text += fmt::format("{} {}", amount, label_text(Label::Gold));
}

} // namespace qor
