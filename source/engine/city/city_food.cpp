// Famine and growth.
#include "engine/city/city_economy.h"
#include "engine/city/city_turn.h"
#include "engine/city/current_city.h"
#include "engine/city/turn_steps.h"
#include "engine/outside/question.h"
#include "engine/trade/trade_routes.h"
#include "engine/units/unit_lifecycle.h"
#include "model/units/unit_queries.h"

namespace qor {
namespace {

// Returns the lowest-numbered settler that the city supports, or `none`.
int first_supported_settler()
{
    for (int unit = 0; unit < game.unit_count; ++unit) {
        if (this_city::supports(units[unit]) && type_of(unit).role == UnitRole::Settle)
            return unit;
    }
    return none;
}

// Ends every food route to this partner. Food routes to other partners remain for a later famine.
void stop_sending_food(int partner)
{
    set_string_slot(1, cities[partner].name);
    city_turn_message("FAMINE2", false, {});
    const City& city = this_city::record();
    // Runs backwards so that removing a route does not disturb the slots still to be examined.
    for (int slot = city.route_count - 1; slot >= 0; --slot) {
        if (city.route_commodity[slot] < 0 && city.route_partner[slot] == partner)
            remove_trade_route(current_city, slot);
    }
}

/// A computer city that no human has seen keeps its settler.
void lose_settler(int settler)
{
    // The name is noted while the unit still exists.
    set_string_slot(1, type_of(settler).name);
    city_turn_message("FAMINE0", false, {});
    if (this_city::owner_is_human() || this_city::record().known_by.has_any(game.human_mask))
        destroy_unit_and_redraw(settler);
}

/// Food sent to other cities goes first, then a settler, and only then a citizen. True when that was the last.
bool suffer_famine()
{
    City& city = this_city::record();
    // Brings `food_routes_out` and `food_route_partner` up to date for the choice below.
    count_food_routes();
    if (city_calc.food_routes_out > 0) {
        stop_sending_food(city_calc.food_route_partner);
    } else if (const int settler = first_supported_settler(); settler != none) {
        lose_settler(settler);
    } else {
        city_turn_message("FAMINE1", false, {});
        city.size = saturate_u8(city.size - 1);
        if (city.size == 0) {
            abandon_city();
            // The city is gone, so the caller must not go on with it, and the steps below are
            // skipped.
            return true;
        }
    }
    // The shortage is forgiven after one sacrifice, and the city starts again with an empty box.
    city.food_box = 0;
    city_calc.window_dirty = true;
    redraw_city_on_map();
    return false;
}

// The tutorial tip appears once in a game and replaces the ordinary message. That one is left out
// when the city is already building what it lacks.
void report_blocked_growth(int blocker)
{
    if (blocker == ImprovementId::Aqueduct && this_city::owner_is_human() && option_on(GameOption::Tutorial) &&
        !game.tips_shown.has(Tip::GrowthBlocked)) {
        number_slots[0] = cosmic.aqueduct_size;
        report_improvement("AQUEDUCT", blocker);
        game.tips_shown.set(Tip::GrowthBlocked);
    } else if (!this_city::is_building(blocker) && is_wanted(MessageOption::GrowthHalted)) {
        report_improvement("FURTHERGROWTH", blocker);
    }
}

/// The food is spent even when the city cannot grow.
void grow()
{
    City& city = this_city::record();
    const int new_size = city.size + 1;
    const bool stores = this_city::has(ImprovementId::Storehouse) || this_city::owner_has_wonder(WonderId::Storehouses);
    // A store keeps about half of the next box. With 10 rows, growth from 4 to 5 leaves 6 * 5 =
    // 30. Food above the old box is lost.
    city.food_box = saturate_i16(stores ? (new_size + 1) * (cosmic.food_box_rows / 2) : 0);

    if (const int blocker = growth_blocker(current_city); blocker != ImprovementId::Nothing)
        report_blocked_growth(blocker);
    else
        city.size = saturate_u8(new_size);
    if (!this_city::owner_is_human() && city.size == 2)
        replan_production();

    city_calc.window_dirty = true;
    redraw_if_shown(CityPanel::Citizens);
    redraw_if_shown(CityPanel::FoodBox);
    redraw_city_on_map();
}

} // namespace

// Returns true when famine has removed the city. A turn brings at most one loss or one growth.
bool city_food_step()
{
    // Must come first, as the test for growth reads `food_box_factor`.
    compute_food_rules(this_city::owner());
    const int box = this_city::record().food_box;
    if (box < 0)
        return suffer_famine();
    // At size 4 with a factor of 10 the box is full at 50.
    if (box >= (this_city::size() + 1) * city_calc.food_box_factor)
        grow();
    return false;
}

} // namespace qor
