/*
 * Opens the game's report pages in a headless host and checks what they list, how they scroll and
 * where their clicks lead. The fixture builds a desktop window on loaded art and routes the
 * screens a report would open into a recorder. Reports that stay open are shown first and then
 * clicked. Those that hold control until they close need their input queued beforehand, because
 * the show call does not return until that input arrives.
 */
#include "engine/nation/score.h"
#include "host/headless/headless.h"
#include "host/host.h"
#include "model/cities/city_queries.h"
#include "model/nations/treaties.h"
#include "qx/pc/library.h"
#include "qx/pc/resources.h"
#include "screens/reports/report_window.h"
#include "screens/reports/reports.h"
#include "shell/art/art_sprites.h"
#include "shell/popup/popup_probe.h"
#include "support/rules/rules_test.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace qor {
namespace {

namespace input = host::headless;
using host::Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Cities and advances go into one list as bare numbers, so a test can compare exactly what was
// opened and in which order.
struct OpenedScreens : Screens {
    void open_city_window(int city) override { opened.push_back(city); }
    void open_pedia(PediaKind, int advance) override { opened.push_back(advance); }

    std::vector<int> opened;
};

class Reports : public test::RulesTest {
protected:
    // Order matters here: the host and library start first, TILES.DLL is open before the art is
    // loaded, and the desktop is shown before it becomes the main window.
    Reports()
    {
        EXPECT_TRUE(host::start({.screen = {800, 600}}));
        EXPECT_TRUE(QXInitLibrary());
        tiles_.Open("TILES.DLL");
        init_screen_metrics();
        load_game_art();
        desktop_.Create("", WindowFlag::Popup, {}, {800, 600}, game_palette());
        QXShowWindow(desktop_);
        main_window = &desktop_;
        outside.screens = &watched;
        // The counter lives in the hook and is not reset between steps, so 5000 is the allowance
        // for a whole test. A report that waits for input nobody queued then ends in an exception
        // instead of hanging the run.
        input::set_idle_hook([passes = 0]() mutable {
            if (++passes > 5000)
                throw std::runtime_error("waiting for input that will never come");
        });
    }
    ~Reports() override
    {
        // The reports module goes before the desktop window, and the host stops last because the
        // calls above it still use it.
        exit_reports_module();
        QXDisposeWindow(desktop_);
        tiles_.Close();
        QXCloseLibrary();
        host::stop();
    }

    static ReportWin& window() { return report_window(); }
    // Takes a point in the report's client area and converts it to the screen. It does not pump,
    // so it can be used inside an idle step, where the loop that is already waiting handles the
    // click.
    static void click(Point in_report) { input::click(QXClientToScreen(window(), in_report)); }
    static void click_button(int index) { click(window().report_buttons[index].rect.centre()); }
    static void click_now(Point in_report)
    {
        click(in_report);
        QXPumpAll();
    }

    /// Queues the player's answer to the next popup, which is kept in `popups`. Extra buttons follow OK in `buttons`.
    void then_press(std::size_t button)
    {
        // Steps run in the order they were queued, so several calls in a row answer successive
        // popups. If no popup is up when the step runs, value() throws and the test fails there.
        input::when_idle([this, button] {
            popups.push_back(shown_popup().value());
            input::click(popups.back().buttons.at(button).rect.centre());
        });
    }

    OpenedScreens watched;
    std::vector<ShownPopup> popups;

private:
    ResourceFile tiles_;
    GameWin desktop_;
};

TEST_F(Reports, AFullCityTableScrollsToItsEndAndOpensTheLastCity)
{
    // Twenty cities to a row, four columns and two rows apart, give each city its own square: city
    // 43 lands on (12, 4).
    for (int city = 0; city < max_cities; ++city)
        place_city(human, city % 20 * 4, city / 20 * 2, 12);
    for (const auto show : {show_city_status_report, show_attitude_report}) {
        show(human);
        EXPECT_EQ(window().scroll_pos, 0);
        const Rect bar = window().scroll_bar.rect;
        // One click in the lower part of the bar moves a whole page, so the first visible row
        // becomes list_rows.
        click_now({bar.centre().x, bar.bottom - 30});
        EXPECT_EQ(window().scroll_pos, window().list_rows);
        // Far more pages and single lines than the table needs, so the position has to stop at its
        // end rather than run past it.
        for (int page = 0; page < 30; ++page)
            click_now({bar.centre().x, bar.bottom - 19});
        for (int line = 0; line < 12; ++line)
            click_now({bar.centre().x, bar.bottom - 5});
        // At the end only the last city is left, on the top row. A click one pixel above the list
        // and one on the row below must open nothing, so the single entry comes from the third
        // click. The exchange empties the record for the second report.
        click_now({200, window().list_top - 1});
        click_now({200, window().list_top + window().row_height});
        click_now({200, window().list_top});
        EXPECT_THAT(std::exchange(watched.opened, {}), ElementsAre(max_cities - 1));
    }
}

TEST_F(Reports, EveryReportOpensOnAFullCityTable)
{
    // Even numbers go to the viewer and odd ones to the rival, so the viewer owns half of them,
    // rounded up.
    for (int city = 0; city < max_cities; ++city) {
        place_city(city % 2 == 0 ? human : rival, city % 20 * 4, city / 20 * 2, 12);
        set_city_improvement(city, ImprovementId::Palace, true);
    }
    show_trade_report(human);
    const int trade_rows = (max_cities + 1) / 2 + 6; // A heading, the cities, an empty row and four totals.
    // Positions count from 0, so the highest one is a row less than the number of rows.
    EXPECT_EQ(QXGetScrollRange(window().scroll_bar).maximum, trade_rows - 1);
    QXSetScrollPos(window().scroll_bar, trade_rows - 1);
    // Calls the bar's handler directly with the new position, as a drag to the end would, so that
    // the window follows the bar.
    window().scroll_bar.on_position(trade_rows - 1);
    EXPECT_EQ(window().scroll_pos, trade_rows - 1);

    for (const auto show : {show_top_cities, show_demographics, show_score_report, show_wonders_report}) {
        // These reports keep control until they close, so Enter has to be queued before the call.
        // A report number of None afterwards shows that the page was really left.
        input::when_idle([] { input::tap(Key::Enter); });
        show(human);
        EXPECT_EQ(window().report_number, Report::None);
    }
}

TEST_F(Reports, AClickOpensTheAdvanceOfItsOwnColumnAndNothingInTheNextReport)
{
    // Teaching 0 to 59 without a gap makes an advance's number equal to its place in the list,
    // which the expected values rely on.
    for (int advance = 0; advance < 60; ++advance)
        teach(human, {advance});
    show_science_report(human);
    const int rows = window().list_rows;
    // The first pixel of the second column. One pixel to its left still belongs to the first
    // column, whose top entry is advance 0.
    const Point second_column{window().list_x + window().column_width, window().list_top};
    click_now(second_column - Point{1, 0});
    click_now(second_column);
    // The right end of the bar scrolls by one column, so the same spot now shows the third column,
    // which starts at 2 * rows.
    click_now({window().scroll_bar.rect.right - 5, window().scroll_bar.rect.centre().y});
    click_now(second_column);
    // The same spot is clicked again in another report, which must not keep the click areas of the
    // science list: no fourth entry may appear.
    show_trade_report(human);
    click_now(second_column);
    EXPECT_THAT(watched.opened, ElementsAre(0, rows, 2 * rows));

    input::tap(Key::Escape);
    QXPumpAll();
    EXPECT_FALSE(window().has_window());
}

TEST_F(Reports, TheDefenceReportShowsOnlyTheLossesThatTheViewerMayKnow)
{
    // Four types are alive, one row each. Galley is the type nobody has lost, so it counts only in
    // the first view.
    for (const int type : {UnitTypeId::Militia, UnitTypeId::Bowmen, UnitTypeId::Riders, UnitTypeId::Galley})
        nations[human].units_alive[type] = 1;
    nations[human].units_lost[UnitTypeId::Militia] = nations[rival].units_lost[UnitTypeId::Bowmen] = 1;
    nations[third].units_lost[UnitTypeId::Riders] = 1;
    // The embassy opens the rival's losses to the viewer. The third nation has none, so its lost
    // Riders must stay out of the count.
    treaty(human, rival).set(TreatyFlag::Embassy);

    show_defense_report(human);
    // The second button switches between living units and losses. The rows go from 4 to 2, the
    // viewer's Militia and the rival's Bowmen, and back to 4.
    for (const int rows : {4, 2, 4}) {
        EXPECT_EQ(QXGetScrollRange(window().scroll_bar).maximum, rows - 1);
        click_now(window().report_buttons[1].rect.centre());
    }
}

/// Pixels of the page below its header, or below its title alone, that differ from the bare background.
int drawn_below_header(int top = 100)
{
    // Page coordinates are shifted by the client origin while the background picture is not, so
    // both reads meet on the same spot. A result of 0 means that nothing visible was drawn over
    // the background in this area.
    const Rect list{2, top, 560, 370};
    const ReportWin& page = report_window();
    int drawn = 0;
    for (int y = list.top; y < list.bottom; ++y) {
        for (int x = list.left; x < list.right; ++x)
            drawn += page.GetPixel(page.client_x + x, page.client_y + y) != page.background_picture.GetPixel(x, y);
    }
    return drawn;
}

TEST_F(Reports, AListWithNothingInItYetSaysSo)
{
    show_defense_report(human);
    EXPECT_GT(drawn_below_header(), 0);
    click_now(window().report_buttons[1].rect.centre());
    // Makes sure the click changed the view; otherwise the next count would only measure the first
    // view again.
    ASSERT_EQ(window().second_value, 1);
    EXPECT_GT(drawn_below_header(), 0);
    show_attitude_report(human);
    EXPECT_GT(drawn_below_header(), 0);
    show_city_status_report(human);
    EXPECT_EQ(drawn_below_header(), 0); // Its header alone, as the domestic adviser has always shown it.

    constexpr int title_bottom = 30;
    int top_cities_drawn = 0;
    // The page is gone once the call returns, so its pixels are counted while it waits, just
    // before Enter closes it.
    input::when_idle([&] {
        top_cities_drawn = drawn_below_header(title_bottom);
        input::tap(Key::Enter);
    });
    show_top_cities(human);
    EXPECT_GT(top_cities_drawn, 0);
}

TEST_F(Reports, TheForeignMinisterLeadsToIntelligenceOnlyThroughAnEmbassy)
{
    // With no contact at all there is no nation to list, and a single notice is shown instead.
    then_press(0);
    show_foreign_report(human);
    EXPECT_EQ(popups.back().key, "NOFOREIGN");

    set_treaty_flags(human, rival, {TreatyFlag::Contact, TreatyFlag::Peace});
    set_city_improvement(place_city(rival, 40, 20), ImprovementId::Palace, true);
    // Without an embassy the second button leads back to the list, which the second answer closes.
    // The last popup kept is therefore the list again, with the rival as its one entry.
    then_press(1);
    then_press(0);
    show_foreign_report(human);
    ASSERT_EQ(popups.back().options.size(), 1U);
    EXPECT_THAT(popups.back().options[0].text, HasSubstr("Peace, no embassy)"));

    treaty(human, rival).set(TreatyFlag::Embassy);
    // Emptied so that the indexes below count from the first popup of this visit.
    popups.clear();
    // The steps alternate between popups and the intelligence window: enter from the list, press
    // that window's second button for the city list, close that, leave the window by its first
    // button, and close the nation list that returns.
    then_press(1);
    input::when_idle([] { click_button(1); });
    then_press(0);
    input::when_idle([] { click_button(0); });
    then_press(0);
    show_foreign_report(human);
    ASSERT_EQ(popups.size(), 3U);
    EXPECT_EQ(popups[1].options.at(0).text, "Town 0 (Capital)");
    EXPECT_EQ(popups[2].key, "REPORTFOREIGN");
}

TEST_F(Reports, ForeignCitiesAreListedAsLastSeenAndNeverAsSuppliers)
{
    // Cities 0, 1 and 2 belong to the viewer, the rival and the third nation, all of size 5 with
    // the same supply and demand, so differences in the list come from the two changes below and
    // from who owns the city.
    for (const int owner : {human, rival, third}) {
        City& city = cities[place_city(owner, owner * 10, 10, 5)];
        city.supplies[1] = city.demands[2] = Commodity::Salt;
    }
    // A negated commodity does not count as a demand, so Town 0 is listed as a supplier only.
    cities[0].demands[2] = -Commodity::Salt;
    // The rival's city appears with the size last seen, 2, and not its real 5. The third nation's
    // city has no size seen by the viewer and is left out.
    cities[1].size_seen[human] = 2;
    then_press(0);
    // The list is closed on its first entry, Town 1, and the call returns that city's number.
    EXPECT_EQ(show_supply_and_demand(human, Commodity::Salt), 1);
    std::vector<std::string> texts;
    for (const ShownPopup::Option& option : popups.back().options)
        texts.push_back(option.text);
    EXPECT_THAT(texts, ElementsAre("Town 1 (Sumerian, 2) Demands Salt", " ", "Town 0 (5) Supplies Salt", " "));

    then_press(0);
    show_supply_and_demand(human, Commodity::Tin);
    EXPECT_EQ(popups.back().key, "SUPPLYNONE");
}

TEST_F(Reports, AnUnmetNationKeepsItsRankButIsNotNamed)
{
    // The viewer has met the rival but not the third nation, so the first place is skipped without
    // moving the rival up from second.
    set_treaty_flags(human, rival, TreatyFlag::Contact);
    then_press(0);
    show_historians(); // All score 0, so the third nation comes first.
    EXPECT_THAT(popups.back().text, HasSubstr("2.  The splendid nation of the Sumerians"));
    EXPECT_THAT(popups.back().text, Not(HasSubstr("1.")));
}

TEST_F(Reports, TheSummaryLeavesItsVerdictForTheHallOfFame)
{
    // Parts not named here are zero. The page reads these prepared values, and the rating and
    // title it works out must remain after it closes.
    score_parts = {.sole_survivor = 1000, .total = 300};
    input::when_idle([] { input::tap(Key::Enter); });
    show_score_summary(human);
    EXPECT_EQ(final_rating, 60);
    // By the same sum 14 x 14 / 3 is 65, past the rating of 60, so the title stops here.
    EXPECT_EQ(ruler_title_index, 12); // 13 x 13 / 3 is 56
    EXPECT_EQ(window().report_number, Report::None);
}

} // namespace
} // namespace qor
