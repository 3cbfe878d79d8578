// The events editor: a list of the scenario's events, and below it the actions of the chosen one.
//
// Every command changes `scenario_events` at once. OK writes the events file; leaving in any other way puts back the
// list as it was.
#pragma once

namespace qor {

void run_events_editor();

} // namespace qor
