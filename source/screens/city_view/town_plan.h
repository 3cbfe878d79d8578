// What stands where in the panorama of a city. The plan follows from the city's place on the map, so a city looks the
// same at every visit, and a new building moves no other.
#pragma once

#include "base/geometry.h"

#include <array>

namespace qor {

enum class SiteKind { Coastal, River, Inland };

/// Positions are numbered from the back to the front, the order in which they are drawn.
inline constexpr int town_position_count = 60;

struct Lot {
    enum class Use { Empty, Improvement, Wonder, SmallGreen, SmallHouses, LargeGreen, LargeHouses };

    Use use = Use::Empty;
    int number = 0; ///< The improvement, the wonder, or which of the four fillers.

    friend bool operator==(Lot, Lot) = default;
};

using TownPlan = std::array<Lot, town_position_count>;

SiteKind site_kind(int city);
/// Reseeds the shared random generator and leaves it so.
TownPlan plan_town(int city);

/// The top left corner of a position's picture in the panorama.
Point town_position(SiteKind site, int position);
/// Where the pictures lie in their sheets; empty for an improvement without one.
Rect improvement_picture_area(int improvement);
Rect wonder_picture_area(int wonder);

inline constexpr Size small_lot_size{123, 82};
inline constexpr Size large_lot_size{158, 114};

} // namespace qor
