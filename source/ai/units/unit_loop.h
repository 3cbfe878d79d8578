// Moving a computer nation's units, and the player's automated ones.
#pragma once

#include "ai/units/unit_intent.h"

namespace qor {

/// Moves every unit of the moving nation.
void move_ai_units();

/// One step of the active unit: it goes on with its go-to, or decides afresh and carries the new order out.
void think_active_unit();

/// Leaves an order in the active unit's record. True when the step is over and no order is to be carried out now: the
/// unit may then be gone.
bool decide_unit_move();

/// Sends loaded computer transports within reach to a city that stands empty.
void send_transports_to_city(int city);

} // namespace qor
