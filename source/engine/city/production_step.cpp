// A city's shields go into its box, and what follows once its item has had its chance to be completed.
#include "engine/city/current_city.h"
#include "engine/city/turn_steps.h"
#include "engine/nation/spaceship.h"
#include "engine/outside/question.h"
#include "engine/turn/loop_state.h"
#include "model/map/tiles.h"
#include "model/nations/nation_texts.h"
#include "model/nations/spaceship_state.h"
#include "model/units/stacks.h"

#include <algorithm>

namespace qor {
namespace {

/// With this many on its land, a barbarian city that has a garrison raises no more.
constexpr int barbarian_horde = 17;

// Below this a computer nation gets its full purchase discount, from here on half of it if it is
// richer than the lowest-ranked human, and from `rich_treasury` on none unless it is no richer
// than that human.
constexpr int comfortable_treasury = 1000;
constexpr int rich_treasury = 2000;
constexpr int lavish_treasury = 2500;

int city_body()
{
    return tile_body(this_city::record().x, this_city::record().y);
}

// Whatever unit stands on the city's square counts, whatever its type.
bool is_garrisoned()
{
    return first_unit_at(this_city::record().x, this_city::record().y) != none;
}

bool is_in_danger()
{
    return this_city::record().flags.has(CityFlag::Attacked) || !is_garrisoned();
}

/// Returns the turn's surplus.
int store_shields()
{
    City& city = this_city::record();
    // Disorder or a shortfall counts as zero, so this step does not drain the box.
    const int surplus = this_city::in_disorder() ? 0 : std::max(this_city::spare_shields(), 0);
    // Shields being turned into gold stay out of the box but are still reported as surplus.
    if (!this_city::is_building(ImprovementId::ShieldsToGold))
        city.shield_box = saturate_i16(city.shield_box + surplus);
    if (city.owner == barbarians && this_city::nation().body_units[city_body()] >= barbarian_horde && is_garrisoned())
        city.shield_box = 0;
    return surplus;
}

/// A governor with nothing to propose hands the city back to the player.
void consult_governor(BuildOutcome outcome)
{
    City& city = this_city::record();
    // With shields in the box the governor waits, unless the item was refused and would otherwise
    // block the city.
    if (!city.flags.has(CityFlag::AutoBuild) || (city.shield_box != 0 && outcome != BuildOutcome::Refused))
        return;
    if (replan_production() == automatic_item)
        city.flags.clear({CityFlag::AutoBuild, CityFlag::AutoBuildMilitary, CityFlag::AutoBuildDomestic});
}

/// The postures other than expansion are numbered like the unit roles that serve them.
bool serves_posture(int type)
{
    const ContinentPolicy policy = this_city::nation().body_policy[city_body()];
    return policy != ContinentPolicy::Expand && unit_types[type].role == static_cast<int>(policy);
}

// With a human minimum of 2 and maximum of 3 in the group, a nation owning two pays up to 1/64 of
// its treasury, with three 1/128, with four 1/256. A treasury of 2560 at 1/64 gives 40, doubled to
// 80 because it is lavish.
int wonder_budget(int wonder, int treasury)
{
    const int group = wonder / wonders_per_group;
    const int owned = this_city::nation().wonders_by_group[group];
    const int share = owned == 0 || owned < human_wonder_max[group] ? 64
                      : owned <= human_wonder_min[group] + 1        ? 128
                                                                    : 256;
    return treasury / share * (treasury >= lavish_treasury ? 2 : 1);
}

// Spends nothing until some human nation has started a spaceship.
int space_race_budget(int treasury)
{
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        if (is_human(nation) && spaceship_started(nation))
            return treasury / 128 * (should_build_spaceship(this_city::owner()) ? 2 : 1);
    }
    return 0;
}

int ordinary_budget(int item, int surplus, int treasury)
{
    if (is_unit_item(item))
        return surplus != 0 && serves_posture(item) ? treasury / 64 : 0;
    if (is_wonder_item(item))
        return wonder_budget(wonder_of_item(item), treasury);
    return improvement_of_item(item) >= ImprovementId::ShipStructure ? space_race_budget(treasury) : 0;
}

// Later rules replace earlier ones instead of adding to them, so a first nuclear missile gets 1/16
// even in a city in danger. An empty box gets the ordinary budget alone. The rich nation's extra
// comes on top: 2400 in the treasury and a threatened city building another unit give 300 + 4.
int purchase_budget(int item, int surplus)
{
    const int treasury = this_city::nation().treasury;
    int budget = ordinary_budget(item, surplus, treasury);
    if (this_city::record().shield_box != 0) {
        if (is_unit_item(item) ? is_in_danger()
                               : this_city::in_disorder() || this_city::is_building(ImprovementId::Palace))
            budget = treasury / 8;
        if (item == UnitTypeId::NuclearMissile && this_city::nation().units_alive[item] == 0)
            budget = treasury / 16;
    }
    return budget + (treasury > rich_treasury ? treasury / 512 : 0);
}

/// The harder the game and the stronger the human, the less a poor computer nation pays.
int purchase_discount(int shields)
{
    // Is 1 when the leading human holds the strongest rank and grows as that human falls back. The
    // lower bound keeps the division below valid.
    const int places_from_top = std::max(strongest_rank + 1 - game.power_rank[game.top_human_rank], 1);
    // At difficulty 4, 50 shields give 20, or 10 when the leading human is one rank below the top.
    const int discount = game.difficulty * shields / 10 / places_from_top;
    const int treasury = this_city::nation().treasury;
    if (treasury <= nations[game.bottom_human_rank].treasury || treasury < comfortable_treasury)
        return discount;
    return treasury >= rich_treasury ? 0 : discount / 2;
}

void warn_of_imminent_wonder(int item)
{
    // Runs after the purchase, so the box includes what was just bought: the wonder is within one
    // more turn's shields.
    if (!is_wonder_item(item) || game.wonder_city[wonder_of_item(item)] != wonder_not_built ||
        this_city::record().shield_box + this_city::spare_shields() < item_cost(item))
        return;
    set_string_slot(1, nation_plural(this_city::owner()));
    set_string_slot(2, improvements[improvement_of_item(item)].name);
    announce("ALMOSTWONDER", Picture::improvement(improvement_of_item(item)));
}

/// `surplus` is what the city added to its shield box this turn.
void buy_computer_production(int surplus)
{
    City& city = this_city::record();
    const int item = city.production;
    // Stops at the shields still missing, and at zero when the box already holds more than the
    // cost.
    const int bought = std::max(std::min(purchase_budget(item, surplus), item_cost(item) - city.shield_box), 0);
    city.shield_box = saturate_i16(city.shield_box + bought);
    // One unit of treasury pays for one shield, less the discount: 40 shields with a discount of
    // 10 cost 30.
    this_city::nation().treasury -= bought - purchase_discount(bought);
    warn_of_imminent_wonder(item);
}

} // namespace

// The rule tables count in rows of the shield box, so `city_calc` must describe the right city
// first: 4 rows at a factor of 10 make 40 shields.
int item_cost(int item)
{
    const int rows = is_unit_item(item) ? unit_types[item].cost : improvements[improvement_of_item(item)].cost;
    return rows * city_calc.shield_box_factor;
}

bool city_production_step()
{
    const TrackedCity city(current_city);
    // Comes before the building attempt, so this turn's shields can complete the item.
    const int surplus = store_shields();
    const int item = this_city::record().production;
    const BuildOutcome outcome = is_unit_item(item) ? build_unit() : build_improvement(improvement_of_item(item));
    // Building can remove the city or make another one current, so nothing below may touch the
    // record before this check.
    if (!return_to_city(city) || this_city::size() == 0)
        return true;
    if (outcome == BuildOutcome::EndsTheStep)
        return false;

    if (this_city::owner_is_human()) {
        consult_governor(outcome);
    } else {
        // A threatened city chooses again before money is spent, so the purchase goes to the new
        // item.
        if (is_in_danger())
            replan_production();
        buy_computer_production(surplus);
    }
    // Cleared last because `is_in_danger` reads it both for the new choice and for the budget. A
    // step that ended early leaves it set.
    this_city::record().flags.clear(CityFlag::Attacked);
    return false;
}

} // namespace qor
