// The one-line descriptions that fill the events editor's two lists.
#pragma once

#include "model/events/scenario_event.h"

namespace qor {

/// The keyword, and in brackets the chief parameters once they are set.
std::string trigger_summary(const ScenarioEvent& event);
std::string action_summary(const ScenarioEvent& event, EventAction action);

} // namespace qor
