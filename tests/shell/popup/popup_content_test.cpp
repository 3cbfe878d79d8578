/*
 * Checks how section text turns into popup content and how that content is laid out, wrapped and
 * scrolled, mostly without running a popup. A test loads a section it wrote or fills a Popup by
 * hand, then hands it to lay_out_popup for the rectangles. PopupList takes the popup together with
 * the list part of that layout, and its keys change the selection in the popup itself. The last
 * tests cover popups with nothing to show and the shared parent window.
 */
#include "klomb/drawing/port.h"
#include "klomb/windows/game_win.h"
#include "shell/popup/popup_fixture.h"
#include "shell/popup/popup_list.h"

namespace qor {
namespace {

using testing::ElementsAre;

// Needs nothing but a `text` member, so it serves lines, options and wrapped lines alike.
template <typename Records>
std::vector<std::string> texts(const Records& records)
{
    std::vector<std::string> all;
    for (const auto& record : records)
        all.push_back(record.text);
    return all;
}

TEST_F(PopupTest, SectionKeywordsShapeThePopup)
{
    // Keywords match in either case and take their value after an equals sign or a space. A
    // negative width loses its sign, zero columns become one, and the @@ line is dropped. The
    // first blank line ends the text and starts the options; the second ends the options, so
    // "Unread" is not loaded.
    write_game_text("@ONE\n@Titlebar=To %STRING0\n@width=-300\n@x=-10\n@Y 7\n@@ remark\n@button=More\n@columns=0\n"
                    "@default=1\n@smallfont\nHello\n^^Middle\n\nFirst\nSecond\n\nUnread\n");
    string_slots[0] = "Ur";
    Popup popup;
    ASSERT_TRUE(popup.load_section("GAME", "one"));
    EXPECT_EQ(popup.title, "To Ur");
    EXPECT_EQ(popup.content_width, 300);
    EXPECT_EQ(popup.position, (Point{-10, 7}));
    EXPECT_EQ(popup.columns, 1);
    EXPECT_THAT(popup.extra_button_texts, ElementsAre("More"));
    EXPECT_THAT(texts(popup.lines), ElementsAre("Hello", "Middle"));
    EXPECT_THAT(texts(popup.options), ElementsAre("First", "Second"));
    EXPECT_EQ(popup.selected_option, 1);

    const PopupLayout layout = lay_out_popup(popup).value();
    EXPECT_EQ(layout.bounds.width(), 320);
    // A negative x counts from the right edge of the 800 pixel screen: 800 - 11 - 320 = 469, which
    // puts the popup's right edge at 789.
    EXPECT_EQ(layout.window_position, (Point{800 - 11 - 320, 7}));
    EXPECT_EQ(layout.buttons[0].rect.right, 314);
    EXPECT_EQ(layout.buttons[1].rect.left, 6);
}

TEST_F(PopupTest, ChoicesStandAGapBelowTheTextOrTheTopAndClearOfTheFrame)
{
    for (const bool with_text : {false, true}) {
        for (const bool as_list : {false, true}) {
            Popup popup;
            if (with_text)
                popup.add_text_line("Choose.");
            if (as_list)
                popup.set_list_box(3);
            popup.add_option("One", 0);
            const PopupLayout layout = lay_out_popup(popup).value();
            const int top = popup.margin_v + layout.title_bar_height;
            const int text_height = with_text ? QXLineHeight(popup.text_font->handle) : 0;
            // The section gap is there even without text, so the options then start one gap below
            // the top margin.
            EXPECT_EQ(layout.options.top, top + text_height + popup.section_gap) << with_text << as_list;
            // The inner panel ends where the band of the buttons begins.
            EXPECT_EQ(layout.options.bottom + popup.margin_v, layout.bounds.bottom - layout.bottom_band_height)
                << with_text << as_list;
        }
    }
}

TEST_F(PopupTest, AListLineInASectionKeepsTheListsWidth)
{
    write_game_text("@LIST\n@listbox=5\n\nOne\n");
    Popup popup;
    // The width of 300 must survive the loading, because `@listbox=5` gives a line count and no
    // width. Just the count changes, from 4 to 5.
    popup.set_list_box(4, 300);
    ASSERT_TRUE(popup.load_section("GAME", "LIST", PopupFlag::Append));
    EXPECT_EQ(popup.list_width, 300);
    EXPECT_EQ(popup.list_lines, 5);
    EXPECT_EQ(lay_out_popup(popup)->list.box.width(), 300);
}

TEST_F(PopupTest, UnknownKeywordsEndASection)
{
    // A keyword that is not known is taken like the heading of another section, even when it
    // resembles a real one. Nothing after it is loaded, neither as text nor as options.
    for (const std::string keyword : {"@prompt", "@XPOS=3", "@NEXT", "@"}) {
        reset_text_settings(folder.path());
        write_game_text("@ONE\nKept\n" + keyword + "\nLost\n");
        Popup popup;
        ASSERT_TRUE(popup.load_section("GAME", "ONE"));
        EXPECT_THAT(texts(popup.lines), ElementsAre("Kept")) << keyword;
        EXPECT_TRUE(popup.options.empty()) << keyword;
    }
}

TEST_F(PopupTest, TextFlowsWithinTheWidthAndLongWordsStandAlone)
{
    Popup popup;
    for (const char* line : {"aa  aa", "aa aaaaaaaaaaaaaaaaaaaa aa", "^^b", "c_c"})
        popup.add_text_line(line);
    // The extra pixel is the least that lets three short words share a line. At one pixel less,
    // the check at the end gets "aa aa".
    const int width = popup.text_width("aa aa aa") + 1;
    const auto lines = wrap_text(popup, width);
    // Plain lines flow together and double spaces shrink to one. The long word is wider than the
    // line and stands uncut on its own, while the `^^` line starts afresh and is centred.
    ASSERT_THAT(texts(lines), ElementsAre("aa aa aa", "aaaaaaaaaaaaaaaaaaaa", "aa", "b", "c_c"));
    EXPECT_EQ(lines[3].at.x, width / 2 - (popup.text_width("b") + 1) / 2);
    EXPECT_EQ(wrap_text(popup, width - 1).front().text, "aa aa");
}

TEST_F(PopupTest, ListKeysMoveTheSelectionAndTheView)
{
    struct Case {
        int columns, from, key, selected, first_visible;
    };
    // With three columns of ten lines the view moves by whole columns: 44 lies in the fifth
    // column, so the third, starting at 20, comes first. Right from 38 would reach 48 and stops at
    // 44, but from 41, already in the last column, it does not move. With one column PageDown goes
    // nine lines, from 5 to 14.
    for (const Case& c :
         {Case{3, 0, KeyCode::End, 44, 20}, Case{3, 44, KeyCode::Home, 0, 0}, Case{3, 38, KeyCode::Right, 44, 20},
          Case{3, 41, KeyCode::Right, 41, 20}, Case{3, 5, KeyCode::Left, 5, 0}, Case{1, 0, KeyCode::End, 44, 36},
          Case{1, 44, KeyCode::Down, 44, 36}, Case{1, 5, KeyCode::PageDown, 14, 5}, Case{1, 0, KeyCode::Up, 0, 0}}) {
        Popup popup;
        popup.set_list_box(10);
        popup.set_columns(c.columns);
        for (int id = 0; id < 45; ++id)
            popup.add_option("Line", id);
        popup.select_option(c.from);
        PopupList list(popup, lay_out_popup(popup)->list);
        list.handle_key(c.key);
        EXPECT_EQ(popup.selected_option, c.selected) << "key " << c.key << " from " << c.from;
        EXPECT_EQ(list.first_visible(), c.first_visible) << "key " << c.key << " from " << c.from;
    }
}

TEST_F(PopupTest, AListTooSmallForItsColumnsStillAnswersAndDraws)
{
    Popup popup;
    popup.set_list_lines(0);
    popup.set_list_box(0, 4);
    popup.set_columns(8);
    for (int id = 0; id < 20; ++id)
        popup.add_option("A long line|99", id);
    const ListLayout layout = lay_out_popup(popup)->list;
    EXPECT_EQ(popup.list_lines, 1);
    // Eight columns in a width of 4 would round down to nothing, so a column keeps at least one
    // pixel.
    EXPECT_EQ(layout.column_width, 1);
    PopupList list(popup, layout);
    EXPECT_EQ(list.hit_test(layout.cells.top_left()), 0);
    // One pixel larger than the list's far corner, so that the whole box lies inside the port.
    GRPort port(layout.box.right + 1, layout.box.bottom + 1);
    list.draw(port);
    list.handle_key(KeyCode::End);
    EXPECT_EQ(popup.selected_option, 19);
}

TEST_F(PopupTest, NothingIsShownForAMissingSectionOrAnEmptyList)
{
    write_game_text("@EMPTY\n@listbox\nText\n");
    // A missing section answers with the default that was passed in. A list without options
    // answers 0, whatever the default.
    EXPECT_EQ(show_popup("ABSENT", {}, 3), 3);
    EXPECT_EQ(show_popup("EMPTY", {}, 3), 0);
}

TEST_F(PopupTest, ThePopupParentRemembersOneLevel)
{
    GameWin first;
    GameWin second;
    push_popup_parent(&first);
    push_popup_parent(&second);
    pop_popup_parent();
    EXPECT_EQ(popup_settings().parent, &first);
    // The second pop has no older parent to return to, as the second push replaced the one
    // remembered before it. The parent therefore stays `first`.
    pop_popup_parent();
    EXPECT_EQ(popup_settings().parent, &first);
    // The settings outlive this test but the windows do not, so the pointer must be cleared before
    // `first` is destroyed.
    set_popup_parent(nullptr);
}

} // namespace
} // namespace qor
