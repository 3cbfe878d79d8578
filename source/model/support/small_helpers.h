// Bit and sorting helpers that many rules share. `clamp` is in base/numbers.h.
#pragma once

#include "base/numbers.h"

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <iterator>
#include <utility>

namespace qor {

inline constexpr std::array<int, 4> bit_table{1, 2, 4, 8};

constexpr void swap_shorts(std::int16_t& a, std::int16_t& b)
{
    std::swap(a, b);
}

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

/// Sorts the first `count` keys into ascending order and moves the values with them. Equal keys keep their order.
/// Meant for short lists.
template <typename Values, typename Keys>
constexpr void sort_by_keys(int count, Values& values, Keys& keys)
{
    assert(count <= std::ssize(values) && count <= std::ssize(keys));
    for (int next = 1; next < count; ++next) {
        for (int i = next; i > 0 && keys[i - 1] > keys[i]; --i) {
            std::swap(keys[i - 1], keys[i]);
            std::swap(values[i - 1], values[i]);
        }
    }
}

template <std::size_t Count>
constexpr void sort_bytes_by_keys(int count, std::array<std::int8_t, Count>& values,
                                  std::array<std::int8_t, Count>& keys)
{
    sort_by_keys(count, values, keys);
}

} // namespace qor
