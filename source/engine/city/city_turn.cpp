/*
 * Runs one city through its turn: food, production, unit support, then order and science, and for
 * human owners pollution and upkeep. The steps share `city_calc` and the current city, and several
 * of them can select other cities or destroy this one. A TrackedCity therefore follows the city,
 * and return_to_city() makes it current again or reports its loss, which ends the turn early.
 * Statistics are gathered once, after support is settled, and feed the nation's view of
 * governments and the work wish posted at the end.
 */
#include "engine/city/city_turn.h"

#include "base/scoped_value.h"
#include "engine/city/calc_steps.h"
#include "engine/city/city_lifecycle.h"
#include "engine/city/current_city.h"
#include "engine/city/production_change.h"
#include "engine/city/turn_steps.h"
#include "engine/nation/nation_lifecycle.h"
#include "engine/outside/outside.h"

#include <algorithm>

namespace qor {
namespace {

/// A captured city forgets its former owner when this many turns have come round.
constexpr int loyalty_turns = 64;
constexpr int food_warning_turns = 3;

void begin_city_turn()
{
    City& city = this_city::record();
    // A city captured on turn 20 reaches (83 - 20 + 1) = 64 on turn 83, and every 64 turns after
    // that.
    if ((game.turn - city.captured_turn + 1) % loyalty_turns == 0)
        city.previous_owner = city.owner;
    city.flags.clear({CityFlag::ImprovementSold, CityFlag::SettlerNearby, CityFlag::Investigated});
    city_calc.viewer_city = is_human(city.owner) && city.owner == viewing_nation;
    city_calc.shown_in_window = screens().shown_city() == current_city;
    city_calc.open_window_after = city_calc.window_dirty = false;
}

// `earlier_box` is the stock before the food step, so the shortage test covers what that step did
// to the box as well as this turn's surplus.
void store_food(int earlier_box)
{
    City& city = this_city::record();
    city_calc.food_surplus = city_calc.food - this_city::food_needed();
    city.food_box = saturate_i16(city.food_box + city_calc.food_surplus);
    const bool dwindling = earlier_box > 0 && city.food_box < earlier_box;
    // With 10 in the box and a surplus of -4, three more turns give -2 and the player is warned;
    // with -3 they give 1 and nothing is said.
    if (dwindling && city.food_box + food_warning_turns * city_calc.food_surplus < 0 &&
        is_wanted(MessageOption::FoodShortage))
        city_turn_message("FOODSHORTAGE", false, {});
}

// Anarchy's tally rises with unpaid upkeep, while each other government can only lose points. With
// 5 units counted and 3 free ones under a government, it loses 2.
void score_unit_support()
{
    const int counted = city_calc.units_counted;
    const int shortfall = std::max(-this_city::spare_shields(), 0);
    const int paid_by_a_king = clamp(counted - free_units_under(Government::Monarchy), 0, this_city::size());
    this_city::score_government(Government::Anarchy, 5 * shortfall + paid_by_a_king);
    for (int government = Government::Starting; government < government_count; ++government)
        this_city::score_government(government, std::min(free_units_under(government) - counted, 0));
}

void score_unrest()
{
    if (this_city::holds_wonder(WonderId::CityContent))
        return;
    // Held as 0 or 1 so that it lowers the multipliers below: police halve the penalty for
    // Democracy and remove it for Republic.
    const int police = this_city::has_police();
    const int weight = 7 - this_city::owner_trait(Trait::Civility) - 2 * this_city::has(ImprovementId::Market) -
                       this_city::has(ImprovementId::Bank) -
                       (this_city::has(ImprovementId::Shrine) && this_city::has_minster());
    // With both traits 0, no police or listed buildings and 2 aggressive units, `abroad` is 3 and
    // the weight 7. Democracy then loses 7 * 6 = 42 and Republic 7 * 2 = 14.
    const int abroad = this_city::owner_trait(Trait::Aggression) + city_calc.aggressive_units + 1;
    this_city::score_government(Government::Democracy, -weight * clamp((2 - police) * abroad, 0, 99));
    this_city::score_government(Government::Republic, -weight * clamp((1 - police) * (abroad - 1), 0, 99));
}

/// Leaves `city_stats_on` set for the rest of the city's turn.
void gather_statistics()
{
    // Must be on before the recalculation and the scoring, as score_government() does nothing
    // without it.
    city_calc.city_stats_on = true;
    city_calc.work_wish = city_calc.work_wish_count = 0;
    city_calc.specialist_review = true;
    recalc_city(true);
    city_calc.specialist_review = false;
    score_unit_support();
    score_unrest();
}

/// A revolution or a discovery can have every city computed, which must not replace this city's wish.
bool run_keeping_wish(void (*step)(), const TrackedCity& city)
{
    const ScopedValue wish(city_calc.work_wish);
    const ScopedValue x(city_calc.work_wish_x);
    const ScopedValue y(city_calc.work_wish_y);
    const ScopedValue count(city_calc.work_wish_count);
    step();
    return return_to_city(city);
}

/// False when the city did not survive them.
bool run_steps(const TrackedCity& city)
{
    // Read before the food step, which may change the box.
    const int earlier_box = this_city::record().food_box;
    if (city_food_step())
        return false;
    select_city(city);
    recalc_city(true);
    if (city_calc.shown_in_window && city_calc.window_dirty)
        screens().redraw_city_window();
    if (city_calc.over_assigned)
        city_turn_message("DECREASE", false, {});
    store_food(earlier_box);

    if (city_production_step() || !return_to_city(city))
        return false;
    city_support_step();
    if (!return_to_city(city))
        return false;

    // Placed after support so that disbanded units no longer count, and before the order step,
    // which acts on the mood computed here.
    gather_statistics();
    if (!run_keeping_wish(city_order_step, city) || !run_keeping_wish(city_science_step, city))
        return false;
    if (this_city::owner_is_human()) {
        city_pollution_step();
        city_upkeep_step();
    }
    post_city_work_wish();

    std::int16_t& best = this_city::nation().best_city_production;
    // Keeps the nation's highest value: 10 shields with an upkeep of 3 count as 17.
    best = std::max(best, saturate_i16(2 * city_calc.shields - city_calc.shield_upkeep));
    return true;
}

void show_city_after_turn()
{
    const int city = current_city;
    if (city_calc.shown_in_window) {
        remember_production_category();
        screens().redraw_city_window();
    }
    if (city_calc.open_window_after)
        screens().open_city_window(city);
}

} // namespace

int process_city_turn(int city)
{
    const TrackedCity tracked(city);
    select_city(city);
    screens().suspend_city_window(true);
    begin_city_turn();

    const bool survived = run_steps(tracked);

    screens().suspend_city_window(false);
    city_calc.cached_city = none;
    if (survived)
        show_city_after_turn();
    city_calc.city_stats_on = false;
    // A negative result means more unhappy than happy citizens; `city_gone` must be checked for
    // before reading it that way.
    return survived ? city_calc.happy - city_calc.unhappy : city_gone;
}

bool return_to_city(const TrackedCity& city)
{
    if (!city.exists())
        return false;
    // Statistics are off during this recalculation so that pollution and scores are not added
    // twice. The earlier setting comes back when the function returns.
    const ScopedValue counted_already(city_calc.city_stats_on, false);
    const bool strayed = current_city != city;
    select_city(city);
    recalc_city(strayed);
    return true;
}

// Changing production may leave another city current, so the city is selected again before the
// choice is returned.
int replan_production()
{
    const TrackedCity city(current_city);
    const int choice = change_production(city, automatic_item);
    return_to_city(city);
    return choice;
}

// Returns true only if the owner lost its last city by this. In a network game the city is merely
// flagged as emptied and stays in place.
bool abandon_city()
{
    City& city = this_city::record();
    if (net_game.active) {
        city.flags.set(CityFlag::Emptied);
        return false;
    }
    // Copied out because `city` must not be read once the city has been deleted.
    const int owner = city.owner;
    const Point square{city.x, city.y};
    delete_city(current_city);
    map_display().redraw_map_around(square.x, square.y);
    // Asked before check_nation_destroyed(), which may act on the nation.
    const bool destroyed = has_lost_last_city(owner);
    check_nation_destroyed(owner, none);
    return destroyed;
}

} // namespace qor
