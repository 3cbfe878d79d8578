// Orders that a unit carries out by itself, turn after turn.
#pragma once

#include "model/records/unit.h"

#include <string_view>

namespace qor {

/// False when the unit has no order to carry out.
bool carry_out_order(int unit);
/// The forms that a game between machines would use; on one machine they are `carry_out_order`.
bool carry_out_order_with_wait(int unit);
bool step_goto_current_unit(int unit);

/// One turn of a settler's work.
void do_terrain_work(int unit, UnitOrder work);
void fortify_unit(int unit);
/// False when the step was refused.
bool step_goto(int unit);

/// With `city` = `none` a new city is made on the unit's square. A `name` replaces the city's.
void found_city(int unit, int city, std::string_view name = {});

/// `improvements` holds the square's bits to remove; 0 lets the rule choose.
void pillage_tile(int unit, int improvements);

/// An aircraft goes to a carrier when that is nearer.
void send_unit_to_nearest_city(int unit);

/// The steps that an aircraft with a range can still fly before it must land.
int flight_reach(int unit);

} // namespace qor
