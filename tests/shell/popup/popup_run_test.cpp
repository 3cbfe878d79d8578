/*
 * Runs popups to their end with scripted input and checks their answers. The input has to be
 * queued before the call that shows the popup, since that call does not return until the popup is
 * answered; the order of the queueing lines is the order of the player's actions. Answers come
 * back as the return value and through shared state: the extra button number, the check box bits
 * and the text and number slots. Modeless popups are the exception and return at once.
 */
#include "model/support/fatal_error.h"
#include "shell/art/art_sprites.h"
#include "shell/popup/popup_dialogs.h"
#include "shell/popup/popup_fixture.h"
#include "shell/popup/popup_view.h"

namespace qor {
namespace {

// Options are numbered from 0 in the order of their lines. The extra buttons count from 1, because
// 0 means that none was pressed.
constexpr std::string_view choice = "@ASK\n@button=Help me\n@button=Zoom\nWell?\n\nApples\nBeans\nCorn\n";

TEST_F(PopupTest, RadioOptionsAnswerToClicksAndKeys)
{
    write_game_text(choice);
    // A single click just selects, so the button has to confirm it; the double click further down
    // answers by itself.
    click_option(1);
    click_button(0);
    EXPECT_EQ(show_popup("ASK"), 1);
    double_click_option(2);
    EXPECT_EQ(show_popup("ASK"), 2);
    type("c");
    tap(Key::Enter);
    EXPECT_EQ(show_popup("ASK"), 2);
    tap(Key::Escape);
    // Without the Cancel flag, Escape gives an ordinary answer, here the default of 1.
    EXPECT_EQ(show_popup("ASK", {}, 1), 1);
    // No option starts with z, so the letter presses the Zoom button. It is the second extra
    // button, hence 2 below, and the option returned is 0.
    type("z");
    EXPECT_EQ(show_popup("ASK"), 0);
    EXPECT_EQ(popup_extra_button, 2);
    tap(Key::Escape);
    EXPECT_EQ(show_popup("ASK", PopupFlag::Cancel), popup_cancelled);
    EXPECT_EQ(popup_extra_button, 0);
}

TEST_F(PopupTest, AShortLastColumnLeavesTheRowsAsTheyAre)
{
    write_game_text("@FULL\n@columns=3\nWell?\n\nA\nB\nC\nD\nE\nF\nG\nH\nI\n\n"
                    "@SHORT\n@columns=3\nWell?\n\nA\nB\nC\nD\nE\nF\nG\n");
    std::vector<Rect> rects[2];
    for (const int uneven : {0, 1}) {
        // The references stay valid because show_popup runs this callback before the loop moves
        // on.
        look([&](const ShownPopup& shown) {
            for (int option = 0; option < 7; ++option)
                rects[uneven].push_back(shown.option(option)->rect);
        });
        tap(Key::Enter);
        show_popup(uneven ? "SHORT" : "FULL");
    }
    // Guards the comparison below: if the callbacks had not run, two empty lists would be equal.
    ASSERT_EQ(rects[0].size(), 7U);
    EXPECT_EQ(rects[1], rects[0]);
}

TEST_F(PopupTest, CheckBoxesAreWrittenBackEvenOnCancel)
{
    write_game_text("@ASK\n@checkbox\n\nOne\nTwo\nThree\n");
    // Bit n stands for option n, so options 0 and 2 start checked. The click clears bit 0, and
    // 0b100 is written back although Escape cancels the popup.
    popup_checks = 0b101;
    click_option(0);
    tap(Key::Escape);
    EXPECT_EQ(show_popup("ASK"), popup_cancelled);
    EXPECT_EQ(popup_checks, 0b100);
}

TEST_F(PopupTest, TypedTextsReachTheirSlots)
{
    write_game_text("@NUMBER\n@button=Abort\n\nGold:\n@MANY\n\n1\n2\n3\n4\n5\n6\n7\n8\n");
    // The typed digits replace the offered 250, and the field takes five of the seven, leaving
    // 12345.
    type("1234567");
    tap(Key::Enter);
    EXPECT_EQ(ask_number("GAME", "NUMBER", 250), 0);
    EXPECT_EQ(number_slots[0], 12345);

    type("Ada");
    tap(Key::Enter);
    ask_text("GAME", "NUMBER", 20, "");
    EXPECT_EQ(string_slots[0], "Ada");

    // Fields start from what their slots hold, apart from the first, which gets the text passed
    // in. Escape still stores them, so "new" arrives in the second slot and "kept" is unchanged.
    string_slots[2] = "kept";
    tap(Key::Tab);
    type("new");
    tap(Key::Escape);
    EXPECT_EQ(ask_text("GAME", "MANY", 10, "first"), popup_cancelled);
    EXPECT_THAT(string_slots, testing::ElementsAre("first", "new", "kept", "", "", "", ""));
}

TEST_F(PopupTest, ListsTellEqualLinesApart)
{
    for (const PopupFlags kind : {PopupFlags{}, PopupFlags{PopupFlag::SystemList}}) {
        Popup popup(kind);
        popup.set_list_box(10);
        // All the lines read the same, so the answer has to come from the position: two steps down
        // from 100 is 102.
        for (int id = 100; id < 355; ++id)
            popup.add_option("Same name", id);
        tap(Key::Down);
        tap(Key::Down);
        tap(Key::Enter);
        EXPECT_EQ(popup.run(), 102);
    }
}

TEST_F(PopupTest, OwnListCyclesByLetterAndPicksOnADoubleClick)
{
    write_game_text("@ASK\n@listbox=3\n\nAsh\nBeech\nAlder\nOak\nBirch\n");
    // The first b selects Beech and the second moves on to the next match, Birch, which is option
    // 4.
    type("bb");
    tap(Key::Enter);
    EXPECT_EQ(show_popup("ASK"), 4);
    double_click_option(2);
    EXPECT_EQ(show_popup("ASK"), 2);
}

TEST_F(PopupTest, AKeptPopupForgetsItsLastButton)
{
    write_game_text(choice);
    Popup popup;
    // The Keep flag lets the popup run a second time. That run must clear the button number left
    // by the first, or an ordinary answer would look like another press of button 1.
    popup.load_section("GAME", "ASK", PopupFlag::Keep);
    click_button(1);
    popup.run();
    EXPECT_EQ(popup.extra_button_number, 1);
    click_option(2);
    click_button(0);
    EXPECT_EQ(popup.run(), 2);
    EXPECT_EQ(popup.extra_button_number, 0);
}

TEST_F(PopupTest, AQuestionSurvivesAPopupOpenedOverIt)
{
    write_game_text(std::string(choice) + "@NOTE\nBy the way\n");
    // Opens and closes a notice while the question is waiting. The keys queued after it must still
    // reach the question.
    look([](const ShownPopup&) {
        show_notice("NOTE");
        close_notice();
    });
    type("b");
    tap(Key::Enter);
    EXPECT_EQ(show_popup("ASK"), 1);
}

TEST_F(PopupTest, TooManyRadioOptionsAreFatal)
{
    const FatalErrorTrap trap;
    Popup popup;
    // The bound is inclusive, which makes 41 options. With the trap in place the fatal error
    // arrives as an exception that can be caught.
    for (int id = 0; id <= 40; ++id)
        popup.add_option("Line", id);
    EXPECT_THROW(popup.run(), FatalError);
}

TEST_F(PopupTest, QuestionsKeepTheSlotsOfEachSection)
{
    write_game_text("@LINE\n%STRING0\n");
    string_slots[0] = "first";
    Question question("LINE");
    // Slots are filled in when a section is added, so this change reaches the second section but
    // not the first.
    string_slots[0] = "second";
    // `selected` takes an option's id, not its position, and Enter then answers with 9.
    question.add_section("LINE").add_option("A", 7).add_option("B", 9).selected = 9;
    look([](const ShownPopup& shown) { EXPECT_EQ(shown.text, "first second"); });
    tap(Key::Enter);
    EXPECT_EQ(show_question(question).option, 9);
}

TEST_F(PopupTest, SelectablePicturesAreClickedPickedAndKeyed)
{
    // The blank sprite gives the pictures a size, and so an area that can be clicked.
    art_sprites.unit_sprites[0].MakeBlank(64, 48, 0);
    Question question;
    for (const int id : {11, 22, 33})
        question.add_picture(Picture::unit_type(0), id, "Settlers");
    question.pictures_selectable = true;
    question.on_picture_click = note_numbers("clicked");

    // One step up lands on the last picture, 33. Picking by key calls the click handler too, which
    // is why the log has an entry for it.
    tap(Key::Up);
    tap(Key::Enter);
    EXPECT_EQ(show_question(question).option, 33);
    look([](const ShownPopup& shown) { host::headless::double_click(shown.pictures[1].rect.centre()); });
    EXPECT_EQ(show_question(question).option, 22);
    EXPECT_EQ(log, (Log{"clicked 33", "clicked 22"}));
}

TEST_F(PopupTest, EndShowsTheLastPageOfAColumnListAndHomeTheFirst)
{
    std::string section = "@ASK\n@listbox=10\n@columns=3\n\n";
    for (int option = 0; option < 45; ++option)
        section += "Line " + std::to_string(option) + "\n";
    write_game_text(section);
    const auto visible = [](const ShownPopup& shown) {
        std::vector<int> ids;
        for (const ShownPopup::Option& option : shown.options) {
            // Options scrolled out of view have empty rectangles, so the first and last ids left
            // here are the ends of the visible page.
            if (!option.rect.empty())
                ids.push_back(option.id);
        }
        return std::pair(ids.front(), ids.back());
    };
    std::vector<std::pair<int, int>> pages;
    tap(Key::End);
    look([&](const ShownPopup& shown) { pages.push_back(visible(shown)); });
    tap(Key::Home);
    look([&](const ShownPopup& shown) { pages.push_back(visible(shown)); });
    tap(Key::End);
    tap(Key::Enter);
    EXPECT_EQ(show_popup("ASK"), 44);
    // The last page shows columns starting at 20, 30 and 40, the final one half full. The first
    // page holds three full columns, 0 to 29.
    EXPECT_EQ(pages, (std::vector<std::pair<int, int>>{{20, 44}, {0, 29}}));
}

TEST_F(PopupTest, ADisabledDefaultLeavesNoCurrentButtonAndOkAnswersNothing)
{
    Popup popup;
    popup.add_option("Apples", 5);
    popup.add_option("Beans", 6);
    popup.select_option(6);
    // The selected option is disabled after it was chosen. Enter then answers 0, which cannot be
    // mistaken for an option because the ids start at 5.
    popup.set_option_disabled(6);
    tap(Key::Enter);
    EXPECT_EQ(popup.run(), 0);
}

TEST_F(PopupTest, AModelessPopupAnswersAtOnceAndStaysUntilClosed)
{
    write_game_text("@NOTE\nBy the way\n");
    Popup popup;
    popup.load_section("GAME", "NOTE", PopupFlag::Modeless);
    // No input is queued, since a modeless popup does not wait. Its view exists until close()
    // drops it.
    EXPECT_EQ(popup.run(), 0);
    ASSERT_NE(popup.view(), nullptr);
    EXPECT_TRUE(QXIsWindowVisible(popup.view()->window()));
    popup.close();
    EXPECT_EQ(popup.view(), nullptr);
}

} // namespace
} // namespace qor
