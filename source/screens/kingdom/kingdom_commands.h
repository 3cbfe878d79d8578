// Two commands of the viewing nation: looking a city up, and overthrowing the government.
#pragma once

namespace qor {

/// Lists the known cities, and centres the main map view on the one chosen.
void find_city();

void start_revolution();

} // namespace qor
