/*
 * Runs the program from its launch to the main menu and a little beyond, and checks what it asks,
 * stores, shows and plays on the way. Each test builds its own Driver, which stands in for the
 * player: it waits for a popup by its section name, answers or cancels it, and can close the
 * desktop window. Files and settings that a test depends on must be in place before the driver
 * moves on to the point where the program reads them. The last tests turn to the driver itself and
 * make sure that a fault in a script is reported and not passed over.
 */
#include "base/files.h"
#include "driver/driver.h"
#include "host/ini.h"
#include "klomb/drawing/port.h"
#include "klomb/font.h"
#include "model/preferences.h"
#include "model/support/fatal_error.h"
#include "model/text/text_settings.h"
#include "qx/pc/pump.h"
#include "qx/pc/resources.h"
#include "shell/media/sound_effects.h"
#include "shell/popup/popup_settings.h"
#include "shell/popup/show_popup.h"
#include "shell/start/main_menu.h"
#include "shell/start/settings.h"
#include "shell/start/start_win.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace qor {
namespace {

TEST(StartUp, OnlyTheFirstStartAsksAboutHeralds)
{
    Driver driver({.first_start = true});
    driver.answer("HERALDWARNING", 0);
    driver.reach_main_menu();
    EXPECT_FALSE(prefs.game_options.has(GameOption::AnimatedHeralds)) << "as read back from the file";
    // Both settings have to be in the file by now, because the next start decides from them what
    // is still to be asked.
    EXPECT_EQ(read_setting(IniKey::Language), 1);
    EXPECT_EQ(read_setting(IniKey::HeraldWarningShown), 1);

    driver.cancel("MAINMENU");
    EXPECT_TRUE(driver.has_exited());
}

TEST(StartUp, ClosingTheDesktopWindowAtTheFirstQuestionEndsTheProgramAndLeavesItUnanswered)
{
    Driver driver({.first_start = true});
    driver.wait_for_popup("HERALDWARNING");
    driver.close_desktop_window();
    EXPECT_TRUE(driver.has_exited());
    // Still 0, so the question counts as not yet shown and comes up again at the next start.
    EXPECT_EQ(read_setting(IniKey::HeraldWarningShown), 0);
}

TEST(StartUp, CancellingTheLanguageEndsTheProgramAndAsksAgainNextTime)
{
    Driver driver({.first_start = true});
    // Written before the first wait, so that the program finds two languages on offer and has to
    // ask.
    driver.folder.write("INTER.DAT", "@KEY\n1\n0\n1\n");
    const ShownPopup shown = driver.wait_for_popup("");
    // An assertion, because the next line reads the second option.
    ASSERT_EQ(shown.options.size(), 2U);
    EXPECT_EQ(shown.options[1].id, Language::German);
    driver.cancel("");
    EXPECT_TRUE(driver.has_exited());
    EXPECT_EQ(host::read_ini(ini_file, program_name, IniKey::Language), "0");
}

TEST(StartUp, AStoredLanguageIsUsedEvenWhenNotOnOffer)
{
    Driver driver;
    // Gives every text file a German twin: GAME.TXT loses its last three letters and becomes
    // GAME.GER. The main menu is replaced after this loop, which would otherwise overwrite it.
    for (const std::string& name : list_files(".", ".TXT"))
        driver.folder.write(name.substr(0, name.size() - 3) + "GER", *read_text_file(name));
    driver.folder.write("GAME.GER", "@MAINMENU\n@options\nNeues Spiel\n");
    write_setting(IniKey::Language, "3");
    driver.reach_main_menu();
    EXPECT_EQ(driver.popup()->options.at(0).text, "Neues Spiel");

    write_setting(IniKey::Language, "5"); // No such language: the usual files.
    // The language is read at the start, so the new setting needs a restart to take effect.
    driver.restart();
    driver.reach_main_menu();
    // The stored setting is one higher than the language, so 5 gives 4, and 0 is left to mean that
    // none has been chosen.
    EXPECT_EQ(language, 4);
    EXPECT_EQ(text_extension, "TXT");
}

TEST(StartUp, PopupsGrowOnlyOnWideScreens)
{
    // The second number is the numerator of the scale. At 1024 pixels it is 3 over a denominator
    // of 2, so popups are one and a half times as large.
    for (const auto& [width, scale] : {std::pair{800, 1}, {1024, 3}}) {
        Driver driver({.screen = {width, 768}});
        driver.reach_main_menu();
        const PopupSettings& shared = popup_settings();
        EXPECT_EQ(shared.scale_num, scale) << width;
        // At scale 1 only the numerator is checked; the sizes below belong to the enlarged fonts.
        if (scale == 1)
            continue;
        EXPECT_EQ(shared.scale_den, 2);
        EXPECT_EQ(shared.text_font.height, Font(FontFamily::Serif, 24).height);
        EXPECT_EQ(shared.list_font.height, Font(FontFamily::Serif, 20).height);
        EXPECT_EQ(shared.title_font.height, shared.text_font.height);
    }
}

TEST(StartUp, TheStartWindowKeepsItsMargins)
{
    for (const auto& [screen, margin] : {std::pair{Size{640, 480}, Point{1, 1}}, {Size{1024, 768}, Point{49, 37}}}) {
        Driver driver({.screen = screen});
        driver.reach_main_menu();
        // The second argument is the window's extent in the direction asked for: 376 is its width
        // and 227 its height.
        EXPECT_EQ(start_window_place(Placement::Left, 376), margin.x);
        EXPECT_EQ(start_window_place(Placement::Top, 227), margin.y);
        EXPECT_EQ(start_window_place(Placement::LeftEdge, 376), 0);
        // Besides its own height the window is given another 16 pixels. In a client area 768 high
        // the result would be (768 - 227 - 16) / 2 = 262, rounded down.
        EXPECT_EQ(start_window_place(Placement::Middle, 227), (QXClientHeight(main_window) - 227 - 16) / 2);
    }
    // Numbers that have no picture get a fixed size of 100 by 100.
    for (const StartPicture unknown : {StartPicture{0}, StartPicture{14}})
        EXPECT_EQ(start_picture_size(unknown), (Size{100, 100}));
    EXPECT_EQ(start_picture_size(StartPicture::Barbarians), (Size{583, 257}));
    EXPECT_EQ(start_picture_size(StartPicture::Rules), (Size{584, 258}));
    EXPECT_EQ(start_picture_size(StartPicture::Age), (Size{406, 258}));

    Driver driver({.screen = {1024, 768}});
    driver.reach_main_menu();
    // 392 is the width of 376 plus the same extra 16, and 49 is the margin found on the left at
    // this screen size.
    EXPECT_EQ(start_window_place(Placement::Right, 376), QXClientWidth(main_window) - 392 - 49);
    // A window wider than the screen starts at 0 and not at a negative place, which would hide its
    // left side.
    EXPECT_EQ(start_window_place(Placement::RightEdge, 2000), 0);
    EXPECT_EQ(driver.popup()->rect.right, 1024 - 49);
}

TEST(StartUp, ClosingTheDesktopWindowAmidTheQuestionsEndsTheProgram)
{
    Driver driver;
    driver.reach_main_menu();
    driver.answer("MAINMENU");
    driver.answer("SIZEOFMAP");
    driver.answer("DIFFICULTY");
    driver.close_desktop_window();
    EXPECT_TRUE(driver.has_exited());
}

TEST(StartUp, TheMenuHasItsSoundAgainAfterAGameAndAfterARefusedFile)
{
    const auto menu_sounds = [] { return QXWaveQueued(static_cast<int>(Sound::MenuLoop)); };
    Driver driver({.first_start = true});
    driver.wait_for_popup("HERALDWARNING");
    // Set while the program is held up at the question, so that the menu finds it when it opens.
    menu_loop_started = true; // As the opening movie leaves it.
    driver.answer("HERALDWARNING");
    driver.start_new_game();
    EXPECT_FALSE(menu_sounds());
    driver.wait(10'000); // Lets the clicks of the set-up die away: the mixer takes only five sounds.
    driver.command(Command::Quit);
    driver.answer("REALLYQUIT", 1);
    driver.wait_for_popup("MAINMENU");
    EXPECT_TRUE(menu_sounds());

    driver.folder.write("LETTER.SAV", "Dear reader, this is no saved game.");
    driver.answer("MAINMENU", MainMenu::LoadGame);
    driver.choose_file("LETTER.SAV");
    driver.answer("LOADNOTSAVE");
    driver.wait_for_popup("MAINMENU");
    EXPECT_TRUE(menu_sounds());
}

TEST(StartUp, AGameTextFileWithoutTheMainMenuIsAFatalErrorThatNamesIt)
{
    const std::string shipped = *read_text_file(test::shipped_game_folder() + "/GAME.TXT");
    // Three ways to lose the section: a file without any sections, one cut off just before the
    // menu, and no file at all. All must give the same message.
    const std::optional<std::string> broken[] = {"junk\r\n", shipped.substr(0, shipped.find("@MAINMENU")),
                                                 std::nullopt};
    for (const auto& contents : broken) {
        Driver driver;
        if (contents)
            driver.folder.write("GAME.TXT", *contents);
        else
            std::filesystem::remove(driver.folder.path("GAME.TXT"));
        // Written out instead of using EXPECT_THROW, because the text of the failure is checked as
        // well.
        try {
            driver.reach_main_menu();
            ADD_FAILURE() << "started";
        } catch (const DriverFailure& failure) {
            EXPECT_THAT(failure.what(), testing::HasSubstr("Error \"A file that the game needs, or a section of it, is "
                                                           "missing\" in module \"Rules and game files\" data: 0 0\n"
                                                           "'GAME.TXT @MAINMENU'"));
        }
    }
}

TEST(StartUp, TheFatalReportIsShownInAWindow)
{
    Driver driver;
    driver.reach_main_menu();
    // Announced beforehand, since the box appears during the call below. The é goes in as the two
    // UTF-8 bytes C3 A9 and must reach the window as the single byte E9.
    driver.expect_message_box("Error \"Caf\xE9\" in module");
    driver.invoke([] { fatal_presenter("Error \"Caf\xC3\xA9\" in module \"Labels\" data: 0 0\n"); });
}

TEST(DriverFaults, AnExpectedMessageBoxMustAppear)
{
    // The announcement itself cannot fail, as the box may still come. The failure arises when the
    // temporary driver is destroyed at the end of the statement, which is still inside the macro.
    EXPECT_NONFATAL_FAILURE(Driver().expect_message_box("Disk full"), "never appeared");
}

TEST(DriverFaults, EachKindOfFaultFailsTheScript)
{
    const std::vector<std::function<void()>> faults{
        [] { show_popup("NO_SUCH_SECTION"); },
        [] { GRPort().LoadGIFResource(12345, 0, 0, nullptr); },
        [] { QXWaitButtonUp(nullptr, true, true, true); },
    };
    for (const auto& fault : faults) {
        // A new driver for each fault, so that none has to go on after a failed script.
        Driver driver;
        driver.reach_main_menu();
        EXPECT_THROW(driver.invoke(fault), DriverFailure);
    }

    Driver driver;
    driver.reach_main_menu();
    EXPECT_THROW(driver.answer("TRIBE"), DriverFailure);
    EXPECT_THROW(driver.select("MAINMENU", 7), DriverFailure);
    // A condition that never comes true must make the driver give up and not wait for ever.
    EXPECT_THROW(driver.wait_until("nothing", [] { return false; }), DriverFailure);
}

} // namespace
} // namespace qor
