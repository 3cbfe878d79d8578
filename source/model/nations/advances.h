// What a nation knows and could research.
#pragma once

namespace qor {

/// As a prerequisite, "nil" is always known and "no" never. The repeatable advance never counts as known.
bool knows_advance(int nation, int advance);
bool known_by_anyone(int advance);
bool known_by_a_human(int advance);

/// Whether `prerequisite` is the advance itself or lies anywhere below it in the tree.
bool advance_requires(int advance, int prerequisite);
bool advance_researchable(int nation, int advance);

} // namespace qor
