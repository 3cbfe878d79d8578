// The moments at which a scenario's events can fire. Their actions run at once, and may show popups and create or
// delete units and cities. Each check returns whether an event matched, unless it says otherwise.
#pragma once

#include <string_view>

namespace qor {

/// Whether a script is in force.
extern bool events_loaded;

/// Set by the action that switches the wonder movies off.
extern bool wonder_movies_off;

bool check_turn_events(int turn);
bool check_turn_interval_events(int turn);
bool check_random_turn_events(int turn);
bool check_technology_events();
bool check_scenario_loaded();
bool check_unit_killed_events(int unit_type, int attacker, int defender);
bool check_city_taken_events(std::string_view city_name, int attacker, int defender);

/// False when an event forbids the nation's civil war.
bool check_no_schism_events(int nation);
/// False when an event forbids the talks.
bool check_negotiation(int talker, int listener);

/// Empties the event list; no script is in force afterwards.
void clear_scenario_events();

} // namespace qor
