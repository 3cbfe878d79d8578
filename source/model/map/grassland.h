// Half of all grassland yields a shield, in a fixed pattern.
#pragma once

namespace qor {

constexpr bool has_grassland_shield(int x, int y)
{
    return ((7 * x + 11 * ((x + y) >> 1)) & 2) == 0;
}

} // namespace qor
