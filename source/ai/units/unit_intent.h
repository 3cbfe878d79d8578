// What a computer unit is for and what it means to do next: the vocabulary that planning and the unit decision share.
#pragma once

#include "base/numbers.h"
#include "model/nations/goals.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/units/unit_queries.h"

namespace qor {

/// The letters of `Unit::ai_tag`. They are saved, and some serve several intentions.
namespace AiTag {
inline constexpr char New = 'X';
inline constexpr char AwaitingGoal = '?';
inline constexpr char LoneMissile = '!'; ///< planning leaves it to its own rule
inline constexpr char Scripted = '7';    ///< moved by a scenario event; planning leaves it alone
inline constexpr char ToGoal = '1';
inline constexpr char Idle = '0';
inline constexpr char BestNeighbour = '9';
inline constexpr char Holding = 'F';
inline constexpr char Healing = 'd';
inline constexpr char Retreating = 'D';
inline constexpr char ToHut = 'U';
inline constexpr char ToCity = 'c';

inline constexpr char ToSite = '2';
inline constexpr char Irrigating = 'I';
inline constexpr char Mining = 'M';
inline constexpr char Road = 'r';
inline constexpr char Railroad = 'R';
inline constexpr char Fortress = 'X';
inline constexpr char Cleaning = 'p';
inline constexpr char ToNeighbourWork = 's';
inline constexpr char ToIrrigate = 'i';
inline constexpr char ToMine = 'm';
inline constexpr char JoiningCity = 'B';

inline constexpr char Hunting = 'P';
inline constexpr char Raiding = 'p';
inline constexpr char JoiningBand = 'X';
inline constexpr char CaravanAshore = 't';
inline constexpr char ToMission = 'S';

inline constexpr char ToPort = '3';
inline constexpr char Relieving = 'A';
inline constexpr char ToEmptyCity = 'I';
inline constexpr char ToEnemyCity = '4';
inline constexpr char ToOverseasCity = '5';
inline constexpr char ToTradeCity = 'T';
inline constexpr char ToLandfall = '6';
inline constexpr char Voyaging = 'V';
inline constexpr char ToBeach = 'b';
inline constexpr char Unloading = 'U';
inline constexpr char UnloadingCaravans = 'u';

inline constexpr char AirStrike = 'A';
inline constexpr char Bombing = 'B';
inline constexpr char Refuelling = 'H';
inline constexpr char Grounded = 'h';
inline constexpr char ToForwardBase = 'a';
} // namespace AiTag

/// The type's role, except that a settler marked for work is a `GoalKind::Worker`.
inline int effective_unit_role(int unit)
{
    const int role = type_of(unit).role;
    return role == UnitRole::Settle && units[unit].flags.has(UnitFlag::Worker) ? GoalKind::Worker : role;
}

/// Gives the unit a go-to order, without any check.
inline void set_ai_goto(int unit, char tag, int x, int y)
{
    Unit& record = units[unit];
    record.orders = UnitOrder::GoTo;
    record.ai_tag = tag;
    record.goto_x = wrap_i16(x);
    record.goto_y = wrap_i16(y);
}

} // namespace qor
