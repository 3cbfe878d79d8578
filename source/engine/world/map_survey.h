// What play needs to know about a finished map: its continents and seas, the coarse routes, and the city sites.
#pragma once

#include "base/flags.h"

namespace qor {

/// The kinds of body of which some had to share `overflow_body`.
enum class BodyOverflow : unsigned { Land = 0x1, Water = 0x2 };

/// Numbers the seas too, and notes which land borders which water.
Flags<BodyOverflow> number_land_bodies();

/// These two need the bodies numbered.
void build_connectivity_planes();
void compute_site_values();

} // namespace qor
