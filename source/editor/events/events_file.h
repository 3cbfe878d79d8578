// Writes `scenario_events` into the scenario's events file. What stands before and after the script stays as it is.
#pragma once

#include "model/events/event_list.h"

#include <string>

namespace qor {

/// Keeps the previous file as EVENTS.BAK. After a failure the file and its backup are as they were.
[[nodiscard]] bool rewrite_events_file();

/// Appends the lines that go between "@BEGINEVENTS" and "@ENDEVENTS".
void write_event_list(std::string& output, const ScenarioEvents& events);

} // namespace qor
