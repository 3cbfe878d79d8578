// Reads a scenario's events script; docs/file-formats.md describes the language.
#pragma once

#include "model/events/event_list.h"

#include <string_view>

namespace qor {

/// Set by a script's "@DEBUG" line: its reader then reports on the console what it finds.
extern bool events_debug;

/// Appends the events of that section of a text file. **True on success.** Otherwise the player has been told, and the
/// events read before the fault are still in the list.
[[nodiscard]] bool parse_script(ScenarioEvents& events, std::string_view file_base, std::string_view section);

// These ignore case, and give `none` for an unknown name.
int find_nation_by_name(std::string_view name);    ///< a slot or a `NationRef`
int find_unit_type_by_name(std::string_view name); ///< a type or `any_unit_type`
int find_terrain_by_name(std::string_view name);

} // namespace qor
