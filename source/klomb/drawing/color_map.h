// Palette remapping, shared by ports and sprites.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace qor {

using ColorMap = std::array<std::uint8_t, 256>;

/// Maps index `first` + k to table[k], and every index that the table does not reach to itself.
inline ColorMap make_color_map(std::span<const std::uint8_t> table, int first)
{
    ColorMap map;
    for (int index = 0; index < std::ssize(map); ++index) {
        const bool listed = index >= first && index - first < std::ssize(table);
        map[index] = listed ? table[index - first] : static_cast<std::uint8_t>(index);
    }
    return map;
}

} // namespace qor
