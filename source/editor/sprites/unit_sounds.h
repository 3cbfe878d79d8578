// The dialog that gives a unit type sounds of the scenario's own.
#pragma once

#include <string_view>

namespace qor {

/// Opens over the unit-types editor, and goes by the type's row in `editor_workspace` (rules/unit_type_row.h).
void edit_unit_sounds(std::string_view title, int unit_type);

} // namespace qor
