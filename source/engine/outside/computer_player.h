// The decisions that the rules leave to the computer nations. The defaults decide nothing.
#pragma once

namespace qor {

class ComputerPlayer {
public:
    virtual ~ComputerPlayer() = default;

    /// Run for every nation, human or not, since it also recounts the nation's tallies.
    virtual void plan_nation_strategy(int /*nation*/) {}
    virtual void run_foreign_policy_turn(int /*nation*/) {}

    /// Moves every unit of the moving nation.
    virtual void move_ai_units() {}
    /// One decision step for the active unit.
    virtual void think_active_unit() {}
    virtual void send_transports_to_city(int /*city*/) {}

    /// The production item for the city, or `automatic_item` to leave it as it is.
    virtual int choose_city_production(int city);

    /// The square is (-1, -1) when the nations do not meet on the map.
    virtual void make_contact(int /*nation*/, int /*other*/, int /*x*/, int /*y*/) {}
    virtual void demand_ally_help(int /*victim*/, int /*aggressor*/) {}
    virtual void evaluate_diplomatic_agenda(int /*human*/, int /*computer*/) {}

    /// The computer's envoy asks to be heard; true unless refused. `end_meeting` must follow either way.
    virtual bool receive_emissary(int /*human*/, int /*computer*/, int /*x*/, int /*y*/) { return false; }
    virtual void end_meeting() {}
};

ComputerPlayer& computer_player();

} // namespace qor
