// The reports in the running program: where their buttons lead, when they close, and how they do without pictures.
#include "driver/driver.h"
#include "engine/city/city_lifecycle.h"
#include "engine/city/city_turn.h"
#include "engine/outside/screens.h"
#include "host/windows/window.h"
#include "model/nations/treaties.h"
#include "model/records/tables.h"
#include "screens/credits/credits.h"
#include "screens/reports/report_window.h"
#include "screens/tax/tax_win.h"
#include "shell/map/map_win.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace qor {
namespace {

using host::Key;

// Report::None means that no report is open.
Report report_shown()
{
    return report_window().report_number;
}

void start_with_a_city(Driver& driver)
{
    driver.start_new_game();
    driver.invoke([] { create_city(cursor_x, cursor_y, viewing_nation); });
}

TEST(ReportsInPlay, AnOpenReportDoesNotOutliveItsGame)
{
    Driver driver;
    start_with_a_city(driver);
    driver.command(Command::SaveGame);
    driver.choose_file("game.sav");
    driver.accept_popups();

    // Opened after the save, so the report is on the screen when the load replaces the game.
    driver.press(Key::F1);
    driver.command(Command::LoadGame);
    driver.choose_file("game.sav");
    driver.accept_popups();
    EXPECT_EQ(report_shown(), Report::None);

    driver.press(Key::F1);
    ASSERT_EQ(report_shown(), Report::CityStatus);
    driver.command(Command::Quit);
    driver.answer("REALLYQUIT", 1);
    // The check has to wait until the program is back at the main menu, because the answer merely
    // starts the way out.
    driver.wait_for_popup("MAINMENU");
    EXPECT_EQ(report_shown(), Report::None);
}

TEST(ReportsInPlay, ButtonsLeadToTheResearchPlanAndToAMeeting)
{
    Driver driver;
    start_with_a_city(driver);
    driver.press(Key::F6);
    // The second button opens the research goal over the report. Cancelling leads back to the
    // report, which Escape then closes.
    driver.click(host::window_screen_rect(report_window().report_buttons[1]).centre());
    driver.cancel("RESEARCHGOAL");
    driver.press(Key::Escape);
    EXPECT_EQ(report_shown(), Report::None);

    // Finds the first living nation other than the viewer's; the search ends because a new game
    // has such a nation.
    int other = first_nation;
    while (other == viewing_nation || !is_alive(other))
        ++other;
    // Contact is set directly, as the two nations need not have met on the map.
    set_treaty_flags(viewing_nation, other, TreatyFlag::Contact);
    driver.press(Key::F3);
    driver.press_extra_button("REPORTFOREIGN", 2);
    driver.wait(2000);
    EXPECT_THAT(driver.popup().value().key, testing::StartsWith("GREET"));
}

TEST(ReportsInPlay, EveryScreenOpensAndClosesWithoutItsPicture)
{
    Driver driver({.allow_message_boxes = true});
    // remove_all() returns how much it removed, so a misspelt or absent file gives 0 and fails
    // here instead of letting the test pass with its pictures in place.
    for (const char* name : {"TILES.DLL", "scredits.GIF"})
        ASSERT_TRUE(std::filesystem::remove_all(driver.folder.path(name))) << name;
    start_with_a_city(driver);

    // Expects a report to be open already, and checks that it has no picture before closing it.
    const auto close_report = [&] {
        EXPECT_NE(report_shown(), Report::None);
        EXPECT_FALSE(report_window().background_picture.has_bitmap());
        driver.press(Key::Escape);
        EXPECT_EQ(report_shown(), Report::None);
    };
    // F3 is left out because it brings up the "REPORTFOREIGN" popup instead.
    for (const Key key : {Key::F1, Key::F2, Key::F4, Key::F5, Key::F6, Key::F7, Key::F8, Key::F9, Key::F11}) {
        driver.press(key);
        close_report();
    }
    // The credits use the report window too, so the same check fits them once they have had time
    // to open.
    driver.invoke([] { show_credits(CreditsList::Scenarios); });
    driver.wait(1000);
    close_report();

    driver.command(Command::TaxRates);
    EXPECT_TRUE(tax_window);
    driver.press(Key::Escape);
    driver.invoke([] { screens().show_power_graph(); });
    driver.answer("");

    constexpr int disorder_picture = 72;
    driver.invoke([] { city_turn_picture("DISORDER", disorder_picture, true, viewing_nation); });
    driver.answer("DISORDER");
    // Ending a turn shows that the game still runs after the screens without pictures.
    driver.end_turn();
}

} // namespace
} // namespace qor
