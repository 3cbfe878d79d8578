#include "engine/research/research.h"
#include "engine/research/research_choice.h"
#include "harness/headless_rules.h"
#include "model/cities/city_queries.h"
#include "model/nations/advances.h"
#include "support/rules/rules_test.h"

#include <gmock/gmock.h>

namespace qor {
namespace {

using testing::ElementsAre;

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
        void show_aside(const Question& question) override
        {
            choices_of(question);
            asides.push_back(question);
        }
        std::vector<Question> asides;
    };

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
        nations[human].advance_count = c.leader_known;
        nations[c.nation].advance_count = c.known;
        EXPECT_EQ(research_cost(c.nation), c.cost);
    }
    game.game_flags.set(GameFlag::Scenario);
    scenario.research_factor = 3200;
    EXPECT_EQ(research_cost(rival), 32000);
}

TEST_F(Research, TheFirstToReasonGetsASecondAdvance)
{
    place_city(human, 10, 10, 3);
    nations[human].research_goal = AdvanceId::Reason;
    nations[human].research_progress = 32000;
    player.answer("RESEARCH", AdvanceId::Letters);
    add_research(human, 1000); // must not wrap

    EXPECT_TRUE(knows_advance(human, AdvanceId::Reason));
    EXPECT_TRUE(knows_advance(human, AdvanceId::Letters));
    EXPECT_EQ(player.times_shown("GOLDENAGE"), 1);
    EXPECT_EQ(player.times_shown("QORADVANCE"), 2);
    EXPECT_EQ(nations[human].advance_count, 3);
    EXPECT_EQ(nations[human].research_progress, 0);
    EXPECT_FALSE(nations[human].flags.has(NationFlag::BonusAdvanceDue));
}

TEST_F(Research, OddGrantsAreSafe)
{
    Nation& nation = nations[human];
    grant_advance(human, -5, source_research);
    game.turn = 0;
    grant_advance(human, AdvanceId::Letters, source_research);
    EXPECT_EQ(nation.advance_count, 1);

    game.turn = 1;
    for (int i = 0; i < 300; ++i)
        grant_advance(human, i % 2 == 0 ? AdvanceId::Future : 500, human);
    EXPECT_EQ(nation.advance_count, 255);
    EXPECT_EQ(nation.future_advances, 255);
    EXPECT_FALSE(known_by_anyone(AdvanceId::Future));
    EXPECT_THAT(lines_of(player.shown.back()), ElementsAre("Hittites acquire Frontier Science!"));
}

TEST_F(Research, TheScrollsShareWhatTwoOthersKnow)
{
    give_wonder(WonderId::SharedAdvances, human);
    grant_advance(rival, AdvanceId::Letters, source_research);
    EXPECT_FALSE(knows_advance(human, AdvanceId::Letters));
    grant_advance(third, AdvanceId::Letters, rival);
    EXPECT_EQ(nations[human].advance_source[AdvanceId::Letters], 254);
    EXPECT_EQ(game.first_discoverer[AdvanceId::Letters], rival);
    ASSERT_EQ(player.shown.size(), 1U);
    EXPECT_THAT(lines_of(player.shown[0]), ElementsAre("Hittites acquire Letters from the Hall of Scrolls!"));
}

TEST_F(Research, BlackPowderSellsBarracksAndRefitsWeakDefenders)
{
    advances[AdvanceId::ArmouredWarfare] = {.prereq1 = AdvanceId::Never};
    improvements[ImprovementId::Barracks].cost = 4;
    cosmic.shield_box_rows = 10;
    give_wonder(WonderId::UnitUpgrades, human);
    set_city_improvement(0, ImprovementId::Barracks, true);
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
    for (int i = 0; i < 120; ++i)
        complete_research(human, source_research);

    for (int advance = 0; advance < AdvanceId::Future; ++advance)
        EXPECT_TRUE(knows_advance(human, advance)) << advance;
    for (const char* key : {"FIRSTQOR", "NEWXFORM", "NEWFORTRESS", "NEWAIRLIFT", "NEWRAILROAD", "NEWFARMLAND",
                            "NEWPARADROP", "AUTOMONARCHY", "REPUBLIC", "RAILROADS", "TRADE", "ENDWONDER"})
        EXPECT_EQ(advised.times_shown(key), 1) << key;
    EXPECT_EQ(advised.times_shown("AUTOREV"), 3);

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
    choose_next_research(human);
    EXPECT_THAT(choices_of(player.shown.back()).options, ElementsAre(1, 8, 47, 65, 86));
    nations[human].advance_count = 1;
    choose_next_research(human);
    EXPECT_THAT(choices_of(player.shown.back()).options, ElementsAre(1, 8, 9, 36, 47, 65, 86));
}

TEST_F(Research, TheGoalDialogNamesTheNextSteps)
{
    improvements[ImprovementId::Court].prereq = AdvanceId::Kingship;
    player.answer("RESEARCHGOAL", AdvanceId::Letters, 3); // to the improvements
    player.answer("RESEARCHGOAL", ImprovementId::Court, 1);
    player.answer("RESEARCHGOAL", ImprovementId::Court);
    choose_research_goal(human, false, no_victim);
    EXPECT_TRUE(player.was_shown("HELPON"));
    EXPECT_THAT(lines_of(player.shown.back()), ElementsAre("Letters, ", "Ancestor Rites, and", "Horsemanship.  "));

    teach(rival, {AdvanceId::WrittenLaw, AdvanceId::Iron});
    player.answer("RESEARCHGOAL", AdvanceId::Kingship);
    choose_research_goal(human, false, rival);
    EXPECT_EQ(player.shown.back().key(), "STEALTHESE");
    EXPECT_THAT(lines_of(player.shown.back()), ElementsAre("Written Law.  "));
}

TEST_F(Research, AnAdvanceIsWorthMoreToThoseWhoNeedIt)
{
    constexpr int sailing = AdvanceId::Cartography;
    unit_types[UnitTypeId::Galley].prereq = sailing;
    advances[sailing].ai_value = 5;
    advances[sailing].modifier = 2;
    tribes[nations[rival].tribe].personality[Trait::Civility] = 0;
    place_city(rival, 10, 10);
    EXPECT_EQ(rate_advance(rival, sailing), 5 + 3 + 1); // alone on its land, and first to know

    place_city(human, 30, 10);
    teach(human, {sailing});
    EXPECT_EQ(rate_advance(rival, sailing), 5 + 1);

    treaty(rival, human).set(TreatyFlag::War);
    nations[human].advance_count = 2;
    teach(rival, {AdvanceId::Seamanship});
    EXPECT_EQ(rate_advance(rival, sailing), 5 - 2 + 1 - 1);
}

} // namespace
} // namespace qor
