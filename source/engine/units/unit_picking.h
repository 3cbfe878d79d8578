// Giving a unit the player's attention.
#pragma once

#include <string_view>

namespace qor {

/// The chosen unit, or `none`. Clicking a picture wakes its unit.
int pick_unit_from_stack(int unit, std::string_view title, bool cancel_button);

/// Puts it on top of its stack, refreshes its vision and brings it into view.
void make_unit_active(int unit);

} // namespace qor
