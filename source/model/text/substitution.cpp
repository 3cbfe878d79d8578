/*
 * Replaces the percent markers of a text with the values in shared string and number slots.
 * Callers fill the slots first; substitute_text then copies the source up to a percent sign, and
 * take_marker consumes the marker and supplies its value. The slots outlast a call, so a later
 * text sees the same values until they are set again or cleared.
 */
#include "model/text/substitution.h"

#include "base/resettable.h"
#include "base/strings.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"

#include <fmt/core.h>

#include <cassert>

namespace qor {
namespace {

int layout_switch = 0;

const OnReset reset_slots{[] {
    clear_substitution_slots();
    layout_switch = 0;
}};

/// Steps over a marker's keyword and one more character, and returns the slot that it names, or -1. The whole number
/// after the keyword counts, although only its first digit belongs to the marker.
int take_slot_number(std::string_view& rest, std::string_view keyword, int slot_count)
{
    rest.remove_prefix(keyword.size());
    // A keyword at the very end of the text has no digit to remove.
    if (rest.empty())
        return -1;
    const int slot = leading_number(rest);
    // For "%NUMBER12" the number 12 is out of range, so nothing is inserted and the "2" stays in
    // the text.
    rest.remove_prefix(1);
    return slot >= 0 && slot < slot_count ? slot : -1;
}

/// `rest` starts just after a "%", and moves past the marker.
std::string take_marker(std::string_view& rest)
{
    if (starts_with_ignoring_case(rest, "STRING")) {
        const int slot = take_slot_number(rest, "STRING", string_slot_count);
        return slot < 0 ? "" : string_slots[slot];
    }
    // Unlike STRING, this keyword and HEX match in capitals only: "%number0" loses just its
    // percent sign.
    if (rest.starts_with("NUMBER")) {
        const int slot = take_slot_number(rest, "NUMBER", number_slot_count);
        return slot < 0 ? "" : std::to_string(number_slots[slot]);
    }
    if (rest.starts_with("HEX")) {
        const int slot = take_slot_number(rest, "HEX", number_slot_count);
        // Unsigned, so that -1 gives "ffffffff" and not a minus sign; 10 gives "000a".
        return slot < 0 ? "" : fmt::format("{:04x}", static_cast<std::uint32_t>(number_slots[slot]));
    }
    if (!rest.starts_with('%'))
        return "";
    rest.remove_prefix(1);
    return "%";
}

} // namespace

void set_string_slot(int slot, std::string_view text)
{
    assert(slot >= 0 && slot < string_slot_count);
    string_slots[slot] = text.substr(0, max_string_slot_length);
}

void set_string_slot(int slot, int heap_index)
{
    set_string_slot(slot, heap_string(heap_index));
}

void set_string_slot_label(int slot, Label label)
{
    set_string_slot(slot, label_text(label));
}

void clear_substitution_slots()
{
    string_slots = {};
    number_slots = {};
}

std::string substitute_text(std::string_view source)
{
    std::string result;
    for (std::size_t percent = source.find('%'); percent != std::string_view::npos; percent = source.find('%')) {
        result += source.substr(0, percent);
        source.remove_prefix(percent + 1);
        // Inserted values are not searched again, so a "%" inside a slot comes out as it is.
        result += take_marker(source);
    }
    return result += source;
}

void set_popup_layout_switch(int value)
{
    layout_switch = value;
}

int popup_layout_switch()
{
    return layout_switch;
}

} // namespace qor
