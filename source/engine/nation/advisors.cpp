/*
 * Gives five opinions on the state of a nation, each a number that picks a speech of the council.
 * Each opinion runs through a list of conditions and returns at the first that fits, so the order
 * of the tests is the order of urgency. The figures come from shared helpers that sum over the
 * nation's cities or count other nations, worked out afresh on each call. Asking is not free of
 * side effects: the trade opinion selects cities and splits their trade, and the attitude opinion
 * clears a turn flag and may recalculate cities.
 */
#include "engine/nation/advisors.h"

#include "engine/city/city_calc.h"
#include "engine/city/city_economy.h"
#include "engine/city/city_turn.h"
#include "model/cities/city_queries.h"
#include "model/nations/advances.h"
#include "model/nations/character.h"
#include "model/nations/era.h"
#include "model/nations/wonders.h"
#include "model/rules/rule_tables.h"

#include <algorithm>

namespace qor {
namespace {

// Hands the city's index to the callback. One that returns a bool turns the sum into a count,
// which cities_with and the yes-or-no questions rely on.
template <typename PerCity>
int sum_over_cities(int nation, PerCity value)
{
    int sum = 0;
    for (int city = 0; city < game.city_count; ++city) {
        if (cities[city].owner == nation)
            sum += value(city);
    }
    return sum;
}

template <typename Test>
int count_other_nations(int nation, Test test)
{
    int count = 0;
    for (int other = first_nation; other < nation_slots; ++other)
        count += other != nation && test(other) ? 1 : 0;
    return count;
}

int count_treaties(int nation, TreatyFlag flag)
{
    return count_other_nations(nation, [&](int other) { return treaty(nation, other).has(flag); });
}

int count_cities(int nation)
{
    return sum_over_cities(nation, [](int) { return 1; });
}

int cities_with(int nation, int improvement)
{
    return sum_over_cities(nation, [&](int city) { return city_has_improvement(city, improvement); });
}

// Caravans, lorries and existing routes together should reach one for every four cities. The
// division rounds down, so a nation with three cities or fewer is not blamed, and one with eight
// needs two.
bool neglects_caravans(int nation)
{
    const auto& alive = nations[nation].units_alive;
    const int routes = sum_over_cities(nation, [](int city) { return cities[city].route_count; });
    return alive[UnitTypeId::Caravan] + alive[UnitTypeId::Lorries] + routes < count_cities(nation) / 4;
}

// Counts the kinds of unit a nation knows how to build, not the units it has.
struct Arsenal {
    int land = 0;
    int sea = 0;
};

Arsenal arsenal_of(int nation)
{
    // The sea arm starts with a point for each of these two advances, before any ship type is
    // counted.
    Arsenal arsenal{.sea = knows_advance(nation, AdvanceId::Seamanship) +
                           knows_advance(nation, AdvanceId::AtomicReactors)};
    for (const UnitType& type : unit_types) {
        if (!knows_advance(nation, type.prereq))
            continue;
        // Sea types count whatever their role. Others count as land strength only with a role up
        // to Defend, so the remaining roles add to neither arm.
        if (type.domain == Domain::Sea)
            ++arsenal.sea;
        else if (type.role <= UnitRole::Defend)
            ++arsenal.land;
    }
    return arsenal;
}

// The arm is passed as a pointer to member, so one function serves both land and sea. Only nations
// strictly ahead count, and they must exceed half of the others: with seven in the alive mask, (7
// - 1) / 2 = 3, so four must be ahead.
bool is_outclassed(int nation, int Arsenal::*arm)
{
    const int own = arsenal_of(nation).*arm;
    return count_other_nations(nation, [&](int other) { return arsenal_of(other).*arm > own; }) >
           (game.alive_mask.count() - 1) / 2;
}

// Keeps quiet if the nation cannot build walls yet, owns the wonder that stands in for them, or
// has no city with a palace.
bool capital_lacks_walls(int nation)
{
    return knows_advance(nation, AdvanceId::Stonecutting) && !nation_has_wonder(nation, WonderId::Walls) &&
           sum_over_cities(nation, [](int city) {
               return city_has_improvement(city, ImprovementId::Palace) &&
                      !city_has_improvement(city, ImprovementId::Walls);
           }) > 0;
}

/// Taxes less upkeep, at the present rates.
int net_income(int nation)
{
    return sum_over_cities(nation, [&](int city) {
        select_city(city);
        split_trade(cities[city].net_trade, SplitMode::NewRates);
        // A city in disorder brings in no tax but still pays upkeep. With 6 in tax and 4 in upkeep
        // it adds 2 when calm and takes away 4 in disorder.
        int income = cities[city].flags.has(CityFlag::Disorder) ? 0 : cities[city].tax;
        for (int building = ImprovementId::FirstBuilding; building <= ImprovementId::LastBuilding; ++building)
            income -= city_has_improvement(city, building) ? improvement_upkeep(nation, building) : 0;
        return income;
    });
}

/// Under a senate, moving units changes the cities' mood.
void refresh_moods(int nation)
{
    // Remembered before the flag is cleared, so one call does the work and the next does nothing
    // until a unit moves again. The flag is cleared even when the nation has no senate.
    const bool stale = game.turn_flags.has(TurnFlag::UnitMoved);
    game.turn_flags.clear(TurnFlag::UnitMoved);
    for (int city = 0; city < game.city_count && stale && has_senate(nation); ++city) {
        if (cities[city].owner == nation) {
            select_city(city);
            recalc_city(true);
        }
    }
}

// The opinions, numbered as the council's speeches.
namespace Military {
// The values are speech numbers, so an entry put in the middle would shift those after it. They do
// not give the order of testing: NoWalls is checked before NoBarracks.
enum : int { TooFewTroops = 1, BehindOnLand, BehindAtSea, NoBarracks, NoWalls, Watchful, Content };
}
namespace Science {
// Leading is set to 7 by hand, leaving 6 unused.
enum : int { Behind = 1, RateTooLow, NeedsBuildings, NeedsTrade, KeepingUp, Leading = 7 };
}
namespace Trade {
enum : int { Deficit = 1, NeedsAdvance, NeedsBuildings, NeedsCommerce, NeedsCaravans, Balanced, Surplus };
}
namespace Foreign {
enum : int { NoContact = 1, NeedsAllies, NeedsEnvoys, Distrusted, NeedsEmbassies, Undecided, Content };
}
namespace Mood {
enum : int { GovernmentAtRisk = 1, UnrestNeedsLuxuries, Unrest, NeedsLuxuries, Content, Celebrating };
}

} // namespace

int military_advisor_opinion(int nation)
{
    // At least 1, because the number divides below and a nation may have no cities.
    const int city_count = std::max(count_cities(nation), 1);
    const auto unit_count = std::count_if(units.begin(), units.begin() + game.unit_count,
                                          [&](const Unit& unit) { return unit.owner == nation; });
    // Units per city, rounded up. With four cities, nine units give (4 + 9 - 1) / 4 = 3, which is
    // enough, while eight give 2, which is enough only under a senate.
    if ((city_count + unit_count - 1) / city_count < (has_senate(nation) ? 2 : 3))
        return Military::TooFewTroops;
    if (is_outclassed(nation, &Arsenal::land))
        return Military::BehindOnLand;
    if (is_outclassed(nation, &Arsenal::sea))
        return Military::BehindAtSea;
    if (capital_lacks_walls(nation))
        return Military::NoWalls;
    if (cities_with(nation, ImprovementId::Barracks) == 0)
        return Military::NoBarracks;
    return count_treaties(nation, TreatyFlag::War) > 0 || game.power_rank[nation] < 5 ? Military::Watchful
                                                                                      : Military::Content;
}

int science_advisor_opinion(int nation, int era)
{
    const Nation& record = nations[nation];
    // Nations with an equal number of advances count as well, so leading means being strictly
    // ahead of all others.
    const int level_or_ahead =
        count_other_nations(nation, [&](int other) { return nations[other].advance_count >= record.advance_count; });
    if (level_or_ahead == 0)
        return Science::Leading;
    // A senate lowers the expected rate from 6 to 4, and a theocracy is not held to any.
    if (record.government != Government::Theocracy && record.science_rate < (has_senate(nation) ? 4 : 6))
        return Science::RateTooLow;
    // The era is used directly as an index and must be 0, 1 or 2.
    const int building = std::array{ImprovementId::Archive, ImprovementId::College, ImprovementId::Laboratory}[era];
    // Half the cities, rounded down, should have the building: five cities need two, and a single
    // city needs none.
    if (knows_advance(nation, improvements[building].prereq) &&
        cities_with(nation, building) < count_cities(nation) / 2)
        return Science::NeedsBuildings;
    if (knows_advance(nation, AdvanceId::Commerce) && neglects_caravans(nation))
        return Science::NeedsTrade;
    // With seven in the alive mask the limit is 3: one or two nations level or ahead still counts
    // as keeping up, three as behind.
    return level_or_ahead < game.alive_mask.count() / 2 ? Science::KeepingUp : Science::Behind;
}

int trade_advisor_opinion(int nation, int era)
{
    // One row for each era: the advance to learn, the building it allows, and how many cities may
    // share one such building.
    struct Concern {
        int advance;
        int building;
        int cities_per_building;
    };
    constexpr std::array<Concern, 3> concerns{{{AdvanceId::Coinage, ImprovementId::Market, 2},
                                               {AdvanceId::Credit, ImprovementId::Bank, 3},
                                               {AdvanceId::PoliticalEconomy, ImprovementId::Bourse, 4}}};
    const Concern& concern = concerns[era];

    const int income = net_income(nation);
    // A loss is alarming only while the treasury is below 100. A richer nation goes on to the
    // later tests and may end up Balanced despite losing money.
    if (income < 0 && nations[nation].treasury < 100)
        return Trade::Deficit;
    if (!knows_advance(nation, concern.advance))
        return Trade::NeedsAdvance;
    // Seven cities call for three markets, two banks or one bourse, depending on the era.
    if (cities_with(nation, concern.building) < count_cities(nation) / concern.cities_per_building)
        return Trade::NeedsBuildings;
    if (!knows_advance(nation, AdvanceId::Commerce))
        return Trade::NeedsCommerce;
    if (neglects_caravans(nation))
        return Trade::NeedsCaravans;
    return income > 5 ? Trade::Surplus : Trade::Balanced;
}

int foreign_advisor_opinion(int nation, int era)
{
    const Nation& record = nations[nation];
    const int contacts = count_treaties(nation, TreatyFlag::Contact);
    if (contacts == 0)
        return Foreign::NoContact;
    if (!knows_advance(nation, era == Era::Modern ? AdvanceId::SecretService : AdvanceId::RecordKeeping))
        return Foreign::NeedsEnvoys;
    // An alliance is suggested only to a nation with two or more contacts and a reputation value
    // of at most 1 that has no ally, has not signed an alliance before and is not the strongest.
    if (contacts >= 2 && record.reputation <= 1 && count_treaties(nation, TreatyFlag::Alliance) == 0 &&
        !record.flags.has(NationFlag::HasSignedAlliance) && game.power_rank[nation] < strongest_rank)
        return Foreign::NeedsAllies;

    const bool at_war_with_all = count_treaties(nation, TreatyFlag::War) == contacts;
    // Higher values mean a worse name. A nation at war with all its contacts is distrusted from 2
    // upwards, any other from 3.
    if (record.reputation > (at_war_with_all ? 1 : 2))
        return Foreign::Distrusted;
    if (!record.flags.has(NationFlag::HasTradedAdvances))
        return Foreign::Undecided;
    const bool knows_all = has_embassy_wonder(viewing_nation);
    const int known = count_other_nations(
        nation, [&](int other) { return knows_all || treaty(viewing_nation, other).has(TreatyFlag::Embassy); });
    if (known == 0 || (at_war_with_all && known < contacts))
        return Foreign::NeedsEmbassies;
    return at_war_with_all ? Foreign::Undecided : Foreign::Content;
}

int attitude_advisor_opinion(int nation)
{
    // Must come first, since everything below reads the happy and unhappy counts that it may bring
    // up to date.
    refresh_moods(nation);
    const auto any_city = [&](auto test) {
        return sum_over_cities(nation, [&](int city) { return test(cities[city]); }) > 0;
    };
    const bool unrest = any_city([](const City& city) { return city.happy < city.unhappy; });
    const bool disorder =
        any_city([](const City& city) { return city.happy < city.unhappy && city.flags.has(CityFlag::Disorder); });
    // Exactly as many happy as unhappy: not yet unrest, but one more unhappy citizen would tip the
    // city over.
    const bool on_edge = any_city([](const City& city) { return city.happy == city.unhappy; });
    const bool celebrating = any_city([](const City& city) { return city.flags.has(CityFlag::Celebrating); });

    const int luxury = nations[nation].luxury_rate();
    // Under a senate any luxury rate below 2 is too low. Otherwise luxuries are advised only as a
    // precaution: no unrest, no celebration, none being spent and at least one city on edge.
    const bool wants_luxuries = has_senate(nation) ? luxury < 2 : !unrest && on_edge && !celebrating && luxury == 0;
    if (wants_luxuries)
        return unrest ? Mood::UnrestNeedsLuxuries : Mood::NeedsLuxuries;
    // Unrest without a senate arrives here, since the test above then asks for no unrest. Disorder
    // puts the government itself at risk only in a democracy.
    if (unrest)
        return disorder && nations[nation].government == Government::Democracy ? Mood::GovernmentAtRisk : Mood::Unrest;
    return celebrating ? Mood::Celebrating : Mood::Content;
}

} // namespace qor
