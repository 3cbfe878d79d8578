/*
 * Starts games the way a player does, from the main menu through the popups that follow, and
 * compares the answers given with the state they leave in globals such as game, world_map, nations
 * and prefs. Random, custom and premade worlds, scenarios and saved games are each taken along
 * their own path. The helpers of the fixture reach the menu, accept popups and quit a game. Popups
 * have to be answered in the order in which the program brings them up, so a change to that order
 * means a change to the lists of keys here.
 */
#include "base/files.h"
#include "driver/driver.h"
#include "engine/files/game_file.h"
#include "engine/turn/loop_state.h"
#include "engine/world/world_generator.h"
#include "harness/invariants.h"
#include "model/map/map_block.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/character.h"
#include "model/nations/nation_texts.h"
#include "model/preferences.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/text_settings.h"
#include "shell/start/main_menu.h"
#include "shell/start/program.h"

#include <gmock/gmock.h>

namespace qor {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class NewGameTest : public testing::Test {
protected:
    // Takes each popup with the answer it already offers. The keys must stand in the order in
    // which the popups appear.
    void accept(std::initializer_list<std::string_view> keys)
    {
        for (const std::string_view key : keys)
            driver.answer(key);
    }

    // Goes to the main menu first, so it also serves to start over after a cancelled or failed
    // attempt.
    void choose(int option)
    {
        driver.reach_main_menu();
        driver.answer("MAINMENU", option);
    }

    void give_size(std::string_view width, std::string_view height)
    {
        driver.fill("CUSTOMSIZE", 0, width);
        driver.fill("CUSTOMSIZE", 1, height);
        driver.answer("CUSTOMSIZE");
    }

    // Waits for the main menu, so that the game is really over before the test goes on.
    void quit_game()
    {
        driver.command(Command::Quit);
        driver.answer("REALLYQUIT", 1);
        driver.wait_for_popup("MAINMENU");
    }

    Driver driver;
};

TEST(NewGames, ASeedGivesTheSameGameInEveryRun)
{
    // Each call runs a whole program of its own, which is gone when the call returns. The pair
    // therefore holds values and not references to the world.
    const auto world_of = [](unsigned seed, Size screen) {
        Driver driver({.screen = screen});
        driver.start_new_game({.seed = seed});
        EXPECT_THAT(check_invariants(), IsEmpty());
        return std::pair(world_map.tiles, world_map.seed);
    };
    const auto first = world_of(5, {1024, 768});
    // Another seed must give another world, or the equality below would prove nothing. That one
    // also changes the screen size, on which the world must not depend. EXPECT_TRUE keeps a
    // failure from printing both maps, as EXPECT_EQ would.
    EXPECT_TRUE(first != world_of(6, {1024, 768}));
    EXPECT_TRUE(first == world_of(5, {640, 480}));
}

TEST_F(NewGameTest, ACustomSizeIsAskedUntilItFits)
{
    choose(MainMenu::RandomWorld);
    driver.press_extra_button("SIZEOFMAP");
    // The first three sizes are refused and the popup comes back: 49 is too low where 50 passes
    // with the same width, 101 by 100 is too large, and 19 is too narrow. Only 20 by 50 goes
    // through.
    give_size("20", "49");
    give_size("101", "100");
    give_size("19", "100");
    give_size("20", "50");
    driver.wait_for_popup("DIFFICULTY");
    // The stored width is twice the one typed: 20 becomes 40.
    EXPECT_EQ(world_map.width, 40);
    EXPECT_EQ(game.game_flags, GameFlag::SmallMap);

    driver.cancel("DIFFICULTY");
    choose(MainMenu::RandomWorld);
    driver.answer("SIZEOFMAP", 2);
    // Compared as a whole, so the SmallMap flag of the cancelled attempt must be gone as well.
    EXPECT_EQ(game.game_flags, GameFlag::LargeMap);
}

TEST_F(NewGameTest, ACustomisedWorldStartsWithTheSettlersInView)
{
    choose(MainMenu::CustomWorld);
    driver.answer("SIZEOFMAP", 1);
    driver.answer("CUSTOMLAND", 2);
    driver.answer("CUSTOMFORM", 0);
    driver.answer("CUSTOMCLIMATE", 2);
    driver.answer("CUSTOMTEMP", 0);
    // Entry 2 is selected before the random button is pressed, so a program that stored the
    // selection would leave 2 in the preferences instead of 0.
    driver.select("CUSTOMAGE", 2);
    driver.press_extra_button("CUSTOMAGE");
    // Each parameter is the chosen option less one: the answers 2, 0, 2, 0 become 1, -1, 1, -1.
    EXPECT_THAT(
        (std::array{world_params.land_mass, world_params.land_form, world_params.climate, world_params.temperature}),
        testing::ElementsAre(1, -1, 1, -1));
    EXPECT_EQ(prefs.age, 0) << "a random answer is not remembered";
    driver.answer("DIFFICULTY", 0);
    accept({"ENEMIES", "BARBARITY", "RULES", "GENDER", "TRIBE", "NAME", "CUSTOMCITY", "INIT"});

    const Rect tip = driver.wait_for_popup("FIRSTMOVE").rect;
    EXPECT_GE(tip.left, 0) << "it fits the screen";
    const MapViewState& view = map_view_states[0];
    // The tile at the centre of the view must hold a unit of the player, which shows that the view
    // was moved to the starting place.
    EXPECT_EQ(tile_occupant(view.centre_x, view.centre_y), game.player_nation);
    driver.accept_popups();
    driver.end_turn();
    EXPECT_THAT(check_invariants(), IsEmpty());
}

TEST_F(NewGameTest, CancelLeadsBackAndStandardRulesDropTheSpecialWishes)
{
    choose(MainMenu::RandomWorld);
    accept({"SIZEOFMAP", "DIFFICULTY", "ENEMIES"});
    // Cancel does not simply go back one popup: from BARBARITY it leads to DIFFICULTY, past
    // ENEMIES, and from CUSTOMCITY further down to GENDER. The lists that follow start at those
    // popups.
    driver.cancel("BARBARITY");
    accept({"DIFFICULTY", "ENEMIES", "BARBARITY"});
    // Option 1 leads on to the ADVANCED boxes, option 0 straight to GENDER.
    driver.answer("RULES", 1);
    for (const int box : {1, 2, 3})
        driver.select("ADVANCED", box);
    driver.answer("ADVANCED");
    // The wish has to be in force at this point, or its absence at the end would not show that the
    // standard rules dropped it.
    EXPECT_TRUE(game.rule_flags.has(RuleFlag::FlatWorld));
    driver.cancel("ACCELERATED");
    driver.answer("RULES", 0);
    accept({"GENDER", "TRIBE", "NAME"});
    driver.cancel("CUSTOMCITY");
    accept({"GENDER", "TRIBE", "NAME", "CUSTOMCITY"});

    driver.wait_for_popup("INIT");
    // An exact comparison, so no special rule may be left over. The absence of cities shows that
    // the accelerated start was given up too.
    EXPECT_EQ(game.rule_flags, RuleFlag::Standard);
    EXPECT_EQ(game.city_count, 0);
    EXPECT_EQ(game.alive_mask, NationSet::all());
}

TEST_F(NewGameTest, ACustomTribeWithChosenRivalsAndAHeadStart)
{
    choose(MainMenu::RandomWorld);
    accept({"SIZEOFMAP", "DIFFICULTY"});
    driver.answer("ENEMIES", 4);
    driver.answer("BARBARITY");
    driver.answer("RULES", 1);
    driver.select("ADVANCED", 2);
    driver.answer("ADVANCED", 3);
    driver.answer("ACCELERATED", 2);
    driver.answer("GENDER", 1);
    // The extra button makes a custom tribe out of the selected row, so the nation keeps the
    // colour and the number of tribe 4.
    driver.select("TRIBE", 4);
    driver.press_extra_button("TRIBE");
    driver.fill("CUSTOMTRIBE", 0, "Ida");
    driver.fill("CUSTOMTRIBE", 1, "Marshfolk");
    // The second extra button opens the titles on top of the tribe's popup, which is why
    // CUSTOMTRIBE2 is accepted first and CUSTOMTRIBE after it.
    driver.press_extra_button("CUSTOMTRIBE", 1);
    driver.fill("CUSTOMTRIBE2", 1, "Reeve");
    accept({"CUSTOMTRIBE2", "CUSTOMTRIBE"});
    driver.answer("CUSTOMCITY", 3);
    std::vector<int> rivals;
    for (int count = 0; count < 2; ++count) {
        // The last entry is read afresh from each popup, and its id is the row of a tribe. That
        // row is looked up again below, where the nation of the tribe's colour must carry it.
        rivals.push_back(driver.wait_for_popup("OPPONENT").options.back().id);
        driver.answer("OPPONENT", rivals.back());
    }

    const std::string greeting = driver.wait_for_popup("INIT").text;
    EXPECT_THAT(greeting, HasSubstr("Ida, the Marshfolk"));
    // A nation's slot is the colour of its tribe, so row 4 tells where the player sits.
    const int player = tribes[4].colour;
    std::string learnt; // A head start teaches more than a string slot holds; only a text line's limit cuts it.
    for (int advance = 0; advance < advance_slots; ++advance) {
        if (knows_advance(player, advance))
            learnt += heap_string(advances[advance].name) + ",  ";
    }
    // If the list were short, the comparison below would pass without trying the limit. It takes
    // the first 255 characters, or all of them if there are fewer.
    ASSERT_GT(learnt.size(), 80U);
    EXPECT_THAT(greeting, HasSubstr(learnt.substr(0, 255)));
    EXPECT_EQ(game.human_mask, NationSet::only(player));
    EXPECT_EQ(nation_names[player].titles[1], "Reeve");
    EXPECT_EQ(nation_names[player].city_style, 3);
    // The answer 1 to GENDER gives a woman as leader, whose portrait lies tribe_count places after
    // the one of the same row.
    EXPECT_EQ(nations[player].leader_portrait, 4 + tribe_count);
    EXPECT_GT(nations[player].city_count, 0);
    for (const int rival : rivals)
        EXPECT_EQ(nations[tribes[rival].colour].tribe, rival);
    read_preferences();
    EXPECT_EQ(prefs.tribe, 4);
    EXPECT_EQ(prefs.accelerated_start, 2);
}

TEST(NewGames, AnswersBeyondTheTablesAreHeldToThem)
{
    Driver driver;
    std::string text = *read_text_file("GAME.TXT");
    // Adds one entry after the last of three lists, so that each offers a choice just past its
    // table. The texts searched for must exist in the file: npos plus a length wraps round to a
    // small position, and the line would land near the top.
    for (const std::string_view last : {"Legend (hardest)\n", "Endless hordes\n", "A woman\n"})
        text.insert(text.find(last) + last.size(), "One too many\n");
    driver.folder.write("GAME.TXT", text);

    driver.reach_main_menu();
    driver.answer("MAINMENU", MainMenu::RandomWorld);
    driver.answer("SIZEOFMAP");
    // The added entry has the id difficulty_count and must count as the last real level. In the
    // same way 4 becomes 3 for the barbarians and 2 becomes 1 for the gender.
    driver.answer("DIFFICULTY", difficulty_count);
    EXPECT_EQ(game.difficulty, difficulty_count - 1);
    // The extra button leaves the number to chance, so only its range can be checked.
    driver.press_extra_button("ENEMIES");
    EXPECT_GE(game.opponents, 2);
    EXPECT_LE(game.opponents, 6);
    driver.answer("BARBARITY", 4);
    EXPECT_EQ(game.barbarian_level, 3);
    driver.answer("RULES");
    driver.answer("GENDER", 2);
    EXPECT_EQ(prefs.gender, 1);
    driver.answer("TRIBE");
    driver.answer("NAME");
    driver.answer("CUSTOMCITY");
    driver.wait_for_popup("INIT");
    EXPECT_NE(tribe_of(game.player_nation).female, 0);
    EXPECT_THAT(check_invariants(), IsEmpty());

    // The scenario path asks for these answers again in an order of its own. The edited text file
    // has to survive the restart, since the added entries are chosen here too.
    driver.restart();
    driver.reach_main_menu();
    driver.answer("MAINMENU", MainMenu::Scenario);
    driver.choose_file("SCENARIO/CROWN/CROWN.SCN");
    driver.answer("SCENARIO");
    driver.answer("", driver.wait_for_popup("").options.front().id);
    driver.answer("DIFFICULTY", difficulty_count);
    EXPECT_EQ(game.difficulty, difficulty_count - 1);
    driver.answer("NAME");
    driver.answer("GENDER", 2);
    EXPECT_EQ(tribe_of(viewing_nation).female, 1);
    EXPECT_TRUE(nations[viewing_nation].flags.has(NationFlag::FemaleLeader));
}

TEST_F(NewGameTest, AFlatPremadeWorldStaysFlatAndInheritsNothing)
{
    driver.start_new_game();
    ByteWriter file;
    // Both values go into the world before it is written, so that the file carries them and the
    // new game can only have them from there.
    world_map.flat = 1;
    world_map.seed = 77;
    write_map_block(file, MapForm::Premade);
    ASSERT_TRUE(replace_file("FLAT.MP", file.bytes()));
    // Cut in the middle, the file begins like a proper map and runs out later, unlike BAD.MP,
    // which is wrong from its first byte.
    ASSERT_TRUE(replace_file("HALF.MP", ByteSpan(file.bytes()).first(file.bytes().size() / 2)));
    driver.folder.write("BAD.MP", "no map");
    // Set in the old game so that the check for empty flags below can tell whether any of them
    // reached the new one.
    game.game_flags.set({GameFlag::Cheated, GameFlag::Scenario});
    quit_game();

    for (const std::string_view damaged : {"BAD.MP", "HALF.MP"}) {
        choose(MainMenu::PremadeWorld);
        driver.choose_file(damaged);
        driver.answer("FAILEDTOLOAD");
    }
    choose(MainMenu::PremadeWorld);
    driver.choose_file("FLAT");
    driver.answer("USESEED", 1);
    EXPECT_TRUE(game.game_flags.empty());
    // No size is asked for, as the map brings its own. RULES is taken as offered, yet the flat
    // world must hold, because it comes from the file.
    accept({"DIFFICULTY", "ENEMIES", "BARBARITY", "RULES", "GENDER", "TRIBE", "NAME", "CUSTOMCITY"});
    driver.wait_for_popup("INIT");
    EXPECT_TRUE(game.rule_flags.has(RuleFlag::FlatWorld));
    EXPECT_EQ(world_map.seed, 77);
    driver.accept_popups();
    driver.end_turn();
    EXPECT_THAT(check_invariants(), IsEmpty());
}

TEST_F(NewGameTest, AGameIsPlayedSavedAndResumed)
{
    driver.start_new_game();
    driver.end_turn();
    // Set after the turn has ended, so that no income changes the figure before it is saved.
    nations[game.player_nation].treasury = 321;
    driver.pick_menu("Game", "Save");
    driver.choose_file("mine");
    driver.answer("SAVEOK");
    quit_game();
    EXPECT_FALSE(game_windows_open);

    driver.start_saved_game("mine.sav");
    EXPECT_EQ(game.turn, 2);
    EXPECT_EQ(nations[viewing_nation].treasury, 321);
}

TEST_F(NewGameTest, AScenarioIsIntroducedAndAnyOfItsNationsCanBePlayed)
{
    driver.start_new_game();
    driver.folder.write("saga/SAGA.TXT", "@SCENARIO\nA tale of %STRING0.\n");
    // The name must be set before the file is written. It takes the place of %STRING0 in the
    // introduction.
    scenario.name = "Two Rivers";
    ASSERT_TRUE(write_game_file("saga/SAGA.SCN", true));
    const int first_player = game.player_nation;
    Bytes half = *read_file("saga/SAGA.SCN");
    half.resize(half.size() / 2);
    ASSERT_TRUE(replace_file("saga/HALF.SCN", half));
    quit_game();

    choose(MainMenu::Scenario);
    driver.choose_file("saga/HALF.SCN");
    driver.answer("LOADBADSAVE");
    driver.wait_for_popup("MAINMENU");
    // A failed load must put the scenario folder back, or later files would be looked for in the
    // wrong place.
    EXPECT_EQ(scenario_folder, game_folder);
    EXPECT_FALSE(in_scenario());
    driver.answer("MAINMENU", MainMenu::Scenario);
    driver.choose_file("saga/SAGA.SCN");
    EXPECT_THAT(driver.wait_for_popup("SCENARIO").text, HasSubstr("Two Rivers"));
    driver.cancel("SCENARIO");
    // Cancelling the introduction returns to the choice of a file. The dialog is now in the
    // scenario's folder, so the bare name is enough.
    driver.choose_file("SAGA.SCN");
    driver.answer("SCENARIO");
    const ShownPopup list = driver.wait_for_popup("");
    ASSERT_EQ(list.options.size(), 4U);
    // Any nation but the one that was played when the scenario was written: the first in the list,
    // or the second if the first is that player.
    const int slot = list.options[list.options[0].id == first_player ? 1 : 0].id;
    driver.answer("", slot);
    driver.answer("DIFFICULTY", 3);
    // Cancel at the name goes back to the difficulty, and the answer that counts is the second
    // one.
    driver.cancel("NAME");
    driver.answer("DIFFICULTY", 0);
    driver.answer_text("NAME", "Ida");
    driver.answer("GENDER", 1);
    driver.accept_popups();

    EXPECT_TRUE(game_windows_open);
    EXPECT_EQ(game.human_mask, NationSet::only(slot));
    EXPECT_EQ(viewing_nation, slot);
    EXPECT_EQ(leader_name(slot), "Ida");
    EXPECT_TRUE(nations[slot].flags.has(NationFlag::FemaleLeader));
    EXPECT_TRUE(option_on(GameOption::Tutorial));
}

} // namespace
} // namespace qor
