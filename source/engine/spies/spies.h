// What diplomats and spies do to foreign cities and units.
#pragma once

namespace qor {

void spy_menu(int unit, int city);

/// True when the spy blew the target up.
bool sabotage_unit(int spy, int target, int nation);
void bribe_unit(int unit, int briber);

} // namespace qor
