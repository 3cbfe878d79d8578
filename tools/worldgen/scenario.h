// The nations, cities and armies of a plan.
#pragma once

#include "worldgen/plan.h"

namespace qor::worldgen {

/// Sets the running game, whose map is made, to the scenario's first turn.
void set_up_scenario(Plan& plan);

} // namespace qor::worldgen
