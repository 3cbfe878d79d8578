// Who stands next to a square. "Foreign" means another nation that is no ally.
#pragma once

#include "model/records/nation_set.h"

namespace qor {

bool foreign_presence_adjacent(int x, int y, int nation);
bool foreign_units_adjacent(int x, int y, int nation);
bool foreign_units_adjacent_same_kind(int x, int y, int nation);
bool zone_of_control_at(int x, int y, int nation);

/// The nation that the last of the four tests above found, or `none`.
extern int adjacent_nation;

bool nation_adjacent(int x, int y, int nation);
NationSet nations_adjacent(int x, int y);
void mark_stack_seen_by_neighbours(int unit);

} // namespace qor
