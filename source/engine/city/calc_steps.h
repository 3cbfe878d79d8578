// The steps of `recalc_city`, and the few facts that they share with the city's turn.
#pragma once

#include "base/geometry.h"

#include <cstdint>

namespace qor {

/// `City::worked_tiles` keeps the number of specialists in its top bits.
inline constexpr int specialist_count_shift = 26;
inline constexpr int max_specialists = 63;
inline constexpr std::uint32_t worked_tile_bits = (1U << specialist_count_shift) - 1;
inline constexpr int specialist_slot_count = 16;

/// The distance of a city whose nation has no palace.
inline constexpr int max_palace_distance = 32;

/// A square of the current city's radius; it may lie off the map.
Point city_tile_square(int tile);

void scan_city_tiles();
void compute_capital_distance();
void compute_unit_support();

/// Returns whether a human nation's unit blocks one of the squares.
bool drop_unavailable_tiles();
void assign_workers();
void apply_specialists();

/// How many units the current city would support free under that government.
int free_units_under(int government);

/// Counts one more unit. 0 when it is free, otherwise the new `shield_upkeep`.
int count_supported_unit(int unit, int government);

/// Soldiers in a fortress close to one of their nation's cities do not count as being abroad.
bool is_home_fortress(int x, int y, int nation);

/// The unhappy citizens that the current city's shrine, arena and minster make content.
int content_from_buildings();
inline constexpr int contentment_wonder_effect = 2;

/// Runs the five stages of the citizens' mood.
void compute_mood();

} // namespace qor
