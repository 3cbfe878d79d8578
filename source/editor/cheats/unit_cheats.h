// Cheat commands for the units under the map cursor.
#pragma once

namespace qor {

void cheat_create_unit();
void cheat_delete_units_at_cursor();
void cheat_edit_unit();

} // namespace qor
