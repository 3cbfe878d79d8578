/*
 * Combines the game's record of where each wonder stands with the advance that ends it. Expiry is
 * common to all: once any nation from first_nation up knows that advance, the wonder stops working
 * for its owner too.
 */
#include "model/nations/wonders.h"

#include "model/nations/advances.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"

namespace qor {

bool is_wonder_obsolete(int wonder)
{
    // A wonder without an expiry must leave here, since knows_advance would take most negative ids
    // as known.
    if (wonder_expiry[wonder] < 0)
        return false;
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        if (knows_advance(nation, wonder_expiry[wonder]))
            return true;
    }
    return false;
}

int wonder_city(int wonder)
{
    const int city = game.wonder_city[wonder];
    return city == wonder_not_built || is_wonder_obsolete(wonder) ? none : city;
}

int wonder_owner(int wonder)
{
    const int city = wonder_city(wonder);
    // Any negative city means no owner, and the test guards the index.
    return city < 0 ? none : cities[city].owner;
}

bool nation_has_wonder(int nation, int wonder)
{
    // Under total war this wonder counts for nobody, whoever holds its city.
    if (wonder == WonderId::Reputation && scenario_has(ScenarioFlag::TotalWar))
        return false;
    const int city = game.wonder_city[wonder];
    return city >= 0 && cities[city].owner == nation && !is_wonder_obsolete(wonder);
}

bool has_embassy_wonder(int nation)
{
    return nation_has_wonder(nation, WonderId::Peacekeeping) || nation_has_wonder(nation, WonderId::Embassies);
}

} // namespace qor
