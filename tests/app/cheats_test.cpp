/*
 * Works the cheat menu and the scenario editor as a player would, through commands, popup answers,
 * typed text and keys, and then compares the global game tables with what was entered. A menu
 * popup such as EDITKING comes back after each item until it is closed, so the answers must follow
 * the exact order in which the game asks. Much of the checking is about figures out of range,
 * which must be brought into range before they are stored. Whatever a test does to the game, the
 * fixture examines the tables for consistency at the end.
 */
#include "base/files.h"
#include "base/numbers.h"
#include "driver/driver.h"
#include "engine/city/city_lifecycle.h"
#include "engine/outside/screens.h"
#include "engine/research/research.h"
#include "harness/invariants.h"
#include "model/calendar.h"
#include "model/cities/city_queries.h"
#include "model/map/squares.h"
#include "model/map/tiles.h"
#include "model/nations/advances.h"
#include "model/nations/character.h"
#include "model/nations/nation_texts.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/text_settings.h"
#include "model/units/stacks.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

using host::Key;

class Cheats : public testing::Test {
protected:
    // Cheat mode can only be switched on in a running game, so the order here matters. The search
    // for a rival relies on some other nation being alive.
    Cheats()
    {
        driver.start_new_game();
        driver.pick_menu("Cheat", "Cheat Mode");
        driver.answer("REALLYCHEAT", 1);
        player = viewing_nation;
        while (rival == player || !is_alive(rival))
            ++rival;
    }
    // The body runs before the members are destroyed, so the game is still there to be checked.
    // Comparing with an empty list makes a failure print the broken rules.
    ~Cheats() override { EXPECT_EQ(check_invariants(), std::vector<std::string>{}); }

    Driver driver;
    int player = 0;
    int rival = first_nation;
};

TEST_F(Cheats, ANewScenarioFolderIsMadeOnlyUnderAGoodNameAndOnlyWhenItCanBeWritten)
{
    EXPECT_TRUE(game.game_flags.has(GameFlag::Cheated));
    // Writing a file makes the folder SCENARIO/Taken. The name "taken" is refused below, so letter
    // case does not tell two folders apart.
    driver.folder.write("SCENARIO/Taken/note", "");
    driver.command(Command::ToggleScenarioEditing);
    driver.answer("WARNING");
    // After each complaint the name is asked for again, so one command serves all three.
    for (const auto& [name, complaint] :
         {std::pair{"../up", "BADNAME"}, {"my map", "BADNAME"}, {"taken", "DIREXISTS"}}) {
        driver.answer_text("NEWFOLDER", name);
        driver.answer(complaint);
    }
    // Every write fails until the empty function is set again. The editor must then stay in the
    // game folder and not half enter the new one.
    simulate_write_failures([](std::string_view) { return true; });
    driver.answer_text("NEWFOLDER", "my-map");
    simulate_write_failures({});
    driver.answer("SAVEERROR");
    EXPECT_EQ(scenario_folder, game_folder);
    EXPECT_FALSE(in_scenario());

    driver.command(Command::ToggleScenarioEditing);
    driver.answer("WARNING");
    // The same name has to work now, so the failed attempt must not have left a folder that would
    // count as taken.
    driver.answer_text("NEWFOLDER", "my-map");
    EXPECT_TRUE(in_scenario());
    EXPECT_TRUE(is_file(scenario_folder + "/MY-MAP.SCN"));
    EXPECT_TRUE(is_folder(driver.folder.path("SCENARIO/MY-MAP/SOUND")));
}

TEST_F(Cheats, TerrainIsPaintedAndRepeatedEvenWhenIrrigationRunsInACircle)
{
    // Forest leads to plains and plains back to forest. Following irrigation results until they
    // stop would never end, so the list must close after these two.
    terrain_rules[Terrain::Forest].irrigation_result = Terrain::Plains;
    terrain_rules[Terrain::Plains].irrigation_result = Terrain::Forest;
    const Point square{cursor_x, cursor_y};
    reset_tile_terrain(square.x, square.y, Terrain::Forest);
    driver.press(Key::F8, {Key::Shift});
    EXPECT_EQ(driver.wait_for_popup("TERRAIN1").options.size(), 2U);
    driver.answer("TERRAIN1", Terrain::Plains);
    driver.select("TERRAIN", 3);
    driver.select("TERRAIN", 6);
    driver.answer("TERRAIN");
    // The whole set is compared, so an improvement left over from before would fail the test.
    EXPECT_EQ(tile_improvements(square.x, square.y),
              (TileFlags{TileFlag::Units, TileFlag::Road, TileFlag::Railroad, TileFlag::Pollution}));

    // Repeating asks nothing and uses the last choices.
    driver.command(Command::CheatRepeatTerrain);
    EXPECT_FALSE(driver.popup());
    EXPECT_EQ(tile_terrain(square.x, square.y), Terrain::Forest);
    // The square was polluted by the painting and again by the repeat, but it counts once.
    EXPECT_EQ(game.polluted_tiles, 1);
}

TEST_F(Cheats, UnitsAreMadeAndEditedButNeverAmongStrangers)
{
    // New units are added at the end, so this is also the number of the unit about to be made.
    const int before = game.unit_count;
    driver.command(Command::CheatCreateUnit);
    driver.press_extra_button("CREATEUNIT", 2);
    driver.press_extra_button("CREATEUNIT", 4);
    driver.answer("CREATEUNIT", UnitTypeId::Spearmen);
    ASSERT_EQ(game.unit_count, before + 1);
    EXPECT_TRUE(units[before].flags.has(UnitFlag::Veteran));

    driver.command(Command::CheatEditUnit);
    driver.answer("", before);
    driver.answer("UNITEDIT", 3);
    // Damage is kept in a byte, so 300 ends as 255.
    driver.answer_text("UNITHITPOINTS", "300");
    driver.answer("UNITEDIT", 0);
    EXPECT_EQ(units[before].damage, 255);

    driver.command(Command::CheatCreateUnit);
    // This button asks for the owner. The square already holds the player's units, so a unit of
    // the rival is refused and nothing is added.
    driver.press_extra_button("CREATEUNIT", 1);
    driver.answer("", rival);
    driver.answer("SQUARETAKEN");
    EXPECT_EQ(game.unit_count, before + 1);
}

TEST_F(Cheats, NationsAreEdited)
{
    // The treasury is kept between 0 and 30000.
    for (const auto& [typed, stored] : {std::pair{"40000", 30000}, {"-5", 0}}) {
        driver.command(Command::CheatSetMoney);
        driver.answer("PICKPLAYER", rival);
        driver.answer_text("MONEY", typed);
        EXPECT_EQ(nations[rival].treasury, stored);
    }

    driver.command(Command::CheatEditAdvances);
    driver.answer("PICKPLAYER", rival);
    driver.press_extra_button("EDITTECH");
    driver.answer("GAVETECH");
    EXPECT_TRUE(knows_advance(rival, AdvanceId::Fusion));
    // The same button gives all advances and, once they are known, takes them away. The record of
    // who knows an advance must be cleared along with the nation's own list.
    driver.press_extra_button("EDITTECH");
    driver.answer("TOOKTECH");
    driver.cancel("EDITTECH");
    EXPECT_FALSE(known_by_anyone(AdvanceId::Fusion));

    driver.command(Command::CheatEditKing);
    driver.answer("PICKPLAYER", rival);
    driver.answer("EDITKING", 1);
    EXPECT_EQ(driver.wait_for_popup("PICKPLAYER").option(rival), nullptr) << "no nation has treaties with itself";
    driver.answer("PICKPLAYER", player);
    for (const int box : {0, 3, 6})
        driver.select("EDITTREATIES", box);
    driver.answer("EDITTREATIES");
    driver.answer("EDITKING", 10);
    driver.fill("EDITKINGNAME", 1, "Marshfolk");
    driver.answer("EDITKINGNAME");
    driver.answer("EDITKING", 0);
    // The two directions of a treaty are stored apart: the player's side must match exactly, and
    // the embassy is looked for on the rival's side.
    EXPECT_EQ(treaty(player, rival), (TreatyFlags{TreatyFlag::Contact, TreatyFlag::Peace, TreatyFlag::Alliance}));
    EXPECT_TRUE(treaty(rival, player).has(TreatyFlag::Embassy));
    EXPECT_EQ(nation_plural(rival), "Marshfolk");
}

TEST_F(Cheats, GiftsCountOnceAndTypedFiguresStayInRange)
{
    // Makes sure that at least one advance is known beforehand. It comes before the count, so it
    // is not among those lacking.
    driver.invoke([&] { grant_advance(rival, AdvanceId::Bronze, source_research); });
    int lacking = 0;
    for (int advance = 0; advance < advance_slots; ++advance)
        lacking += knows_advance(rival, advance) ? 0 : 1;
    const int known = nations[rival].advance_count;
    driver.command(Command::CheatEditAdvances);
    driver.answer("PICKPLAYER", rival);
    driver.press_extra_button("EDITTECH");
    driver.answer("GAVETECH");
    driver.cancel("EDITTECH");
    EXPECT_EQ(nations[rival].advance_count, known + lacking) << "advances already known are not granted again";

    driver.command(Command::CheatEditKing);
    driver.answer("PICKPLAYER", rival);
    // Attitude runs from 0 to 100, and a figure inside that range is kept as typed.
    for (const auto& [typed, stored] : {std::pair{"500", 100}, {"-3", 0}, {"42", 42}}) {
        driver.answer("EDITKING", 3);
        driver.answer("PICKPLAYER", player);
        driver.answer_text("EDITATTITUDE", typed);
        EXPECT_EQ(static_cast<int>(nations[rival].attitude[player]), stored) << typed;
    }
    // A rules name may be longer than the nation's own copy can hold.
    tribe_of(rival).plural = wrap_i16(add_heap_string("Marshfolkofthelongroadsbythesea"));
    driver.answer("EDITKING", 10);
    // Accepted without typing, so the long name from the rules goes into the nation's own copy and
    // is cut to 23 letters.
    driver.answer("EDITKINGNAME");
    driver.answer("EDITKING", 0);
    EXPECT_EQ(nation_plural(rival), "Marshfolkofthelongroads");

    // Turns stop at 32767, the top of a signed 16-bit number, and the year is worked out from the
    // turn that was stored, not from the one typed.
    for (const auto& [typed, stored] : {std::pair{"-7", 0}, {"40000", 32767}}) {
        driver.command(Command::CheatSetGameTurn);
        driver.answer_text("GAMEYEAR", typed);
        EXPECT_EQ(game.turn, stored) << typed;
        EXPECT_EQ(game.year, saturate_i16(turn_to_year(stored)));
    }
    // Goes back to turn 0, so that the fixture's last check does not run at the final turn.
    driver.command(Command::CheatSetGameTurn);
    driver.answer_text("GAMEYEAR", "0");
}

TEST_F(Cheats, CitiesBecomeObjectivesOfAScenarioWithItsOwnCalendar)
{
    driver.invoke([&] { create_city(cursor_x, cursor_y, player); });
    driver.command(Command::CheatEditCity);
    driver.answer("CITYEDIT", 1);
    // A city has at least one citizen, so 0 becomes 1.
    driver.answer_text("SETCITYSIZE", "0");
    for (const int item : {6, 7, 0})
        driver.answer("CITYEDIT", item);
    EXPECT_EQ(cities[0].size, 1);
    EXPECT_EQ(city_objective_points(0), 3);

    driver.command(Command::ScenarioParameters);
    driver.answer("EDITSCEN", 2);
    driver.answer_text("EDITINCREMENT", "-3");
    driver.answer("EDITSCEN", 7);
    driver.answer("EDITSCEN", 11);
    EXPECT_NE(driver.wait_for_popup("EDITVICTORY").text.find("3(0)"), std::string::npos);
    driver.answer("EDITVICTORY", 0);
    driver.answer("EDITSCEN", 0);
    // Unlike the figures for money and turns, a negative increment is kept.
    EXPECT_EQ(scenario.year_increment, -3);
    EXPECT_TRUE(tile_seen_by(0, 0, rival));
}

TEST_F(Cheats, TheWildestAnswersLeaveAGameThatPlaysOnAndCanBeSaved)
{
    // Picks an item of a menu and types into the prompt that it opens.
    const auto type_in = [&](std::string_view menu, int item, std::string_view prompt, std::string_view text) {
        driver.answer(menu, item);
        driver.answer_text(prompt, text);
    };
    driver.invoke([&] { create_city(cursor_x, cursor_y, player); });
    game.game_flags.set(GameFlag::Scenario);
    // One number too large for 16 bits, zero, and one too far below.
    for (const std::string_view answer : {"999999", "0", "-99999"}) {
        SCOPED_TRACE(answer);
        // The city to edit is the one under the cursor, and ending the turn in the round before
        // may have moved it.
        cursor_x = cities[0].x;
        cursor_y = cities[0].y;
        driver.command(Command::CheatEditCity);
        type_in("CITYEDIT", 1, "SETCITYSIZE", answer);
        type_in("CITYEDIT", 5, "SETCITYSHIELDS", answer);
        driver.answer("CITYEDIT", 0);
        driver.command(Command::CheatEditKing);
        driver.answer("PICKPLAYER", player);
        type_in("EDITKING", 4, "EDITBETRAY", answer);
        type_in("EDITKING", 8, "EDITPROGRESS", answer);
        driver.answer("EDITKING", 0);
        driver.command(Command::ScenarioParameters);
        type_in("EDITSCEN", 1, "EDITPARADIGM", answer);
        type_in("EDITSCEN", 2, "EDITINCREMENT", answer);
        type_in("EDITSCEN", 3, "EDITSTARTYEAR", answer);
        driver.answer("EDITSCEN", 0);

        // The city window and a full turn both have to cope with the edited figures.
        driver.invoke([] { screens().open_city_window(0); });
        driver.press(Key::Escape);
        driver.end_turn();
        driver.press(host::key_for('s'), {Key::Control});
        // Each answer names its own file, so no save meets an older one.
        driver.choose_file(std::string(answer) + ".SAV");
        driver.answer("SAVEOK");
    }
}

} // namespace
} // namespace qor
