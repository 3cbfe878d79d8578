// How well two cities are joined for trade.
#pragma once

namespace qor {

bool joined_by_air(int city, int partner);

/// For the first city's owner: 0 not at all, 1 by road or by air, 2 by rail.
int route_link(int city, int partner);

} // namespace qor
