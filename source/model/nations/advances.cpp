/*
 * Answers from two records: each nation's own bit array, behind knows_advance, and the per-advance
 * set of nations in the game state, behind knowers. The walk down the prerequisites uses neither,
 * only the rule table. Researchability leans on how knows_advance treats negative ids, since a
 * prerequisite may be one.
 */
#include "model/nations/advances.h"

#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/support/bits.h"

#include <bitset>

namespace qor {
namespace {

/// `visited` keeps the walk short, and finite should a rules file hold a cycle.
bool leads_to(int advance, int prerequisite, std::bitset<advance_slots>& visited)
{
    if (advance < 0)
        return false;
    if (advance == prerequisite)
        return true;
    // An advance already visited was searched in vain or is still being searched further up, so
    // false is right in both cases.
    if (advance >= advance_slots || visited[advance])
        return false;
    visited.set(advance);
    return leads_to(advances[advance].prereq1, prerequisite, visited) ||
           leads_to(advances[advance].prereq2, prerequisite, visited);
}

NationSet knowers(int advance)
{
    return advance >= 0 && advance < advance_slots ? game.known_by[advance] : NationSet();
}

} // namespace

bool knows_advance(int nation, int advance)
{
    if (advance < 0)
        return advance != AdvanceId::Never;
    // Negative ids were settled above, so even a nation below first_nation passes a "nil"
    // prerequisite, though it knows no real advance.
    if (advance == AdvanceId::Future || advance >= advance_slots || nation < first_nation)
        return false;
    const BitPlace bit = bit_index_and_mask(advance);
    return (nations[nation].advances[bit.index] & bit.mask) != 0;
}

bool known_by_anyone(int advance)
{
    return !knowers(advance).empty();
}

bool known_by_a_human(int advance)
{
    return knowers(advance).has_any(game.human_mask);
}

bool advance_requires(int advance, int prerequisite)
{
    std::bitset<advance_slots> visited;
    return leads_to(advance, prerequisite, visited);
}

bool advance_researchable(int nation, int advance)
{
    // The id indexes the table unchecked, so callers must pass a valid slot.
    const Advance& rule = advances[advance];
    return rule.exists && !knows_advance(nation, advance) && knows_advance(nation, rule.prereq1) &&
           knows_advance(nation, rule.prereq2);
}

} // namespace qor
