// The editor of the unit types: their figures, abilities, pictures and sounds.
#pragma once

namespace qor {

void run_unit_type_editor();

} // namespace qor
