// The steps of `process_city_turn`, each on the current city, and the few things that they share.
#pragma once

#include "engine/outside/picture.h"
#include "engine/outside/screens.h"
#include "model/records/game_state.h"
#include "model/records/tracked_index.h"

#include <string_view>

namespace qor {

/// These two return true when the city is no more.
bool city_food_step();
bool city_production_step();

void city_support_step();
void city_order_step();
void city_science_step();
void city_pollution_step();
void city_upkeep_step();

void post_city_work_wish();
/// True when it recorded a square where a road or railroad toward another city is missing.
bool find_road_link_wish();

/// What came of the item in production.
enum class BuildOutcome {
    Ordinary,
    Refused,    ///< an improvement that cannot be completed
    EndsTheStep ///< nothing else happens to the city's production this turn
};
BuildOutcome build_improvement(int improvement);
BuildOutcome build_unit();
void pick_caravan_commodity(int unit);

/// In shields, for the current city.
int item_cost(int item);

/// Makes the city current again, with `city_calc` describing it, after something that may have looked at other
/// cities or removed some. False when it is gone.
bool return_to_city(const TrackedCity& city);

/// Lets the automatic choice pick the next item, and returns that choice's answer.
int replan_production();

/// Removes the current city, which has lost its last citizen. True when that was the end of its nation.
bool abandon_city();

bool is_wanted(MessageOption kind);

/// A message about the current city's improvement or wonder, with its name in slot 1 and its picture.
void report_improvement(std::string_view key, int improvement);

/// News for the player whoever owns the current city. Only its owner is offered a visit.
void announce(std::string_view key, Picture picture = {});

void redraw_city_on_map();
void redraw_if_shown(CityPanel panel);

} // namespace qor
