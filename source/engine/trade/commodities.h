// Which trade goods a city supplies and demands, by its land, size, buildings and its owner's learning.
#pragma once

namespace qor {

void compute_city_commodities(int city);

} // namespace qor
