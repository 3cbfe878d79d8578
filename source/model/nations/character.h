// What kind of nation it is: its tribe, its leader's traits and its form of rule.
#pragma once

#include "model/records/tables.h"
#include "model/rules/rule_tables.h"

namespace qor {

inline Tribe& tribe_of(int nation)
{
    return tribes[nations[nation].tribe];
}

/// -1, 0 or 1; see `Trait`.
inline int trait_of(const Nation& nation, int trait)
{
    return tribes[nation.tribe].personality[trait];
}
inline int trait_of(int nation, int trait)
{
    return trait_of(nations[nation], trait);
}

/// Whether it is a republic or a democracy.
inline bool has_senate(const Nation& nation)
{
    return nation.government >= Government::Republic;
}
inline bool has_senate(int nation)
{
    return has_senate(nations[nation]);
}

} // namespace qor
