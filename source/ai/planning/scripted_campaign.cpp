/*
 * Steers the tanks and rangers of one computer nation in a scenario that asks for it. Units
 * between two map rows first take and garrison one objective; after that, tanks join a northern or
 * a southern thrust during a span of turns. The choice of thrust is kept in the unit's flags, so a
 * tank holds to it from turn to turn. The result tells assign_goals whether the unit is finished
 * with or still open to ordinary goals.
 */
#include "ai/planning/planning_steps.h"
#include "ai/units/unit_intent.h"
#include "base/random.h"
#include "model/map/tiles.h"
#include "model/records/tables.h"
#include "model/units/stacks.h"

namespace qor {
namespace {

// The script is written for one map. On a smaller one, whatever names a square beyond its edge is left out.
constexpr int scripted_nation = 3;
constexpr int theatre_top = 40;
constexpr int theatre_bottom = 92;
constexpr Point first_objective{43, 53};
constexpr int first_objective_garrison = 3;
constexpr Point northern_objective{76, 34};
constexpr Point southern_gateway{62, 72};
constexpr Point southern_objective{67, 91};
constexpr int first_thrust_turn = 4;
constexpr int last_thrust_turn = 12;

bool exists(Point square)
{
    return is_on_map(square.x, square.y);
}

bool is_held(Point square)
{
    return tile_occupant(square.x, square.y) == scripted_nation;
}

void march_on(int unit, Point square)
{
    set_ai_goto(unit, AiTag::ToGoal, square.x, square.y);
}

bool needed_at_first_objective(const Unit& unit)
{
    if (!exists(first_objective))
        return false;
    // On turn 1 every eligible unit is sent, even if the objective is already held.
    if (game.turn == 1 || !is_held(first_objective))
        return true;
    // Once the square is held, only rangers top up its garrison, until the stack there reaches
    // three.
    return unit.type == UnitTypeId::Rangers &&
           stack_size(first_unit_at(first_objective.x, first_objective.y)) < first_objective_garrison;
}

void join_a_thrust(int index)
{
    UnitFlags& flags = units[index].flags;
    // The draw is made once per tank: remainders 1 and 2 send it north, 0 south, so about two in
    // three go north.
    if (!flags.has_any({UnitFlag::NorthernThrust, UnitFlag::SouthernThrust}))
        flags.set(rand() % 3 != 0 ? UnitFlag::NorthernThrust : UnitFlag::SouthernThrust);
    if (flags.has(UnitFlag::NorthernThrust) && exists(northern_objective) && !is_held(northern_objective))
        march_on(index, northern_objective);
    // The march is to the final objective alone, but it goes on until the gateway is held as well.
    if (flags.has(UnitFlag::SouthernThrust) && exists(southern_gateway) && exists(southern_objective) &&
        !(is_held(southern_gateway) && is_held(southern_objective)))
        march_on(index, southern_objective);
}

} // namespace

bool follow_scripted_campaign(int index)
{
    Unit& unit = units[index];
    if (!scenario_has(ScenarioFlag::ScriptedComputer) || unit.owner != scripted_nation || is_human(unit.owner))
        return false;
    // Both border rows belong to the theatre, so units on rows 40 to 92 take part.
    if ((unit.type != UnitTypeId::Tanks && unit.type != UnitTypeId::Rangers) || unit.y < theatre_top ||
        unit.y > theatre_bottom)
        return false;

    if (needed_at_first_objective(unit)) {
        march_on(index, first_objective);
        // A recalled unit forgets its thrust and draws again if it joins one later.
        unit.flags.clear({UnitFlag::NorthernThrust, UnitFlag::SouthernThrust});
        return true;
    }
    if (unit.type == UnitTypeId::Tanks && game.turn >= first_thrust_turn && game.turn <= last_thrust_turn)
        join_a_thrust(index);
    // A tank on a thrust also returns false, so it still passes the retirement check and the
    // search for a goal, which may replace its order.
    return false;
}

} // namespace qor
