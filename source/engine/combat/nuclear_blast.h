// What a nuclear explosion does to the cities and the land. The units' fate is the strike's business.
#pragma once

namespace qor {

/// On the square and its eight neighbours, cities lose half their people, and open land is ruined and polluted.
void apply_nuclear_blast(int x, int y);

} // namespace qor
