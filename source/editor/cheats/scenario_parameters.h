// Editing a scenario's calendar, name, victory conditions and special rules.
#pragma once

namespace qor {

/// Returns the last answer of its menu.
int edit_scenario_parameters();
void edit_victory_conditions();
void edit_scenario_rules();

} // namespace qor
