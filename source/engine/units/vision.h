// What a unit sees and who sees it, with the contacts, alarms and redraws that follow.
#pragma once

namespace qor {

bool seen_by_a_human(int x, int y);

void reveal_tile(int x, int y, int nation);

/// A first contact can open a diplomatic meeting, which may move or delete units.
void update_unit_vision(int unit, bool moved);

} // namespace qor
