// Writes the game's pictures back into their sheets, in the scenario folder.
// A failure is reported, and leaves both the old file and the pictures in memory as they are.
#pragma once

namespace qor {

void save_units_sheet();
void save_cities_sheet();
void save_terrain1_sheet();
void save_terrain2_sheet();
void save_advance_icons_sheet();
void save_improvement_icons_sheet();

} // namespace qor
