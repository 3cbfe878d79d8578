/*
 * Turns city, nation and wonder records into the numbers, texts and ordered lists that the report
 * screens draw. Most of it reads the shared tables `game`, `cities` and `nations` as they stand,
 * so the results are as fresh as the last computation of the cities. Both rankings share one
 * route: a score for each candidate, then best_first, which drops negative scores and sorts the
 * rest without disturbing ties. The order in which candidates are handed over therefore decides
 * who wins a tie.
 */
#include "screens/reports/figures.h"

#include "base/numbers.h"
#include "engine/city/city_turn.h"
#include "engine/research/research.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/rules/rule_ids.h"
#include "model/rules/rule_tables.h"
#include "screens/reports/advance_list.h"
#include "screens/reports/report_drawing.h"
#include "screens/reports/reports.h"

#include <algorithm>

namespace qor {
namespace {

// For a positive step and an amount from zero up, a remainder costs one more whole step: 100 by 30
// gives 129 / 30 = 4, while 90 by 30 gives 119 / 30 = 3.
int divide_rounding_up(int amount, int step)
{
    return (amount + step - 1) / step;
}

// Each citizen counts one, a happy one counts two and an unhappy one nothing: size 8 with 3 happy
// and 2 unhappy gives 9.
int happiness_of(const City& city)
{
    return city.size + city.happy - city.unhappy;
}

// Nation measures are filled in the first loop and city measures summed in the second, so for a
// given measure one of the two loops adds nothing. Slots of dead nations are scored too;
// rank_for_historians leaves them out by its list of candidates.
PerNation<int> history_scores(HistoryMeasure measure)
{
    PerNation<int> scores{};
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        if (measure == HistoryMeasure::Wealth)
            scores[nation] = wrap_i16(nations[nation].treasury);
        else if (measure == HistoryMeasure::Might)
            scores[nation] = nations[nation].military_strength;
        else if (measure == HistoryMeasure::Learning)
            scores[nation] = static_cast<int>(report::known_advances(nation).size());
    }
    for (int index = 0; index < game.city_count; ++index) {
        const City& city = cities[index];
        if (measure == HistoryMeasure::Happiness) {
            select_city(index);
            scores[city.owner] += happiness_of(city);
        } else if (measure == HistoryMeasure::Size) {
            scores[city.owner] += city.size;
        }
    }
    return scores;
}

/// Drops the candidates with a negative score, and puts the rest in order. Equals keep their places.
template <typename Scores>
std::vector<int> best_first(std::vector<int> candidates, const Scores& scores)
{
    std::erase_if(candidates, [&](int candidate) { return scores[candidate] < 0; });
    // The comparison is strict, so equal scores count as equivalent and the stable sort leaves
    // them in the order they came in.
    std::stable_sort(candidates.begin(), candidates.end(), [&](int a, int b) { return scores[a] > scores[b]; });
    return candidates;
}

} // namespace

TradeAccounts trade_accounts(int nation)
{
    TradeAccounts accounts;
    const std::vector<int> owned = report::cities_of(nation);
    for (const int city : owned) {
        if (!cities[city].flags.has(CityFlag::Disorder)) {
            accounts.tax += cities[city].tax;
            accounts.science += cities[city].science;
        }
    }
    // The loop stops before the first wonder, so wonders appear neither in the list of buildings
    // nor in the upkeep.
    for (int improvement = 0; improvement < ImprovementId::FirstWonder; ++improvement) {
        const auto has_it = [improvement](int city) { return city_has_improvement(city, improvement); };
        const int count = static_cast<int>(std::count_if(owned.begin(), owned.end(), has_it));
        if (const int gold = count * improvement_upkeep(nation, improvement); gold != 0) {
            accounts.buildings.push_back({improvement, count, gold});
            accounts.upkeep += gold;
        }
    }
    // Both operands are raised to at least 1, which rules out a division by zero. With a cost of
    // 100 and no science this answers 100 turns, where the function turns_per_advance answers 0.
    accounts.turns_per_advance = divide_rounding_up(std::max(research_cost(nation), 1), std::max(accounts.science, 1));
    return accounts;
}

int turns_per_advance(int nation)
{
    int science = 0;
    for (const int city : report::cities_of(nation))
        science += cities[city].science;
    return science != 0 ? divide_rounding_up(research_cost(nation), science) : 0;
}

CityMood city_mood(const City& city)
{
    // Equal numbers of happy and unhappy citizens do not count as disorder.
    if (city.unhappy > city.happy)
        return CityMood::Disorder;
    // At least half the citizens must be happy and none unhappy. In a city of 7, 4 happy leave 3,
    // which is within 7 / 2 = 3; 3 happy leave 4, which is too many.
    const bool would_celebrate = city.unhappy == 0 && city.size - city.happy <= city.size / 2;
    return would_celebrate ? CityMood::WouldCelebrate : CityMood::Plain;
}

std::string production_progress(const City& city)
{
    const int item = city.production;
    // Units and improvements share one numbering of items, so the kind must be tested before
    // either table is indexed.
    const int cost = is_unit_item(item) ? unit_types[item].cost : improvements[improvement_of_item(item)].cost;
    return fmt::format("({}/{})", city.shield_box, cost * cosmic.shield_box_rows);
}

std::vector<WonderItem> wonder_report_items()
{
    // Whole division puts neighbouring wonder numbers into one epoch, so the loop below must walk
    // the wonders in rising order for each epoch to stay in one run.
    const auto epoch_of = [](int wonder) { return wonder / wonders_per_group; };
    std::vector<WonderItem> items;
    for (int wonder = 0; wonder < wonder_count; ++wonder) {
        if (game.wonder_city[wonder] == wonder_not_built)
            continue;
        // The last item here is a wonder and not a heading, because each heading is followed at
        // once by its wonder. An epoch without a built wonder is skipped with its heading.
        if (items.empty() || epoch_of(items.back().wonder) != epoch_of(wonder))
            items.push_back({wonder, true});
        items.push_back({wonder, false});
    }
    return items;
}

std::vector<int> top_cities()
{
    constexpr std::size_t places = 5;
    constexpr int points_per_wonder = 10;
    std::vector<int> all;
    std::vector<int> scores;
    for (int city = 0; city < game.city_count; ++city) {
        // Each slot of wonder_city holds the index of a city, so counting the slots equal to this
        // index gives the city's wonders.
        const auto wonders = std::count(game.wonder_city.begin(), game.wonder_city.end(), city);
        all.push_back(city);
        scores.push_back(happiness_of(cities[city]) + points_per_wonder * static_cast<int>(wonders));
    }
    std::vector<int> best = best_first(std::move(all), scores);
    // With fewer than five cities the list stays short. A plain resize to five would fill it up
    // with zeros, which are valid city indices.
    best.resize(std::min(best.size(), places));
    return best;
}

std::vector<int> rank_for_historians(HistoryMeasure measure)
{
    std::vector<int> living;
    for (int nation = nation_slots - 1; nation >= first_nation; --nation) { // The later slot wins a tie.
        if (is_alive(nation))
            living.push_back(nation);
    }
    return best_first(std::move(living), history_scores(measure));
}

int rating_of_score(int score, int difficulty)
{
    constexpr std::array<int, difficulty_count> weights{4, 5, 6, 8, 10, 13};
    // The multiplication comes first to keep the fraction until the end: a score of 250 gives 250
    // * 4 / 100 = 10 at the easiest level and 250 * 13 / 100 = 32 at the hardest. The clamp keeps
    // the index within the six weights.
    return score * weights[clamp(difficulty, Difficulty::Easiest, Difficulty::Hardest)] / 100;
}

int title_index_of_rating(int rating)
{
    int rung = ruler_title_count;
    // Walks down from the top rung until its threshold, a third of its square, is within the
    // rating. For a rating of 10, rung 6 needs 12 and fails, rung 5 needs 8 and holds, so the
    // index is 4. Stopping at rung 1 keeps the index from falling below 0.
    while (rung > 1 && rung * rung / 3 > rating)
        --rung;
    return rung - 1;
}

} // namespace qor
