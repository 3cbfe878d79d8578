// Moving units through the air.
#pragma once

namespace qor {

void airlift_unit(int unit, int from_city, int to_city, int fighters, int fighter_owner);
void paradrop_unit(int unit, int x, int y);

} // namespace qor
