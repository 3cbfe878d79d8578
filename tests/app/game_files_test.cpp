// Files that stand in for the game's own (a scenario's, another language's), and files that are damaged.
#include "base/files.h"
#include "driver/driver.h"
#include "engine/events/triggers.h"
#include "engine/files/game_file.h"
#include "harness/invariants.h"
#include "model/events/event_list.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/support/game_files.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/text/text_settings.h"
#include "shell/art/art_sprites.h"
#include "shell/art/bmp_file.h"
#include "shell/media/sound_effects.h"
#include "shell/menus/menu_model.h"
#include "shell/start/main_menu.h"
#include "shell/start/settings.h"
#include "shell/window/colours.h"
#include "shell/window/desktop.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace qor {
namespace {

using testing::HasSubstr;

/// The game's file, with the first `old_text` after `heading` changed.
std::string edited(std::string_view file, std::string_view heading, std::string_view old_text, std::string_view text)
{
    // The search for old_text begins at the heading, so the same word earlier in the file stays
    // untouched. Headings are passed with a leading newline and so match only at the start of a
    // line. If either text is absent, find gives npos and replace throws std::out_of_range, which
    // stops the test instead of writing an unchanged file.
    std::string contents = *read_text_file(file);
    return contents.replace(contents.find(old_text, contents.find(heading)), old_text.size(), text);
}

std::string first_unit_name()
{
    return heap_string(unit_types[0].name);
}

// Draws the first unit's sprite into a fresh port of one cell and returns the pixels of the middle
// row, which is enough to tell one sheet from another. The result is a copy, so it can be compared
// after the sprites have been loaded anew.
Bytes first_unit_picture()
{
    GRPort port(unit_cell_size.width, unit_cell_size.height);
    art_sprites.unit_sprites[0].Draw(port, 0, 0);
    const auto row = port.row(unit_cell_size.height / 2);
    return {row.begin(), row.end()};
}

/// A game in progress, of which a copy lies in the folder "saga".
class GameFilesTest : public testing::Test {
protected:
    void SetUp() override
    {
        driver.start_new_game();
        driver.folder.write("saga/README", "");
        // The empty README goes in first, so that the folder is there when the saved game is
        // written. A failure here is fatal, and GoogleTest then skips the test body.
        ASSERT_TRUE(write_game_file("saga/SAGA.SAV", false));
    }

    void load(std::string_view path)
    {
        driver.command(Command::LoadGame);
        driver.choose_file(driver.folder.path(path));
    }

    void expect_play_to_go_on()
    {
        // The turn is noted before the popups are accepted, so a popup that itself ended the turn
        // would make the count two too high and fail the check.
        const int turn = game.turn;
        driver.accept_popups();
        driver.end_turn();
        EXPECT_EQ(game.turn, turn + 1);
    }

    // Plays the sound and asks two seconds later whether it is still queued. The scenario's
    // replacement, a copy of the menu loop, is; the game's own short sound for a moved piece is
    // not.
    bool lasts_two_seconds(Sound sound)
    {
        driver.invoke([sound] { play_sound(sound); });
        driver.wait(2000);
        return QXWaveQueued(static_cast<int>(sound));
    }

    Driver driver;
};

TEST_F(GameFilesTest, AScenarioFoldersFilesReplaceTheGamesUntilTheNextNewGame)
{
    const std::string usual_name = first_unit_name();
    const Bytes usual_picture = first_unit_picture();
    const std::string usual_title = label_text(Label::GameTitle);
    // The whole sheet is filled with this one colour, so whichever cell the first unit is cut
    // from, its middle row must consist of 77 alone.
    constexpr int paint = 77;
    GRPort sheet(640, 480);
    sheet.FillClip(paint);
    ASSERT_TRUE(write_bmp_file(sheet, "saga/UNITS.BMP", Colour::first_picture_colour, Colour::sheet_colour_count,
                               &game_palette()));
    // The new name goes into a copy of the game's own rules, so all the other rules stay valid and
    // only the first unit tells whether the scenario's file was read.
    driver.folder.write("saga/RULES.TXT", edited("RULES.TXT", "\n@UNITS", usual_name, "Pilgrims"));
    driver.folder.write("saga/LABELS.TXT", edited("LABELS.TXT", "\n@LABELS", usual_title, "The Saga"));
    driver.folder.write("saga/GAME.TXT", "@LOADOK\nThe saga goes on.\n");
    driver.folder.write("saga/SOUND/README", "");
    ASSERT_TRUE(replace_file("saga/SOUND/MOVPIECE.WAV", *read_file("SOUND/MENULOOP.WAV")));

    load("saga/SAGA.SAV");
    EXPECT_THAT(driver.wait_for_popup("LOADOK").text, HasSubstr("The saga goes on."));
    driver.accept_popups();
    EXPECT_EQ(first_unit_name(), "Pilgrims");
    EXPECT_EQ(label_text(Label::GameTitle), "The Saga");
    EXPECT_THAT(first_unit_picture(), testing::Each(paint));
    EXPECT_TRUE(lasts_two_seconds(Sound::MovePiece));

    // Leaving the game does not undo the replacements by itself as far as this test goes: the
    // usual name, title, picture and sound are checked only after the next new game has begun.
    driver.command(Command::Quit);
    driver.answer("REALLYQUIT", 1); // A section that the scenario lacks is the game's.
    driver.start_new_game();
    EXPECT_EQ(first_unit_name(), usual_name);
    EXPECT_EQ(label_text(Label::GameTitle), usual_title);
    EXPECT_EQ(first_unit_picture(), usual_picture);
    // The long sound was still queued at the first check. It is stopped here so that the second
    // check measures the game's own sound and not what is left of the scenario's.
    driver.invoke([] { stop_sound(Sound::MovePiece); });
    EXPECT_FALSE(lasts_two_seconds(Sound::MovePiece));
}

TEST_F(GameFilesTest, ADamagedSavedGameIsRefusedAndPlayGoesOn)
{
    Bytes half = *read_file("saga/SAGA.SAV");
    half.resize(half.size() / 2);
    ASSERT_TRUE(replace_file("saga/HALF.SAV", half));
    driver.folder.write("saga/LETTER.SAV", "Dear reader, this is no saved game.");
    // A sound game followed by a gigabyte of zeros: far longer than any game, so it is not even read.
    driver.folder.write("saga/HUGE.SAV", text_of(*read_file("saga/SAGA.SAV")));
    std::filesystem::resize_file(driver.folder.path("saga/HUGE.SAV"), std::uintmax_t{1} << 30);
    // SAGA.SAV was written before this line, so the sum marks the game in progress. The check
    // below is for at least 321, not exactly that, because each pass ends a turn, which may bring
    // in income.
    nations[game.player_nation].treasury = 321;

    // The half file is still recognised as a saved game and gets a message of its own; the letter
    // and the oversized file are both turned away as no saved game.
    for (const auto& [file, message] : {std::pair{"saga/HALF.SAV", "LOADBADSAVE"},
                                        {"saga/LETTER.SAV", "LOADNOTSAVE"},
                                        {"saga/HUGE.SAV", "LOADNOTSAVE"}}) {
        load(file);
        driver.answer(message);
        // A refused file must not leave its own folder behind as the scenario's, or later texts
        // and pictures would be looked up in saga.
        EXPECT_EQ(scenario_folder, game_folder);
        EXPECT_GE(nations[game.player_nation].treasury, 321);
        expect_play_to_go_on();
    }
}

TEST_F(GameFilesTest, ABrokenEventsScriptIsReportedAndPlayGoesOn)
{
    // The script has its opening and closing marks and a complete IF block, but gives the word
    // "soon" as the value of turn.
    driver.folder.write("saga/EVENTS.TXT", "@BEGINEVENTS\n@IF\nTURN\nturn=soon\n@THEN\nCHANGEMONEY\n"
                                           "receiver=ANYBODY\namount=500\n@ENDIF\n@ENDEVENTS\n");
    // The warning is the game's own, whatever the scenario's text files say.
    driver.folder.write("saga/GAME.TXT", "@BADEVENTSFILE\nAll is well.\n");
    load("saga/SAGA.SAV");
    EXPECT_THAT(driver.wait_for_popup("BADEVENTSFILE").text, HasSubstr("EVENTS.TXT has a mistake"));
    // The warning comes before LOADOK: a broken script costs the game its events, not the load.
    // The checks that follow want the list empty and not filled up to the mistake.
    driver.answer("BADEVENTSFILE");
    driver.answer("LOADOK");
    EXPECT_FALSE(events_loaded);
    EXPECT_EQ(scenario_events.size(), 0);
    expect_play_to_go_on();
    expect_play_to_go_on();
    EXPECT_EQ(check_invariants(), std::vector<std::string>{});
}

TEST_F(GameFilesTest, ADamagedSheetIsReportedAndTheGamesOwnStandsIn)
{
    const Bytes usual_picture = first_unit_picture();
    Bytes cut_short = *read_file("UNITS.GIF");
    cut_short.resize(100);
    ASSERT_TRUE(replace_file("saga/UNITS.GIF", cut_short));
    driver.folder.write("saga/UNITS.BMP", "This is no picture at all.");
    // Both boxes are announced before the load, because they appear while it is still running.
    driver.expect_message_box("Invalid bitmap file");
    driver.expect_message_box("Error:");

    load("saga/SAGA.SAV");
    driver.answer("LOADOK");
    EXPECT_EQ(first_unit_picture(), usual_picture);
    expect_play_to_go_on();
}

TEST(Languages, TheChosenLanguagesFilesAreUsed)
{
    for (const auto& [chosen, extension] : {std::pair{Language::French, "FRE"}, {Language::German, "GER"}}) {
        Driver driver({.first_start = true});
        // The mark is the extension and a space, so "&Game" becomes "FRE &Game" in the French
        // pass, and finding the mark on screen proves which file the text came from.
        const std::string mark = std::string(extension) + " ";
        driver.folder.write("INTER.DAT", "@KEY\n1\n1\n1\n");
        // Every text file is first copied under the language's extension, so the set is complete.
        // The edited files then overwrite four of these copies.
        for (const std::string& name : list_files(".", ".TXT"))
            driver.folder.write(change_extension(name, extension), *read_text_file(name));
        const auto translate = [&](std::string_view file, std::string_view heading, std::string_view word) {
            // The first three characters of the mark are the extension again: "FRE " gives "FRE".
            driver.folder.write(change_extension(file, std::string_view(mark).substr(0, 3)),
                                edited(file, heading, word, mark + std::string(word)));
        };
        translate("MENU.TXT", "\n@GAME", "&Game");
        translate("RULES.TXT", "\n@UNITS", "Settlers");
        translate("LABELS.TXT", "\n@LABELS", program_name);
        // The marked warning is put in front of the game's complete text, so the other popups this
        // test meets still find their sections.
        driver.folder.write(change_extension("GAME.TXT", extension),
                            "@HERALDWARNING\n" + mark + "heralds\n\n" + *read_text_file("GAME.TXT"));

        driver.answer("", chosen);
        EXPECT_THAT(driver.wait_for_popup("HERALDWARNING").text, HasSubstr(mark));
        driver.answer("HERALDWARNING");
        driver.start_new_game();
        EXPECT_THAT(menu_model().find_menu(MenuId::Game)->title, HasSubstr(mark));
        EXPECT_THAT(first_unit_name(), HasSubstr(mark));
        EXPECT_THAT(label_text(Label::GameTitle), HasSubstr(mark));
        driver.end_turn();
        // The setting holds the number of the language plus one, not the number itself.
        EXPECT_EQ(read_setting(IniKey::Language), chosen + 1);
    }
}

} // namespace
} // namespace qor
