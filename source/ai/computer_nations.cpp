/*
 * Connects the rules, which know a computer player only as an abstract interface, to the free
 * functions that do its thinking. Each override passes its arguments straight on to the function
 * of the same name, and the class keeps nothing between calls. Callers reach the one shared
 * instance through the accessor at the end.
 */
#include "ai/computer_nations.h"

#include "ai/diplomacy/foreign_policy.h"
#include "ai/diplomacy/meeting.h"
#include "ai/planning/strategy.h"
#include "ai/production/city_production.h"
#include "ai/units/unit_loop.h"

namespace qor {

void ComputerNations::plan_nation_strategy(int nation)
{
    // The qualification is essential here and in the methods below: without it the name would find
    // the member, which would call itself forever.
    qor::plan_nation_strategy(nation);
}

void ComputerNations::run_foreign_policy_turn(int nation)
{
    qor::run_foreign_policy_turn(nation);
}

void ComputerNations::move_ai_units()
{
    qor::move_ai_units();
}

void ComputerNations::think_active_unit()
{
    qor::think_active_unit();
}

void ComputerNations::send_transports_to_city(int city)
{
    qor::send_transports_to_city(city);
}

int ComputerNations::choose_city_production(int city)
{
    // The interface carries just the item; the rest of the choice is dropped.
    return qor::choose_city_production(city).item;
}

void ComputerNations::make_contact(int nation, int other, int x, int y)
{
    qor::make_contact(nation, other, x, y);
}

void ComputerNations::demand_ally_help(int victim, int aggressor)
{
    qor::demand_ally_help(victim, aggressor);
}

void ComputerNations::evaluate_diplomatic_agenda(int human, int computer)
{
    qor::evaluate_diplomatic_agenda(human, computer);
}

bool ComputerNations::receive_emissary(int human, int computer, int x, int y)
{
    return qor::receive_emissary(human, computer, x, y);
}

void ComputerNations::end_meeting()
{
    qor::end_meeting();
}

ComputerPlayer& computer_nations()
{
    // Built on the first call, and the same object is returned from then on.
    static ComputerNations player;
    return player;
}

} // namespace qor
