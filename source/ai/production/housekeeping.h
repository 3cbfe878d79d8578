// What a computer city sees to whenever it chooses its production. Private to ai/production/.
#pragma once

namespace qor {

struct CitySituation;

/// Sells the buildings that one of the nation's wonders stands in for.
void sell_redundant_buildings(const CitySituation& s);
/// Flies in a unit that suits the city's posture. The player's fighters may shoot it down.
void call_for_airlift(const CitySituation& s);

} // namespace qor
