// The editor of the advances: their names, prerequisites, icons and worth to computer nations.
#pragma once

namespace qor {

void run_advance_editor();

} // namespace qor
