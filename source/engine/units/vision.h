// What a unit sees and who sees it, with the contacts, alarms and redraws that follow.
#pragma once

namespace qor {

void reveal_tile(int x, int y, int nation);
void update_unit_vision(int unit, bool moved);

} // namespace qor
