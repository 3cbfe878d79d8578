// The computer nations, ready to be plugged into the rules.
#pragma once

#include "engine/outside/computer_player.h"

namespace qor {

/// It has no state of its own. A tool can derive from it to watch one of the steps.
class ComputerNations : public ComputerPlayer {
public:
    void plan_nation_strategy(int nation) override;
    void run_foreign_policy_turn(int nation) override;

    void move_ai_units() override;
    void think_active_unit() override;
    void send_transports_to_city(int city) override;

    int choose_city_production(int city) override;

    void make_contact(int nation, int other, int x, int y) override;
    void demand_ally_help(int victim, int aggressor) override;
    void evaluate_diplomatic_agenda(int human, int computer) override;
    bool receive_emissary(int human, int computer, int x, int y) override;
    void end_meeting() override;
};

ComputerPlayer& computer_nations();

} // namespace qor
