// The one check that the game's tables agree with each other and with the map.
#pragma once

#include <string>
#include <vector>

namespace qor {

/// A line for each broken invariant; empty for a sound game. Call it between steps of the rules, not inside one.
std::vector<std::string> check_invariants();

} // namespace qor
