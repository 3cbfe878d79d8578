/*
 * Drives the portrait dialog, the talks with another nation's leader and the council in a running
 * game, including what happens when their pictures, clips or texts are gone. The tests first set
 * the records of the nations and tribes, then open a screen by a command or a call run inside the
 * program, and close it again before the next. Two shared values tell what is up: the parent in
 * popup_settings() is set while the leader screen shows, and avi_current points to the current
 * clip or is null. Clicks are given relative to the active window, so the right window must be in
 * front.
 */
#include "base/files.h"
#include "driver/driver.h"
#include "engine/outside/screens.h"
#include "host/input/input.h"
#include "host/windows/window.h"
#include "klomb/avi_video.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"
#include "model/text/missing_text.h"
#include "model/text/section_index.h"
#include "model/text/text_settings.h"
#include "screens/leaders/plaques.h"
#include "shell/popup/popup_settings.h"
#include "shell/shell_hooks.h"
#include "shell/window/desktop.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace qor {
namespace {

using testing::ElementsAre;
using testing::EndsWith;

class LeadersTest : public testing::Test {
protected:
    LeadersTest()
    {
        driver.start_new_game();
        // Picks the next nation and wraps round to 1 after the last, so the result is neither 0
        // nor the viewer. With 8 slots, nation 7 would give 7 % 7 + 1 = 1.
        other = viewing_nation % (nation_slots - 1) + 1;
        game.options.set(GameOption::LeaderScreens);
        game.options.set(GameOption::AnimatedHeralds);
        game.options.set(GameOption::CheatMode);
    }

    // The active window is looked up at each call, so a point stays right after a dialog has
    // moved, but is wrong if another window has come to the front.
    static Point in_front(Point at) { return host::client_to_screen(host::active_window(), at); }
    void ask_advisor(int advisor)
    {
        // The advisors stand 98 pixels apart: number 1 is clicked at x = 148, number 4 at x = 442.
        driver.click(in_front({50 + 98 * advisor, default_title_bar_height * 3 / 2 + 120}));
    }
    void leave_council()
    {
        driver.click(in_front({250, 2 * default_title_bar_height + 238}));
        driver.wait(1000);
    }

    Driver driver;
    int other = 0;
};

TEST_F(LeadersTest, PortraitIsPickedByClicksAndKeptOnCancel)
{
    Nation& nation = nations[viewing_nation];
    const auto open = [&] { driver.invoke([] { shell_hooks().pick_leader_portrait(viewing_nation); }); };
    const auto press = [&](char hotkey) {
        driver.press(hotkey);
        driver.wait(500);
    };
    const Point third_of_second_row{250, 200};

    tribes[nation.tribe].female = 0;
    open();
    driver.click(in_front(third_of_second_row));
    driver.click(in_front({692, 200}));
    driver.click(in_front({347, default_title_bar_height + 380}));
    press('o');
    EXPECT_EQ(nation.leader_portrait, 9);

    tribes[nation.tribe].female = 1;
    open();
    // A double click both picks and accepts, so no 'o' is needed. The same spot that gave portrait
    // 9 now gives 30, because the leader's sex decides which portraits are offered.
    driver.double_click(in_front(third_of_second_row));
    EXPECT_EQ(nation.leader_portrait, 30);

    open();
    driver.click(in_front({50, 100}));
    press('c');
    EXPECT_EQ(nation.leader_portrait, 30);
}

TEST_F(LeadersTest, PortraitDialogMovesOnlyByItsTopBand)
{
    driver.invoke([] { shell_hooks().pick_leader_portrait(viewing_nation); });
    // The target is worked out before the drag, since in_front({}) afterwards gives the new place.
    // The second drag starts 50 pixels below the title bar and must leave the dialog there.
    const Point moved = in_front({}) + Point{40, 30};
    driver.drag(in_front({300, 5}), in_front({340, 35}));
    EXPECT_EQ(in_front({}), moved);
    driver.drag(in_front({300, default_title_bar_height + 50}), in_front({340, default_title_bar_height + 80}));
    EXPECT_EQ(in_front({}), moved);
    driver.press('c');
    driver.wait(500);
}

TEST_F(LeadersTest, EveryHeraldReactsOnlyWhileIdling)
{
    const auto set_mood = [&] { driver.invoke([] { screens().set_king_mood(LeaderMood::Angry); }); };
    for (int tribe = 0; tribe < tribe_count; ++tribe) {
        SCOPED_TRACE(tribe);
        nations[other].tribe = static_cast<std::uint8_t>(tribe);
        // Portraits go up in twos and the governments take turns, so the loop meets each herald
        // with varied leaders and rooms.
        nations[other].leader_portrait = static_cast<std::uint8_t>(2 * tribe);
        nations[other].government = static_cast<std::uint8_t>(tribe % government_count);
        driver.invoke([&] { screens().open_meet_king(viewing_nation, other); });
        ASSERT_NE(avi_current, nullptr);
        EXPECT_NE(popup_settings().parent, nullptr);

        set_mood();
        // The clip is not looping yet, so the mood must be ignored and the first frame stays 0.
        // Once it idles, the same call switches to a part of the clip from frame 86 or later.
        EXPECT_EQ(avi_current->first_frame, 0);
        driver.wait_until("the idle loop", [] { return avi_current->looping; });
        set_mood();
        EXPECT_GE(avi_current->first_frame, 86);
        driver.wait_until("the idle loop again", [] { return avi_current->looping; });

        driver.invoke([] { screens().close_meet_king(); });
        // A mood set after the talks have closed must do nothing; the popups have their usual
        // parent and palette back by then.
        set_mood();
        EXPECT_EQ(popup_settings().parent, nullptr);
        EXPECT_EQ(popup_settings().palette, nullptr);
    }
}

TEST_F(LeadersTest, PlaquesShowTheSixDeepestAdvancesEvenInACycle)
{
    // 1 to 5 form a chain, 6 and 7 are as deep as 2, and 8 needs itself.
    const int prerequisites[] = {-1, 0, 1, 2, 3, 4, 1, 1, 8};
    for (int advance = 0; advance < std::ssize(prerequisites); ++advance) {
        advances[advance].prereq1 = static_cast<std::int8_t>(prerequisites[advance]);
        advances[advance].prereq2 = -1;
    }
    // The bits stand for advances 0 to 8. Advance 8 leads with its depth of 102, where the count
    // through the cycle stops, and 5, 4 and 3 follow. Of 2, 6 and 7, all of depth 2, the higher
    // numbers win the last two places.
    nations[other].advances = {0xff, 0x01};
    EXPECT_THAT(deepest_advances(other), ElementsAre(8, 5, 4, 3, 7, 6));
    EXPECT_EQ(advance_depth(5), 5);
    EXPECT_EQ(advance_depth(8), 102);

    const Font font(FontFamily::Serif, 11);
    EXPECT_THAT(plaque_lines(font, "Law"), ElementsAre("LAW"));
    // Lines break only between words, so a single word that is too wide is cut and ends in dots.
    EXPECT_THAT(plaque_lines(font, "Aerodynamics"), ElementsAre(EndsWith("...")));
    EXPECT_THAT(plaque_lines(font, "The Art of War"), ElementsAre("THE ART", "OF WAR"));
}

TEST_F(LeadersTest, OnlyMarkersOrPlaquesNeedTheirPicture)
{
    std::filesystem::remove_all(driver.folder.path("mk.dll/GIFS/215"));
    const struct {
        int rank;
        std::array<std::uint8_t, 13> known;
        bool shown;
    } cases[] = {{1, {}, true}, {2, {}, false}, {1, {0x01}, false}};
    for (const auto& [rank, known, shown] : cases) {
        SCOPED_TRACE(rank);
        game.power_rank[other] = static_cast<std::uint8_t>(rank);
        nations[other].advances = known;
        driver.invoke([&] { screens().open_meet_king(viewing_nation, other); });
        EXPECT_EQ(popup_settings().parent != nullptr, shown);
        driver.invoke([] { screens().close_meet_king(); });
    }
}

TEST_F(LeadersTest, WithoutItsTileRoomOrPortraitTheTalksGoOnWithoutTheScreen)
{
    // Government and portrait are fixed because they decide which picture files the screen asks
    // for.
    nations[other].government = 2;
    nations[other].leader_portrait = 5;
    const std::filesystem::path hidden = driver.folder.path("hidden");
    for (const char* picture : {"mk.dll/GIFS/299", "mk.dll/GIFS/202", "mk.dll/GIFS/225"}) {
        SCOPED_TRACE(picture);
        std::filesystem::rename(driver.folder.path(picture), hidden);
        driver.invoke([&] { screens().open_meet_king(viewing_nation, other); });
        EXPECT_EQ(popup_settings().parent, nullptr);
        driver.invoke([] { screens().close_meet_king(); });
        // Each picture is put back before the next is hidden, so just one is missing at a time.
        // The last opening, with all in place, shows that nothing else kept the screen shut.
        std::filesystem::rename(hidden, driver.folder.path(picture));
    }
    driver.invoke([&] { screens().open_meet_king(viewing_nation, other); });
    EXPECT_NE(popup_settings().parent, nullptr);
    driver.invoke([] { screens().close_meet_king(); });
}

TEST_F(LeadersTest, WithoutThePortraitSheetTheDialogStillAnswers)
{
    std::filesystem::remove_all(driver.folder.path("mk.dll/GIFS/210"));
    tribes[nations[viewing_nation].tribe].female = 0;
    nations[viewing_nation].leader_portrait = 7;
    driver.invoke([] { shell_hooks().pick_leader_portrait(viewing_nation); });
    driver.press('o');
    driver.wait(500);
    // With no sheet to pick from, accepting stores portrait 0 in place of the 7 set above.
    EXPECT_EQ(nations[viewing_nation].leader_portrait, 0);
    EXPECT_FALSE(driver.popup());
}

TEST_F(LeadersTest, CouncilSpeaksInTurnInTheMoodsSetByCheat)
{
    driver.command(Command::CheatCouncil);
    driver.press_extra_button("COUNCILCHEAT0", 5);
    // The answer 7 brings the same question up again, and 1 settles it.
    driver.answer_text("COUNCILCHEAT1", "7");
    driver.answer_text("COUNCILCHEAT1", "1");
    driver.answer("COUNCILCHEAT0");
    driver.cancel("COUNCILCHEAT2");
    driver.wait(1000);

    ask_advisor(4);
    ASSERT_NE(avi_current, nullptr);
    // The advisor's speech starts at frame 288; three seconds later it is over and the clip in
    // play begins at frame 0 again.
    EXPECT_EQ(avi_current->first_frame, 288);
    driver.wait(3000);
    EXPECT_EQ(avi_current->first_frame, 0);
    leave_council();
    EXPECT_EQ(avi_current, nullptr);
}

TEST_F(LeadersTest, EnterAndEscapeEachLeaveTheCouncil)
{
    for (const host::Key key : {host::Key::Enter, host::Key::Escape}) {
        driver.command(Command::Council);
        driver.wait(1000);
        ASSERT_NE(avi_current, nullptr);
        driver.press(key);
        driver.wait(1000);
        EXPECT_EQ(avi_current, nullptr);
    }
}

TEST_F(LeadersTest, AMissingCheatQuestionCountsAsCancelled)
{
    // The observer takes whatever is reported and does nothing, so the missing section does not
    // count as a failure while it lives.
    const MissingTextObserver expected([](auto&&...) {});
    std::string text = read_text_file("GAME.TXT").value();
    // Two characters replace two, so the heading no longer matches but all later sections keep
    // their offsets. The file must then be indexed again, or the old index would still find the
    // question.
    text.replace(text.find("@COUNCILCHEAT1"), 2, "@X");
    ASSERT_TRUE(replace_file("GAME.TXT", text));
    driver.invoke([] { index_text_file(game_text_base); });

    driver.command(Command::CheatCouncil);
    driver.press_extra_button("COUNCILCHEAT0");
    EXPECT_FALSE(driver.popup());
    EXPECT_EQ(avi_current, nullptr);
}

TEST_F(LeadersTest, MissingMediaAreSkipped)
{
    for (const char* name : {"kings", "video"})
        std::filesystem::remove_all(driver.folder.path(name));
    driver.command(Command::Council);
    driver.invoke([&] { screens().open_meet_king(viewing_nation, other); });
    // The clips alone are optional: without them the leader screen still opens, only without a
    // herald. Without the pictures in mk.dll it does not open at all.
    EXPECT_NE(popup_settings().parent, nullptr);
    EXPECT_EQ(avi_current, nullptr);
    driver.invoke([] { screens().close_meet_king(); });

    std::filesystem::remove_all(driver.folder.path("mk.dll"));
    driver.invoke([&] { screens().open_meet_king(viewing_nation, other); });
    EXPECT_EQ(popup_settings().parent, nullptr);
}

TEST_F(LeadersTest, CouncilInAnarchyHearsNobody)
{
    nations[viewing_nation].government = Government::Anarchy;
    driver.command(Command::Council);
    driver.wait(1000);
    ask_advisor(1);
    ASSERT_NE(avi_current, nullptr);
    // Asking an advisor must not interrupt the clip: under Anarchy one 480 pixels wide plays on
    // instead of a speech.
    EXPECT_TRUE(QXIsAVIPlaying(*avi_current));
    EXPECT_EQ(avi_current->width(), 480);
    leave_council();
    EXPECT_EQ(avi_current, nullptr);
}

} // namespace
} // namespace qor
