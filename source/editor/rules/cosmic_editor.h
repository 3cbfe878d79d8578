// The editor of the game's global parameters. It changes the rules file only, never the values in force.
#pragma once

namespace qor {

void run_cosmic_editor();

} // namespace qor
