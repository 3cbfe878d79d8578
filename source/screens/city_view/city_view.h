// The city view: a panorama of one city with its buildings and wonders.
#pragma once

namespace qor {

void show_city_view(int city);

} // namespace qor
