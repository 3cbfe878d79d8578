// Writes `scenario_events` into the scenario's events file.
#pragma once

namespace qor {

/// After a failure the file and its backup are as they were.
[[nodiscard]] bool rewrite_events_file();

} // namespace qor
