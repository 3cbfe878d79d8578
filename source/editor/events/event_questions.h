// The questions by which the parameters of a trigger or an action are set, one after another.
//
// Each answer goes into `scenario_events` at once, and stays there when a later question is cancelled. Replaced names
// remain charged to the pool, so compact it afterwards.
#pragma once

#include "model/events/scenario_event.h"

namespace qor {

/// For the event at `position`. False when a question was cancelled, or its answer found no room.
bool ask_trigger_parameters(int position);
bool ask_action_parameters(int position, EventAction action);

} // namespace qor
