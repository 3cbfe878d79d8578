#include "base/numbers.h"
#include "engine/city/calc_steps.h"
#include "engine/city/city_calc.h"
#include "engine/city/city_economy.h"
#include "engine/trade/trade_routes.h"
#include "model/cities/city_queries.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

using CityEconomy = test::RulesTest;

TEST_F(CityEconomy, BalancingFitsTheMoodToTheCitizensWhoWork)
{
    struct Mood {
        int happy, unhappy, angry;
        bool operator==(const Mood&) const = default;
    };
    struct Case {
        int size, specialists;
        Mood before, after;
    };
    const Case cases[] = {
        {5, 0, {1, 7, 0}, {0, 4, 0}}, // too many: the happy one goes, and an unhappy one with it
        {4, 1, {0, 4, 2}, {0, 3, 1}}, // an angry one is cancelled first
        {6, 0, {0, 1, 3}, {0, 4, 0}}, // the angry become unhappy while there are workers for them
        {3, 3, {2, 1, 0}, {0, 0, 0}}, // nobody works a square
        {4, 0, {9, 0, 0}, {4, 0, 0}},
    };
    select_city(place_city(human, 20, 20));
    for (const Case& c : cases) {
        cities[current_city].size = wrap_u8(c.size);
        city_calc.free_workers = c.specialists;
        city_calc.happy = c.before.happy;
        city_calc.unhappy = c.before.unhappy;
        city_calc.angry = c.before.angry;
        balance_citizens(MoodStep::Wonders);
        EXPECT_EQ((Mood{city_calc.happy, city_calc.unhappy, city_calc.angry}), c.after)
            << c.size << " " << c.specialists;
        EXPECT_EQ(city_calc.step_unhappy[MoodStep::Wonders], c.after.unhappy);
    }
}

// 100 shields or trade, 10 squares from the palace, at the normal level, with the rules' fixed distance of 6.
TEST_F(CityEconomy, CorruptionIsNotedForEachGovernmentThatCouldBeChosen)
{
    select_city(place_city(human, 20, 20));
    recalc_city(true);
    nations[human].government = Government::Monarchy;
    nations[human].government_score = {};
    city_calc.palace_distance = 10;
    city_calc.city_stats_on = true;

    EXPECT_EQ(compute_corruption(100, false, true), 100 * 10 * 3 / (6 * 20));
    const auto& score = nations[human].government_score;
    EXPECT_EQ(score[Government::Starting], -(100 * (10 + 2) * 3 / (5 * 20))); // the level counts under the first
    EXPECT_EQ(score[Government::Monarchy], -(100 * 10 * 3 / (6 * 20)));
    EXPECT_EQ(score[Government::Collective], -(100 * 6 * 3 / (6 * 20)));
    EXPECT_EQ(score[Government::Republic], -(100 * 10 * 3 / (8 * 20)));
    EXPECT_EQ(score[Government::Theocracy], 0);

    nations[human].government = Government::Collective;
    EXPECT_EQ(compute_corruption(100, false, false), 100 * 6 * 3 / (7 * 20));
    set_city_improvement(current_city, ImprovementId::Court, true);
    EXPECT_EQ(compute_corruption(100, false, false), 100 * 6 * 3 / (7 * 20) / 2);
}

// 20 trade at 5 tenths science and 5 tax (a computer at 3 and 3), with the rules' 40 % theocratic loss of science.
TEST_F(CityEconomy, ATheocracyTurnsDevotionIntoGoldAndComputersTurnLuxuryIntoScience)
{
    const int city = place_city(human, 20, 20);
    set_city_improvement(city, ImprovementId::Arena, true);
    nations[human].government = Government::Theocracy;
    select_city(city);
    split_trade(20, SplitMode::Computation);
    EXPECT_EQ(city_calc.building_content, 3);
    EXPECT_EQ(cities[city].science, 10 - 40 * 10 / 100);
    EXPECT_EQ(cities[city].tax, 10 + 3);

    const int computer = place_city(rival, 40, 20);
    nations[rival].government = Government::Theocracy;
    nations[rival].science_rate = nations[rival].tax_rate = 3;
    select_city(computer);
    split_trade(20, SplitMode::Computation);
    EXPECT_EQ(city_calc.luxury, 0);
    EXPECT_EQ(cities[computer].science, (6 + 8) - 40 * (6 + 8) / 100);
    EXPECT_EQ(cities[computer].tax, 20 - 8 - 6);
}

// 40 shields at size 8 with no palace (distance 32, 16 for waste), judged by hand from the shield, pollution and waste
// rules.
TEST_F(CityEconomy, FactoriesPowerPollutionAndWaste)
{
    struct Case {
        std::vector<int> buildings;
        std::vector<int> advances;
        int government, upkeep;
        int shields, pollution, waste;
    };
    using namespace ImprovementId;
    const Case cases[] = {
        // 40 + 20 + 20; 80 - 20; 80 * 16 * 3 / 120 = 32, halved by the kingdom's divisor
        {{Factory, CoalStation}, {}, Government::Monarchy, 0, 80 - 16, 60, 16},
        // two advances, and none against it: 3 quarters a citizen
        {{Factory, CoalStation}, {AdvanceId::Industry, AdvanceId::MotorCars}, Government::Monarchy, 0, 64, 60 + 6, 16},
        // the solar plant cleans the shields and one quarter a citizen; no waste in a democracy
        {{Factory, SunFarm}, {}, Government::Democracy, 0, 80, 8 * 2 / 4, 0},
        // two factories with clean power: 40 + 40 + 20, halved less 20; no shields to spare, so none wasted
        {{Factory, RobotWorks, RiverDam}, {}, Government::Monarchy, 100, 100, 30 + 6, 0},
    };
    const int city = place_city(human, 20, 20, 8);
    select_city(city);
    for (const Case& c : cases) {
        for (const int building : {Factory, RobotWorks, CoalStation, RiverDam, SunFarm})
            set_city_improvement(city, building, false);
        for (const int building : c.buildings)
            set_city_improvement(city, building, true);
        for (const int advance : c.advances)
            teach(human, {advance});
        nations[human].government = c.government;
        city_calc.palace_distance = max_palace_distance;
        city_calc.capital_link = RoadLink::None;
        city_calc.palace_city = none;
        city_calc.shields = 40;
        city_calc.shield_upkeep = c.upkeep;
        compute_shields();
        EXPECT_EQ(city_calc.shields, c.shields) << c.buildings.size();
        EXPECT_EQ(city_calc.pollution, c.pollution) << c.buildings.size();
        EXPECT_EQ(city_calc.waste, c.waste) << c.buildings.size();
    }
}

TEST_F(CityEconomy, RoutesEarnHalfAtHomeAndFoodRoutesCarryFood)
{
    const int city = place_city(human, 20, 20);
    const int abroad = place_city(rival, 40, 20);
    const int at_home = place_city(human, 60, 20);
    cities[abroad].base_trade = cities[at_home].base_trade = 60;
    for (const auto& [partner, goods] :
         {std::pair{abroad, Commodity::Salt}, {at_home, Commodity::Salt}, {abroad, Commodity::Food}})
        set_trade_route(city, cities[city].route_count++, partner, goods);

    for (const bool ring_road : {false, true}) {
        set_city_improvement(city, ImprovementId::RingRoad, ring_road);
        select_city(city);
        recalc_city(true);
        int income = (60 + cities[city].base_trade + 4) / 8;
        income += ring_road ? income / 2 : 0;
        EXPECT_EQ(city_calc.route_income, (std::array{income, income / 2, 0})) << ring_road;
        EXPECT_EQ(city_calc.food_routes_out, 1);
        EXPECT_EQ(city_calc.food_route_partner, abroad);
    }
    select_city(abroad);
    recalc_city(true);
    EXPECT_EQ(city_calc.food_routes_in, 1);
}

// Content 7 less the normal level's 2; the kingdom's empire limit is (1 + 2) * (16 - 4) / 2 = 18 cities.
TEST_F(CityEconomy, ALargeEmpireSoursItsCitiesOneAtATime)
{
    for (int index = 0; index < 8; ++index)
        place_city(index == 6 ? rival : human, 10 + 20 * (index % 4), index < 4 ? 10 : 30, 8);
    nations[human].government = Government::Monarchy;
    nations[human].city_count = 30;
    const auto base_unhappy = [](int city) {
        select_city(city);
        recalc_city(true);
        return city_calc.step_unhappy[MoodStep::Base];
    };
    EXPECT_EQ(base_unhappy(0), 8 - 5 + 1 + (30 - 18 + 0) / 18);
    EXPECT_EQ(base_unhappy(7), 8 - 5 + 1 + (30 - 18 + 7) / 18);
    EXPECT_EQ(base_unhappy(6), 8 - 7 + 4);   // a computer's city
    game.game_flags.set(GameFlag::LargeMap); // a limit of 3 * 14 / 2 = 21
    EXPECT_EQ(base_unhappy(7), 8 - 5 + 1 + (30 - 21 + 7) / 21);
    nations[human].government = Government::Collective;
    game.game_flags.clear(GameFlag::LargeMap);
    EXPECT_EQ(base_unhappy(7), 8 - 5 + 1);
}

} // namespace
} // namespace qor
