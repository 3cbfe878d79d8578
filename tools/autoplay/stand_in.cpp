/*
 * Plays for a human nation without a person, one order for each call of `pump_once`. While the
 * active unit can take orders, it founds the first city or is set to automated, and the call
 * returns true. Otherwise the nation's cities go over to automatic production, `turn_open` is
 * cleared and the call returns false. Questions go to `show`, which draws its answers from the
 * seeded generator, so one seed gives one sequence of draws.
 */
#include "autoplay/stand_in.h"

#include "engine/city/production_change.h"
#include "engine/orders/standing_orders.h"
#include "engine/turn/loop_state.h"
#include "harness/headless_rules.h"
#include "model/cities/production_item.h"
#include "model/map/tiles.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/units/unit_queries.h"

namespace qor::autoplay {
namespace {

constexpr int stop_playing = 0;

void automate_cities(int nation)
{
    // Cities that already have the flag are passed over, so repeated calls in a turn do not change
    // their production again.
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner != nation || cities[city].flags.has(CityFlag::AutoBuild))
            continue;
        cities[city].flags.set(CityFlag::AutoBuild);
        change_production(city, automatic_item);
    }
}

/// A human's automated settlers only work the land, so the first city is founded by hand.
bool should_found_capital(const Unit& unit)
{
    return nations[unit.owner].city_count == 0 && game.turn <= 1 && unit_types[unit.type].role == UnitRole::Settle &&
           !is_ocean(unit.x, unit.y) && tile_territory(unit.x, unit.y) == 0;
}

} // namespace

Answer StandIn::show(const Question& question)
{
    const Choices choices = choices_of(question);
    // Answered without a draw, and before the options are looked at, so it does not shift the
    // answers that follow.
    if (question.key() == "KEEPPLAYING")
        return {stop_playing};
    if (choices.options.empty())
        return {};
    return {choices.options[generator_() % choices.options.size()]};
}

bool StandIn::pump_once()
{
    const int unit = game.active_unit;
    const bool playing = is_human(game.moving_nation);
    // The order of these tests matters: `may_give_another_command` counts its calls, so it comes
    // last and is asked only when a unit could really take an order.
    if (!playing || view_mode != ViewMode::MovePieces || !can_activate_unit(unit) || !may_give_another_command()) {
        if (playing)
            automate_cities(game.moving_nation);
        turn_open = false;
        return false;
    }
    if (should_found_capital(units[unit]))
        found_city(unit, none);
    else
        units[unit].flags.set(UnitFlag::Automated);
    return true;
}

/// A unit can hand itself back to the player again and again without spending a move.
bool StandIn::may_give_another_command()
{
    if (turn_ != game.turn) {
        turn_ = game.turn;
        commands_this_turn_ = 0;
    }
    // With the count reset to 0 on a new turn, the first `max_units` calls succeed and the rest of
    // that turn fail, which makes `pump_once` close it.
    return ++commands_this_turn_ <= max_units;
}

} // namespace qor::autoplay
