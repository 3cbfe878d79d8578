/*
 * Checks which governments a nation may adopt, what a revolution clears away, how a computer
 * nation picks its form and when a senate steps in. Each test writes the shared game tables
 * directly, calls an engine rule and reads the outcome back from the same tables. Answers to
 * dialogs are queued before the call that asks for them, because the engine takes them while it
 * runs.
 */
#include "engine/nation/government.h"
#include "engine/research/research.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

using Governments = test::RulesTest;

TEST_F(Governments, TheCharterAllowsEveryFormThatExists)
{
    EXPECT_FALSE(government_allowed(human, Government::Monarchy));
    // The wonder opens forms without their advances, but not a form whose advance is struck from
    // the game: clearing Zealotry closes Theocracy and leaves Democracy open.
    game.wonder_city[WonderId::AnyGovernment] = static_cast<std::int16_t>(place_city(human, 10, 10));
    EXPECT_TRUE(government_allowed(human, Government::Theocracy));
    advances[AdvanceId::Zealotry].exists = false;
    EXPECT_FALSE(government_allowed(human, Government::Theocracy));
    EXPECT_TRUE(government_allowed(human, Government::Democracy));
}

TEST_F(Governments, ARevolutionEndsGrievancesAndTheTrainingOfZealots)
{
    nations[human].government = Government::Theocracy;
    cities[place_city(human, 10, 10)].production = UnitTypeId::Zealots;
    treaty(rival, human).set(TreatyFlag::Grievance);
    game.options.set(GameOption::Tutorial);

    player.answer("AUTOREV", 1);
    grant_advance(human, AdvanceId::Citizenship, rival);
    EXPECT_EQ(nations[human].government, Government::Anarchy);
    EXPECT_EQ(cities[0].production, UnitTypeId::Riflemen);
    EXPECT_TRUE(treaty(rival, human).empty());

    player.answer("PICKGOVT", Government::Republic);
    change_government(human, Government::Starting);
    EXPECT_EQ(nations[human].government, Government::Republic);
    EXPECT_TRUE(player.was_shown("DEMOCRATS"));
}

TEST_F(Governments, AComputerTakesTheBestThatItCanSupport)
{
    Nation& nation = nations[rival];
    teach(rival, {AdvanceId::Kingship, AdvanceId::Citizenship});
    treaty(human, rival).set(TreatyFlag::Embassy);
    nation.government_score = {0, 1, 5, 9, 9, 5, 9};
    choose_ai_government(rival, false);
    EXPECT_EQ(nation.government, Government::Republic); // the later of two equals
    EXPECT_EQ(nation.tax_rate, 2);
    EXPECT_TRUE(player.was_shown("OVERTHROWN"));

    // This score is the only input changed between the two calls.
    nation.government_score[Government::Anarchy] = 1;
    choose_ai_government(rival, false);
    EXPECT_EQ(nation.government, Government::Starting);
    EXPECT_TRUE(player.was_shown("CHANGED"));
}

TEST_F(Governments, TheSenateIsSlowerToShieldATreatyBreaker)
{
    nations[human].government = Government::Democracy;
    nations[rival].reputation = 2;
    treaty(rival, human).set(TreatyFlag::FirstStrike);
    // With a reputation of 2 and a first strike against the rival, a Democracy's threshold lies
    // between 54 and 55; a Republic still does not intervene at 55.
    nations[human].mood_roll = 54;
    EXPECT_FALSE(senate_forces_peace(human, rival));
    nations[human].mood_roll = 55;
    EXPECT_TRUE(senate_forces_peace(human, rival));
    nations[human].government = Government::Republic;
    EXPECT_FALSE(senate_forces_peace(human, rival));
}

} // namespace
} // namespace qor
