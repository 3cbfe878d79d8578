/*
 * Exercises the research rules by writing straight into the shared tables for the game, nations,
 * advances, improvements and unit types, calling one engine function and reading the same tables
 * back. Dialogs are answered from a script: a test queues its answers under a section key before
 * the call and afterwards looks at what was shown. The cases run from the price of an advance,
 * through choosing and granting one, to the popups that follow and the score a computer gives it.
 * Expected values are spelt out as sums, so that a wrong term can be told from a wrong total.
 */
#include "base/numbers.h"
#include "base/random.h"
#include "engine/research/advance_news.h"
#include "engine/research/research.h"
#include "engine/research/research_choice.h"
#include "harness/headless_rules.h"
#include "model/cities/city_queries.h"
#include "model/nations/advances.h"
#include "model/text/substitution.h"
#include "support/rules/rules_test.h"

#include <gmock/gmock.h>

#include <span>

namespace qor {
namespace {

using testing::ElementsAre;

// Keeps just the plain text lines of a question, in the order they were added. Items of another
// kind give a null pointer from get_if and are passed over, so a question without lines yields an
// empty list.
std::vector<std::string> lines_of(const Question& question)
{
    std::vector<std::string> lines;
    for (const Question::Item& item : question.items) {
        if (const auto* line = std::get_if<Question::Line>(&item))
            lines.push_back(line->text);
    }
    return lines;
}

class Research : public test::RulesTest {
protected:
    /// Takes the place of `RulesTest::player` for the adviser's popup, reading its section.
    struct AdvisedPlayer : test::ScriptedDialogs {
        // The list returned by choices_of is dropped on purpose, as the call is made for reading
        // the popup's section. The question is then stored as a copy, so a test can still inspect
        // it once the engine has moved on.
        void show_aside(const Question& question) override
        {
            choices_of(question);
            asides.push_back(question);
        }
        std::vector<Question> asides;
    };

    // Founds a city for the owner and records its number as the wonder's home. The column is ten
    // times the owner's number, so different owners get different squares, but a second wonder for
    // the same owner would put a second city on the first.
    static void give_wonder(int wonder, int owner)
    {
        game.wonder_city[wonder] = static_cast<std::int16_t>(place_city(owner, 10 * owner, 10));
    }
};

TEST_F(Research, CostFollowsKnowledgeDifficultyAndTheLeader)
{
    struct Case {
        int nation, difficulty, known, leader_known, turn, tree, cost;
    };
    // The sums in the table give the price for one advance already known, which is then multiplied
    // by the number known. For the second case 10 + 10 * 7 / 20 is 13 in whole numbers, and 13 *
    // 10 makes 130. The lower bound of a sum is 11 less the number known, with none counted as
    // one.
    cosmic.research_factor = 10;
    for (const Case c : {
             Case{human, 0, 0, 0, 1, 67, 10},      // 6, raised to 11 - 1
             Case{human, 2, 10, 10, 50, 67, 130},  // 10 + 10 * 7 / 20
             Case{rival, 2, 10, 12, 50, 67, 150},  // 11 + 10 * 8 / 20
             Case{rival, 5, 10, 15, 151, 67, 110}, // 8 + 10 * 6 / 20
             Case{rival, 2, 30, 21, 80, 90, 780},  // 12 + 3 + 6 = 21, + 15, * 67 / 90 = 26
         }) {
        game.difficulty = c.difficulty;
        game.turn = c.turn;
        game.advance_count = c.tree;
        // The leader's count must be written before the nation's own. When the nation is the human
        // both lines set the same field, and the later one has to win.
        nations[human].advance_count = c.leader_known;
        nations[c.nation].advance_count = c.known;
        EXPECT_EQ(research_cost(c.nation), c.cost);
    }
    game.game_flags.set(GameFlag::Scenario);
    // The rival still knows 30 advances from the last case. A pace of 3200 against the neutral 10
    // multiplies the price by 320, far beyond what is expected here, so 32000 is the ceiling on
    // any price.
    scenario.research_factor = 3200;
    EXPECT_EQ(research_cost(rival), 32000);
}

TEST_F(Research, CostFollowsTheMapTheRulesAndTheScenario)
{
    // The defaults describe a rival at difficulty 2 on turn 1 who knows nothing, under a neutral
    // pace, so a case names just what it changes. Known and researched advances are added
    // together: 8 and 2 are paid for as 10, which turns a sum of 24 into 240.
    struct Case {
        int nation = rival, difficulty = 2, known = 0, researched = 0, leader_known = 0, leader_researched = 0;
        int turn = 1;
        GameFlags flags{};
        int year_step = 0, paradigm = 10, rules_factor = 10;
        int cost = 0;
    };
    game.advance_count = 67;
    for (const Case c : {
             // 12, + 5 * 9 / 20 = 14, * 5 / 4 = 17
             Case{.nation = human,
             .difficulty = 3,
             .known = 5,
             .leader_known = 5,
             .turn = 10,
             .flags = GameFlag::LargeMap,
             .cost = 85},
             // 13 - 1 + (25 - 160 / 8) = 17, + 12 = 29, * 4 / 5 = 23
             Case{.difficulty = 1,
             .known = 25,
             .leader_known = 30,
             .turn = 160,
             .flags = GameFlag::SmallMap,
             .cost = 575},
             // 14 * 5 / 10 = 7, + 2 * 5 / 20 = 7, raised to 11 - 2
             Case{.nation = human, .difficulty = 4, .known = 2, .leader_known = 2, .rules_factor = 5, .cost = 18},
             // the leader is not looked at: 12 * 15 / 10 = 18, + 10 * 13 / 20 = 24
             Case{.known = 8,
             .researched = 2,
             .leader_known = 20,
             .flags = GameFlag::Scenario,
             .year_step = 1,
             .paradigm = 15,
             .cost = 240},
             // 11 * 15 / 10 = 16, + 10 * 12 / 20 = 22
             Case{.known = 8,
             .researched = 2,
             .leader_known = 20,
             .flags = GameFlag::Scenario,
             .paradigm = 15,
             .cost = 220},
             // a scenario that keeps the neutral pace leaves it to the rules: 12 * 5 / 10 = 6, + 10 * 4 / 20 = 8
             Case{.known = 10, .leader_known = 10, .flags = GameFlag::Scenario, .rules_factor = 5, .cost = 80},
             // the leader's researched advances count too: 11, + 10 * 8 / 20 = 15
             Case{.known = 10, .leader_known = 8, .leader_researched = 4, .cost = 150},
             // trailing at the easiest level costs nothing: 14, + 10 * 10 / 20 = 19
             Case{.difficulty = 0, .known = 10, .leader_known = 12, .cost = 190},
             // no advance pays as for one: 12, + 0
             Case{.cost = 12},
         }) {
        // Every input is written again for each case, because a flag or factor left over from the
        // case before would alter the next price.
        game.difficulty = c.difficulty;
        game.turn = c.turn;
        game.game_flags = c.flags;
        scenario.year_increment = wrap_i16(c.year_step);
        scenario.research_factor = wrap_i16(c.paradigm);
        cosmic.research_factor = wrap_u8(c.rules_factor);
        nations[human].advance_count = wrap_u8(c.leader_known);
        nations[human].researched_count = wrap_u8(c.leader_researched);
        nations[c.nation].advance_count = wrap_u8(c.known);
        nations[c.nation].researched_count = wrap_u8(c.researched);
        EXPECT_EQ(research_cost(c.nation), c.cost) << c.cost;
    }
}

TEST_F(Research, PrerequisitesInACircleAreWalkedOnce)
{
    using namespace AdvanceId;
    // Letters needs Bronze, Bronze needs Iron and Iron needs Letters again. A walk that did not
    // remember where it had been would go round without end when asked for Pantheons, which is not
    // on the circle. The placeholders None and Never in the second slots must not be followed as
    // advances either.
    advances[Letters].prereq1 = Bronze;
    // Assigning the braces replaces the whole record, so exists has to be stated again and any
    // field not named falls back to its default.
    advances[Bronze] = {.exists = true, .prereq1 = Iron, .prereq2 = None};
    advances[Iron] = {.exists = true, .prereq1 = Letters, .prereq2 = Never};
    EXPECT_TRUE(advance_requires(Letters, Iron));
    EXPECT_TRUE(advance_requires(Iron, Bronze));
    EXPECT_TRUE(advance_requires(Bronze, Bronze));
    EXPECT_FALSE(advance_requires(Letters, Pantheons));
    EXPECT_FALSE(advance_requires(None, None));
}

TEST_F(Research, AComputerPassesOverWorthlessAdvancesWithoutADraw)
{
    for (Advance& advance : advances)
        advance.ai_value = -20;
    // Comparing the generator's state before and after shows that no random number was drawn. A
    // needless draw would shift the results of whatever is rolled next.
    const RandomState before = random_state();
    EXPECT_EQ(choose_research_ai(rival), AdvanceId::Letters); // the first root of the tree
    EXPECT_EQ(random_state(), before);

    // A human's adviser keeps skipping a third in a scenario, while the list shows every root.
    advances[AdvanceId::AncestorRites].ai_value = 50;
    game.game_flags.set(GameFlag::Scenario);
    // With 2 advances known the highly valued root is open to the adviser, with 3 it is among the
    // third passed over. The list offered to the player at that same count of 3 still holds all
    // seven roots, and the pick made there becomes the goal.
    nations[human].advance_count = 2;
    EXPECT_EQ(choose_research_ai(human), AdvanceId::AncestorRites);
    nations[human].advance_count = 3;
    EXPECT_NE(choose_research_ai(human), AdvanceId::AncestorRites);
    player.answer("RESEARCH", AdvanceId::AncestorRites);
    EXPECT_EQ(choose_next_research(human), AdvanceId::AncestorRites);
    EXPECT_THAT(choices_of(player.shown.back()).options, ElementsAre(1, 8, 9, 36, 47, 65, 86));
    EXPECT_EQ(nations[human].research_goal, AdvanceId::AncestorRites);
}

TEST_F(Research, TheGoldenAgeIsHailedInTheLastOfEqualCities)
{
    // Three towns of equal size leave the choice to the tie rule. The last one founded has index
    // 2, and its name must end up in text slot 1 for the announcement.
    for (const int x : {10, 20, 30})
        place_city(human, x, 10);
    const RandomState before = random_state();
    announce_golden_age(human);
    EXPECT_EQ(random_state(), before); // towns of size 1 draw nothing
    EXPECT_EQ(string_slots[1], cities[2].name.view());
    EXPECT_TRUE(player.was_shown("GOLDENAGE"));
}

TEST_F(Research, TheFirstToReasonGetsASecondAdvance)
{
    place_city(human, 10, 10, 3);
    nations[human].research_goal = AdvanceId::Reason;
    // 32000 and 1000 make 33000, more than a signed 16-bit number can hold. A sum that wrapped
    // would turn negative, and the advance would not be completed.
    nations[human].research_progress = 32000;
    // The queued answer is for the extra advance, which the player picks from the research list
    // once Reason is in. Both arrivals are announced, the golden age is hailed once, and the flag
    // for the bonus must be down again so that it is not paid twice.
    player.answer("RESEARCH", AdvanceId::Letters);
    add_research(human, 1000); // must not wrap

    EXPECT_TRUE(knows_advance(human, AdvanceId::Reason));
    EXPECT_TRUE(knows_advance(human, AdvanceId::Letters));
    EXPECT_EQ(player.times_shown("GOLDENAGE"), 1);
    EXPECT_EQ(player.times_shown("QORADVANCE"), 2);
    EXPECT_EQ(nations[human].advance_count, 3);
    // The surplus is not carried over to the next advance: progress starts again from nothing.
    EXPECT_EQ(nations[human].research_progress, 0);
    EXPECT_FALSE(nations[human].flags.has(NationFlag::BonusAdvanceDue));
}

TEST_F(Research, OddGrantsAreSafe)
{
    Nation& nation = nations[human];
    // A negative number must be ignored, since it would index in front of the tables. The count of
    // 1 checked below comes from Letters alone.
    grant_advance(human, -5, source_research);
    game.turn = 0;
    grant_advance(human, AdvanceId::Letters, source_research);
    EXPECT_EQ(nation.advance_count, 1);

    game.turn = 1;
    // Half of the 300 grants name Future and half name 500, which lies outside the tree. 150 of
    // one kind could not bring the future count to 255, so both kinds are counted as future
    // advances, and both counters stop at 255 instead of wrapping to zero.
    for (int i = 0; i < 300; ++i)
        grant_advance(human, i % 2 == 0 ? AdvanceId::Future : 500, human);
    EXPECT_EQ(nation.advance_count, 255);
    EXPECT_EQ(nation.future_advances, 255);
    // Future can be gained again and again, so it must not be marked as known by anyone.
    EXPECT_FALSE(known_by_anyone(AdvanceId::Future));
    EXPECT_THAT(lines_of(player.shown.back()), ElementsAre("Hittites acquire Frontier Science!"));
}

TEST_F(Research, TheScrollsShareWhatTwoOthersKnow)
{
    give_wonder(WonderId::SharedAdvances, human);
    // One other nation with Letters is not enough for the wonder. The grant to the third nation
    // makes two, and the human receives it within that same call.
    grant_advance(rival, AdvanceId::Letters, source_research);
    EXPECT_FALSE(knows_advance(human, AdvanceId::Letters));
    grant_advance(third, AdvanceId::Letters, rival);
    // The source holds 254 in place of a nation's number, as the wonder and no single nation
    // handed the advance over. The rival remains the first discoverer.
    EXPECT_EQ(nations[human].advance_source[AdvanceId::Letters], 254);
    EXPECT_EQ(game.first_discoverer[AdvanceId::Letters], rival);
    ASSERT_EQ(player.shown.size(), 1U);
    EXPECT_THAT(lines_of(player.shown[0]), ElementsAre("Hittites acquire Letters from the Hall of Scrolls!"));
}

TEST_F(Research, BlackPowderSellsBarracksAndRefitsWeakDefenders)
{
    advances[AdvanceId::ArmouredWarfare] = {.prereq1 = AdvanceId::Never};
    // The sale pays the cost times the rows in a shield box, here 4 * 10 = 40, which is what the
    // treasury is checked for.
    improvements[ImprovementId::Barracks].cost = 4;
    cosmic.shield_box_rows = 10;
    give_wonder(WonderId::UnitUpgrades, human);
    set_city_improvement(0, ImprovementId::Barracks, true);
    // Two units stand on the square but the popup is expected once, so refits are reported
    // together and not unit by unit. The veteran flag is set on the first to show that it is lost
    // when the type changes.
    const int spearmen = place_unit(UnitTypeId::Spearmen, human, 10, 10);
    place_unit(UnitTypeId::Spearmen, human, 10, 10);
    units[spearmen].flags.set(UnitFlag::Veteran);

    grant_advance(human, AdvanceId::BlackPowder, rival);
    EXPECT_EQ(nations[human].treasury, 40);
    EXPECT_FALSE(city_has_improvement(0, ImprovementId::Barracks));
    EXPECT_EQ(units[spearmen].type, UnitTypeId::Musketeers);
    EXPECT_FALSE(units[spearmen].flags.has(UnitFlag::Veteran));
    EXPECT_EQ(player.times_shown("UPGRADE"), 1);
    expect_invariants();
}

TEST_F(Research, AnAdviserSeesThePlayerThroughTheWholeTree)
{
    AdvisedPlayer advised;
    outside.dialogs = &advised;
    game.options = {GameOption::Tutorial, GameOption::Advice};
    give_wonder(WonderId::Delight, human);
    add_research(human, 1);
    // The rounds have to be enough to run the tree dry. The loop after them checks that each
    // advance below Future was reached, and the keys listed further down must have come up exactly
    // once on the way.
    for (int i = 0; i < 120; ++i)
        complete_research(human, source_research);

    for (int advance = 0; advance < AdvanceId::Future; ++advance)
        EXPECT_TRUE(knows_advance(human, advance)) << advance;
    for (const char* key :
         {"FIRSTQOR", "NEWXFORM", "NEWFORTRESS", "NEWAIRLIFT", "NEWRAILROAD", "NEWFARMLAND", "NEWPARADROP",
          "AUTOMONARCHY", "REPUBLIC", "RAILROADS", "TRADE", "ENDWONDER", "FARMLAND", "SEAFARING", "WRITING"})
        EXPECT_EQ(advised.times_shown(key), 1) << key;
    EXPECT_EQ(advised.times_shown("AUTOREV"), 3);

    // With the tree learnt and Future taken away nothing remains to be studied. Completing
    // research must then return none and leave the adviser silent, so the popups gathered so far
    // are cleared first.
    advances[AdvanceId::Future].exists = false;
    nations[human].research_goal = none;
    advised.asides.clear();
    EXPECT_EQ(complete_research(human, source_research), none);
    EXPECT_TRUE(advised.asides.empty());
}

TEST_F(Research, AThirdOfTheChoicesIsHiddenButNeverTheFirst)
{
    // The roots of the tree are 1, 8, 9, 36, 47, 65 and 86.
    nations[human].advance_count = 3;
    // The lists fit one rule: a choice drops out when its number and the count of known advances
    // leave the same remainder by three. With 3 known that hides 9 and 36. With 1 known it would
    // hide just number 1, which stays because it is the first.
    choose_next_research(human);
    EXPECT_THAT(choices_of(player.shown.back()).options, ElementsAre(1, 8, 47, 65, 86));
    nations[human].advance_count = 1;
    choose_next_research(human);
    EXPECT_THAT(choices_of(player.shown.back()).options, ElementsAre(1, 8, 9, 36, 47, 65, 86));
}

TEST_F(Research, TheGoalDialogNamesTheNextSteps)
{
    improvements[ImprovementId::Court].prereq = AdvanceId::Kingship;
    // The answers are used up in order. The first turns the list from advances to improvements,
    // the second asks for help on the Court and returns to the list, and the third finally picks
    // it. The Court stands for its prerequisite, so the steps named are those towards Kingship.
    player.answer("RESEARCHGOAL", AdvanceId::Letters, 3); // to the improvements
    player.answer("RESEARCHGOAL", ImprovementId::Court, 1);
    player.answer("RESEARCHGOAL", ImprovementId::Court);
    choose_research_goal(human, false, no_victim);
    EXPECT_TRUE(player.was_shown("HELPON"));
    EXPECT_THAT(lines_of(player.shown.back()), ElementsAre("Letters, ", "Ancestor Rites, and", "Horsemanship.  "));

    // The rival knows two advances, yet the list of what to steal names Written Law alone and
    // leaves Iron out.
    teach(rival, {AdvanceId::WrittenLaw, AdvanceId::Iron});
    player.answer("RESEARCHGOAL", AdvanceId::Kingship);
    choose_research_goal(human, false, rival);
    EXPECT_EQ(player.shown.back().key(), "STEALTHESE");
    EXPECT_THAT(lines_of(player.shown.back()), ElementsAre("Written Law.  "));
}

/// A list of one reads as one, and a list of names that take no article follows a colon.
void expect_fits_a_list(const std::string& text, std::string_view list)
{
    const std::size_t start = text.rfind(list);
    // A failed ASSERT leaves just this helper and not the test that called it. It is needed before
    // the text in front of the list can be cut out.
    ASSERT_NE(start, std::string::npos) << text;
    EXPECT_THAT(text.substr(0, start), testing::EndsWith(":\n")) << text;
    EXPECT_THAT(text, testing::Not(testing::ContainsRegex("[Tt]hese|[Tt]hings| are "))) << text;
}

TEST_F(Research, ListsOfOneReadAsOne)
{
    player.answer("RESEARCHGOAL", AdvanceId::Letters);
    choose_research_goal(human, false, no_victim);
    expect_fits_a_list(player.text_shown("RESEARCHTHESE"), "Letters.  ");

    teach(rival, {AdvanceId::WrittenLaw, AdvanceId::Iron});
    player.answer("RESEARCHGOAL", AdvanceId::Kingship);
    choose_research_goal(human, false, rival);
    expect_fits_a_list(player.text_shown("STEALTHESE"), "Written Law.  ");

    // The adviser's pick is the only advance left to study, and it opens the way to one thing.
    int pick = none;
    // Looks for the first advance that is the prerequisite of exactly one unit type or building,
    // so that the adviser's list of what it opens has a single entry. Entries in front of
    // FirstBuilding are not counted.
    for (int advance = 0; advance < AdvanceId::Future && pick == none; ++advance) {
        const auto needs = [&](const auto& row) { return row.prereq == advance; };
        const auto buildings = std::span(improvements).subspan(ImprovementId::FirstBuilding);
        if (std::ranges::count_if(unit_types, needs) + std::ranges::count_if(buildings, needs) == 1)
            pick = advance;
    }
    ASSERT_NE(pick, none);
    // Teaches everything but the pick and whatever depends on it, directly or through other
    // advances. The pick is then the sole advance whose prerequisites are met, so the choice no
    // longer depends on values or chance.
    for (int advance = 0; advance < AdvanceId::Future; ++advance) {
        if (advance != pick && !advance_requires(advance, pick))
            teach(human, {advance});
    }
    advances[AdvanceId::Future].exists = false;
    AdvisedPlayer advised;
    outside.dialogs = &advised;
    game.options.set(GameOption::Advice);
    EXPECT_EQ(choose_research(human, false), pick);
    ASSERT_EQ(advised.asides.size(), 1U);
    EXPECT_EQ(advised.asides[0].key(), "SCIENCE1");
    expect_fits_a_list(test::text_read(advised.asides[0]), lines_of(advised.asides[0]).at(0));
}

TEST_F(Research, AnAdvanceIsWorthMoreToThoseWhoNeedIt)
{
    constexpr int sailing = AdvanceId::Cartography;
    unit_types[UnitTypeId::Galley].prereq = sailing;
    advances[sailing].ai_value = 5;
    advances[sailing].modifier = 2;
    tribes[nations[rival].tribe].personality[Trait::Civility] = 0;
    place_city(rival, 10, 10);
    // The base is ai_value, 5. When the human learns the advance too, the point for being first
    // goes, and what the sea adds falls from 3 to 1, taking the score from 9 to 6.
    EXPECT_EQ(rate_advance(rival, sailing), 5 + 3 + 1); // alone on its land, and first to know

    place_city(human, 30, 10);
    teach(human, {sailing});
    EXPECT_EQ(rate_advance(rival, sailing), 5 + 1);

    treaty(rival, human).set(TreatyFlag::War);
    nations[human].advance_count = 2;
    teach(rival, {AdvanceId::Seamanship});
    EXPECT_EQ(rate_advance(rival, sailing), 5 - 2 + 1 - 1);
}

TEST_F(Research, AComputerWeighsWhatAnAdvanceOpensAndWhoHasIt)
{
    using namespace AdvanceId;
    constexpr int pots = Earthenware;
    for (const int type :
         {UnitTypeId::Galley, UnitTypeId::Carrack, UnitTypeId::Merchantman, UnitTypeId::Troopship, UnitTypeId::Bomber})
        unit_types[type].prereq = Never;
    // Clears what would otherwise add to the score: units, improvements, expiring wonders, the
    // tribe's traits and links to later advances. From a bare 4 + 1 each step below puts back one
    // influence, and its expectation starts from the total before it.
    for (Improvement& improvement : improvements)
        improvement.prereq = Never;
    for (const int later : {Fusion, Computing, Industry, Academies, Clockwork, OceanSailing, OrbitalFlight})
        advances[later] = {.exists = true, .prereq1 = None, .prereq2 = None};
    wonder_expiry.fill(none);
    advances[pots].ai_value = 4;
    advances[pots].modifier = 0;
    nations[rival].tribe = TribeId::Maya;
    tribes[TribeId::Maya].personality = {};

    EXPECT_EQ(rate_advance(rival, pots), 4 + 1); // nobody knows it yet
    improvements[ImprovementId::Dockyard].prereq = pots;
    nations[rival].ship_count = 9;
    // Ships count by whole fours, so 9 of them add 2 and not 2.25.
    EXPECT_EQ(rate_advance(rival, pots), 5 + 9 / 4);

    // Only a computer answers the humans' space race.
    teach(human, {OrbitalFlight});
    improvements[ImprovementId::ShipComponent].prereq = pots;
    advances[Fusion].prereq1 = pots;
    EXPECT_EQ(rate_advance(rival, pots), 7 + 3 + 2);
    EXPECT_EQ(rate_advance(human, pots), 4 + 1);

    // The end of a human's wonder is worth seeking, the end of one's own worth avoiding.
    wonder_expiry[WonderId::Delight] = wonder_expiry[WonderId::CityTrade] = pots;
    game.wonder_city[WonderId::Delight] = wrap_i16(place_city(human, 10, 10));
    EXPECT_EQ(rate_advance(rival, pots), 12 + 2);
    game.wonder_city[WonderId::CityTrade] = wrap_i16(place_city(rival, 30, 10));
    EXPECT_EQ(rate_advance(rival, pots), 14 - 2);

    // Once a human knows the bomber's advance, the wonders are over and the advance is no novelty.
    unit_types[UnitTypeId::Bomber].prereq = pots;
    teach(human, {pots});
    // The terms after 12 are 5 for the bomber, 1 lost with the novelty, 2 lost because the human's
    // wonder is already over, and 2 regained because the rival's own has ended as well. That makes
    // 16.
    EXPECT_EQ(rate_advance(rival, pots), 12 + 5 - 1 - 2 + 2);

    teach(rival, {Academies});
    advances[Computing].prereq1 = pots;
    EXPECT_EQ(rate_advance(rival, pots), 16 + 0 + 1);
    teach(rival, {Clockwork});
    advances[Industry].prereq1 = pots;
    EXPECT_EQ(rate_advance(rival, pots), 17 + 1);
    teach(rival, {OceanSailing});
    EXPECT_EQ(rate_advance(rival, pots), 18 + 1);
}

} // namespace
} // namespace qor
