// The map of a plan: drawn square by square, or raised by the game's generator.
#pragma once

#include "worldgen/plan.h"

namespace qor::worldgen {

/// Seeds the random numbers and makes the running game's map, ready for play.
void make_world(Plan& plan);

} // namespace qor::worldgen
