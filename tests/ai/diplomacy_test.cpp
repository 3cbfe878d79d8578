#include "ai/diplomacy/foreign_policy.h"
#include "ai/diplomacy/meeting.h"
#include "ai/diplomacy/proposals.h"
#include "base/random.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/meeting_state.h"
#include "model/nations/treaties.h"
#include "model/text/text_reader.h"
#include "support/rules/rules_test.h"

namespace qor {
namespace {

class Diplomacy : public test::RulesTest {
protected:
    Diplomacy()
    {
        game.turn = 41;
        for (const int nation : {human, rival, third}) {
            game.power_rank[nation] = 6;
            nations[nation].military_strength = 100;
            nations[nation].treasury = 500;
            tribes[nations[nation].tribe].personality = {};
            place_city(nation, 20 * nation, 20);
        }
        set_treaty_flags(human, rival, {TreatyFlag::Contact, TreatyFlag::Peace});
        nations[human].last_contact[rival] = 1;
    }

    /// 32 points of advantage: (2 + 1) * 32 / 32 purses, so 150 gold.
    static void make_rival_menacing()
    {
        nations[human].body_units[1] = 1;
        nations[rival].body_units[1] = nations[rival].body_attack[1] = 32;
    }

    void answer_every_tribute(int option)
    {
        for (const char* key : {"TRIBUTE0", "TRIBUTE1", "TRIBUTE2", "TRIBUTE3"})
            player.answer(key, option);
    }

    static void meet(bool asked) { hold_diplomatic_meeting(human, rival, none, none, asked); }
};

TEST_F(Diplomacy, EveryNumberedVariantHasItsText)
{
    const std::pair<std::string, std::string> variants[] = {
        {"GREETINGS0", "0123"}, {"GREETINGS1", "0123"},  {"TRIBUTE", "012389"},    {"TAKEQOR", "01289"},
        {"PROVOKE", "012"},     {"CANCELTREATY", "012"}, {"PERHAPSTHROWIN", "01"}, {"PERHAPSSECRET", "01"}};
    for (const auto& [key, digits] : variants) {
        for (const char digit : digits)
            EXPECT_TRUE(open_text_section("GAME", key + digit));
    }
    close_text_file();
}

TEST_F(Diplomacy, EachFurtherCoinBuysLessGoodwill)
{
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
    EXPECT_EQ(get_attitude(rival, human), 39);
    EXPECT_TRUE(at_peace(human, rival));
}

TEST_F(Diplomacy, RefusedTributeMeansWar)
{
    make_rival_menacing();
    meet(false);
    EXPECT_TRUE(at_war(human, rival));
    EXPECT_EQ(get_attitude(rival, human), 75);
    EXPECT_FALSE(player.was_shown("DIPLOMACY"));
}

TEST_F(Diplomacy, APeaceWonderSilencesDemands)
{
    make_rival_menacing();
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
    EXPECT_FALSE(treaty(human, rival).has_any(any_treaty));
    EXPECT_TRUE(receive_emissary(human, rival, none, none)) << "the refusal must not outlive its meeting";
}

TEST_F(Diplomacy, ADemandUsesUpTheComputersPatience)
{
    player.answer("DIPLOMACY", static_cast<int>(Proposal::DemandTribute));
    meet(true);
    EXPECT_TRUE(player.was_shown("FEEBLE"));
    EXPECT_TRUE(player.was_shown("PATIENCE"));
    meet(true);
    EXPECT_TRUE(player.was_shown("OUTAHERE"));
}

TEST_F(Diplomacy, AnAdvanceOnceGivenIsNoLongerWanted)
{
    teach(human, {AdvanceId::Bronze});
    player.answer("GIFTMENU", 1);
    player.answer("TECHGIFT", 1);
    gift_menu(human, rival);
    EXPECT_TRUE(knows_advance(rival, AdvanceId::Bronze));
    EXPECT_EQ(meeting.wanted_advance, none);
    EXPECT_EQ(nations[rival].patience, -2);
}

TEST_F(Diplomacy, TheDearestWarIsDear)
{
    set_treaty_flags(rival, third, {TreatyFlag::Contact, TreatyFlag::Peace});
    nations[rival].treasury = 900;
    nations[third].military_strength = 20000;
    nations[human].treasury = 30000;
    player.answer("FAVORMENU", 2);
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
    units[bystander].flags.set(UnitFlag::CountedIntruder);
    run_foreign_policy_turn(rival);
    EXPECT_TRUE(player.was_shown("INTRUDER"));
    EXPECT_EQ(units[intruder].x, 20);
    EXPECT_EQ(units[bystander].x, 10);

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
    nations[rival].body_attack[1] = 13;
    make_contact(rival, third, none, none);
    EXPECT_TRUE(at_war(rival, third));
    for (const int turn : {48, 64}) {
        game.turn = wrap_i16(turn);
        run_foreign_policy_turn(rival);
        EXPECT_EQ(at_war(rival, third), turn == 48);
    }
}

TEST_F(Diplomacy, APleaWithNoAdvanceToOfferBringsGoldAlone)
{
    game.turn = 32 + 4 * rival;
    set_treaty_flags(human, third, {TreatyFlag::Contact, TreatyFlag::Peace});
    set_treaty_flags(rival, third, {TreatyFlag::Contact, TreatyFlag::War, TreatyFlag::Fought});
    nations[third].military_strength = 200;
    player.answer("HELPME", 1);
    run_foreign_policy_turn(rival);
    EXPECT_TRUE(allied(human, rival));
    EXPECT_TRUE(at_war(human, third));
    EXPECT_EQ(nations[human].treasury, 750);
    EXPECT_EQ(nations[human].advance_count, 1);
}

} // namespace
} // namespace qor
