/*
 * Finds the limit on a nation's rates, brings rates within it, rebalances three rates around one
 * that has moved, and works out what a pair of rates would yield. Rates change one tenth at a
 * time, so that limits and locks can be tested between steps. compute_tax_totals works through the
 * shared nation and city records, borrowing the nation's rates for its trial.
 */
#include "screens/tax/rates.h"

#include "engine/city/city_economy.h"
#include "engine/city/city_turn.h"
#include "model/cities/city_queries.h"
#include "model/rules/rule_ids.h"

#include <utility>

namespace qor {

// The comparisons rely on the order of the government values; from Democracy up, a rate may take
// the whole.
int max_rate_for_government(int nation)
{
    const int government = nations[nation].government;
    if (government <= Government::Starting)
        return 6;
    if (government == Government::Monarchy)
        return 7;
    return government < Government::Democracy ? 8 : whole_rate;
}

// With a limit of 6, tax 8 and science 2 become 6 and 4. Excess luxury goes to tax first, then to
// science.
bool cut_rates_to_limit(int nation, int max_rate)
{
    Nation& record = nations[nation];
    bool cut = false;
    const auto move_excess = [&](auto& from, auto& to) {
        for (; from > max_rate; cut = true) {
            --from;
            if (to < max_rate)
                ++to;
        }
    };
    move_excess(record.tax_rate, record.science_rate);
    move_excess(record.science_rate, record.tax_rate);
    for (; record.luxury_rate() > max_rate; cut = true)
        ++(record.tax_rate < max_rate ? record.tax_rate : record.science_rate);
    return cut;
}

// If tax moves from 5 to 8 beside science 3 and luxury 2, the sum is 13, and science, as an
// unlocked first partner, falls to 0.
void balance_rates(int& moved, PartnerRate first, PartnerRate second, int first_start, int max_rate)
{
    const auto sum = [&] { return moved + first.rate + second.rate; };
    // The partners are copied, but rate is a reference, so the tests see the current values.
    const auto can_rise = [=](PartnerRate partner) { return !partner.locked && partner.rate < max_rate; };
    const auto can_fall = [](PartnerRate partner) { return !partner.locked && partner.rate > 0; };

    while (sum() < whole_rate) {
        if (can_rise(first) && (first.rate < first_start || !can_rise(second)))
            ++first.rate;
        else if (can_rise(second))
            ++second.rate;
        else
            ++moved;
    }
    while (sum() > whole_rate) {
        if (can_fall(first))
            --first.rate;
        else if (can_fall(second))
            --second.rate;
        else
            --moved;
    }
}

TaxTotals compute_tax_totals(int nation, int tax, int science)
{
    Nation& record = nations[nation];
    // The trial rates sit in the record while the cities are split, so returning before they are
    // restored would change the nation's real rates.
    const auto own_tax = std::exchange(record.tax_rate, tax);
    const auto own_science = std::exchange(record.science_rate, science);

    TaxTotals totals;
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        if (city.owner != nation)
            continue;
        select_city(index);
        split_trade(city.net_trade, SplitMode::NewRates);
        for (int improvement = 0; improvement < ImprovementId::FirstWonder; ++improvement) {
            if (city_has_improvement(index, improvement))
                totals.upkeep += improvement_upkeep(nation, improvement);
        }
        // A city in disorder yields nothing but still costs its upkeep.
        if (!city.flags.has(CityFlag::Disorder)) {
            totals.income += city.tax;
            totals.science_total += city.science;
        }
    }

    record.tax_rate = own_tax;
    record.science_rate = own_science;
    return totals;
}

} // namespace qor
