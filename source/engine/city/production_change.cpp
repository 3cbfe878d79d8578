/*
 * Switches a city from one production item to another and keeps in step what depends on it: the
 * nation's tally of units in production, the shield box and, for computer nations, the wonder
 * news. `change_production` stores the new item before it calls the wonder helpers, so they read
 * it from the city record and receive the old item as an argument. A computer nation's cities can
 * also be moved together from a wonder that is no longer open to the next one. Which news has been
 * told is kept by nation and wonder until it is cleared or reset.
 */
#include "engine/city/production_change.h"

#include "base/resettable.h"
#include "engine/city/city_calc.h"
#include "engine/outside/outside.h"
#include "engine/turn/loop_state.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/map/tiles.h"
#include "model/nations/nation_texts.h"
#include "model/nations/wonders.h"
#include "model/rules/rule_tables.h"

#include <utility>

namespace qor {
namespace {

/// The news already told during the nation's current pass over its cities.
struct WonderNotices {
    bool started = false;
    bool abandoned = false;
};
PerNation<std::array<WonderNotices, wonder_count>> wonder_notices{};
const OnReset reset_notices{[] { wonder_notices = {}; }};

const Improvement& rule_of(int item)
{
    return improvements[improvement_of_item(item)];
}

bool is_other_builder(int other, int city, int item)
{
    return other != city && cities[other].owner == cities[city].owner && cities[other].production == item;
}

bool built_elsewhere_too(int city, int item)
{
    for (int other = 0; other < game.city_count; ++other) {
        if (is_other_builder(other, city, item))
            return true;
    }
    return false;
}

// Fills slots 1 and 2 itself; a text that needs slot 3 has it set by the caller beforehand.
void announce(std::string_view key, int nation, int named_item, int pictured_item)
{
    set_string_slot(1, nation_plural(nation));
    set_string_slot(2, rule_of(named_item).name);
    tell(key, Picture::improvement(improvement_of_item(pictured_item)));
}

void give_up_wonder(int city, int old_item)
{
    const int owner = cities[city].owner;
    const int wonder = wonder_of_item(old_item);
    // While a sister city carries on there is nothing to report. Nor is there when this city or
    // its nation holds the wonder, since the item was then left because it was completed.
    if (built_elsewhere_too(city, old_item) || game.wonder_city[wonder] == city || wonder_owner(wonder) == owner)
        return;
    // The exchange raises the flag and yields its former value, so a second city giving up the
    // same wonder stays silent.
    if (!std::exchange(wonder_notices[owner][wonder].abandoned, true))
        announce("ABANDONWONDER", owner, old_item, old_item);
}

/// The city is the nation's first to work on its new wonder.
void open_wonder_project(int city, int old_item)
{
    const int owner = cities[city].owner;
    const int item = cities[city].production;
    const bool others_on_old_project = is_wonder_item(old_item) && built_elsewhere_too(city, old_item);
    const bool old_project_goes_on =
        others_on_old_project && game.wonder_city[wonder_of_item(old_item)] == wonder_not_built;
    // Coming from another wonder counts as a fresh start if sister cities carry on with that one
    // and it is still unbuilt.
    if (!is_wonder_item(old_item) || old_project_goes_on) {
        if (!std::exchange(wonder_notices[owner][wonder_of_item(item)].started, true))
            announce("STARTWONDER", owner, item, item);
        return;
    }
    // A wonder that is built or lost takes along the other cities that were still working on it, if any.
    if (!others_on_old_project)
        return;
    // Writing the records directly leaves the sister cities' shields unhalved. The unit tally
    // needs no change, because both items are wonders.
    for (int other = 0; other < game.city_count; ++other) {
        if (is_other_builder(other, city, old_item))
            cities[other].production = wrap_i8(item);
    }
    set_string_slot(3, rule_of(item).name);
    announce("SWITCHWONDER", owner, old_item, item);
}

void take_up_wonder(int city, int old_item)
{
    City& record = cities[city];
    // Moving from wonder to wonder keeps the shields; coming from anything else costs half. This
    // precedes the head start below, so a box of 1 becomes 0 and counts as empty there.
    if (!is_wonder_item(old_item))
        record.shield_box /= 2;
    if (!built_elsewhere_too(city, record.production))
        open_wonder_project(city, old_item);

    // A nation that lags behind every human in this epoch's wonders gets a head start.
    const int group = wonder_of_item(record.production) / wonders_per_group;
    // Difficulty stands where `item_cost` uses the shield box factor: at difficulty 3, a wonder
    // with cost 30 starts with 90 shields.
    if (record.shield_box == 0 && nations[record.owner].wonders_by_group[group] == 0 && human_wonder_min[group] > 0)
        record.shield_box = wrap_i16(game.difficulty * rule_of(record.production).cost);
}

} // namespace

int change_production(int city, int item)
{
    City& record = cities[city];
    UnitTypeTally& in_production = nations[record.owner].units_in_production;
    const int old_item = record.production;
    // The old unit leaves the tally before the choice is made, so the city does not count itself
    // while choosing.
    if (is_unit_item(old_item) && in_production[old_item] > 0)
        --in_production[old_item];

    if (item >= automatic_item)
        item = computer_player().choose_city_production(city);
    // An answer that is still `automatic_item` or above means no choice was made: the city keeps
    // its item and the shields stay untouched.
    if (item < automatic_item) {
        if (city == current_city && is_human(record.owner) && !in_nation_turn_start)
            record.shield_box = saturate_i16(shields_after_change(item));
        record.production = wrap_i8(item);
    }

    if (record.production != old_item && !is_human(record.owner)) {
        if (is_wonder_item(record.production))
            take_up_wonder(city, old_item);
        else if (is_wonder_item(old_item))
            give_up_wonder(city, old_item);
    }
    // Counts what the record holds rather than `item`, so a city that kept its old unit is put
    // back into the tally.
    if (is_unit_item(record.production))
        ++in_production[record.production];
    return item;
}

void rechoose_nation_production(int nation, int body)
{
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner == nation && (body < 0 || body_of(cities[city]) == body))
            change_production(city, automatic_item);
    }
}

void clear_wonder_notices(int nation)
{
    wonder_notices[nation] = {};
}

} // namespace qor
