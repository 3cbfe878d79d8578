/*
 * Keeps each city's list of trade routes packed from slot 0 and decides which route yields when
 * the list is full. A change marks the city's goods as stale, because the goods in use depend on
 * its own routes and on those its partners send back. Adding a route also recomputes the goods of
 * both cities at once, while removing or overwriting one only leaves the mark.
 */
#include "engine/trade/trade_routes.h"

#include "base/numbers.h"
#include "engine/movement/path_finding.h"
#include "engine/trade/commodities.h"
#include "engine/trade/route_links.h"
#include "model/cities/city_queries.h"
#include "model/rules/rule_ids.h"

#include <algorithm>

namespace qor {
namespace {

int route_worth(int city, int partner)
{
    int worth = cities[partner].base_trade;
    // Base trade 20 gives 20 without a link, 30 by road or air and 40 by rail; a partner of the
    // same nation then counts half.
    worth += worth * route_link(city, partner) / 2;
    return cities[partner].owner == cities[city].owner ? worth >> 1 : worth;
}

/// For a city whose slots are all in use: the route that must give way to the new one, or `none`.
int route_to_replace(int city, int partner, int commodity)
{
    const City& record = cities[city];
    const auto is_food = [](int goods) { return goods < 0; };
    // Food has a negative number. A full list that already holds a food route takes no second one.
    if (is_food(commodity) && std::any_of(record.route_commodity.begin(), record.route_commodity.end(), is_food))
        return none;

    std::array<int, max_routes> worth{};
    for (int slot = 0; slot < max_routes; ++slot)
        worth[slot] = route_worth(city, record.route_partner[slot]);
    const auto weakest = std::min_element(worth.begin(), worth.end());
    // The newcomer is measured by its plain base trade, without link or owner. A tie replaces the
    // old route, and among equally weak ones the lowest slot goes.
    return cities[partner].base_trade >= *weakest ? static_cast<int>(weakest - worth.begin()) : none;
}

} // namespace

bool joined_by_air(int city, int partner)
{
    return city_has_improvement(city, ImprovementId::Airport) && city_has_improvement(partner, ImprovementId::Airport);
}

int route_link(int city, int partner)
{
    const City& from = cities[city];
    const RoadLink road = road_connection(from.owner, from.x, from.y, cities[partner].x, cities[partner].y);
    // An air link counts as 1, so it improves on no road but never lowers a rail link.
    return std::max<int>(static_cast<int>(road), joined_by_air(city, partner));
}

void remove_trade_route(int city, int slot)
{
    City& record = cities[city];
    assert(slot >= 0 && slot < record.route_count);
    // Later routes move down one slot, so slot numbers held by a caller no longer fit after this.
    for (int later = slot + 1; later < record.route_count; ++later) {
        record.route_partner[later - 1] = record.route_partner[later];
        record.route_commodity[later - 1] = record.route_commodity[later];
    }
    --record.route_count;
    record.flags.set(CityFlag::CommoditiesStale);
}

// Leaves `route_count` alone; the caller must have made room for the slot.
void set_trade_route(int city, int slot, int partner, int commodity)
{
    City& record = cities[city];
    record.route_partner[slot] = wrap_i16(partner);
    record.route_commodity[slot] = wrap_i8(clamp(commodity, Commodity::Food, commodity_count - 1));
    record.flags.set(CityFlag::CommoditiesStale);
}

void add_trade_route(int city, int partner, int commodity)
{
    City& record = cities[city];
    // The same partner may appear again with a different good.
    for (int slot = 0; slot < record.route_count; ++slot) {
        if (record.route_partner[slot] == partner && record.route_commodity[slot] == commodity)
            return;
    }
    const int slot =
        record.route_count < max_routes ? record.route_count++ : route_to_replace(city, partner, commodity);
    if (slot == none)
        return;
    set_trade_route(city, slot, partner, commodity);
    // Without this mark the partner's goods would usually stay as they are, since the computation
    // returns early unless it is due.
    cities[partner].flags.set(CityFlag::CommoditiesStale);
    compute_city_commodities(city);
    compute_city_commodities(partner);
}

} // namespace qor
