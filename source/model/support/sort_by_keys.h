// Sorting short lists of values by a parallel list of keys, as the rules' tables keep them.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <iterator>
#include <utility>

namespace qor {

constexpr void swap_shorts(std::int16_t& a, std::int16_t& b)
{
    std::swap(a, b);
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
