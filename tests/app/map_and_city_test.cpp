// The game's own visits to a city, and the map's windows, in the running program.
#include "driver/driver.h"
#include "engine/city/city_calc.h"
#include "model/records/tables.h"
#include "screens/city/city_window.h"
#include "shell/map/map_win.h"
#include "shell/map/overview.h"

#include <gtest/gtest.h>

namespace qor {
namespace {

class MapAndCity : public testing::Test {
protected:
    MapAndCity() { driver.start_new_game(); }

    void found_city()
    {
        driver.press('b');
        // Accepts the suggested name and any popups after it, which leaves the new city's window
        // open.
        driver.answer("NAMECITY");
        driver.accept_popups();
    }

    Driver driver;
};

TEST_F(MapAndCity, ANewCityMustBeLeftBeforePlayGoesOn)
{
    found_city();
    // Help is refused while the city must be left first. The Enter that follows only closes the
    // window; it must not also end the turn.
    driver.press(host::Key::F1);
    driver.answer("CITYMODAL1");
    ASSERT_TRUE(is_city_window_shown());

    const int turn = game.turn;
    driver.press(host::Key::Enter);
    EXPECT_FALSE(is_city_window_shown());
    EXPECT_FALSE(city_calc.city_stats_on);
    EXPECT_EQ(game.turn, turn);
}

TEST_F(MapAndCity, EnterEndsAVisitWithoutClosingAWindowThatWasOpen)
{
    found_city();
    // The city is noted before Escape closes its window.
    const int city = shown_city();
    driver.press(host::Key::Escape);
    driver.invoke([city] {
        open_city_window(city);
        city_calc.city_stats_on = true;
        begin_modal_city_window();
        // The visit begins with the window already open, so the first Enter ends only the visit,
        // and the second closes the window.
        open_city_window(city);
        end_modal_city_window();
        city_calc.city_stats_on = false;
    });
    driver.press(host::Key::Enter);
    EXPECT_FALSE(city_calc.city_stats_on);
    EXPECT_TRUE(is_city_window_shown());
    driver.press(host::Key::Enter);
    EXPECT_FALSE(is_city_window_shown());
}

TEST_F(MapAndCity, ArrangingTheWindowsUndoesExtraViewsAndMinimising)
{
    MapWin& view = main_map_view();
    // The title is kept beforehand, because the right click on the overview opens a second view
    // and the main view is then titled differently. Arranging the windows must bring the old title
    // back.
    const std::string title = view.title;
    driver.click(QXClientToScreen(overview_window, overview_window.client_rect.centre()), host::Key::RightButton);
    EXPECT_NE(view.title, title);
    driver.invoke([&view] { QXMinimizeWindow(view); });

    driver.command(Command::ArrangeWindows);
    EXPECT_EQ(open_views().size(), 1U);
    EXPECT_FALSE(QXIsMinimized(view));
    EXPECT_EQ(view.title, title);
}

} // namespace
} // namespace qor
