/*
 * Plays whole games through play() and judges them by the Report that comes back and by the global
 * state the last run leaves behind, such as units, map_view_states and scenario_events. Options
 * are written with designated initialisers, so a test names just the settings it departs from.
 * Because those globals outlive a call, the order of the play() calls within a test matters.
 */
#include "autoplay/autoplay.h"
#include "engine/events/triggers.h"
#include "model/events/event_list.h"
#include "model/records/tables.h"
#include "support/files/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace qor::autoplay {
namespace {

class Autoplay : public ::testing::Test {
    // No test names this member; it matters for its lifetime. GoogleTest builds a new fixture for
    // each test, so the folder object exists before the body runs and goes after it.
    test::GameFolder folder_;
};

TEST_F(Autoplay, ReadsItsCommandLine)
{
    using Words = std::vector<std::string_view>;
    const auto options = parse_options(Words{"--size", "75x120", "--human", "--seed", "9", "--turns", "30"});
    ASSERT_TRUE(options);
    EXPECT_EQ(options->size, (Size{75, 120}));
    EXPECT_EQ(options->turns, 30);
    EXPECT_TRUE(options->human);
    // The last word is printed on failure and differs in all five lines, so it tells which one was
    // wrongly accepted.
    for (const Words& bad : {Words{"--human"}, Words{"--seed"}, Words{"--seed", "1x"},
                             Words{"--seed", "1", "--size", "101x100"}, Words{"--seed", "1", "--nations", "8"}})
        EXPECT_FALSE(parse_options(bad)) << bad.back();
}

TEST_F(Autoplay, LoadsWhatItSavedAndRefusesOtherFiles)
{
    const Report saved = play({.seed = 3, .turns = 0, .save = "NEW.SAV"});
    ASSERT_EQ(saved.problems, std::vector<std::string>{});
    // The saved views open on the player's own pieces, not on the middle of an unseen world.
    const MapViewState& view = map_view_states[0];
    EXPECT_TRUE(std::ranges::any_of(std::span(units.data(), game.unit_count), [&](const Unit& unit) {
        return unit.owner == viewing_nation && unit.x == view.centre_x && unit.y == view.centre_y;
    }));
    // Keeps the next comparison from passing on two empty worlds, 0 == 0.
    EXPECT_GT(saved.units, 0);
    EXPECT_EQ(play({.turns = 0, .load = "NEW.SAV"}).units, saved.units);
    EXPECT_EQ(play({.load = "RULES.TXT"}).outcome, Outcome::FileRefused);
}

TEST_F(Autoplay, ALoadedScenarioPlaysWithItsEvents)
{
    const Report report = play({.seed = 2, .turns = 0, .load = "SCENARIO/CROWN/CROWN.SCN"});
    ASSERT_EQ(report.outcome, Outcome::Played);
    EXPECT_TRUE(events_loaded);
    EXPECT_EQ(scenario_events.size(), 13); // the @IF blocks of its EVENTS.TXT
}

TEST_F(Autoplay, ASecondGameInOneProcessRepeatsTheFirst)
{
    const Options options{.seed = 5, .size = {40, 50}, .turns = 80, .human = true, .check = true};
    const Report first = play(options);
    EXPECT_EQ(first.problems, std::vector<std::string>{});
    EXPECT_GT(first.cities, 7);
    EXPECT_NE(play({.seed = 6, .turns = 40}).state_hash, first.state_hash);
    // The game with seed 6 ran in between and left its own state in the globals, so an equal hash
    // here also shows that none of it carries over into a new game.
    EXPECT_EQ(play(options).state_hash, first.state_hash);
}

struct WholeGame {
    const char* name;
    Options options;

    // PrintToStringParamName builds the test's name from this output, so each name must be unique
    // and made of letters, digits or underscores.
    friend void PrintTo(const WholeGame& whole_game, std::ostream* out) { *out << whole_game.name; }
};

class CompleteGame : public Autoplay, public ::testing::WithParamInterface<WholeGame> {};

TEST_P(CompleteGame, ReachesItsEndWithoutABrokenInvariantOrAMissingText)
{
    Options options = GetParam().options;
    options.check = true;
    const Report report = play(options);
    EXPECT_EQ(report.problems, std::vector<std::string>{});
    EXPECT_TRUE(game.game_flags.has(GameFlag::FinalReportsShown)) << "turn " << report.turns;
    EXPECT_GT(report.best_advances, 5);
}

const WholeGame whole_games[] = {
    {"SmallestWorld", {.seed = 4, .size = {25, 40}, .nations = 3}},
    {"Crowded", {.seed = 1, .size = {30, 40}, .difficulty = 5}},
    {"Roomy", {.seed = 2, .size = {40, 50}, .difficulty = 2, .nations = 4}},
    {"HumanAtTheEasiestLevel", {.seed = 1, .size = {40, 50}, .difficulty = 0, .nations = 3, .human = true}},
    {"HumanAmongSeven", {.seed = 2, .size = {40, 50}, .difficulty = 2, .human = true}},
    {"HumanAtTheHardestLevel", {.seed = 3, .size = {50, 80}, .difficulty = 5, .nations = 5, .human = true}},
};

INSTANTIATE_TEST_SUITE_P(Worlds, CompleteGame, ::testing::ValuesIn(whole_games), ::testing::PrintToStringParamName());

// Any change to the rules reshuffles every game, so this asks for no particular seed.
TEST_F(Autoplay, ComputerNationsReachSpaceOnTheirOwn)
{
    // The first launch ends the test as passed; only 20 games in a row without one reach the
    // failure below.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        if (play({.seed = seed}).happenings.launches > 0)
            return;
    }
    FAIL() << "no launch in 20 games";
}

} // namespace
} // namespace qor::autoplay
