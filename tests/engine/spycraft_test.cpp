/*
 * Runs spies and diplomats through tables of cases: how often an agent survives a mission, what an
 * incident does to attitude and treaty, and which act a computer's agent picks. Within a test the
 * cases share one game, so each loop sets the treaties, flags or units it depends on before it
 * calls the engine and reads the outcome from the globals.
 */
#include "base/random.h"
#include "engine/spies/spies.h"
#include "engine/spies/spycraft.h"
#include "engine/units/unit_lifecycle.h"
#include "model/cities/city_queries.h"
#include "model/nations/advances.h"
#include "model/nations/treaties.h"
#include "support/rules/rules_test.h"

#include <optional>

namespace qor {
namespace {

class SpycraftTest : public test::RulesTest {
protected:
    // The nearest city for an agent that gets away; its x of 40 shows that the agent was sent
    // home.
    SpycraftTest() { place_city(rival, 40, 30); }
};

TEST_F(SpycraftTest, AgentsGetAwayAsOftenAsTheRiskAllows)
{
    struct Case {
        int type;
        bool veteran;
        SpyRisk risk;
        double escapes;
    };
    const Case cases[] = {
        {UnitTypeId::Spy, false, SpyRisk::Guards, 2.0 / 3},   {UnitTypeId::Spy, true, SpyRisk::Guards, 5.0 / 6},
        {UnitTypeId::Spy, false, SpyRisk::Ordinary, 1.0 / 2}, {UnitTypeId::Spy, true, SpyRisk::Ordinary, 3.0 / 4},
        {UnitTypeId::Spy, false, SpyRisk::High, 1.0 / 4},     {UnitTypeId::Spy, true, SpyRisk::High, 1.0 / 2},
        {UnitTypeId::Diplomat, true, SpyRisk::Guards, 0},     {UnitTypeId::Diplomat, false, SpyRisk::Ordinary, 0},
    };
    // With 3000 trials the standard error is at most sqrt(0.25 / 3000), about 0.009, so the
    // tolerance of 0.035 is nearly four times that. The fixed seed makes the result repeatable.
    constexpr int trials = 3000;
    qor::srand(2026);
    for (const Case& c : cases) {
        int escaped = 0;
        for (int trial = 0; trial < trials; ++trial) {
            const int agent = place_unit(c.type, rival, 10, 10);
            units[agent].flags.set(UnitFlag::Veteran, c.veteran);
            // False means that the agent got away. Otherwise the roll has already removed it, so
            // either way no unit is left for the next trial.
            if (!spy_survival_roll(agent, c.risk, none)) {
                ++escaped;
                EXPECT_EQ(units[agent].x, 40) << "home to the nearest city";
                delete_unit(agent);
            }
            ASSERT_EQ(game.unit_count, 0);
        }
        EXPECT_NEAR(static_cast<double>(escaped) / trials, c.escapes, 0.035)
            << "type " << c.type << " veteran " << c.veteran << " risk " << static_cast<int>(c.risk);
    }
}

TEST_F(SpycraftTest, AnIncidentAngersAsFarAsTheTreatyGoes)
{
    struct Case {
        TreatyFlag word;
        std::optional<int> attitude_change; ///< none where breaking the treaty has its own say
        bool war_after;
    };
    const Case cases[] = {
        {TreatyFlag::Contact, 20, false},        // no treaty: resentment only
        {TreatyFlag::War, 0, true},              // nothing left to spoil
        {TreatyFlag::Peace, std::nullopt, true}, // the treaty is broken
    };
    for (const Case& c : cases) {
        treaty(human, rival) = TreatyFlags{TreatyFlag::Contact, c.word};
        treaty(rival, human) = TreatyFlags{TreatyFlag::Contact, c.word};
        // Attitude carries over from case to case, so only the difference counts; a higher value
        // means more resentment.
        const int before = get_attitude(rival, human);
        diplomatic_incident(human, rival);
        if (c.attitude_change) {
            EXPECT_EQ(get_attitude(rival, human) - before, *c.attitude_change) << static_cast<int>(c.word);
        }
        EXPECT_EQ(at_war(rival, human), c.war_after) << static_cast<int>(c.word);
    }
    // Only the peace case has a treaty to turn into war.
    EXPECT_EQ(player.times_shown("INCIDENTWAR"), 1);
}

TEST_F(SpycraftTest, AComputerAgentChoosesItsActByTreatyAndPlunder)
{
    struct Case {
        bool robbed;
        TreatyFlag word;
        bool loot;
        SpyAct act;
    };
    const Case cases[] = {
        {false, TreatyFlag::Peace, true, SpyAct::Steal},
        {false, TreatyFlag::Contact, false, SpyAct::Sabotage}, // nothing to steal
        {true, TreatyFlag::Contact, true, SpyAct::Sabotage},   // a diplomat steals once per city
        {true, TreatyFlag::Peace, true, SpyAct::Embassy},
    };
    game.difficulty = Difficulty::Easiest;
    const int city = place_city(human, 20, 20, 3);
    for (const Case& c : cases) {
        treaty(rival, human) = TreatyFlags{TreatyFlag::Contact, c.word};
        cities[city].flags.set(CityFlag::AdvanceStolen, c.robbed);
        // With no advance to learn there is nothing to steal; Bronze then comes back, without
        // prerequisites, in the cases that need loot.
        for (Advance& advance : advances)
            advance.prereq1 = advance.prereq2 = AdvanceId::Never; // none exists: no loot
        if (c.loot) {
            advances[AdvanceId::Bronze].prereq1 = AdvanceId::None;
            teach(human, {AdvanceId::Bronze});
        }
        spy_menu(place_unit(UnitTypeId::Diplomat, rival, 22, 20), city);
        EXPECT_EQ(last_spy_action, c.act) << c.robbed << ' ' << static_cast<int>(c.word);
        // The theft leaves rival with Bronze, so a later case that expects another one would have
        // to take it away again.
        if (c.act == SpyAct::Steal) {
            EXPECT_TRUE(knows_advance(rival, AdvanceId::Bronze));
        }
        if (c.act == SpyAct::Embassy) {
            EXPECT_TRUE(treaty(rival, human).has(TreatyFlag::Embassy));
        }
        EXPECT_EQ(game.unit_count, 0) << "a computer's diplomat is used up";
    }
}

} // namespace
} // namespace qor
