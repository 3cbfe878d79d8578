// Moving units through the air.
#pragma once

namespace qor {

/// Each of the `fighters` has one chance in six of shooting the unit down.
void airlift_unit(int unit, int from_city, int to_city, int fighters, int fighter_owner);

/// Refuses an unfit target, and captures an empty foreign city.
void paradrop_unit(int unit, int x, int y);

} // namespace qor
