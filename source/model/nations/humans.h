// Questions about the human nations taken together. A game can have several, or none.
#pragma once

#include "model/records/tables.h"

namespace qor {

/// Whether some human nation passes the test.
template <typename Test>
bool any_human(Test test)
{
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        if (is_human(nation) && test(nation))
            return true;
    }
    return false;
}

} // namespace qor
