// The player's commands for the active unit.
#pragma once

#include "model/records/unit.h"

namespace qor {

void order_skip_turn();
void order_wait();
void order_build_city();
void order_disband();
void order_fortify();
void order_terrain_work(UnitOrder work);
void order_paradrop();
void order_pillage();
void order_home_city();
void order_sentry();
void order_go_to_city();
void order_unload();
void order_automate();
void order_airlift();
void activate_unit_at_cursor();

} // namespace qor
