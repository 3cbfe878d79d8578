// The hall of fame and the credits, in the running program.
#include "base/files.h"
#include "driver/driver.h"
#include "engine/nation/score.h"
#include "host/windows/window.h"
#include "model/records/tables.h"
#include "screens/hall_of_fame/fame_table.h"
#include "screens/hall_of_fame/hall_of_fame.h"
#include "screens/reports/report_window.h"
#include "screens/reports/reports.h"
#include "shell/start/main_menu.h"

#include <gmock/gmock.h>

namespace qor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

bool report_is_open()
{
    return report_window().report_number != Report::None;
}

class HallOfFame : public testing::Test {
protected:
    HallOfFame() { driver.start_new_game(); }

    // Ends a game with the given rating and leaves the report open. The other score parts are
    // zero, so the score equals the number of the game: the third call stores 3.
    void enter(int rating)
    {
        final_rating = rating;
        score_parts = {.sole_survivor = ++games_played};
        driver.invoke([] { enter_hall_of_fame(viewing_nation); });
        ASSERT_TRUE(report_is_open());
    }

    void finish_game(int rating)
    {
        enter(rating);
        driver.press(host::Key::Escape);
    }

    /// Each game's score is its number.
    static std::vector<int> games_on_file()
    {
        std::vector<int> games;
        for (const FameEntry& entry : read_hall_of_fame()) {
            if (!entry.empty())
                games.push_back(entry.score);
        }
        return games;
    }

    Driver driver;
    int games_played = 0;
};

TEST_F(HallOfFame, RanksByRatingKeepsTheNewestAndCanBeCleared)
{
    // One byte short of the 432 that a table takes up, so the file counts as no table and the
    // first game starts an empty one.
    ASSERT_TRUE(replace_file("HALLFAME.DAT", std::string(431, '\x7F')));
    for (const int rating : {50, 70, 50, 90, 60, 40, 0})
        finish_game(rating);
    // Games 4, 2 and 5 lead with 90, 70 and 60. Games 1 and 3 both have 50, and the earlier stays
    // ahead. The six places are then full, so game 7 with rating 0 takes the last one from game 6,
    // although 6 had 40.
    EXPECT_THAT(games_on_file(), ElementsAre(4, 2, 5, 1, 3, 7));

    const Bytes bytes = read_file("HALLFAME.DAT").value();
    ASSERT_EQ(bytes.size(), 432U);
    // Six entries in 432 bytes make 72 each, so this is byte 18 of the second entry: the rating of
    // game 2.
    EXPECT_EQ(bytes[72 + 18], 70);
    EXPECT_EQ(bytes[10], 0xFF);

    enter(10);
    // The second button clears the earlier games but keeps game 8, which has just been entered,
    // and leaves the page open.
    driver.click(host::window_screen_rect(report_window().report_buttons[1]).centre());
    EXPECT_THAT(games_on_file(), ElementsAre(8));
    EXPECT_TRUE(report_is_open());
    driver.press(host::Key::Escape);
    EXPECT_FALSE(report_is_open());
}

TEST_F(HallOfFame, AnEmptyTableSaysSo)
{
    constexpr Rect below_title{2, 40, 598, 370};
    driver.invoke([] { show_hall_of_fame(-1); });
    ASSERT_TRUE(report_is_open());
    const ReportWin& page = report_window();
    int drawn = 0;
    for (int y = below_title.top; y < below_title.bottom; ++y) {
        for (int x = below_title.left; x < below_title.right; ++x)
            drawn += page.GetPixel(page.client_x + x, page.client_y + y) != page.background_picture.GetPixel(x, y);
    }
    EXPECT_GT(drawn, 0);
    driver.press(host::Key::Escape);
    EXPECT_FALSE(report_is_open());
}

TEST_F(HallOfFame, AFailedWriteKeepsTheOldTable)
{
    finish_game(50);
    // The predicate holds for whatever path it is given, so game 2 cannot be saved and the file
    // must still hold game 1. The empty function ends the simulation before the table is read.
    simulate_write_failures([](std::string_view) { return true; });
    finish_game(60);
    simulate_write_failures({});
    EXPECT_THAT(games_on_file(), ElementsAre(1));
}

TEST_F(HallOfFame, DescribesScenariosAndSurvivesADamagedFile)
{
    FameEntry entry;
    entry.score = 120;
    entry.rating = 9;
    entry.leader = "Ana";
    entry.plural = "Gaels";
    entry.year = -200;
    // The place counts from 0, so 1 prints as "2.", and the year -200 prints as 200 BC.
    EXPECT_EQ(fame_entry_lines(entry, 1)[0], "2. Ana the Forgotten of the Gaels (until 200 BC)");

    entry.scenario = FameEntry::scenario_mark;
    // With a negative increment the dates run in months: start_year is 1800 * 12 = 21600, and turn
    // 8 falls in April 1801. The year of -200 set above no longer shows.
    entry.year_increment = -2;
    entry.turn = 8;
    entry.start_year = 1800 * 12;
    entry.objective_points = 7;
    entry.difficulty = 1 | FameEntry::cheated_bit;
    EXPECT_THAT(fame_entry_lines(entry, 0),
                ElementsAre(EndsWith("(until Apr 1801)"), "Objectives: 7  Score: 120 (Steward: Scenario: Cheats used)",
                            "-- Rating: 9% --"));

    // This file has the full 432 bytes and is therefore read as a table, though each field is
    // nonsense. The difficulty must still print as a level, and adding a new game to such a table
    // must work.
    ASSERT_TRUE(replace_file("HALLFAME.DAT", std::string(432, '\x7F')));
    EXPECT_THAT(fame_entry_lines(read_hall_of_fame()[0], 0)[1], HasSubstr("(Legend"));
    finish_game(1);
}

TEST(Credits, EachListRollsToItsEndAndReturnsToTheMenu)
{
    Driver driver;
    driver.reach_main_menu();
    for (int list = 0; list < 3; ++list) {
        driver.answer("MAINMENU", MainMenu::Credits);
        driver.answer("CREDITS", list);
        // Three seconds in, the list must still be rolling; it then closes without a key. The next
        // pass answers MAINMENU again, so each list has to lead back there.
        driver.wait(3000);
        EXPECT_TRUE(report_is_open());
        driver.wait_until("the credits to end", [] { return !report_is_open(); });
    }
    driver.wait_for_popup("MAINMENU");
}

} // namespace
} // namespace qor
