// Which unit type takes over from an obsolete one.
#pragma once

#include "model/records/nation_set.h"
#include "model/rules/rule_tables.h"

namespace qor {

/// The first type of the same role that comes with the advance that makes `type` obsolete, or `none`.
inline int successor_type(int type)
{
    const UnitType& old = unit_types[type];
    for (int next = 0; next < unit_type_slots && old.obsolete_by >= 0; ++next) {
        if (unit_types[next].prereq == old.obsolete_by && unit_types[next].role == old.role)
            return next;
    }
    return none;
}

} // namespace qor
