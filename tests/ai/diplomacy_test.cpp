/*
 * Sets a computer nation against the human and checks what demands, gifts, pleas and treaties do
 * to gold, attitudes and treaty flags. A typical test arranges the global nations, units and
 * treaty words, queues replies in player under the key of the dialogue they answer, then runs a
 * whole meeting, one step of it or a foreign policy turn, and reads the same globals back. Steps
 * of a meeting share the global meeting, so the agenda has to be worked out before a proposal is
 * answered. Attitude counts displeasure: gifts lower it and a refused demand raises it.
 */
#include "ai/diplomacy/foreign_policy.h"
#include "ai/diplomacy/meeting.h"
#include "ai/diplomacy/proposals.h"
#include "base/random.h"
#include "engine/city/city_lifecycle.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/meeting_state.h"
#include "model/nations/treaties.h"
#include "model/text/text_reader.h"
#include "support/rules/rules_test.h"

#include <gmock/gmock.h>

namespace qor {
namespace {

// Three nations with one city each, made in the order human, rival, third, so their cities are
// numbered 0, 1 and 2. Tests use these numbers directly, and a city added or removed here would
// shift them.
class Diplomacy : public test::RulesTest {
protected:
    Diplomacy()
    {
        game.turn = 41;
        for (const int nation : {human, rival, third}) {
            game.power_rank[nation] = 6;
            nations[nation].military_strength = 100;
            nations[nation].treasury = 500;
            // With no leanings in any of the three tribes, the expected sums hold whichever tribe
            // a nation plays.
            tribes[nations[nation].tribe].personality = {};
            // The column follows from the nation's number: the human's city is at x = 20, the
            // rival's at 40 and the third nation's at 60, all in row 20. Positions in the tests
            // are chosen around these.
            place_city(nation, 20 * nation, 20);
        }
        // Just this pair has met; a test that needs the third nation sets its treaties itself.
        set_treaty_flags(human, rival, {TreatyFlag::Contact, TreatyFlag::Peace});
        nations[human].last_contact[rival] = 1;
    }

    /// 32 points of advantage: (2 + 1) * 32 / 32 purses, so 150 gold.
    static void make_rival_menacing()
    {
        nations[human].body_units[1] = 1;
        // The 150 gold are three purses of 50, the unit in which the prices in these tests are
        // counted.
        nations[rival].body_units[1] = nations[rival].body_attack[1] = 32;
    }

    void answer_every_tribute(int option)
    {
        // The tests do not fix which wording of the demand comes up, so all four get the same
        // reply.
        for (const char* key : {"TRIBUTE0", "TRIBUTE1", "TRIBUTE2", "TRIBUTE3"})
            player.answer(key, option);
    }

    static void meet(bool asked) { hold_diplomatic_meeting(human, rival, none, none, asked); }

    /// Leaves the meeting at the point where the human speaks.
    static void open_talks()
    {
        // Goes through the opening steps by hand instead of calling hold_diplomatic_meeting, so
        // that a test can then call answer_proposal, favor_menu or gift_menu by itself. The agenda
        // depends on attitudes, treaties and cities, so call this after they are set up, and again
        // whenever they change.
        meeting.human = human;
        meeting.computer = rival;
        evaluate_diplomatic_agenda(human, rival);
        negotiate_advance_exchange(human, rival, none, none, ExchangeMode::Favour, true);
    }
};

TEST_F(Diplomacy, EveryNumberedVariantHasItsText)
{
    // Each digit is appended to its key to give a section name: "TRIBUTE" with "012389" asks for
    // TRIBUTE0 to TRIBUTE3, TRIBUTE8 and TRIBUTE9. The gap from 4 to 7 is left out on purpose of
    // the list, not looked up.
    const std::pair<std::string, std::string> variants[] = {
        {"GREETINGS0", "0123"}, {"GREETINGS1", "0123"},  {"TRIBUTE", "012389"},    {"TAKEQOR", "01289"},
        {"PROVOKE", "012"},     {"CANCELTREATY", "012"}, {"PERHAPSTHROWIN", "01"}, {"PERHAPSSECRET", "01"}};
    for (const auto& [key, digits] : variants) {
        for (const char digit : digits)
            EXPECT_TRUE(open_text_section("GAME", key + digit));
    }
    close_text_file();
}

TEST_F(Diplomacy, TheMenuOffersWhatTheTreatyAllows)
{
    using enum TreatyFlag;
    // Opens the menu and reads the choices from the dialogue shown last. An item can be something
    // other than an option, which get_if skips, and the ids collected are those of the options,
    // not their positions.
    const auto offered = [this] {
        diplomacy_menu(human, rival);
        std::vector<int> ids;
        for (const Question::Item& item : player.shown.back().items) {
            if (const auto* option = std::get_if<Question::Option>(&item))
                ids.push_back(option->id);
        }
        return ids;
    };
    struct Case {
        TreatyFlags word;
        int government;
        std::vector<int> ids;
    };
    // Ids 0, 7 and 8 are there in every row. The second row differs from the first by RecentTreaty
    // alone, which removes id 5. The last row changes the government as well as the treaty.
    const Case cases[] = {
        {Peace, Government::Starting, {0, 1, 4, 5, 7, 8}},
        {{Peace, RecentTreaty}, Government::Starting, {0, 1, 4, 7, 8}},
        {Alliance, Government::Starting, {0, 3, 6, 7, 8}},
        {Ceasefire, Government::Starting, {0, 2, 4, 7, 8}},
        {War, Government::Republic, {0, 2, 7, 8}},
    };
    for (const Case& c : cases) {
        // Takes away what the fixture or the row before has set, so that each row is judged by its
        // own word. Contact is not in the list, as the two nations have met throughout.
        clear_treaty_flags(human, rival, {Ceasefire, Peace, Alliance, War, RecentTreaty});
        set_treaty_flags(human, rival, c.word);
        nations[human].government = wrap_u8(c.government);
        EXPECT_EQ(offered(), c.ids) << c.government;
    }
}

TEST_F(Diplomacy, NuclearFearShrinksWithEveryBrokenTreatyButNeverDividesByZero)
{
    nations[human].units_alive[UnitTypeId::NuclearMissile] = 1;
    // Reputation counts broken treaties. Fear is the same 4 at none and at one, has halved by the
    // third and is still 1 at the ninth. The zero is the case that could end up as a divisor.
    for (const auto& [reputation, fear] : {std::pair{0, 4}, {1, 4}, {3, 2}, {9, 1}}) {
        nations[human].reputation = wrap_u8(reputation);
        evaluate_diplomatic_agenda(human, rival);
        EXPECT_EQ(meeting.fear, fear) << reputation;
        EXPECT_FALSE(meeting.will_demand);
    }
}

TEST_F(Diplomacy, EachFurtherCoinBuysLessGoodwill)
{
    // The first 50 gold buy 5 points, the next 100 buy 6 and the 100 after that only 5. The pair
    // 49 and 50 pins down the rounding: one coin short of the step gives 4.
    for (const auto& [gold, goodwill] : {std::pair{0, 0}, {49, 4}, {50, 5}, {150, 11}, {250, 16}})
        EXPECT_EQ(gold_goodwill(gold), goodwill) << gold;
}

TEST_F(Diplomacy, TributeBuysGoodwillAndKeepsThePeace)
{
    make_rival_menacing();
    answer_every_tribute(1);
    meet(false);
    EXPECT_EQ(nations[human].treasury, 350);
    EXPECT_EQ(nations[rival].treasury, 650);
    // The attitude starts at 50, and the 150 gold paid are worth the 11 points that gold_goodwill
    // gives for them.
    EXPECT_EQ(get_attitude(rival, human), 39);
    EXPECT_TRUE(at_peace(human, rival));
}

TEST_F(Diplomacy, RefusedTributeMeansWar)
{
    make_rival_menacing();
    // No reply to the demand has been queued, and that counts as a refusal. The meeting then ends
    // in war before the human's own menu comes up, hence the check on DIPLOMACY.
    meet(false);
    EXPECT_TRUE(at_war(human, rival));
    EXPECT_EQ(get_attitude(rival, human), 75);
    EXPECT_FALSE(player.was_shown("DIPLOMACY"));
}

TEST_F(Diplomacy, APeaceWonderSilencesDemands)
{
    make_rival_menacing();
    // City 0 is the human's. Zero is a real city number here, not a sign that nobody holds the
    // wonder.
    game.wonder_city[WonderId::Walls] = 0;
    meet(false);
    EXPECT_TRUE(player.was_shown("ACCURSEDWALL"));
    EXPECT_TRUE(at_peace(human, rival));
}

TEST_F(Diplomacy, ACeasefireLapsesWhenTheEnvoyIsSentAway)
{
    clear_treaty_flags(human, rival, TreatyFlag::Peace);
    set_treaty_flags(human, rival, TreatyFlag::Ceasefire);
    set_attitude(rival, human, 20);
    player.answer("EMISSARY", 1);
    meet(false);
    EXPECT_TRUE(player.was_shown("CEASEEXPIRE"));
    // The lapse leaves no treaty of any kind in the human's word on the rival, where the ceasefire
    // stood before.
    EXPECT_FALSE(treaty(human, rival).has_any(any_treaty));
    EXPECT_TRUE(receive_emissary(human, rival, none, none)) << "the refusal must not outlive its meeting";
}

TEST_F(Diplomacy, ADemandUsesUpTheComputersPatience)
{
    player.answer("DIPLOMACY", static_cast<int>(Proposal::DemandTribute));
    meet(true);
    EXPECT_TRUE(player.was_shown("FEEBLE"));
    EXPECT_TRUE(player.was_shown("PATIENCE"));
    // Nothing is reset between the two meetings: this one ends in OUTAHERE on account of the
    // demand made in the first.
    meet(true);
    EXPECT_TRUE(player.was_shown("OUTAHERE"));
}

TEST_F(Diplomacy, ASecretWarPlanKeepsAFriendlyFaceUntilTheNextMeeting)
{
    make_rival_menacing();
    // On top of the menace, the human is now twice as strong as the rival's 100 and disliked at
    // 60. That makes the rival plan a war instead of demanding tribute.
    nations[human].military_strength = 200;
    set_attitude(rival, human, 60);
    meet(false);
    // Treaty words have a direction: the plan stands in the rival's word on the human, so the
    // order of the arguments matters.
    EXPECT_TRUE(treaty(rival, human).has(TreatyFlag::WarIntent));
    EXPECT_FALSE(player.was_shown("TRIBUTE0") || player.was_shown("TRIBUTE1") || player.was_shown("TRIBUTE2"));

    evaluate_diplomatic_agenda(human, rival); // as the foreign minister's report does
    // What the human is shown is meeting.attitude, which may differ from the stored attitude. That
    // was set to 60, yet the face put on while the plan stands is 30 or less.
    EXPECT_LE(meeting.attitude, 30);
    EXPECT_FALSE(meeting.will_demand);
}

TEST_F(Diplomacy, ANationWithoutCitiesWithdrawsNobody)
{
    const int guest = place_unit(UnitTypeId::Militia, rival, 22, 20);
    const int bystander = place_unit(UnitTypeId::Militia, third, 18, 20);
    // City 1 is the rival's only one, so its guest beside the human's city has nowhere to go. It
    // has to go before open_talks, so that the agenda is made for a nation without cities.
    delete_city(1);
    open_talks();
    EXPECT_FALSE(answer_proposal(human, rival, Proposal::DemandWithdrawal));
    EXPECT_EQ(units[guest].x, 22);
    EXPECT_EQ(units[bystander].x, 18);
    EXPECT_TRUE(player.was_shown("NOVIOLATORS"));
    expect_invariants();
}

TEST_F(Diplomacy, AnAdvanceOnceGivenIsNoLongerWanted)
{
    teach(human, {AdvanceId::Bronze});
    // Option 1 of this menu leads on to the choice of an advance in TECHGIFT; option 3, used
    // further down, gives a unit.
    player.answer("GIFTMENU", 1);
    player.answer("TECHGIFT", 1);
    gift_menu(human, rival);
    EXPECT_TRUE(knows_advance(rival, AdvanceId::Bronze));
    EXPECT_EQ(meeting.wanted_advance, none);
    EXPECT_EQ(nations[rival].patience, -2);
}

TEST_F(Diplomacy, AnAllianceCostsGoldAndAWarOnTheComputersEnemy)
{
    set_treaty_flags(human, third, {TreatyFlag::Contact, TreatyFlag::Peace});
    set_treaty_flags(rival, third, {TreatyFlag::Contact, TreatyFlag::War});
    set_attitude(rival, human, 30);
    open_talks();
    for (const char* key : {"PERHAPSTHROWIN0", "PERHAPSTHROWIN1", "PERHAPSSOLIDARITY"})
        player.answer(key, 1);
    // The result is false although the alliance is concluded, so it cannot be read as a refusal;
    // the treaty flags tell the outcome.
    EXPECT_FALSE(answer_proposal(human, rival, Proposal::Alliance));
    // In whole numbers 10 * 100 / 201 is 4 purses, or 200 gold, out of the 500 the human starts
    // with.
    EXPECT_EQ(nations[human].treasury, 300); // 10 purses * 100 / 201
    EXPECT_TRUE(allied(human, rival));
    EXPECT_TRUE(at_war(human, third));
    // Joining the war breaks the human's peace with the third nation. The stored reputation
    // records it, while effective_reputation leaves it out for the ally who asked for it.
    EXPECT_EQ(nations[human].reputation, 1);
    EXPECT_EQ(effective_reputation(human, rival), 0) << "the breach was the computer's own idea";
}

TEST_F(Diplomacy, PeaceIsSignedUpToAnAttitudeOfFifty)
{
    clear_treaty_flags(human, rival, TreatyFlag::Peace);
    // The order matters: the peace signed at 50 would still stand if 51 came second.
    for (const int attitude : {51, 50}) {
        set_attitude(rival, human, attitude);
        open_talks();
        answer_proposal(human, rival, Proposal::Peace);
        EXPECT_EQ(at_peace(human, rival), attitude == 50);
    }
    EXPECT_EQ(player.times_shown("PEACENODISLIKE"), 1);
}

TEST_F(Diplomacy, AFrightenedEnemyPaysForACeasefire)
{
    set_treaty_flags(human, rival, TreatyFlag::War);
    nations[rival].body_units[1] = 1;
    nations[human].body_attack[1] = 5; // a fear of 5 * 2 / 2, worth 2 * 5 - 4 purses
    player.answer("PROPOSECEASE", 1);
    meet(false);
    // Six purses of 50 change hands: the human goes from 500 to 800 and the rival from 500 to 200.
    EXPECT_EQ(nations[human].treasury, 800);
    EXPECT_EQ(nations[rival].treasury, 200);
    EXPECT_FALSE(at_war(human, rival));
}

TEST_F(Diplomacy, AdvancesAreSwappedUnlessThereIsAGrievance)
{
    teach(human, {AdvanceId::Bronze});
    teach(rival, {AdvanceId::Letters});
    player.answer("EXCHANGE1", 1);
    // The refusal has to come first, since after a swap each side knows both advances and there is
    // nothing left to exchange.
    for (const bool grievance : {true, false}) {
        treaty(rival, human).set(TreatyFlag::Grievance, grievance);
        open_talks();
        EXPECT_EQ(negotiate_advance_exchange(human, rival, none, none, ExchangeMode::Favour, false), grievance ? 0 : 1);
        EXPECT_EQ(knows_advance(rival, AdvanceId::Bronze), !grievance);
        EXPECT_EQ(knows_advance(human, AdvanceId::Letters), !grievance);
    }
}

TEST_F(Diplomacy, AnExchangeIsSpokenOfAsATradeAndToTheEnvoy)
{
    teach(human, {AdvanceId::Bronze});
    teach(rival, {AdvanceId::Letters});
    player.answer("EXCHANGE1", 1);
    open_talks();
    // An ASSERT, because without an exchange the texts would not have been shown and the negative
    // matches below would prove nothing.
    ASSERT_EQ(negotiate_advance_exchange(human, rival, none, none, ExchangeMode::Favour, false), 1);
    // The player answers the envoy, and their people are "you"; what the player takes was not captured.
    EXPECT_THAT(player.text_shown("EXCHANGE1"), testing::Not(testing::ContainsRegex("[Tt]each them")));
    EXPECT_THAT(player.text_shown("TAKEQOR"),
                testing::Not(testing::ContainsRegex("[Cc]aptur|[Aa]rchive|[Rr]ansack|[Ll]oot|[Ss]poils")));
}

TEST_F(Diplomacy, AnAllySharesItsMapsWhereAMereNeighbourWillNot)
{
    teach(human, {AdvanceId::Cartography});
    teach(rival, {AdvanceId::Cartography});
    // Peace comes first because squares once seen stay seen: after the ally's exchange the
    // neighbour's refusal could no longer be observed.
    for (const TreatyFlag bond : {TreatyFlag::Peace, TreatyFlag::Alliance}) {
        set_treaty_flags(human, rival, bond);
        open_talks();
        player.answer("FAVORMENU", 3);
        favor_menu(human, rival);
        const bool shared = bond == TreatyFlag::Alliance;
        // Square (42, 20) lies beside the rival's city and (22, 20) beside the human's, so the two
        // checks show that maps pass in both directions.
        EXPECT_EQ(tile_seen_by(42, 20, human), shared);
        EXPECT_EQ(tile_seen_by(22, 20, rival), shared);
        EXPECT_EQ(cities[1].known_by.has(human), shared);
    }
}

TEST_F(Diplomacy, AGivenUnitLeavesItsHomeForTheComputersNearestCity)
{
    const int gift = place_unit(UnitTypeId::Militia, human, 20, 20, 0);
    open_talks();
    player.answer("GIFTMENU", 3);
    gift_menu(human, rival);
    EXPECT_EQ(units[gift].owner, rival);
    EXPECT_EQ(units[gift].x, 40);
    // The product is taken before the halving, so just the final half is rounded down: a cost of 1
    // would give 3 / 2 = 1.
    EXPECT_EQ(get_attitude(rival, human), 50 - 3 * unit_types[UnitTypeId::Militia].cost / 2);
    expect_invariants();
}

TEST_F(Diplomacy, AHardPressedAllyGetsTheBestUnitThatAGarrisonCanSpare)
{
    set_treaty_flags(rival, third, {TreatyFlag::Contact, TreatyFlag::Alliance});
    set_treaty_flags(third, human, {TreatyFlag::Contact, TreatyFlag::War, TreatyFlag::Fought});
    nations[third].body_policy[1] = ContinentPolicy::Defend;
    cities[2].flags.set(CityFlag::Coastal);
    place_unit(UnitTypeId::Militia, third, 60, 20);
    const int best = place_unit(UnitTypeId::Riflemen, rival, 40, 20, 1);
    give_military_aid(rival);
    // The first call must give nothing, as the Riflemen alone hold the city. Once Militia stand
    // beside them, the second call sends the better unit, and its home moves to the receiver's
    // city, number 2.
    EXPECT_EQ(units[best].owner, rival) << "it is the city's only guard";

    place_unit(UnitTypeId::Militia, rival, 40, 20);
    give_military_aid(rival);
    EXPECT_EQ(units[best].x, 60);
    EXPECT_EQ(units[best].home(), 2);
    EXPECT_TRUE(player.was_shown("MILITARYAID1"));
    expect_invariants();
}

TEST_F(Diplomacy, PeaceMellowsAnAttitudeAndWarNeverDoes)
{
    run_foreign_policy_turn(rival);
    EXPECT_EQ(get_attitude(rival, human), 48); // -3 for peace, +1 since nobody knows more than the human
    set_treaty_flags(human, rival, TreatyFlag::War);
    nations[human].military_strength = 500; // -3, which a war cancels
    run_foreign_policy_turn(rival);
    // The second turn starts from the 48 the first one left, so an unchanged figure shows that the
    // war held back the drop.
    EXPECT_EQ(get_attitude(rival, human), 48);
}

TEST_F(Diplomacy, TheDearestWarIsDear)
{
    set_treaty_flags(rival, third, {TreatyFlag::Contact, TreatyFlag::Peace});
    nations[rival].treasury = 900;
    nations[third].military_strength = 20000;
    nations[human].treasury = 30000;
    player.answer("FAVORMENU", 2);
    // This menu is answered with the number of the nation to be attacked.
    player.answer("MUSTATTACK", third);
    player.answer("MERCENARY", 1);
    favor_menu(human, rival);
    // 25000, a third more from a richer client, a third more from one who is not fighting: 44444, halved.
    EXPECT_EQ(nations[human].treasury, 30000 - 22200);
    EXPECT_TRUE(at_war(rival, third));
}

TEST_F(Diplomacy, IntrudersAreWarnedOnceAndOnlyTheirOwnersUnitsGoHome)
{
    const int intruder = place_unit(UnitTypeId::Militia, human, 42, 20);
    const int bystander = place_unit(UnitTypeId::Militia, third, 10, 10);
    // Carries the mark of a counted intruder without being one of the human's units, so the mark
    // alone must not send it away.
    units[bystander].flags.set(UnitFlag::CountedIntruder);
    run_foreign_policy_turn(rival);
    EXPECT_TRUE(player.was_shown("INTRUDER"));
    EXPECT_EQ(units[intruder].x, 20);
    EXPECT_EQ(units[bystander].x, 10);

    // The new unit takes over the flags of the one already warned, so the rival treats it as a
    // repeated intrusion and asks for an answer instead of sending it home.
    units[place_unit(UnitTypeId::Militia, human, 42, 20)].flags = units[intruder].flags;
    player.answer("VIOLATOR", 1);
    run_foreign_policy_turn(rival);
    EXPECT_TRUE(at_war(human, rival));
    expect_invariants();
}

TEST_F(Diplomacy, ComputersFightWhenTheOddsAreGoodAndForgetDistantWars)
{
    nations[rival].body_units[1] = nations[third].body_units[1] = 9;
    nations[rival].body_attack[1] = 12; // 4 * 12 / 10 falls short of 4 + 1
    EXPECT_FALSE(decide_war(rival, third));
    // One more point of attack tips it: 4 * 13 / 10 is 5, which reaches the 4 + 1 required.
    nations[rival].body_attack[1] = 13;
    make_contact(rival, third, none, none);
    EXPECT_TRUE(at_war(rival, third));
    // The war began on turn 41. It is still on after 7 turns and has been dropped after 23.
    for (const int turn : {48, 64}) {
        game.turn = wrap_i16(turn);
        run_foreign_policy_turn(rival);
        EXPECT_EQ(at_war(rival, third), turn == 48);
    }
}

TEST_F(Diplomacy, APleaWithNoAdvanceToOfferBringsGoldAlone)
{
    // The turn is tied to the nation's number; for the rival, number 2, it is 40.
    game.turn = 32 + 4 * rival;
    set_treaty_flags(human, third, {TreatyFlag::Contact, TreatyFlag::Peace});
    set_treaty_flags(rival, third, {TreatyFlag::Contact, TreatyFlag::War, TreatyFlag::Fought});
    nations[third].military_strength = 200;
    player.answer("HELPME", 1);
    run_foreign_policy_turn(rival);
    EXPECT_TRUE(allied(human, rival));
    EXPECT_TRUE(at_war(human, third));
    // The help is worth five purses of 50 on top of the 500 at the start; the advance count below
    // shows that no knowledge came with it.
    EXPECT_EQ(nations[human].treasury, 750);
    EXPECT_EQ(nations[human].advance_count, 1);
}

} // namespace
} // namespace qor
