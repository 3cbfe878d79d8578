#include "ai/computer_nations.h"

#include "ai/diplomacy/foreign_policy.h"
#include "ai/diplomacy/meeting.h"
#include "ai/planning/strategy.h"
#include "ai/production/city_production.h"
#include "ai/units/unit_loop.h"

namespace qor {
namespace {

class ComputerNations final : public ComputerPlayer {
public:
    void plan_nation_strategy(int nation) override { qor::plan_nation_strategy(nation); }
    void run_foreign_policy_turn(int nation) override { qor::run_foreign_policy_turn(nation); }

    void move_ai_units() override { qor::move_ai_units(); }
    void think_active_unit() override { qor::think_active_unit(); }
    void send_transports_to_city(int city) override { qor::send_transports_to_city(city); }

    int choose_city_production(int city) override { return qor::choose_city_production(city).item; }

    void make_contact(int nation, int other, int x, int y) override { qor::make_contact(nation, other, x, y); }
    void demand_ally_help(int victim, int aggressor) override { qor::demand_ally_help(victim, aggressor); }
    void evaluate_diplomatic_agenda(int human, int computer) override
    {
        qor::evaluate_diplomatic_agenda(human, computer);
    }
    bool receive_emissary(int human, int computer, int x, int y) override
    {
        return qor::receive_emissary(human, computer, x, y);
    }
    void end_meeting() override { qor::end_meeting(); }
};

} // namespace

ComputerPlayer& computer_nations()
{
    static ComputerNations player;
    return player;
}

} // namespace qor
