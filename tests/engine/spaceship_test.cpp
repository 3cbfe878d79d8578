/*
 * Checks spaceships from building to arrival, then nation scores and advisor opinions. Most ship
 * tests write the parts straight into the nation with build; compute_spaceship_stats then fills
 * the shared spaceship_stats and sets the nation's arrival year, so it has to run again after a
 * change of parts. Tests of add_spaceship_part go through the choice of a part, its dialogs and
 * the computer's launch instead. The Verdicts tests set up cities, units and flags and compare
 * scores and opinion numbers.
 */
#include "base/numbers.h"
#include "engine/nation/advisors.h"
#include "engine/nation/score.h"
#include "engine/nation/spaceship.h"
#include "model/cities/city_queries.h"
#include "model/nations/spaceship_state.h"
#include "model/nations/treaties.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

class Spaceship : public test::RulesTest {
protected:
    Spaceship()
    {
        game.year = 1950;
        cosmic.flight_time_factor = 75;
    }

    // The order is structure, propulsion, fuel, then three kinds of module. Setting the parts
    // directly causes no dialogs and no launch, which add_spaceship_part may.
    static void build(int nation, std::array<std::int16_t, ship_part_count> parts)
    {
        nations[nation].spaceship_parts = parts;
        nations[nation].spaceship_flags.set(SpaceshipFlag::Started);
    }
};

TEST_F(Spaceship, TheStructureLimitsWhatCounts)
{
    build(human, {15, 8, 8, 4, 4, 4});
    build(rival, {15, 8, 8, 4, 4, 4});
    const std::array human_usable{15, 4, 3, 2, 1, 1};
    for (int kind = 0; kind < ship_part_count; ++kind)
        EXPECT_EQ(spaceship_parts_usable(human, kind), human_usable[kind]) << kind;
    // The group figure is not the sum of figures like those above: the same modules counted by
    // kind give the human 2 + 1 + 1 = 4.
    EXPECT_EQ(ship_group_usable(rival, ShipGroup::Modules), 3);
}

TEST_F(Spaceship, ASlowShipIsLessLikelyToArrive)
{
    build(human, {15, 3, 3, 1, 1, 1});
    compute_spaceship_stats(human, true);
    EXPECT_EQ(spaceship_stats.mass, 87);
    EXPECT_EQ(spaceship_stats.flight_time, 210); // 87 * 75 / 31
    EXPECT_EQ(spaceship_stats.success, 94);
    // Flight time is in tenths of a year: 210 is 21 years after 1950.
    EXPECT_EQ(nations[human].spaceship_arrival, 1971);

    nations[human].spaceship_parts[ShipPart::LifeSupport] = 0;
    compute_spaceship_stats(human, true);
    EXPECT_EQ(spaceship_stats.success, 0);
}

TEST_F(Spaceship, AHumanChoosesAgainWhenThatKindIsFull)
{
    build(human, {0, 8, 2, 0, 0, 0});
    // The eight propulsion units fill that kind, so the first answer brings up NOFURTHER and the
    // question again; the second answer picks fuel.
    player.answer("COMPONENT", 0);
    player.answer("COMPONENT", 1);
    EXPECT_EQ(add_spaceship_part(human, ShipGroup::Components), ShipPart::Fuel);
    EXPECT_EQ(player.times_shown("NOFURTHER"), 1);
}

TEST_F(Spaceship, AComputerLaunchesOnceItIsSafeUnlessAHumanWouldArriveFirst)
{
    build(rival, {15, 3, 3, 1, 1, 0});
    build(third, {15, 3, 3, 1, 1, 0});
    // The last missing module completes the ship, and the computer launches within this call.
    add_spaceship_part(rival, ShipGroup::Modules);
    EXPECT_TRUE(spaceship_launched(rival));
    EXPECT_EQ(game.first_launch_turn, game.turn);
    // Nothing can be added after the launch: -1, as opposed to -2 when the nation lacks the
    // knowledge.
    EXPECT_EQ(choose_spaceship_part(rival, ShipGroup::Structure), -1);

    // One more propulsion and fuel unit than third's ship has, so the human's ship arrives first
    // and third, with its own ship complete, holds back.
    build(human, {17, 4, 4, 1, 1, 1});
    nations[human].reputation = 1;
    player.answer("SPACESHIP", 0, 1);
    player.answer("LAUNCH", 1);
    show_spaceship_report(human, true);
    EXPECT_TRUE(treaty(rival, human).has(TreatyFlag::WarIntent));
    add_spaceship_part(third, ShipGroup::Modules);
    EXPECT_FALSE(spaceship_launched(third));
}

// No usable propulsion: thrust 0, so 256 hundred tonnes take 256 * 100 / 1 * 2 tenths at a factor of 200 (halved once,
// doubling the result). The full mass adds one structure part.
TEST_F(Spaceship, AShipWithoutThrustHasALongFlightNotANegativeOne)
{
    cosmic.flight_time_factor = 200;
    nations[human].spaceship_parts = {0, 8, 8, 4, 4, 4};
    compute_spaceship_stats(human, true);
    EXPECT_EQ(spaceship_stats.mass, 256);
    // Above 32767, so a signed 16-bit number would turn it negative.
    EXPECT_EQ(spaceship_stats.flight_time, 51200);
    EXPECT_EQ(spaceship_stats.success, 0);
    EXPECT_EQ(nations[human].spaceship_arrival, 1950 + 257 * 100 * 2 / 10);
}

// A computer ship of 4 structure parts supports one propulsion unit and nothing else, so structure gives way to it.
TEST_F(Spaceship, AComputerBuildsWhatItsStructureCanCarry)
{
    EXPECT_EQ(choose_spaceship_part(rival, ShipGroup::Structure), -2); // nothing known
    // The three ship improvements must follow each other in the order of the groups for this sum
    // to find them.
    for (const int group : {ShipGroup::Structure, ShipGroup::Components, ShipGroup::Modules})
        teach(rival, {improvements[ImprovementId::ShipStructure + group].prereq});
    EXPECT_EQ(choose_spaceship_part(rival, ShipGroup::Structure), ShipGroup::Structure);
    EXPECT_EQ(choose_spaceship_part(rival, ShipGroup::Modules), ShipGroup::Structure);
    build(rival, {4, 0, 0, 0, 0, 0});
    EXPECT_EQ(choose_spaceship_part(rival, ShipGroup::Structure), ShipGroup::Components);
    build(rival, {4, 1, 0, 0, 0, 0});
    // With its one propulsion unit in place the structure carries nothing more, so even a request
    // for components yields structure.
    EXPECT_EQ(choose_spaceship_part(rival, ShipGroup::Components), ShipGroup::Structure);
}

TEST_F(Spaceship, AFirstPartBringsEveryHumanWithoutAShipBackToTheTable)
{
    teach(rival, {improvements[ImprovementId::ShipStructure].prereq});
    add_spaceship_part(rival, ShipGroup::Structure);
    EXPECT_TRUE(spaceship_started(rival));
    EXPECT_EQ(nations[human].last_contact[rival], 0);
    // Contact is reset with third as well, though only rival has begun a ship.
    EXPECT_EQ(nations[human].last_contact[third], 0);

    nations[human].last_contact.fill(none);
    build(human, {1, 0, 0, 0, 0, 0});
    add_spaceship_part(third, ShipGroup::Structure);
    EXPECT_EQ(nations[human].last_contact[third], none);
}

using Verdicts = test::RulesTest;

TEST_F(Verdicts, TheScoreIsTheBestOfGrowthAndConquestUnlessObjectivesDecide)
{
    const int capital = place_city(human, 10, 10, 9);
    cities[capital].happy = 3;
    cities[capital].unhappy = 1;
    game.wonder_city[WonderId::Walls] = wrap_i16(capital);
    game.barbarian_level = 3;
    game.polluted_tiles = 1;
    game.turn = 210;
    game.peace_turns = 10;
    EXPECT_EQ(compute_nation_score(human), 11 + 20 + 25 - 10 + 30);

    game.alive_mask = NationSet::only(human);
    game.opponents = 2;
    game.rule_flags.set(RuleFlag::NoRebirth);
    // Conquest now decides: 1240 points, more than the 76 of the growth figure before.
    EXPECT_EQ(compute_nation_score(human), 200 - 500 + 1540);

    game.game_flags.set(GameFlag::Scenario);
    scenario.flags.set(ScenarioFlag::Objectives);
    scenario.objectives = {5, 3, 1, 0};
    cities[capital].flags.set(CityFlag::MajorObjective);
    // Objectives replace both figures: 60 + 1500 = 1560.
    EXPECT_EQ(compute_nation_score(human), 20 * 3 + 2 * 750);
}

TEST_F(Verdicts, AdvisorsNameTheMostPressingLackFirst)
{
    const int city = place_city(human, 10, 10);
    // Each number picks a remark. Curing one lack, first the missing units and then the missing
    // barracks, brings up the next.
    EXPECT_EQ(military_advisor_opinion(human), 1);
    for (int i = 0; i < 3; ++i)
        place_unit(UnitTypeId::Militia, human, 10, 10);
    EXPECT_EQ(military_advisor_opinion(human), 4);
    set_city_improvement(city, ImprovementId::Barracks, true);
    EXPECT_EQ(military_advisor_opinion(human), 6);

    EXPECT_EQ(science_advisor_opinion(human, 0), 2);
    nations[human].advance_count = 2;
    EXPECT_EQ(science_advisor_opinion(human, 0), 7);

    EXPECT_EQ(foreign_advisor_opinion(human, 0), 1);
    set_treaty_flags(human, rival, TreatyFlag::Contact);
    teach(human, {AdvanceId::RecordKeeping});
    nations[human].reputation = 3;
    EXPECT_EQ(foreign_advisor_opinion(human, 0), 4);

    EXPECT_EQ(attitude_advisor_opinion(human), 4);
    cities[city].unhappy = 1;
    EXPECT_EQ(attitude_advisor_opinion(human), 3);
}

} // namespace
} // namespace qor
