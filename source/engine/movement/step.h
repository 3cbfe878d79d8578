// The stages of one step, and what they pass to each other. Private to engine/movement/.
#pragma once

#include "base/geometry.h"
#include "engine/movement/move_step.h"
#include "model/records/tables.h"
#include "model/records/tracked_index.h"
#include "model/rules/rule_tables.h"

namespace qor {

/// How a stage leaves the step.
enum class StepVerdict {
    GoOn,
    Refused, ///< the step is over, and the unit loses its orders
    Spent,   ///< the step is over and counts as made, though the unit has not moved
    Arrived, ///< the unit has moved, fought or stayed: only the rules of arrival are left
};

struct Step {
    Step(int unit, int direction, MoveMode mode);

    /// Notes who holds the destination.
    void look_ahead();

    Unit& record() const { return units[unit]; }
    bool viewers_own() const { return owner == viewing_nation; }
    /// Whether the player is told why the unit cannot go.
    bool explained() const { return mode.messages && viewers_own(); }
    bool by_land() const { return type.domain == Domain::Land; }
    bool by_sea() const { return type.domain == Domain::Sea; }
    bool by_air() const { return type.domain == Domain::Air; }
    bool lands_from_sea() const { return by_land() && from_ocean && !to_ocean; }
    bool into_foreign_city() const { return city.exists() && holder >= 0 && holder != owner; }
    bool goes_straight_back() const;

    /// Almost any call out of the step can delete units, this one included.
    const TrackedUnit unit;
    const int direction;
    const MoveMode mode;
    const int owner;
    const UnitType& type;
    const Point from;
    Point to;

    bool from_ocean = false;
    bool to_ocean = false;
    int holder = none; ///< of the city or units at the destination
    TrackedUnit occupant;
    TrackedCity city;

    int cost = 0; ///< move points
    bool boarding = false;
    bool attacked = false;
    bool shown = false;
    bool found_hut = false;
};

// What the unit meets: step_encounters.cpp.

StepVerdict check_zone_of_control(Step& step);
StepVerdict deliver_caravan(Step& step);
StepVerdict send_in_diplomat(Step& step);
StepVerdict call_at_allied_city(Step& step);
StepVerdict ask_to_board(Step& step);
StepVerdict meet_foreign_units(Step& step);
StepVerdict approach_empty_city(Step& step);

/// The passenger that the player sends ashore in the ship's place, or `none`.
int choose_landing_party(Step& step);

// Getting there: step_travel.cpp.

StepVerdict pay_for_step(Step& step);
StepVerdict travel(Step& step);

// Being there: step_arrival.cpp.

/// False when the unit did not survive it.
bool arrive(Step& step);

} // namespace qor
