// What scenario events do. An action whose nation is not in play does nothing.
#pragma once

#include "model/events/scenario_event.h"

namespace qor {

/// Runs the event's actions in their fixed order. False when it was to run just once, and has.
bool run_event_actions(ScenarioEvent& event);

// Each returns whether it was carried out, or else how many units or squares it affected.
bool play_event_wave(const ScenarioEvent& event);
bool play_event_cd_track(const ScenarioEvent& event);
bool event_create_unit(const ScenarioEvent& event);
int event_move_units(const ScenarioEvent& event);
int event_change_terrain(const ScenarioEvent& event);
bool event_make_aggression(const ScenarioEvent& event);
bool event_change_money(const ScenarioEvent& event);
bool event_destroy_nation(const ScenarioEvent& event);
bool event_give_technology(const ScenarioEvent& event);
void show_event_text(const ScenarioEvent& event);
void event_dont_play_wonders();

} // namespace qor
