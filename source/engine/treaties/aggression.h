// Every act of force between nations passes through here.
#pragma once

#include "model/records/nation.h"

namespace qor {

/// True when this is the aggressor's first aggression against the victim.
bool declare_war_on_attack(int aggressor, int victim);

/// Asks a human nation before an act that would affront one of `treaties`. True when the act is stopped.
bool check_treaty_partner_objection(int actor, int other, TreatyFlags treaties);

} // namespace qor
