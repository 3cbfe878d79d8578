/*
 * Checks the numbers behind the report screens, without opening any window. The fixture places
 * three cities, and each test sets the fields and rules that matter to it, calls one or two of the
 * report functions and compares the results with values worked out by hand. Cities are named by
 * index, so the order in which they are placed decides some of the expected lists.
 */
#include "engine/city/city_calc.h"
#include "engine/research/research.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/map/tiles.h"
#include "screens/reports/citizen_faces.h"
#include "screens/reports/figures.h"
#include "support/rules/rules_test.h"

#include <gmock/gmock.h>

namespace qor {
namespace {

using testing::ElementsAre;

/// The human has cities of sizes 3 and 2, the rival one of size 4, and the third nation none.
class ReportFigures : public test::RulesTest {
protected:
    static Statistic statistic(Label name, int nation = human)
    {
        // The rows follow the order of the labels, so the distance from the first statistic's
        // label is the row number.
        return compute_demographics(nation).at(static_cast<int>(name) - static_cast<int>(Label::FirstStatistic));
    }

    // Members are initialised in this order, which makes the three cities 0, 1 and 2.
    const int capital = place_city(human, 10, 10, 3);
    const int town = place_city(human, 20, 10, 2);
    const int foreign = place_city(rival, 40, 20, 4);
};

TEST_F(ReportFigures, DisorderStopsIncomeButNotUpkeep)
{
    cities[capital].tax = 4;
    cities[capital].science = 3;
    cities[town].tax = cities[town].science = 30;
    cities[town].flags.set(CityFlag::Disorder);
    improvements[ImprovementId::Shrine].upkeep = 2;
    for (const int city : {capital, town, foreign})
        set_city_improvement(city, ImprovementId::Shrine, true);
    set_city_improvement(capital, ImprovementId::Palace, true);
    set_city_improvement(capital, ImprovementId::Storehouse, true);
    ASSERT_EQ(research_cost(human), 10);

    const TradeAccounts accounts = trade_accounts(human);
    EXPECT_EQ(accounts.tax, 4);
    EXPECT_EQ(accounts.science, 3);
    // The storehouse costs 1 and the two shrines 2 each, the one in the disordered town included.
    // The palace adds nothing and has no row among the buildings.
    EXPECT_EQ(accounts.upkeep, 1 + 2 * 2);
    ASSERT_EQ(accounts.buildings.size(), 2U);
    EXPECT_EQ(accounts.buildings[1].count, 2);
    // 10 / 3 rounded up. With the town's 30 counted as well, one turn is enough, as the next check
    // expects. A nation without science gets 0 instead of a division by zero.
    EXPECT_EQ(accounts.turns_per_advance, 4);
    EXPECT_EQ(turns_per_advance(human), 1) << "the science advisor counts cities in disorder too";
    EXPECT_EQ(turns_per_advance(rival), 0);
}

TEST_F(ReportFigures, TotalsPassSixteenBits)
{
    cities[capital].tax = cities[town].tax = 20000;
    EXPECT_EQ(trade_accounts(human).tax, 40000);
}

TEST_F(ReportFigures, DemographicsOfASmallGame)
{
    // Squares of 2 food, 1 shield and 2 trade: seven are worked, and the citizens count as 1 + 3 + 2.
    paint_terrain(Terrain::Plains, 0, 0, map_width - 1, map_height - 1);
    TerrainRule& plains = terrain_rules[Terrain::Plains];
    plains.food = 2;
    plains.shields = 1;
    plains.trade = 2;
    // All 14 trade, 2 from each of seven squares, goes to tax.
    nations[human].tax_rate = full_rate;
    nations[human].science_rate = 0;
    nations[human].advance_count = 3;
    nations[human].military_count = 3;
    for (const int building : {ImprovementId::Palace, ImprovementId::Archive, ImprovementId::Storehouse})
        set_city_improvement(capital, building, true);
    set_city_improvement(town, ImprovementId::Palace, true); // No corruption.
    teach(human, {AdvanceId::Letters});

    std::vector<std::string> texts;
    for (const Statistic& row : compute_demographics(human))
        texts.push_back(row.own_text);
    // Divisions drop the fraction instead of rounding: 1800 / 53 is 33.96 and shows as 33.
    EXPECT_THAT(texts, ElementsAre("41%",          // 5 x 50 / 6
                                   "90,000",       // 6 + 3 ten-thousands
                                   "14 million $", //
                                   "7 Mt",         //
                                   "7,000 sq km",  // the squares worked
                                   "10%",          // (12 + 3) x 2 / 6, doubled
                                   "33%",          // 300 / (6 + 3)
                                   "00 tonnes",    //
                                   "33 years",     // 1800 / 53
                                   "4.6 children", // 4 x 40 / 6 + 20 tenths
                                   "5 years",      // 30 / 6
                                   "7$ a head",    // 3 x 14 / 6
                                   "58"));         // (14 + 7 + 14) x 10 / 6
}

TEST_F(ReportFigures, AFamineGivesOneMinusSign)
{
    terrain_rules[Terrain::Grassland].food = terrain_rules[Terrain::Grassland].irrigation_bonus = 0;
    // Five citizens eat 2 food each and nothing grows, hence -10. The sum is -66 + 20 = -46
    // tenths, where both the whole part and the tenth are negative but just one sign may show.
    EXPECT_EQ(statistic(Label::StatisticFamilySize).own_text, "-4.6 children"); // -10 x 40 / 6 + 20 tenths
}

TEST_F(ReportFigures, TheLeastSicknessRanksFirst)
{
    teach(rival, {AdvanceId::HealingArts});
    const Statistic disease = statistic(Label::StatisticDisease);
    EXPECT_EQ(disease.values[rival], 25);
    EXPECT_EQ(standing_in(disease, human).rank, 2) << "the third nation's equal 50% is no better";
    EXPECT_EQ(standing_in(disease, human).leader, rival);
    EXPECT_EQ(standing_in(statistic(Label::StatisticPopulation), third).rank, 3);
}

TEST_F(ReportFigures, ANameTellsWhetherItsCityWouldCelebrateOrRiot)
{
    struct Case {
        int size, happy, unhappy;
        CityMood mood;
    };
    // Celebrating takes no unhappy citizens and at least half the city happy, rounded up: 4 of 7,
    // or 2 of 3. Disorder needs more unhappy than happy, so a tie is plain. Only the first entry
    // names its type, which fixes the type of the whole list.
    for (const auto& [size, happy, unhappy, mood] : {Case{7, 4, 0, CityMood::WouldCelebrate},
                                                     {7, 3, 0, CityMood::Plain},
                                                     {7, 5, 1, CityMood::Plain},
                                                     {6, 2, 3, CityMood::Disorder},
                                                     {4, 2, 2, CityMood::Plain},
                                                     {3, 2, 0, CityMood::WouldCelebrate},
                                                     {3, 1, 0, CityMood::Plain}}) {
        City& city = cities[capital];
        city.size = size;
        city.happy = happy;
        city.unhappy = unhappy;
        EXPECT_EQ(city_mood(city), mood) << size << " " << happy << " " << unhappy;
    }
}

TEST_F(ReportFigures, ProgressIsMeasuredAgainstTheCostTimesTheRows)
{
    cosmic.shield_box_rows = 10;
    City& city = cities[capital];
    city.shield_box = 12;
    city.production = UnitTypeId::Militia;
    unit_types[UnitTypeId::Militia].cost = 6;
    EXPECT_EQ(production_progress(city), "(12/60)");
    city.production = wonder_item(WonderId::Walls);
    improvements[wonder_improvement(WonderId::Walls)].cost = 30;
    EXPECT_EQ(production_progress(city), "(12/300)");
}

TEST_F(ReportFigures, EachEpochWithAWonderGetsOneHeading)
{
    EXPECT_TRUE(wonder_report_items().empty());
    // Set out of order on purpose: the list must come back sorted by wonder. A heading carries the
    // number of the first wonder listed under it.
    game.wonder_city[3] = wrap_i16(town);
    game.wonder_city[1] = wrap_i16(capital);
    game.wonder_city[15] = wonder_lost; // Still listed.
    std::vector<std::pair<int, bool>> items;
    for (const WonderItem& item : wonder_report_items())
        items.emplace_back(item.wonder, item.heading);
    EXPECT_THAT(items, ElementsAre(std::pair{1, true}, std::pair{1, false}, std::pair{3, false}, std::pair{15, true},
                                   std::pair{15, false}));
}

TEST_F(ReportFigures, TopCitiesCountMoodAndWonders)
{
    game.wonder_city[WonderId::Walls] = wrap_i16(town); // 12
    cities[capital].happy = 1;                          // 4, like the foreign city
    cities[place_city(third, 60, 20, 1)].unhappy = 2;   // -1
    // City 3 scores below zero and is left out, although the list has room for it.
    EXPECT_THAT(top_cities(), ElementsAre(town, capital, foreign));
    for (const int x : {10, 20, 30})
        place_city(third, x, 30, 9);
    // The list holds five. The capital and the foreign city tie at 4, and the lower index takes
    // the last place.
    EXPECT_THAT(top_cities(), ElementsAre(town, 4, 5, 6, capital));
}

TEST_F(ReportFigures, HistoriansFavourTheLaterSlotAndSkipDebtors)
{
    EXPECT_THAT(rank_for_historians(HistoryMeasure::Size), ElementsAre(human, rival, third));
    nations[human].treasury = nations[third].treasury = 50;
    nations[rival].treasury = -1;
    // Human and third tie at 50, and the later slot goes first. The rival, at -1, is dropped from
    // the list.
    EXPECT_THAT(rank_for_historians(HistoryMeasure::Wealth), ElementsAre(third, human));
}

TEST_F(ReportFigures, TheAngryAreAmongTheUnhappy)
{
    select_city(place_city(human, 30, 30, 7));
    adjust_specialist_count(1);
    set_specialist_slot(0, Specialist::Scientist);
    // One happy, two content, three unhappy of whom one is angry, and the specialist make up the
    // seven citizens. Before the specialist, the face numbers alternate between even and odd.
    EXPECT_THAT(citizen_faces(1, 3, 1), ElementsAre(0, 3, 2, 5, 4, 7, 10));
}

TEST(RulerRating, FollowsScoreAndDifficulty)
{
    EXPECT_EQ(rating_of_score(1000, Difficulty::Easiest), 40);
    EXPECT_EQ(rating_of_score(1000, Difficulty::Hard), 80);
    EXPECT_EQ(rating_of_score(10000, Difficulty::Hardest), 1300);
    // The last title starts at 192 and has no upper limit, so 5000 gets the same one.
    for (const auto& [rating, title] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 2}, {191, 22}, {192, 23}, {5000, 23}})
        EXPECT_EQ(title_index_of_rating(rating), title) << rating;
}

} // namespace
} // namespace qor
