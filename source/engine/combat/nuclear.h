// Nuclear strikes.
#pragma once

namespace qor {

/// False when a missile defence stopped it.
bool nuclear_attack(int attacker, int x, int y, bool check_defences);

/// Sends the attacker's units in reach toward the square just struck.
void order_follow_up_units(int attacker, int x, int y);

} // namespace qor
