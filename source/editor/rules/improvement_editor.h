// The editor of the buildings, spaceship parts and wonders: their costs, advances and icons.
#pragma once

namespace qor {

void run_improvement_editor();

} // namespace qor
