// Finds the nation that plays a tribe.
#pragma once

#include "model/records/tables.h"

#include <optional>

namespace qor {

/// The first slot that names the tribe, alive or not. The barbarians do not count.
inline std::optional<int> nation_of_tribe(int tribe)
{
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        if (nations[nation].tribe == tribe)
            return nation;
    }
    return std::nullopt;
}

} // namespace qor
