// Acquiring advances.
#pragma once

namespace qor {

/// An advance's source is a nation's number, or one of these.
inline constexpr int source_research = 0;
inline constexpr int source_library_wonder = -2;

int research_cost(int nation);
void add_research(int nation, int points);

/// The advance completed, or `none` when there is nothing to research.
int complete_research(int nation, int source);

/// The one road by which a nation acquires an advance.
void grant_advance(int nation, int advance, int source);

void upgrade_units(int nation);

} // namespace qor
