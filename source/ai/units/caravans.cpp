// Where a caravan takes its goods.
#include "ai/units/stages.h"

namespace qor::unit_ai {
namespace {

// Adds up a land's cities as trade partners, counting our own for half, rounded up, and foreign
// ones double. Five citizens of our own count 3, five foreign ones 10.
int market_size(const Decision& d, int body)
{
    int size = 0;
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        const int citizens = nations[nation].body_city_size[body];
        size += nation == d.owner ? (citizens + 1) / 2 : 2 * citizens;
    }
    return size;
}

Best<> best_shore(const Decision& d)
{
    Best<> best{.score = 0};
    // Of two shores on equally good land the first one offered stands. The starting score of 0
    // also rules out land whose market comes to nothing.
    for (const auto [x, y, direction] : neighbours(d.x, d.y)) {
        if (const int body = land_body_at(x, y); body != none && !d.nation.body_flags[body].empty())
            best.offer(direction, market_size(d, body));
    }
    return best;
}

int trade_value(const Decision& d, const City& home, int market)
{
    const City& city = cities[market];
    // Over distance 10 with a combined base trade of 20, trade is 200. Our own city is then worth
    // 200 / 48 = 4. A foreign one gets 200 / 24 = 8, which an attitude of 50 raises to 12, since a
    // low attitude pays better here.
    const int trade = real_distance(city.x, city.y, home.x, home.y) * (home.base_trade + city.base_trade);
    int value = city.owner == d.owner ? trade / 48
                                      : trade / 24 * (200 - clamp(get_attitude(d.owner, city.owner), 0, 100)) / 100;
    if (has_route_to(home, market))
        value /= 2;
    // Each route the market already has takes a fifth off, so 12 with two routes falls to 7.
    value = value * (5 - city.route_count) / 5;

    // Once among foreigners, it would rather trade with them than travel on.
    if (!d.near_city_is_own() && d.near.body == d.body && city.owner != d.near.owner)
        value /= is_human(d.near.owner) ? 6 : 3;
    return value;
}

} // namespace

Stage send_caravan(Decision& d)
{
    if (d.role != UnitRole::Trade)
        return Stage::Undecided;
    if (d.on_goto())
        return Stage::Finish;
    if (d.at_sea()) {
        if (const Best<> shore = best_shore(d); shore.found)
            return d.step(AiTag::CaravanAshore, shore.choice);
    }
    const int home = d.record.home() != none ? d.record.home() : d.own.index;
    if (home == none)
        return d.disband();

    const int land = land_body_at(d.x, d.y);
    // Home stands in as the choice at score 0, so it is kept unless some market is worth more than
    // nothing. The check on the target's body below is therefore still needed, as home may lie
    // elsewhere.
    Best<> market{.choice = home, .score = 0};
    for (int city = 0; city < game.city_count; ++city) {
        if (body_of(cities[city]) == land)
            market.offer(city, trade_value(d, cities[home], city));
    }
    const City& target = cities[market.choice];
    return body_of(target) == land ? d.go_to(AiTag::ToCity, target.x, target.y) : Stage::Undecided;
}

} // namespace qor::unit_ai
