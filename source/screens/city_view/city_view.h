// The city view: a panorama of one city with its buildings and wonders.
#pragma once

namespace qor {

/// Returns when the player leaves it; at once when a picture is missing. Reseeds the shared random generator.
void show_city_view(int city);

} // namespace qor
