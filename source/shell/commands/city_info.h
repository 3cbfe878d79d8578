// What the player may learn by pointing at a city on the map.
#pragma once

namespace qor {

/// The viewer's own cities, those a diplomat has investigated, and all when the map is revealed.
bool may_open_city(int city);

/// The popup that names a foreign city's owner and goods.
void show_city_info(int city);

} // namespace qor
