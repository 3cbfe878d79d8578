// The one check that the game's tables agree with each other and with the map.
#pragma once

#include <string>
#include <vector>

namespace qor {

/// A line for each broken invariant; empty for a sound game. Call it between steps of the rules, not inside one.
std::vector<std::string> check_invariants();

// Of a nation's tallies, only `units_alive` is kept exact by every rule, and so belongs to the invariants. The others
// drift until the nation's planning recounts them: a capture moves neither side's `city_count`, growth leaves
// `total_city_size` alone, a unit that changes sides `military_count`, and a city that is lost `units_in_production`.
// The strengths, `ship_count` and the tallies by land mass are estimates even then, since planning goes on to disband
// and re-equip units.

/// Call it straight after the nation's planning.
std::vector<std::string> check_tallies_after_planning(int nation);
/// Call it at the end of the nation's own turn, when its `city_count` can lack only the cities it has just captured.
std::vector<std::string> check_tallies_after_moves(int nation);

} // namespace qor
