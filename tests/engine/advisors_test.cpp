/*
 * Changes a nation's state step by step and checks the number each adviser returns as its opinion.
 * The steps in a test build on one another, so moving one changes what the later lines see. The
 * last test turns from advice to change_government, which sets a computer nation's tax rate if the
 * player has an embassy with it.
 */
#include "engine/nation/advisors.h"
#include "engine/nation/government.h"
#include "model/cities/city_queries.h"
#include "model/nations/treaties.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

using Advisors = test::RulesTest;

TEST_F(Advisors, TradeAdviceRunsFromDebtToSurplus)
{
    const int city = place_city(human, 20, 20);
    EXPECT_EQ(trade_advisor_opinion(human, 0), 2); // no coinage
    teach(human, {AdvanceId::Coinage});
    EXPECT_EQ(trade_advisor_opinion(human, 0), 4); // one city wants no bazaar yet, but commerce is unknown
    teach(human, {AdvanceId::Commerce});
    EXPECT_EQ(trade_advisor_opinion(human, 0), 6);
    set_city_improvement(city, ImprovementId::Shrine, true); // 1 gold of upkeep, no tax
    EXPECT_EQ(trade_advisor_opinion(human, 0), 1);
    // The building still costs 1 gold with no tax to pay for it; the 100 gold in hand is enough to
    // lift the warning.
    nations[human].treasury = 100;
    EXPECT_EQ(trade_advisor_opinion(human, 0), 6);
    EXPECT_EQ(trade_advisor_opinion(human, 1), 2); // no credit
}

TEST_F(Advisors, ScienceAdviceLooksAtRatesBuildingsAndRivals)
{
    const int city = place_city(human, 20, 20);
    place_city(human, 40, 20);
    nations[human].advance_count = nations[rival].advance_count = 5;
    teach(human, {improvements[ImprovementId::Archive].prereq});

    struct Rate {
        int government, science_rate;
        bool too_low;
    };
    // The rate that is enough depends on the government: 5 is too low for a Monarchy, 4 will do
    // for a Republic, and a Theocracy gets no complaint at 0. The last row leaves a rate that
    // passes, which the checks after the loop rely on.
    for (const Rate r : {Rate{Government::Monarchy, 5, true},
                         {Government::Theocracy, 0, false},
                         {Government::Republic, 3, true},
                         {Government::Republic, 4, false}}) {
        nations[human].government = r.government;
        nations[human].science_rate = r.science_rate;
        EXPECT_EQ(science_advisor_opinion(human, 0) == 2, r.too_low) << r.government << " " << r.science_rate;
    }
    EXPECT_EQ(science_advisor_opinion(human, 0), 3); // no archive in either city
    set_city_improvement(city, ImprovementId::Archive, true);
    EXPECT_EQ(science_advisor_opinion(human, 0), 5); // one rival of four nations in play is level
    nations[third].advance_count = 5;
    EXPECT_EQ(science_advisor_opinion(human, 0), 1);
}

TEST_F(Advisors, ForeignAdviceWeighsContactsWarsAndWhatTheViewerKnows)
{
    teach(human, {AdvanceId::RecordKeeping});
    for (const int other : {rival, third})
        set_treaty_flags(human, other, TreatyFlag::Contact);
    game.power_rank[human] = 1;
    EXPECT_EQ(foreign_advisor_opinion(human, 0), 2);
    // Flags and treaties pile up from here to the end of the test; none is cleared again.
    nations[human].flags.set(NationFlag::HasSignedAlliance);
    EXPECT_EQ(foreign_advisor_opinion(human, 0), 6);
    nations[human].flags.set(NationFlag::HasTradedAdvances);
    EXPECT_EQ(foreign_advisor_opinion(human, 0), 5); // no embassy
    treaty(human, rival).set(TreatyFlag::Embassy);
    EXPECT_EQ(foreign_advisor_opinion(human, 0), 7);
    for (const int other : {rival, third})
        treaty(human, other).set(TreatyFlag::War);
    EXPECT_EQ(foreign_advisor_opinion(human, 0), 5); // at war with all, and one of them unknown
    treaty(human, third).set(TreatyFlag::Embassy);
    EXPECT_EQ(foreign_advisor_opinion(human, 0), 6);
    // Wars and embassies stay as they are, so the reputation of 2 alone turns the 6 into a 4.
    nations[human].reputation = 2;
    EXPECT_EQ(foreign_advisor_opinion(human, 0), 4);
    EXPECT_EQ(foreign_advisor_opinion(human, 2), 3); // no secret service
}

TEST_F(Advisors, TheMoodAdviserAsksASenateForLuxuries)
{
    const int city = place_city(human, 20, 20);
    struct Case {
        int government, luxury_rate;
        int happy, unhappy;
        CityFlags flags;
        int opinion;
    };
    // Equal moods give 4 without luxuries and 5 with them, under a Republic as under a Monarchy.
    // In disorder the government matters: at luxury 2 a Democracy gets 1 and a Republic 3.
    const Case cases[] = {
        {Government::Republic, 0, 1, 1, {}, 4},
        {Government::Republic, 2, 1, 1, {}, 5},
        {Government::Republic, 2, 2, 1, CityFlag::Celebrating, 6},
        {Government::Democracy, 0, 0, 1, CityFlag::Disorder, 2},
        {Government::Democracy, 2, 0, 1, CityFlag::Disorder, 1},
        {Government::Republic, 2, 0, 1, CityFlag::Disorder, 3},
        {Government::Monarchy, 0, 1, 1, {}, 4},
        {Government::Monarchy, 1, 1, 1, {}, 5},
    };
    for (const Case& c : cases) {
        nations[human].government = c.government;
        nations[human].science_rate = 5;
        // Luxury is what the other two rates leave of ten: with science at 5, a wanted luxury of 2
        // needs a tax of 3.
        nations[human].tax_rate = static_cast<std::uint8_t>(5 - c.luxury_rate);
        cities[city].happy = static_cast<std::uint8_t>(c.happy);
        cities[city].unhappy = static_cast<std::uint8_t>(c.unhappy);
        cities[city].flags = c.flags;
        EXPECT_EQ(attitude_advisor_opinion(human), c.opinion) << c.government << " " << c.luxury_rate;
    }
}

TEST_F(Advisors, AComputerFollowedByThePlayerSetsTheRatesOfItsNewGovernment)
{
    treaty(human, rival).set(TreatyFlag::Embassy);
    // Indexed by government number, so the order of the entries has to follow that of the
    // governments.
    constexpr std::array<int, government_count> tax_rates{4, 4, 3, 3, 3, 2, 2};
    for (int government = 0; government < government_count; ++government) {
        change_government(rival, government);
        EXPECT_EQ(nations[rival].tax_rate, tax_rates[government]) << government;
    }
    treaty(human, rival).clear(TreatyFlag::Embassy);
    // 7 is not in the table above, so a rate that was kept cannot be mistaken for one just set.
    nations[rival].tax_rate = 7;
    change_government(rival, Government::Monarchy);
    EXPECT_EQ(nations[rival].tax_rate, 7);
    EXPECT_EQ(nations[rival].government, Government::Monarchy);
}

} // namespace
} // namespace qor
