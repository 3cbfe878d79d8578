// The two switches that let a player edit the game in progress, and the folder in which a new scenario is kept.
#pragma once

#include <string>

namespace qor {

void toggle_cheat_mode();
void toggle_scenario_editing();
void save_scenario();

/// True when a folder other than the game's is in use afterwards.
bool create_scenario_folder();

/// Turns the name to capitals. Returns its first character that a folder's name may not hold, or 0.
char find_bad_name_char(std::string& name);

} // namespace qor
