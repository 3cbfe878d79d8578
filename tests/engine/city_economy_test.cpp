#include "base/numbers.h"
#include "engine/city/city_calc.h"
#include "engine/city/city_economy.h"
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

} // namespace
} // namespace qor
