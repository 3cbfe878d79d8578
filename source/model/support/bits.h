// Bits of small sets and masks, as many rules use them. `clamp` is in base/numbers.h.
#pragma once

#include "base/numbers.h"

#include <array>
#include <bit>
#include <cstdint>

namespace qor {

inline constexpr std::array<int, 4> bit_table{1, 2, 4, 8};

/// Counts the low eight bits only, such as the nations of a mask.
constexpr int count_bits(int value)
{
    return std::popcount(wrap_u8(value));
}

/// Where a bit lies in a set that is stored in bytes.
struct BitPlace {
    int index;
    std::uint8_t mask;
};

constexpr BitPlace bit_index_and_mask(int bit)
{
    return {bit >> 3, wrap_u8(1 << (bit & 7))};
}

/// Left for a positive count; right, keeping the sign, for a negative one.
constexpr int shift_by(int value, int count)
{
    return count >= 0 ? value << count : value >> -count;
}

} // namespace qor
