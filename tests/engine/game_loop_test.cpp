/*
 * Exercises the turn cycle from the calendar and the order of play to the end of a reign, along
 * with the upkeep done between turns: healing, treasuries, reputations, computer rates and
 * governments, milestones, automatic saves and tips. The fixture is itself the message loop that
 * the human turn waits on, so each pump either dismisses the active unit or ends the turn, and its
 * counters show which happened. Other tests call a single step directly after setting the global
 * game state. Several of them advance the turn counter by hand, as the rules checked depend on the
 * turn number.
 */
#include "base/files.h"
#include "engine/turn/game_loop.h"
#include "engine/turn/human_turn.h"
#include "engine/turn/loop_state.h"
#include "engine/turn/state_policy.h"
#include "engine/turn/turn_tips.h"
#include "model/calendar.h"
#include "model/cities/city_queries.h"
#include "model/files/saved_game.h"
#include "model/map/tiles.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/units/unit_queries.h"
#include "support/rules/rules_test.h"

#include <gmock/gmock.h>

namespace qor {
namespace {

using testing::ElementsAre;

// Stands in for the window's message pump as well as holding the rules fixture, so a test can run
// a whole human turn without input.
class GameLoop : public test::RulesTest, public MessageLoop {
protected:
    GameLoop()
    {
        game_running = true;
        outside.message_loop = this;
    }

    /// A player who lets every unit stand, and ends the turn when asked to.
    bool pump_once() override
    {
        // A negative active unit means that nobody is waiting for orders, so the only thing left
        // is to close the turn. Otherwise the unit's moves are ended and the wait for orders is
        // lifted, which lets the turn go on to the next unit.
        if (game.active_unit < 0) {
            ++end_turn_presses;
            turn_open = false;
        } else {
            ++orders_given;
            end_unit_moves(game.active_unit);
            awaiting_orders = false;
        }
        return true;
    }

    // Plays one turn with a callback that merely records each nation, so the result is the order
    // of play without the nations' own moves.
    static std::vector<int> nations_of_next_turn()
    {
        std::vector<int> played;
        play_turn([&](int nation) { played.push_back(nation); });
        return played;
    }

    int orders_given = 0;
    int end_turn_presses = 0;
};

TEST_F(GameLoop, TheCalendarSkipsYearZeroAndSlowsDown)
{
    // Fifty years a turn at first: turn 60 is -4000 + 59 * 50 = -1050. From -1000 in turn 61 the
    // step is 25, and 40 such steps would reach year 0 in turn 101, which is given as year 1.
    for (const auto& [turn, year] : {std::pair{1, -4000}, {60, -1050}, {62, -975}, {101, 1}, {400, 1899}, {402, 1901}})
        EXPECT_EQ(turn_to_year(turn), year);
    // From the first launch on the calendar moves one year a turn: turn 60 is still -1050, so turn
    // 63 is -1047.
    game.first_launch_turn = 60;
    EXPECT_EQ(turn_to_year(63), -1047);
}

TEST_F(GameLoop, HarderLevelsAndSmallerMapsRunShorterCalendars)
{
    // Turn 200 lies in the first period of the easiest calendar (-4000 + 199 * 20) and in the third or fourth of the
    // others: 99 * 10, 1000 + 49 * 10 and 1500 + 24 * 10.
    struct Case {
        int difficulty;
        GameFlags map;
        int year;
    };
    // At the middle levels a small map shifts the calendar like one level more and a large map
    // like one level less: level 2 on a small map equals level 3 on a normal one. At levels 0 and
    // 5 the map size tried makes no difference.
    for (const Case c : {Case{0, GameFlag::SmallMap, -20},
                         {0, {}, -20},
                         {2, {}, 990},
                         {3, GameFlag::LargeMap, 990},
                         {2, GameFlag::SmallMap, 1490},
                         {3, {}, 1490},
                         {5, GameFlag::LargeMap, 1740},
                         {5, {}, 1740}}) {
        game.difficulty = c.difficulty;
        game.game_flags = c.map;
        EXPECT_EQ(turn_to_year(200), c.year) << c.difficulty << " " << c.map.bits();
    }
}

TEST_F(GameLoop, AScenarioCanCountInMonths)
{
    EXPECT_EQ(year_text(-4000), "4000 " + label_text(Label::BeforeEra));
    EXPECT_EQ(year_text(1990), label_text(Label::OfEra) + " 1990");

    game.game_flags.set(GameFlag::Scenario);
    scenario.start_year = 23000;
    // A negative increment makes the calendar count months, one a turn, so turn 13 is twelve
    // months after the start.
    scenario.year_increment = -1;
    EXPECT_EQ(turn_to_year(1), 23000);
    EXPECT_EQ(turn_to_year(13), 23012);
    EXPECT_EQ(year_text(23000), label_text(Label::FirstMonth + 8) + " 1916"); // 12 * 1916 + 8
    // Division truncates toward zero, so -5 / 12 gives year 0 and the remainder -5 is taken from
    // month index 11, giving 6.
    EXPECT_EQ(year_text(-5), label_text(Label::FirstMonth + 6) + " 0");       // counted back from the last month
}

// A resumed turn begins with the stored nation and leaves out those before it, so the barbarians
// and the human do not play twice. Naming a nation out of play leaves nobody to move.
TEST_F(GameLoop, ALoadedGameFinishesItsTurnFirst)
{
    resume_nation = rival;
    EXPECT_THAT(nations_of_next_turn(), ElementsAre(rival, third));
    resume_nation = 7; // not in play
    EXPECT_THAT(nations_of_next_turn(), ElementsAre());
    // Neither resumed turn advances the counter; the next one, which starts afresh with the
    // barbarians, does.
    EXPECT_EQ(game.turn, 1);
    EXPECT_THAT(nations_of_next_turn(), ElementsAre(barbarians, human, rival, third));
    EXPECT_EQ(game.turn, 2);
}

TEST_F(GameLoop, TheTurnEndsByItselfOnlyAfterOrders)
{
    place_unit(UnitTypeId::Militia, human, 10, 10);
    place_unit(UnitTypeId::Militia, human, 20, 10);
    human_turn_loop();
    EXPECT_EQ(orders_given, 2);
    EXPECT_EQ(end_turn_presses, 0);

    // Nothing has restored the units' moves, so no orders are given in this round, and the turn
    // then waits for the player to end it.
    human_turn_loop();
    EXPECT_EQ(end_turn_presses, 1);

    // Gives one unit its moves back. After its order the turn would close by itself, but the
    // option makes it wait for a second press.
    units[0].moves_spent = 0;
    game.options.set(GameOption::AlwaysWait);
    human_turn_loop();
    EXPECT_EQ(orders_given, 3);
    EXPECT_EQ(end_turn_presses, 2);
}

// The loop has to use up the automated unit's moves itself; the pump is never asked for an order.
TEST_F(GameLoop, AnAutomatedUnitCannotHoldUpTheTurn)
{
    units[place_unit(UnitTypeId::Settlers, human, 10, 10)].flags.set(UnitFlag::Automated);
    human_turn_loop();
    EXPECT_EQ(moves_left(0), 0);
    EXPECT_EQ(orders_given, 0);
}

TEST_F(GameLoop, AReignRunsToRetirement)
{
    // The notices expected below include the tutorial's first move and the council's meetings, so
    // both options are switched on before play starts.
    game.options = {GameOption::Tutorial, GameOption::HighCouncil};
    game.turn = 0;
    // The question whether to keep playing has no scripted answer here, and the game returns after
    // retirement without being marked as over.
    EXPECT_TRUE(play_game());
    EXPECT_EQ(game.year, 2020);
    EXPECT_EQ(game_over, GameOver::No);
    EXPECT_EQ(player.times_shown("COUNCILTIME"), 10); // without a city to meet in
    for (const char* key : {"FIRSTMOVE", "PLANRETIRE", "DORETIRE", "KEEPPLAYING"})
        EXPECT_EQ(player.times_shown(key), 1) << key;
}

TEST_F(GameLoop, OnlyTheFirstSpaceshipEndsTheGame)
{
    // Both ships are under way and due in consecutive turns, at fifty years a turn: -3950 is turn
    // 2 and -3900 turn 3.
    nations[rival].spaceship_flags = nations[third].spaceship_flags = {SpaceshipFlag::Started, SpaceshipFlag::Launched};
    nations[rival].spaceship_arrival = -3950;
    nations[third].spaceship_arrival = -3900;
    // Choosing to play on lets the second ship land in a game already won. Its landing is
    // announced, but the winner stays and the question is not repeated.
    player.answer("KEEPPLAYING", 1);
    for (int turn = 0; turn < 3; ++turn)
        EXPECT_FALSE(play_turn());
    EXPECT_EQ(winner_nation, rival);
    EXPECT_EQ(player.times_shown("EAGLEHASLANDED"), 2);
    EXPECT_EQ(player.times_shown("KEEPPLAYING"), 1);
}

TEST_F(GameLoop, UnitsHealByWhereTheyRest)
{
    // With 20 hit points a tenth is 2, which makes the rates easy to read: 2 in the open, 4 in a
    // fortress or near a city, 6 near the city with barracks, 8 in a city, and everything in one
    // with barracks.
    unit_types[UnitTypeId::Militia].hit_points = unit_types[UnitTypeId::Helicopter].hit_points = 20;
    place_city(human, 10, 10);
    set_city_improvement(place_city(human, 40, 10), ImprovementId::Barracks, true);
    set_tile_improvements(24, 30, TileFlag::Fortress, true);
    struct Case {
        int type, x, y;
        bool moved;
        int damage_left;
    };
    constexpr int land = UnitTypeId::Militia;
    // The last two cases have moved: the soldier gains nothing even beside barracks, and the
    // helicopter in the open loses a point, from 18 to 19.
    const std::vector<Case> cases{{land, 20, 30, false, 16}, {land, 24, 30, false, 14},
                                  {land, 16, 10, false, 14}, {land, 46, 10, false, 12},
                                  {land, 10, 10, false, 10}, {land, 40, 10, false, 0},
                                  {land, 40, 10, true, 18},  {UnitTypeId::Helicopter, 20, 30, true, 19}};
    for (const Case& c : cases) {
        Unit& unit = units[place_unit(c.type, human, c.x, c.y)];
        unit.damage = 18;
        unit.orders = UnitOrder::Sentry;
        unit.flags.set(UnitFlag::Moved, c.moved);
    }
    heal_units(human);
    // No other units were placed, so a unit's index is that of its case. Only a unit healed
    // completely is woken from sentry duty.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(units[i].damage, cases[i].damage_left) << i;
        EXPECT_EQ(units[i].orders == UnitOrder::None, cases[i].damage_left == 0) << i;
    }
}

TEST_F(GameLoop, TheTreasuryIsBroughtWithinBounds)
{
    // A deeply negative treasury ends at the ceiling of 30000, whereas a small debt is merely
    // raised to 0.
    for (const auto& [before, after] : {std::pair{-20000, 30000}, {-5, 0}, {31000, 30000}, {70, 70}}) {
        nations[rival].treasury = before;
        begin_nation_turn(rival);
        EXPECT_EQ(nations[rival].treasury, after);
    }
}

TEST_F(GameLoop, ReputationsRecoverSlowlyAndFasterWithTheWonder)
{
    game.difficulty = Difficulty::Easiest; // a recovery every 12 turns, for most nations every 24
    game.wonder_city[WonderId::Reputation] = wrap_i16(place_city(rival, 20, 20));
    nations[human].reputation = 3;
    nations[rival].reputation = 1;
    nations[third].reputation = 1;
    nations[rival].breach_credit[human] = 5;
    nations[third].breach_credit[human] = -1;

    // The check looks at the turn being begun: 11 leads to 12, when only the owner of the wonder
    // recovers, and 23 leads to 24, when the others have their chance too.
    game.turn = 11;
    begin_new_turn();
    EXPECT_EQ(nations[human].reputation, 3);
    EXPECT_EQ(nations[rival].reputation, 0);

    game.turn = 23;
    begin_new_turn();
    EXPECT_EQ(nations[human].reputation, 2);
    EXPECT_EQ(nations[rival].reputation, 0);
    EXPECT_EQ(nations[third].reputation, 1); // the last stain stays without the wonder
    // Both credits end where one halving toward zero puts them: 5 / 2 = 2 and -1 / 2 = 0. Two
    // halvings would have left 1.
    EXPECT_EQ(nations[rival].breach_credit[human], 2);
    EXPECT_EQ(nations[third].breach_credit[human], 0);
}

TEST_F(GameLoop, AComputerSpendsItsSurplusOnScience)
{
    struct Case {
        int treasury, government;
        bool disorder;
        int science, tax;
    };
    Nation& nation = nations[rival];
    tribes[nation.tribe].personality = {0, 0, -1};
    // Rates are in tenths. Disorder keeps one tenth back from science and tax together, so they
    // add up to 9 instead of 10. With 9000 in hand science rises as far as the government lets it,
    // to 6 or 9, while 200 is too little to move it.
    for (const Case c :
         {Case{0, 2, false, 5, 5}, {200, 2, true, 5, 4}, {9000, 1, false, 6, 4}, {9000, 6, true, 9, 0}}) {
        // The choice starts from the current rates, so both are reset for each case.
        nation.science_rate = nation.tax_rate = 5;
        nation.treasury = c.treasury;
        nation.government = c.government;
        choose_computer_rates(rival, {.disorder = c.disorder});
        EXPECT_EQ(nation.science_rate, c.science);
        EXPECT_EQ(nation.tax_rate, c.tax);
    }
}

TEST_F(GameLoop, AWarlikeTribeWantsASenateOnlyWhileFarBehind)
{
    Nation& nation = nations[rival];
    tribes[nation.tribe].personality = {1, 0, 0};
    game.nation_by_rank[strongest_rank] = human;
    // The score starts at 40: a lag of 8 advances wipes it out, 16 halves it, and 17 leaves it
    // whole.
    for (const auto& [lag, score] : {std::pair{8, 0}, {16, 20}, {17, 40}}) {
        nations[human].advance_count = nation.advance_count + lag;
        nation.government_score.fill(40);
        weigh_senate_governments(rival);
        EXPECT_EQ(nation.government_score[Government::Republic], score);
    }
}

TEST_F(GameLoop, SpiesAndGoldCountAgainstADemocracy)
{
    Nation& nation = nations[rival];
    Nation& leader = nations[human];
    tribes[nation.tribe].personality = {0, 0, 0};
    game.top_human_rank = human;
    game.nation_by_rank[strongest_rank] = human;
    leader.units_alive[UnitTypeId::Diplomat] = leader.units_alive[UnitTypeId::Spy] = 1;
    leader.spy_pressure = 2;
    leader.treasury = 100;
    nation.treasury = 50;
    // Clears the scores first, so that each reading holds only what this one weighing adds.
    const auto democracy_score = [&] {
        nation.government_score.fill(0);
        weigh_senate_governments(rival);
        return nation.government_score[Government::Democracy];
    };

    leader.government = Government::Theocracy;
    EXPECT_EQ(democracy_score(), 18); // (1 + 1 + 2) * 2, and 10 for the richer rival
    teach(rival, {AdvanceId::Suffrage});
    EXPECT_EQ(democracy_score(), 30); // a theocracy's spies are feared more: 4 * (2 + 3) + 10
    // The rival still knows the advance, so the drop back to 18 shows that the extra fear needs
    // the theocracy as well.
    leader.government = Government::Monarchy;
    EXPECT_EQ(democracy_score(), 18);

    teach(rival, {AdvanceId::Collectivism});
    // Set after the teaching, so the rival is exactly one advance behind whatever the lesson did
    // to the count. A lower power rank is weaker: at 4 the score holds, at 3 it is dropped.
    nation.advance_count = 5;
    leader.advance_count = 6;
    game.power_rank[rival] = 4;
    EXPECT_EQ(democracy_score(), 18);
    game.power_rank[rival] = 3; // weak as well as backward
    EXPECT_EQ(democracy_score(), 0);
}

// The first check records the milestone, so an immediate second one finds nothing new to announce.
TEST_F(GameLoop, EachMilestoneIsCelebratedOnce)
{
    place_city(human, 10, 10, 4); // 100,000 people
    check_population_milestone(human, 0);
    check_population_milestone(human, 0);
    EXPECT_EQ(player.times_shown("FERTILE"), 1);

    place_city(human, 20, 10, 14); // and 1,050,000
    nations[human].treasury = 45;
    check_population_milestone(human, 50);
    EXPECT_EQ(nations[human].population_milestone, 10);
    EXPECT_TRUE(player.was_shown("TAXES"));
}

TEST_F(GameLoop, AutomaticSavesRotateAndStayInTheirFolder)
{
    // The slash in the leader's name must become an underscore; left alone, it would be read as a
    // directory separator.
    replace_heap_string(tribes[nations[human].tribe].leader, "/x");
    // Turns 4 and 7 have the bit of value 4 set and overwrite the latest file, while turn 8 has it
    // clear and first moves that file to the second name.
    for (const auto& [turn, has_earlier] : {std::pair{4, false}, {7, false}, {8, true}}) {
        game.turn = turn;
        autosave_game(human);
        EXPECT_TRUE(is_file(folder.path("_x_Auto.SAV")));
        EXPECT_EQ(is_file(folder.path("_x_Auto2.SAV")), has_earlier);
    }
}

TEST_F(GameLoop, AFailingAutomaticSaveLeavesBothEarlierOnes)
{
    replace_heap_string(tribes[nations[human].tribe].leader, "Ab");
    // The turn that wrote the file, when it is whole; -1 when there is none.
    const auto turn_saved_in = [&](std::string_view name) {
        const auto contents = read_file(folder.path(name));
        SavedGame saved;
        if (!contents)
            return -1;
        // A file that exists but does not decode gives -2, so a damaged save cannot pass for an
        // absent one.
        return decode_saved_game(*contents, saved) == LoadResult::Loaded ? int{saved.game.turn} : -2;
    };
    struct Step {
        int turn; ///< the files rotate when (turn & 4) == 0
        bool write_fails;
        int latest, earlier;
    };
    bool failing = false;
    // The hook holds the flag by reference, so setting it in each step below switches the failures
    // on and off.
    simulate_write_failures([&](std::string_view) { return failing; });
    // The failures cover turns that rotate, 16 and 17, and turns that do not, 20 and 21; in both
    // kinds the files of turns 12 and 8 must survive. The first good save, in turn 24, rotates 12
    // into the second file.
    for (const Step step : {Step{8, false, 8, -1},
                            {9, false, 9, 8},
                            {12, false, 12, 8},
                            {16, true, 12, 8},
                            {17, true, 12, 8},
                            {20, true, 12, 8},
                            {21, true, 12, 8},
                            {24, false, 24, 12}}) {
        game.turn = wrap_i16(step.turn);
        failing = step.write_fails;
        autosave_game(human);
        EXPECT_EQ(turn_saved_in("Ab_Auto.SAV"), step.latest) << "turn " << step.turn;
        EXPECT_EQ(turn_saved_in("Ab_Auto2.SAV"), step.earlier) << "turn " << step.turn;
    }
    // Removes the hook before the flag it refers to goes out of scope.
    simulate_write_failures({});
}

TEST_F(GameLoop, SettlersGetOneTipATurn)
{
    place_city(human, 10, 10);
    const int settlers = place_unit(UnitTypeId::Settlers, human, 12, 10);
    paint_terrain(Terrain::Hills, 12, 10, 12, 10);
    settler_tutorial_tips(settlers);
    settler_tutorial_tips(settlers);
    // Lifts the limit of one tip, as a new turn would. The second call above showed nothing, so
    // the changed terrain now gets the second tip.
    allow_settler_tip();
    paint_terrain(Terrain::Plains, 12, 10, 12, 10);
    settler_tutorial_tips(settlers);
    // Stops the test on a wrong count, as the lines below index both entries.
    ASSERT_EQ(player.shown.size(), 2U);
    EXPECT_EQ(player.shown[0].key(), "MINING");
    EXPECT_EQ(player.shown[1].key(), "ROAD");
}

} // namespace
} // namespace qor
