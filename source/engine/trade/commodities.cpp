// Choosing the three goods that a city supplies and the three that it demands.
#include "engine/trade/commodities.h"

#include "base/numbers.h"
#include "engine/trade/commodity_scores.h"
#include "model/nations/advances.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/support/sort_by_keys.h"
#include "model/units/unit_queries.h"

#include <algorithm>
#include <numeric>

namespace qor {
namespace {

using Goods = decltype(City::supplies);

constexpr int turns_between_reviews = 16;
/// A nation with this many advances has outgrown the first five goods.
constexpr int advanced_learning = 32;
/// The entry that gives way to a good chosen by the city's position.
constexpr int position_slot = 1;

/// A city does not both supply and demand a good.
void drop_weaker_sides(MarketScores& scores)
{
    for (int good = 0; good < commodity_count; ++good) {
        int& weaker = scores.supply[good] < scores.demand[good] ? scores.supply[good] : scores.demand[good];
        weaker = std::min(weaker, 0);
    }
}

/// Several scores of each kind cannot be negative, so the best three never are.
Goods best_goods(CommodityScores scores)
{
    std::array<std::int8_t, commodity_count> goods{};
    std::iota(goods.begin(), goods.end(), 0);
    sort_by_keys(commodity_count, goods, scores);
    return {goods[commodity_count - 1], goods[commodity_count - 2], goods[commodity_count - 3]};
}

bool contains(const Goods& goods, int good)
{
    return std::find(goods.begin(), goods.end(), good) != goods.end();
}

bool has_modern_good(const Goods& goods)
{
    return contains(goods, Commodity::Petroleum) || contains(goods, Commodity::Isotopes);
}

/// `none` when the city already deals in it.
int position_good(const City& city, int mix)
{
    const int good = nations[city.owner].advance_count >= advanced_learning ? mix % 9 + 5 : mix % 14;
    return contains(city.supplies, good) || contains(city.demands, good) ? none : good;
}

void add_position_goods(City& city)
{
    int demanded = position_good(city, 3 * city.x + 5 * city.y);
    int supplied = position_good(city, 13 * city.x + 7 * city.y);
    if (supplied == demanded)
        supplied = none;

    if (demanded == none && !has_modern_good(city.demands) && knows_advance(city.owner, AdvanceId::ChainReactions))
        demanded = Commodity::Isotopes;
    if (supplied == none && !has_modern_good(city.supplies) && knows_advance(city.owner, AdvanceId::Industry))
        supplied = Commodity::Petroleum;

    if (demanded != none)
        city.demands[position_slot] = wrap_i8(demanded);
    if (supplied != none)
        city.supplies[position_slot] = wrap_i8(supplied);
}

/// Food marks nothing: its number is that of a good already marked.
void mark_used(Goods& goods, int commodity)
{
    if (commodity >= 0)
        std::replace(goods.begin(), goods.end(), wrap_i8(commodity), wrap_i8(-commodity));
}

void mark_used_goods(int index)
{
    City& city = cities[index];
    for (int slot = 0; slot < city.route_count; ++slot) {
        if (city.route_commodity[slot] < 0)
            continue;
        mark_used(city.supplies, city.route_commodity[slot]);
        const City& partner = cities[city.route_partner[slot]];
        for (int back = 0; back < partner.route_count; ++back) {
            if (partner.route_partner[back] == index)
                mark_used(city.demands, partner.route_commodity[back]);
        }
    }
    for (int unit = 0; unit < game.unit_count; ++unit) {
        if (units[unit].home() == index && type_of(unit).role == UnitRole::Trade)
            mark_used(city.supplies, units[unit].commodity());
    }
}

} // namespace

void compute_city_commodities(int city)
{
    City& record = cities[city];
    const bool due = (city + game.turn) % turns_between_reviews == 0;
    if (!due && !record.flags.has(CityFlag::CommoditiesStale) && game.reveal_all == 0)
        return;
    record.flags.clear(CityFlag::CommoditiesStale);

    MarketScores scores = score_commodities(city);
    drop_weaker_sides(scores);
    record.supplies = best_goods(scores.supply);
    record.demands = best_goods(scores.demand);
    add_position_goods(record);
    mark_used_goods(city);
}

} // namespace qor
