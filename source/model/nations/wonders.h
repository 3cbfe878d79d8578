// Who holds a wonder, and whether it still works.
#pragma once

namespace qor {

bool is_wonder_obsolete(int wonder);

/// Unlike `GameState::wonder_city` it gives `none` for an obsolete wonder.
int wonder_city(int wonder);
int wonder_owner(int wonder);
bool nation_has_wonder(int nation, int wonder);

/// Whether it holds either wonder that counts as an embassy with every nation.
bool has_embassy_wonder(int nation);

} // namespace qor
