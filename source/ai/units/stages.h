// The rules from which `unit_decision.cpp` builds its stages, by the file that holds them. Each answers
// `Stage::Undecided` to let the next rule have its turn.
#pragma once

#include "ai/units/decision.h"

namespace qor::unit_ai {

// healing.cpp
Stage tend_damage(Decision& d);

// garrison.cpp
Stage wait_for_transport(Decision& d);
Stage hold_foreign_fortress(Decision& d);
Stage garrison_city(Decision& d);
Stage find_choke_point(Decision& d);
Stage defend_square(Decision& d);

// city_sites.cpp
Stage look_for_site(Decision& d);
Stage claim_land_near_human(Decision& d);
Stage join_city(Decision& d);

// settler_work.cpp
Stage work_this_square(Decision& d);
Stage find_work(Decision& d);

// raiding.cpp
Stage tire_of_fortress(Decision& d);
Stage pillage(Decision& d);
Stage hunt_civilians(Decision& d);
Stage raid_improvements(Decision& d);

// neighbour_choice.cpp
Stage choose_neighbour(Decision& d);

// caravans.cpp and diplomats.cpp
Stage send_caravan(Decision& d);
Stage send_diplomat(Decision& d);

// ships.cpp
Stage command_ship(Decision& d);

// aircraft.cpp, missiles.cpp and paratroopers.cpp
Stage move_air_unit_ai(Decision& d);
Stage choose_target_city(Decision& d);
Stage command_paratrooper(Decision& d);

/// Puts the unit on the first free square beside the target and returns the direction of the strike, or
/// `Direction::Centre` when there is none.
int close_in_on(Decision& d, int x, int y);

// barbarian_units.cpp and barbarian_ships.cpp

/// The whole decision for a barbarian; the result is that of `decide_unit_move`.
bool move_barbarian_unit();
Stage sail_barbarian_ship(Decision& d);

} // namespace qor::unit_ai
