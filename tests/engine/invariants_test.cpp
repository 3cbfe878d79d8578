// The checker that the other tests rely on must itself notice a slip.
#include "harness/invariants.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

using Invariants = test::RulesTest;

TEST_F(Invariants, AUnitThatChangesSidesMustLeaveItsHomeAndItsTally)
{
    const int unit = place_unit(UnitTypeId::Militia, rival, 10, 10, place_city(human, 20, 20));
    // The one slip is the home: a rival unit is supported by a human city.
    EXPECT_EQ(check_invariants().size(), 1U);
    units[unit].home_city = no_home_city;
    expect_invariants();
    // Exchanging the tallies makes the count wrong for both nations, which gives two slips.
    std::swap(nations[human].units_alive, nations[rival].units_alive);
    EXPECT_EQ(check_invariants().size(), 2U);
}

TEST_F(Invariants, OnlyAFreshCaptureExcusesAnUncountedCity)
{
    City& city = cities[place_city(human, 20, 20)];
    EXPECT_TRUE(check_tallies_after_planning(human).empty());
    nations[human].city_count = 0;
    EXPECT_EQ(check_tallies_after_moves(human).size(), 1U);
    // A capture on record explains the missing count straight after the moves, but by the end of
    // planning the tally must be right again.
    city.previous_owner = rival;
    city.captured_turn = 1;
    EXPECT_TRUE(check_tallies_after_moves(human).empty());
    EXPECT_EQ(check_tallies_after_planning(human).size(), 1U);
}

} // namespace
} // namespace qor
