// Units that die in battle, and those that learn from it.
#include "base/numbers.h"
#include "engine/combat/combat.h"
#include "engine/events/triggers.h"
#include "engine/outside/question.h"
#include "engine/units/unit_lifecycle.h"
#include "model/records/tracked_index.h"
#include "model/rules/rule_tables.h"
#include "model/units/stacks.h"

#include <list>

namespace qor {
namespace {

/// Takes the killer's nation, since an event may remove the killer itself, or the victim.
void kill(const TrackedUnit& victim, int killing_nation)
{
    // An event set off by an earlier victim may already have removed this one.
    if (!victim.exists())
        return;
    // Copied now, because the event below may remove the unit and its record with it.
    const int owner = units[victim].owner;
    const int type = units[victim].type;
    std::uint8_t& losses = nations[owner].units_lost[type];
    // The count stops at the top of its byte instead of wrapping to zero.
    losses = saturate_u8(losses + 1);
    ++battle.units_killed;
    if (events_loaded)
        check_unit_killed_events(type, killing_nation, owner);
    if (victim.exists())
        delete_unit(victim);
}

} // namespace

void kill_unit(int unit, int killer)
{
    kill(TrackedUnit(unit), units[killer].owner);
}

void kill_stack(int any_of_stack, int killer)
{
    const int killing_nation = units[killer].owner;
    // The whole stack is gathered before anyone dies, since deletions change the stack that is
    // being walked.
    std::list<TrackedUnit> victims;
    for (const int unit : stack_of(any_of_stack))
        victims.emplace_back(unit);

    // Starts afresh so that the count covers this stack alone; kill_unit adds to whatever is
    // there.
    battle.units_killed = 0;
    for (const TrackedUnit& victim : victims)
        kill(victim, killing_nation);
}

void promote_unit(int unit)
{
    Unit& record = units[unit];
    const UnitType& type = unit_types[record.type];
    // Missiles gain nothing from a victory, and a veteran is not promoted or announced twice.
    if (record.flags.has(UnitFlag::Veteran) || type.has(UnitAbility::Missile))
        return;
    record.flags.set(UnitFlag::Veteran);
    if (record.owner == viewing_nation) {
        set_string_slot(0, type.name);
        tell("PROMOTED", Picture::unit(unit));
    }
}

} // namespace qor
