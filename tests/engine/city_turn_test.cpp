/*
 * Runs single city turns on small hand-made maps and checks what each one leaves behind, from
 * growth, famine and finished items to unrest, pollution and computer purchases. A test places its
 * cities, sets the few fields that bring one rule into play and calls process_city_turn, then
 * reads the global game, nation and city records and the messages the scripted player was shown. A
 * turn that destroys its city returns city_gone, and the city's index no longer stands for it
 * afterwards. Two tests call the upkeep and road-link rules directly instead of running a turn.
 */
#include "base/numbers.h"
#include "engine/city/city_calc.h"
#include "engine/city/city_turn.h"
#include "engine/city/turn_steps.h"
#include "engine/trade/trade_routes.h"
#include "model/cities/city_queries.h"
#include "model/cities/production_item.h"
#include "model/map/tiles.h"
#include "model/nations/goals.h"
#include "support/rules/rules_test.h"

#include <gmock/gmock.h>

namespace qor {
namespace {

class CityTurnTest : public test::RulesTest {
protected:
    // Switches the city to `item` and moves the owner's production count along with it, so that
    // the tally still agrees with what the cities are building. The old item is taken off without
    // a test, so the city must be building a counted unit when this is called. Only the new item
    // may be something other than a unit.
    static void fill_box(int city, int item)
    {
        --nations[cities[city].owner].units_in_production[cities[city].production];
        if (is_unit_item(item))
            ++nations[cities[city].owner].units_in_production[item];
        cities[city].production = wrap_i8(item);
        // Far more than the items used here cost, so the next turn can finish the item whatever
        // the city itself produces.
        cities[city].shield_box = 1000;
    }
};

TEST_F(CityTurnTest, AFullFoodBoxGrowsTheCityUnlessItLacksWater)
{
    const int town = place_city(human, 20, 20, 4);
    const int dry = place_city(human, 40, 20, 7);
    // Only the town has the storehouse, so the 30 kept after growth is its doing. The 2 on top is
    // the turn's own surplus, which the dry city gains as well.
    set_city_improvement(town, ImprovementId::Storehouse, true);
    cities[town].food_box = 50;
    cities[dry].food_box = 80;

    process_city_turn(town);
    EXPECT_EQ(cities[town].size, 5);
    EXPECT_EQ(cities[town].food_box, 30 + 2);
    process_city_turn(dry);
    EXPECT_EQ(cities[dry].size, 7);
    // The full box of 80 is spent even though growth is refused: only the surplus of 2 is left.
    EXPECT_EQ(cities[dry].food_box, 2);
    EXPECT_TRUE(player.was_shown("FURTHERGROWTH"));
}

TEST_F(CityTurnTest, AShrinkingFoodBoxIsReportedWhenItWillSoonBeEmpty)
{
    // On tundra a city of 4 gets 2 food from its own square and 1 from each of four others, and eats 8: it loses 2 a
    // turn, and the warning comes once the box holds less than 2 + 3 * 2.
    paint_terrain(Terrain::Tundra, 0, 0, map_width, map_height);
    const int city = place_city(human, 20, 20, 4);
    // 8 is the first box that draws no warning and 7 the first that does. A box of 1 ends the turn
    // at -1, so a deficit stays in the box and is not rounded up to zero.
    for (const auto& [box, warned] : {std::pair{8, false}, {7, true}, {1, true}}) {
        player.shown.clear();
        cities[city].food_box = wrap_i16(box);
        process_city_turn(city);
        EXPECT_EQ(cities[city].food_box, box - 2);
        EXPECT_EQ(player.was_shown("FOODSHORTAGE"), warned) << box;
    }

    // Setting the option bit turns the report off; it does not ask for it.
    game.message_options.set(MessageOption::FoodShortage);
    cities[city].food_box = 7;
    cities[city].worked_tiles = 0x3F; // six squares for four citizens and the city's own
    player.shown.clear();
    process_city_turn(city);
    EXPECT_FALSE(player.was_shown("FOODSHORTAGE"));
    EXPECT_TRUE(player.was_shown("DECREASE"));
}

// Each famine costs one thing, in a fixed order: the food route goes in the first round, the
// settlers in the second and the city itself in the third. Each round must show its own message
// exactly once.
TEST_F(CityTurnTest, FamineTakesFoodRoutesThenSettlersThenTheCity)
{
    const int partner = place_city(human, 40, 20);
    const int city = place_city(human, 20, 20);
    place_unit(UnitTypeId::Settlers, human, 22, 20, city);
    add_trade_route(city, partner, Commodity::Food);

    for (const char* news : {"FAMINE2", "FAMINE0", "FAMINE1"}) {
        ASSERT_EQ(game.city_count, 2);
        process_city_turn(partner);
        // The box has to be put back below zero in each round, since one shortage takes only one
        // step along the list.
        cities[city].food_box = -1;
        const bool gone = process_city_turn(city) == city_gone;
        // The return value and the number of cities must tell the same story: both say the city
        // stands in the first two rounds and is lost in the third.
        EXPECT_EQ(gone, game.city_count == 1);
        EXPECT_EQ(player.times_shown(news), 1) << news;
    }
    EXPECT_EQ(game.city_count, 1);
    // The calculation must forget a city that is gone, or its cached figures could be taken for
    // those of a later city with the same index.
    EXPECT_EQ(city_calc.cached_city, none);
    expect_invariants();
}

TEST_F(CityTurnTest, AFamineThatEmptiesACityTellsThePlayerItIsLost)
{
    const int city = place_city(human, 20, 20);
    // A second city, so that the nation still has one when the first is lost.
    place_city(human, 40, 20);
    cities[city].food_box = -1;
    EXPECT_EQ(process_city_turn(city), city_gone);
    EXPECT_THAT(player.text_shown("FAMINE1"), testing::HasSubstr("lost"));
}

TEST_F(CityTurnTest, TheLastCitizensLeaveOnlyWhenThePlayerAgrees)
{
    const int city = place_city(human, 20, 20);
    place_city(human, 40, 20);
    fill_box(city, UnitTypeId::Settlers);
    // With no answer scripted the city stays and no settlers appear. The shields are not lost: the
    // next turn completes the unit without another fill_box.
    EXPECT_NE(process_city_turn(city), city_gone);
    EXPECT_EQ(game.unit_count, 0);

    player.answer("GHOSTTOWN", 1);
    const int treasury = nations[human].treasury;
    EXPECT_EQ(process_city_turn(city), city_gone);
    EXPECT_EQ(game.city_count, 1);
    EXPECT_EQ(game.unit_count, 1);
    // A city that dissolves into settlers leaves the treasury as it was, with neither income nor
    // upkeep booked for its last turn.
    EXPECT_EQ(nations[human].treasury, treasury);
    // The turn ends early when the city goes, and the statistics switch must be off on that path
    // too.
    EXPECT_FALSE(city_calc.city_stats_on);
    expect_invariants();
}

TEST_F(CityTurnTest, AHumanWinsAWonderThatBothHavePaidFor)
{
    const int ours = place_city(human, 20, 20);
    const int theirs = place_city(rival, 40, 20);
    fill_box(ours, wonder_item(WonderId::SpaceProgramme));
    fill_box(theirs, wonder_item(WonderId::SpaceProgramme));
    // The computer's city goes first and has the shields, so it would take the wonder if it did
    // not hold back for the human's.
    process_city_turn(theirs);
    EXPECT_EQ(game.wonder_city[WonderId::SpaceProgramme], wonder_not_built);
    EXPECT_TRUE(player.was_shown("ALMOSTWONDER"));

    process_city_turn(ours);
    EXPECT_EQ(game.wonder_city[WonderId::SpaceProgramme], ours);
    // Nothing is carried over from a finished wonder: the box drops from 1000 to 0.
    EXPECT_EQ(cities[ours].shield_box, 0);
    // Completing this wonder also shows the human the rival's city.
    EXPECT_TRUE(cities[theirs].known_by.has(human));
}

TEST_F(CityTurnTest, ThePlayerLoadsACaravan)
{
    const int city = place_city(human, 20, 20);
    // A negative entry marks goods already sent out. Opals start that way, and Tin turns negative
    // once the caravan has loaded it.
    cities[city].supplies = {Commodity::Salt, Commodity::Tin, -Commodity::Opals};
    fill_box(city, UnitTypeId::Caravan);
    player.answer("CARAVANBUILT", 3, 1);
    player.answer("CARAVANBUILT", 0);
    player.answer("CARACONFIRM", 1);
    // The last answer decides the load: choice 1 is Tin, at index 1 of the supplies.
    player.answer("CARAVANBUILT", 1);
    process_city_turn(city);
    EXPECT_TRUE(player.was_shown("NOFOODREPORT"));
    EXPECT_EQ(units[0].commodity(), Commodity::Tin);
    EXPECT_EQ(cities[city].supplies[1], -Commodity::Tin);
}

TEST_F(CityTurnTest, TheFarthestUnitAndUnaffordableBuildingsGo)
{
    const int city = place_city(human, 20, 20);
    paint_terrain(Terrain::Swamp, 0, 0, map_width, map_height); // only the city's own square gives a shield
    // The unit at 30 gets index 1. When it is disbanded the one at 22 moves down from index 2,
    // which is why units[1] is read below.
    for (const int x : {20, 30, 22})
        place_unit(UnitTypeId::Militia, human, x, 20, city);
    set_city_improvement(city, ImprovementId::Factory, true);
    process_city_turn(city);
    ASSERT_EQ(game.unit_count, 2);
    EXPECT_EQ(units[1].x, 22);
    EXPECT_FALSE(city_has_improvement(city, ImprovementId::Factory));
    EXPECT_EQ(nations[human].treasury, 170);
}

TEST_F(CityTurnTest, TheStatisticsPassWeighsEachGovernmentsSupport)
{
    // Tundra gives no trade and no square above 2, so only the support and unrest rules speak.
    paint_terrain(Terrain::Tundra, 0, 0, map_width, map_height);
    // Cleared so that the expected scores do not depend on the leanings of the tribe the fixture
    // picked.
    tribes[nations[rival].tribe].personality = {0, 0, 0};
    const int city = place_city(rival, 20, 20, 4);
    set_city_improvement(city, ImprovementId::Palace, true); // no waste
    // All four stay in the city's own square, so none of them counts as being abroad.
    for (int count = 0; count < 4; ++count)
        place_unit(UnitTypeId::Militia, rival, 20, 20, city);
    process_city_turn(city);

    const auto& scores = nations[rival].government_score;
    EXPECT_EQ(scores[Government::Anarchy], 1);         // 4 units, 3 of them free in a kingdom
    EXPECT_EQ(scores[Government::Starting], 0);        // the city's size pays for all
    EXPECT_EQ(scores[Government::Monarchy], -1);       // 3 - 4
    EXPECT_EQ(scores[Government::Republic], -4);       // none free; 7 * clamp(1 * 0, 0, 99)
    EXPECT_EQ(scores[Government::Democracy], -4 - 14); // 7 * clamp(2 * (0 + 0 + 1), 0, 99)
    EXPECT_EQ(nations[rival].best_city_production, 2); // 2 * 1 shield - no upkeep
}

TEST_F(CityTurnTest, DrillYardsCostMoreAsWarfareAdvances)
{
    using namespace ImprovementId;
    const auto upkeep = [](int improvement) { return improvement_upkeep(human, improvement); };
    game.difficulty = Difficulty::Easy;
    EXPECT_EQ(upkeep(Barracks), 0); // 1, less one at the easy levels
    game.difficulty = Difficulty::Normal;
    EXPECT_EQ(upkeep(Barracks), 1);
    teach(human, {AdvanceId::BlackPowder});
    EXPECT_EQ(upkeep(Barracks), 2);
    advances[AdvanceId::ArmouredWarfare].exists = false; // then its nearest forerunner stands for it
    // With the advance itself removed from the rules, learning its first prerequisite must raise
    // the upkeep from 2 to 3 in its place.
    teach(human, {advances[AdvanceId::ArmouredWarfare].prereq1});
    EXPECT_EQ(upkeep(Barracks), 3);

    // The wonder pays for the aqueduct but leaves the minster at 2 and the barracks at 3, so it is
    // no general exemption. The theocracy below frees the minster and the arena on its own
    // account, and the college still costs 2.
    game.wonder_city[WonderId::FreeUpkeep] = wrap_i16(place_city(human, 20, 20));
    EXPECT_EQ(upkeep(Aqueduct), 0);
    EXPECT_EQ(upkeep(Minster), 2);
    EXPECT_EQ(upkeep(Barracks), 3);
    nations[human].government = Government::Theocracy;
    EXPECT_EQ(upkeep(Minster), 0);
    EXPECT_EQ(upkeep(Arena), 0);
    EXPECT_EQ(upkeep(Aqueduct), 0);
    EXPECT_EQ(upkeep(College), 2);
}

TEST_F(CityTurnTest, LastingDisorderTopplesADemocracy)
{
    const int city = place_city(human, 20, 20, 7);
    place_city(human, 40, 20);
    nations[human].government = Government::Democracy;
    // Both turns return -3; only the government tells the first turn of disorder from the one that
    // brings it down.
    EXPECT_EQ(process_city_turn(city), -3);
    EXPECT_EQ(nations[human].government, Government::Democracy);
    EXPECT_EQ(process_city_turn(city), -3);
    EXPECT_EQ(nations[human].government, Government::Anarchy);
    // The fall of the government must not leave another city selected.
    EXPECT_EQ(current_city, city);
}

TEST_F(CityTurnTest, ARepublicGrowsForAsLongAsItCelebrates)
{
    const int city = place_city(human, 20, 20, 3);
    nations[human].government = Government::Republic;
    game.wonder_city[WonderId::Delight] = wrap_i16(city);
    process_city_turn(city);
    // The first turn only starts the celebration. Growth needs a city that was already
    // celebrating, so size 3 becomes 4 on the second turn.
    EXPECT_TRUE(cities[city].flags.has(CityFlag::Celebrating));
    EXPECT_EQ(cities[city].size, 3);
    process_city_turn(city);
    EXPECT_EQ(cities[city].size, 4);

    game.wonder_city[WonderId::Delight] = wonder_lost;
    process_city_turn(city);
    EXPECT_EQ(cities[city].size, 4);
    // Two turns of celebration give one announcement: the news is the change of mood, not the
    // mood.
    EXPECT_EQ(player.times_shown("WELOVEKING"), 1);
    EXPECT_EQ(player.times_shown("WEDONTLOVEKING"), 1);
}

TEST_F(CityTurnTest, PollutionCallsForSettlersUnlessTheScenarioForbidsIt)
{
    const int city = place_city(human, 20, 20, 2);
    teach(human, {AdvanceId::Industry, AdvanceId::MotorCars, AdvanceId::AssemblyLines, AdvanceId::Polymers});
    set_city_improvement(city, ImprovementId::SunFarm, true); // so that few shields do not offset the citizens
    nations[human].treasury = 100;
    nations[human].advance_count = 255; // leaves no room for luck
    game.game_flags.set(GameFlag::Scenario);
    scenario.flags = ScenarioFlag::NoPollution;
    process_city_turn(city);
    EXPECT_EQ(game.polluted_tiles, 0);

    // The scenario game flag stays set, so it is the scenario's own flag that held pollution back.
    scenario.flags = {};
    process_city_turn(city);
    EXPECT_EQ(game.polluted_tiles, 1);
    EXPECT_TRUE(player.was_shown("POLLUTION"));
    EXPECT_TRUE(cities[city].flags.has(CityFlag::WantsSettlerWork));
    // The request is filed among the goals of a human nation as well.
    EXPECT_EQ(nations[human].ai_goals[0].kind, GoalKind::Worker);
    EXPECT_EQ(nations[human].ai_goals[0].priority, 6);
}

TEST_F(CityTurnTest, ARiotMeltsDownAReactorUntilFusionIsKnown)
{
    game.difficulty = Difficulty::Hardest;
    // Money for the upkeep, so that the station is not sold and its absence can only mean a
    // meltdown.
    nations[human].treasury = 100;
    for (const bool fusion : {false, true}) {
        const int city = place_city(human, fusion ? 40 : 20, 20, 6);
        set_city_improvement(city, ImprovementId::AtomicStation, true);
        if (fusion)
            teach(human, {AdvanceId::Fusion});
        process_city_turn(city);
        EXPECT_EQ(city_has_improvement(city, ImprovementId::AtomicStation), fusion);
        // The meltdown halves the city from 6 to 3.
        EXPECT_EQ(cities[city].size, fusion ? 6 : 3);
    }
    EXPECT_EQ(player.times_shown("CHERNOBYL"), 1);
}

TEST_F(CityTurnTest, SettlersAreAskedToLinkCitiesOfFriendlyNations)
{
    const int city = place_city(rival, 20, 20);
    place_city(rival, 24, 20); // already linked by road
    set_tile_improvements(22, 20, TileFlag::Road, true);
    nations[rival].body_cities[1] = 2;
    place_city(third, 20, 30);
    select_city(city);
    // Without a treaty the third nation's city is no target, and the rival's own pair is linked
    // already, so nothing is left to wish for.
    EXPECT_FALSE(find_road_link_wish());

    for (const TreatyFlag treaty : {TreatyFlag::Peace, TreatyFlag::Alliance}) {
        nations[rival].treaty[third] = treaty;
        // Cleared so that the second treaty has to produce a wish of its own.
        city_calc.work_wish = 0;
        EXPECT_TRUE(find_road_link_wish());
        EXPECT_EQ(city_calc.work_wish_x, 20);
        EXPECT_EQ(city_calc.work_wish_y, 22); // the first step south, where no road is
    }
}

TEST_F(CityTurnTest, AnUndefendedComputerCityBuysShields)
{
    const int city = place_city(rival, 20, 20);
    fill_box(city, UnitTypeId::Tanks);
    cities[city].shield_box = 1;
    cities[city].flags.set(CityFlag::Disorder); // so that it adds none of its own
    nations[rival].treasury = 400;
    // No trade goes to taxes, which keeps the city's own trade out of the treasury sum below.
    nations[rival].tax_rate = 0;
    nations[rival].science_rate = full_rate;
    game.power_rank[human] = strongest_rank;
    process_city_turn(city);
    // The purchase adds 50 shields to the 1 in the box, and costs 50 gold.
    EXPECT_EQ(cities[city].shield_box, 51);
    EXPECT_EQ(nations[rival].treasury, 400 - 50 + 10);
}

} // namespace
} // namespace qor
