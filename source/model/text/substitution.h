// The slots whose values replace the markers %STRING0, %NUMBER0 and %HEX0 in a text. Fill them just before showing the
// text: they are shared by all, and an input popup leaves what was typed in slot 0.
#pragma once

#include "model/text/label_ids.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qor {

inline constexpr int string_slot_count = 7;
inline constexpr int number_slot_count = 6;
inline constexpr std::size_t max_string_slot_length = 79;

inline std::array<std::string, string_slot_count> string_slots;
inline std::array<std::int32_t, number_slot_count> number_slots{};

/// These cut the text to `max_string_slot_length`.
void set_string_slot(int slot, std::string_view text);
void set_string_slot(int slot, int heap_index);
void set_string_slot_label(int slot, Label label);

void clear_substitution_slots();

/// `source` with its markers replaced. "%%" gives "%"; any other "%" is dropped.
std::string substitute_text(std::string_view source);

/// A switch for the popup engine's layout; 0 unless set.
void set_popup_layout_switch(int value);
int popup_layout_switch();

} // namespace qor
