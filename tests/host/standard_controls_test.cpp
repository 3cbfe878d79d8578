/*
 * Works edit boxes, list boxes and combo boxes as a player would and checks their text, selection,
 * scrolling and the notifications their parent gets. Both fixtures place a control on the shared
 * parent and give it the focus, so that typed keys reach it. Mouse positions and sizes are
 * computed from the interface font, so the expected lines and characters do not hang on its
 * measurements. Changes made by calls are set against changes made by input, since only the latter
 * should notify.
 */
#include "host/controls/edit_box.h"
#include "host/controls/list_box.h"
#include "widget_fixture.h"

#include <gmock/gmock.h>

namespace qor::host {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EditBox : public WidgetTest {
protected:
    WindowId focused_box(EditStyles styles, Size size = {200, 24})
    {
        const WindowId box = create_edit_box({.parent = parent, .rect = Rect::from_size({10, 10}, size)}, styles);
        set_focus(box);
        return box;
    }

    const Font& font = *interface_font();
};

TEST_F(EditBox, KeysEditTheText)
{
    const WindowId box = focused_box(EditStyle::AutoScrollX);
    // Two backspaces cut "red grean" to "red gre", and "en" makes it "red green".
    type("red grean\b\ben");
    tap(Key::Left, {Key::Control, Key::Shift});
    EXPECT_EQ(edit_selection(box), (TextRange{4, 9}));
    tap(key_for('x'), {Key::Control});
    tap(Key::Home);
    // The paste gives "greenred " with the caret behind "green", so Delete takes the r.
    tap(key_for('v'), {Key::Control});
    tap(Key::Delete);
    EXPECT_EQ(edit_text(box), "greened ");

    notifications.clear();
    tap(Key::End);
    // Nothing follows the caret, so the text stays as it is and no notification is due.
    tap(Key::Delete);
    EXPECT_THAT(notifications, IsEmpty());
    type("!");
    EXPECT_THAT(notifications, ElementsAre(Notification::TextChanged));
}

TEST_F(EditBox, StylesAndLimitRestrictTyping)
{
    // A limit of 0 means none. Without AutoScrollX the box takes only what fits its width, here
    // three letters; with it, even 20 pixels take all six.
    const struct {
        EditStyles styles;
        int limit;
        int width;
        const char* result;
    } cases[] = {
        {EditStyle::UpperCase, 0, 200, "ABABAB"}, {EditStyle::LowerCase, 4, 200, "abab"},
        {EditStyle::ReadOnly, 0, 200, ""},        {EditStyle::Password, 0, 200, "aBaBaB"},
        {{}, 0, font.width("aBa") + 8, "aBa"},    {EditStyle::AutoScrollX, 0, 20, "aBaBaB"},
    };
    for (const auto& each : cases) {
        const WindowId box = focused_box(each.styles, {each.width, 24});
        edit_limit_text(box, each.limit);
        type("aBaBaB");
        EXPECT_EQ(edit_text(box), each.result);
        destroy_window(box);
    }
}

TEST_F(EditBox, MouseSelects)
{
    const WindowId box = focused_box({});
    edit_set_text(box, "one two three");
    const auto after = [&](std::string_view start) { return client_to_screen(box, {3 + font.width(start), 10}); };
    // Dragged backwards from 6 to 1, yet the range is reported with the smaller end first.
    headless::drag(after("one tw"), after("o"));
    settle();
    EXPECT_EQ(edit_selection(box), (TextRange{1, 6}));
    // Selects the whole word "three", which the typed 3 then replaces.
    headless::double_click(after("one two th"));
    type("3");
    EXPECT_EQ(edit_text(box), "one two 3");
}

TEST_F(EditBox, LinesWrapAndBreaksCountAsOneCharacter)
{
    const WindowId box = focused_box(EditStyle::MultiLine, {font.width("aaa aaa") + 8, 3 * font.height() + 4});
    // Wraps to "aaa aaa ", "aa" and "b". The wrap adds no characters, but a break is stored as CR
    // LF, so the third line starts at 8 + 2 + 2 = 12.
    type("aaa aaa aa\rb\r");
    EXPECT_EQ(edit_text(box), "aaa aaa aa\r\nb") << "a fourth line does not fit";
    EXPECT_EQ(edit_line_count(box), 3);
    EXPECT_EQ(edit_line(box, 1), "aa");
    EXPECT_EQ(edit_line_start(box, 2), 12);
    EXPECT_EQ(edit_line_start(box, 3), -1);
    EXPECT_EQ(edit_line_at(box, 8), 1);
    EXPECT_EQ(edit_line_length(box, 0), 8);

    tap(Key::Up);
    EXPECT_EQ(edit_selection(box), (TextRange{9, 9}));
    tap(Key::End);
    tap(Key::Delete);
    EXPECT_EQ(edit_text(box), "aaa aaa aab");
}

TEST_F(EditBox, ScrollsToFollowTheCaret)
{
    const WindowId box = focused_box({EditStyle::MultiLine, EditStyle::VerticalScroll}, {100, 2 * font.height() + 4});
    type("1\r2\r3\r4\r5");
    EXPECT_EQ(edit_first_visible_line(box), 3);
    edit_scroll_lines(box, -10);
    EXPECT_EQ(edit_first_visible_line(box), 0);
}

class Lists : public WidgetTest {
protected:
    // Adds ten lines in alphabetical order, whose positions the tests rely on: Beech is 1, Birch
    // 2, Oak 7.
    static WindowId filled(WindowId list)
    {
        for (const char* line : {"Ash", "Beech", "Birch", "Cedar", "Elm", "Fir", "Larch", "Oak", "Pine", "Yew"})
            list_add(list, line);
        set_focus(list);
        return list;
    }

    const int row = interface_font()->height() + 1;
    const ControlSpec four_rows{.parent = parent, .rect = Rect::from_size(10, 10, 150, 4 * row + 2)};
};

TEST_F(Lists, OnlyThePlayersChoicesNotify)
{
    const WindowId list = filled(create_list_box(four_rows));
    // Scrolls the last of ten lines into a view of four, so the top line becomes 10 - 4 = 6.
    list_select(list, 9);
    EXPECT_EQ(list_first_visible_line(list), 6);
    EXPECT_THAT(notifications, IsEmpty());

    // A point one row down hits the second visible line, 6 + 1 = 7, which is Oak.
    headless::double_click(client_to_screen(list, {20, row + 2}));
    settle();
    EXPECT_EQ(list_text(list, list_selection(list)), "Oak");
    EXPECT_THAT(notifications, ElementsAre(Notification::SelectionChanged, Notification::DoubleClicked));

    // Oak moves from 7 to 6 and the selection moves with it.
    list_delete(list, 0);
    EXPECT_EQ(list_text(list, list_selection(list)), "Oak");
    list_select(list, 99);
    EXPECT_EQ(list_selection(list), no_line);
}

TEST_F(Lists, KeysWheelAndTypeAhead)
{
    const WindowId list = filled(create_list_box(four_rows));
    type("bi");
    EXPECT_EQ(list_selection(list), 2);
    // Long enough for "bi" to be forgotten. A repeated letter then steps through its matches: from
    // Birch to Beech, Birch and Beech again.
    headless::advance_clock(2000);
    type("bbb");
    EXPECT_EQ(list_selection(list), 1);
    tap(Key::PageDown);
    EXPECT_EQ(list_selection(list), 4);
    tap(Key::Home);
    tap(Key::Up);
    EXPECT_EQ(list_selection(list), 0);

    headless::move_mouse(client_to_screen(list, {20, 20}));
    headless::turn_wheel(-9);
    settle();
    EXPECT_EQ(list_first_visible_line(list), 6);
    EXPECT_EQ(list_selection(list), 0);
}

TEST_F(Lists, ComboBoxDropsScrollsAndChooses)
{
    const WindowId combo = filled(create_combo_box(four_rows));
    click(combo, {20, 5});
    const WindowId dropped = shown("DroppedList").at(0);
    EXPECT_EQ(focus_window(), combo);

    const Size size = client_size(dropped);
    // The scroll bar lies outside the client area, so the point is 8 pixels beyond its right edge.
    click(dropped, {size.width + 8, size.height - 8});
    EXPECT_EQ(list_first_visible_line(dropped), 1) << "the scroll bar's lower arrow";
    click(dropped, {20, row + 2});
    EXPECT_FALSE(combo_is_open(combo));
    EXPECT_EQ(list_selection(combo), 2);
    EXPECT_THAT(notifications, ElementsAre(Notification::SelectionChanged));
}

TEST_F(Lists, ComboBoxClosesWithoutChoosing)
{
    const WindowId combo = filled(create_combo_box(four_rows));
    // Destroying the combo box has to stay last, because each way before it needs the box to open
    // again.
    const std::function<void()> ways[] = {
        [&] { tap(Key::Escape); },  [&] { click(parent, {400, 300}); }, [&] { combo_close_list(combo); },
        [&] { set_focus(parent); }, [&] { click(combo, {20, 5}); },     [&] { destroy_window(combo); },
    };
    for (const auto& close : ways) {
        click(combo, {20, 5});
        ASSERT_TRUE(combo_is_open(combo));
        close();
        EXPECT_THAT(shown("DroppedList"), IsEmpty());
        EXPECT_FALSE(capture_window());
    }
    EXPECT_THAT(notifications, IsEmpty());
    EXPECT_EQ(clicks_on_parent, 0);
}

TEST_F(Lists, NotificationMayDestroyTheControl)
{
    // The control is destroyed inside its own notification, so its code must not rely on the
    // window once the parent returns.
    set_procedure(parent, [](const Message& message) {
        if (message.kind == MessageKind::Command)
            destroy_window(message.other);
        return default_procedure(message);
    });
    // An edit box goes through filled() too. One typed "o" selects Oak in the lists and changes
    // the text in the edit box, so each control notifies.
    for (const WindowId control :
         {create_list_box(four_rows), create_combo_box(four_rows), create_edit_box(four_rows)}) {
        filled(control);
        type("o");
        EXPECT_FALSE(is_window(control));
    }
}

} // namespace
} // namespace qor::host
