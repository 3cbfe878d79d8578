/*
 * Drives the dialog controls with simulated mouse and keyboard input and checks the callbacks, the
 * keyboard focus and the pixels on the screen. The fixture shows one popup dialog, and tests
 * create controls in it whose callbacks write a word and their numbers to a shared log. events()
 * hands over that log and empties it, so a check covers what happened since the one before. Queued
 * input takes effect when the messages are pumped, which is why tests pump before they read pixels
 * or the focus. Later tests destroy controls and whole dialogs from inside callbacks.
 */
#include "../media_fixture.h"
#include "host/controls/list_box.h"
#include "host/input/input.h"
#include "host/windows/window.h"
#include "klomb/controls/controls.h"
#include "klomb/drawing/ctable.h"
#include "klomb/drawing/sprite.h"
#include "klomb/pictures/pictures.h"
#include "klomb/windows/game_win.h"
#include "qx/pc/controls/control_window.h"
#include "qx/pc/resources.h"
#include "support/library/library_test.h"

namespace qor {
namespace {

using namespace host::headless;
namespace Color = host::Color;
using host::Key;

/// The dialog's client area starts at the screen's corner, so the two share their coordinates.
class ControlsTest : public LibraryTest {
protected:
    ControlsTest()
    {
        dialog.Create("", WindowFlag::Popup, {0, 0}, {600, 400}, palette);
        dialog.FillClip(Color::SkyBlue);
        QXShowWindow(dialog);
    }

    host::WindowId focus_after(Key key, std::initializer_list<Key> modifiers = {})
    {
        // The key is only queued by tap, so the pump has to come before the focus is read.
        tap(key, modifiers);
        QXPumpAll();
        return host::focus_window();
    }

    static std::vector<Point> corners(const SRadioSet& set)
    {
        std::vector<Point> result;
        for (const RadioEntry& entry : set.entries)
            result.push_back(entry.rect.top_left());
        return result;
    }

    // Members die in reverse order, so the controls go before the dialog, and the dialog before
    // the palette it was created with.
    CTable palette;
    GameWin dialog;
    SButton button;
    SCheckBox box;
    SRadioSet radio;
    SEditBox edit;
};

TEST(Hotkeys, TheFirstTildeMarksOne)
{
    // The parser rewrites the caption in place. The first tilde is taken out even at the end,
    // where it marks nothing, while a second one stays in the text. The letter is stored in lower
    // case, and a position of -1 means there is none.
    const std::tuple<std::string, std::string, char, int> cases[] = {
        {"~Cancel", "Cancel", 'c', 0}, {"Plain", "Plain", 0, -1}, {"End~", "End", 0, -1}, {"a~B~c", "aB~c", 'b', 1}};
    for (auto [caption, shown, letter, position] : cases) {
        Hotkey marked;
        QXParseHotkey(marked, caption);
        EXPECT_EQ(std::tuple(caption, marked.hotkey, marked.hotkey_pos), std::tuple(shown, letter, position));
    }
}

TEST_F(ControlsTest, AButtonFollowsTheMouseAndFiresOnlyWhenReleasedInside)
{
    button.Create(dialog, 7, {10, 10, 110, 40}, "Go", note_numbers("click"));
    const auto corner_after_moving_to = [](Point point) {
        move_mouse(point);
        QXPumpAll();
        // This pixel lies on the top left bevel, which is white while the button is up and grey
        // while it looks pressed.
        return pixel_at({12, 12});
    };
    EXPECT_EQ(corner_after_moving_to({20, 20}), Color::White);
    press(Key::LeftButton);
    EXPECT_EQ(corner_after_moving_to({21, 20}), Color::Grey);
    // With the mouse button held, the face follows the pointer: it comes up outside and goes down
    // again inside. What counts in the end is where the button is released.
    EXPECT_EQ(corner_after_moving_to({200, 20}), Color::White);
    EXPECT_EQ(corner_after_moving_to({20, 20}), Color::Grey);
    move_mouse({200, 20});
    release(Key::LeftButton);
    EXPECT_EQ(events(), Log{});

    click({20, 20});
    EXPECT_EQ(events(), Log{"click 7"});
    button.Enable(false);
    click({20, 20});
    EXPECT_EQ(events(), Log{});
    // Clicking has not given the button the keyboard focus.
    EXPECT_FALSE(host::focus_window());
}

/// The grey pixels of a face away from its bevel, which can only be a hotkey's underline.
Rect underline_in(const host::Bitmap& face)
{
    // The margin skips the bevel, whose lower and right edges are grey as well.
    constexpr int bevel = 3;
    // Starts empty and grows by one pixel at a time into the smallest rectangle around the grey
    // ones.
    Rect found;
    for (int y = bevel; y < face.height() - bevel; ++y) {
        for (int x = bevel; x < face.width() - bevel; ++x) {
            if (face.at({x, y}) == Color::Grey)
                found = found.united(Rect::from_size(x, y, 1, 1));
        }
    }
    return found;
}

TEST_F(ControlsTest, ButtonFacesAreBevelledInsideTheBorderAndUnderlineTheHotkey)
{
    SButton small;
    small.Create(dialog, 1, {10, 10, 20, 20}, "");
    const QXCtrlBlock& faces = *QXGetCtrlBlock(small);
    // The border takes one pixel on every side, so a control of 10 by 10 has faces of 8 by 8.
    ASSERT_EQ(faces.up_face.size(), (Size{8, 8}));
    // The bevel is two pixels wide. It is light at the top left and dark at the bottom right when
    // up; when pressed, the top left is dark and the bottom right has the plain face colour. The
    // disabled face has the bevel of the raised one.
    const std::tuple<const host::Bitmap*, Point, host::Pixel> pixels[] = {
        {&faces.up_face, {0, 0}, Color::White},          {&faces.up_face, {1, 1}, Color::White},
        {&faces.up_face, {7, 0}, Color::White},          {&faces.up_face, {1, 7}, Color::Grey},
        {&faces.up_face, {7, 7}, Color::Grey},           {&faces.up_face, {6, 6}, Color::Grey},
        {&faces.up_face, {3, 3}, Color::LightGrey},      {&faces.pressed_face, {0, 0}, Color::Grey},
        {&faces.pressed_face, {1, 1}, Color::Grey},      {&faces.pressed_face, {7, 7}, Color::LightGrey},
        {&faces.pressed_face, {6, 6}, Color::LightGrey}, {&faces.disabled_face, {0, 0}, Color::White},
        {&faces.disabled_face, {7, 7}, Color::Grey},
    };
    for (const auto& [face, point, color] : pixels)
        EXPECT_EQ(face->at(point), color) << point.x << "," << point.y;

    // The faces are drawn by Create, so the colour has to be set before it.
    button.face_color = Color::Cream;
    button.Create(dialog, 2, {10, 30, 110, 60}, "~Cancel");
    const QXCtrlBlock& cream = *QXGetCtrlBlock(button);
    EXPECT_EQ(cream.up_face.at({3, 3}), Color::Cream);
    const Rect underline = underline_in(cream.up_face);
    EXPECT_EQ(underline.size(), (Size{10, 2}));
    // The pressed face shows its caption two pixels further right and down, and the underline
    // moves with it.
    EXPECT_EQ(underline_in(cream.pressed_face), underline.moved(2, 2));
    const host::FontRef font = control_font(qx_button_font);
    // The caption is centred, so its left edge is half its width left of the middle. The middle of
    // the underline has to lie beneath the C, give or take a pixel.
    const int caption_left = cream.up_face.width() / 2 - font->width("Cancel") / 2;
    const int centre = underline.left + underline.width() / 2;
    EXPECT_GE(centre, caption_left);
    EXPECT_LE(centre, caption_left + font->width("C") + 1);
}

TEST_F(ControlsTest, SpaceFiresOnceWhenItComesUp)
{
    button.Create(dialog, 7, {10, 10, 110, 40}, "Go", note("click"));
    dialog.FocusFirstControl();
    // The hook runs whenever the message loop waits. Four times it presses Space again, as a held
    // key repeats, and the fifth time it releases it. The counter is shared, so copies of the hook
    // go on with the same count. "released" before a single "click" shows that neither the first
    // press nor the repeats fired.
    set_wait_hook([&, waits = std::make_shared<int>()] {
        if (++*waits < 5) {
            press(Key::Space);
        } else if (*waits == 5) {
            log.push_back("released");
            release(Key::Space);
        }
    });
    press(Key::Space);
    EXPECT_EQ(events(), (Log{"released", "click"}));

    // Without tab navigation Space does not work the button either.
    dialog.tab_navigation = false;
    tap(Key::Space);
    EXPECT_EQ(events(), Log{});
}

TEST_F(ControlsTest, EnterEscapeAndHotkeysWorkFromAnyControlAndStillReachTheWindow)
{
    SButton cancel;
    SButton disabled;
    edit.Create(dialog, 20, {10, 100}, 100, "");
    // This button has the same hotkey as cancel and comes first, so the letter A must pass over it
    // because it is disabled.
    disabled.Create(dialog, 3, {210, 10, 300, 40}, "~Again", note("disabled"));
    disabled.Enable(false);
    button.Create(dialog, 1, {10, 10, 100, 40}, "OK", note("ok"));
    cancel.Create(dialog, 2, {110, 10, 200, 40}, "C~ancel", note("cancel"));
    box.Create(dialog, 4, {10, 50}, "~Box", note_numbers("box"));
    radio.CreateFromList(dialog, 5, {10, 200, 200, 260}, 1, "One_T~wo");
    radio.on_select = note_numbers("radio");
    dialog.default_button = &button;
    dialog.cancel_button = &cancel;
    // Shift sends a key of its own, which is left out so that a capital letter logs one "key".
    dialog.on_key = [&](int key) { key != KeyCode::Shift ? log.push_back("key") : void(); };

    dialog.FocusFirstControl();
    // The letter goes into the focused edit box and does not set off the hotkey A; Enter goes to
    // the default button and then to the window.
    type("a\n");
    EXPECT_EQ(events(), (Log{"ok", "key"}));
    EXPECT_EQ(QXEditGetText(edit), "a");
    const std::pair<std::string, std::string> cases[] = {
        {"\x1B", "cancel"}, {"A", "cancel"}, {"b", "box 4 1"}, {"w", "radio 5 1"}};
    for (const auto& [keys, reaction] : cases) {
        type(keys);
        EXPECT_EQ(events(), (Log{reaction, "key"}));
    }
    // With Shift held, Enter reaches the window but leaves the default button alone.
    tap(Key::Enter, {Key::Shift});
    EXPECT_EQ(events(), Log{"key"});
}

TEST_F(ControlsTest, TabVisitsTheStopsInTheOrderTheyWereMade)
{
    SButton disabled;
    SRegion region;
    SScrollBar bar;
    SListBox hidden;
    SComboBox combo;
    button.Create(dialog, 1, {10, 10, 100, 40}, "One");
    disabled.Create(dialog, 2, {110, 10, 200, 40}, "Two");
    disabled.Enable(false);
    region.Create(dialog, 3, {210, 10, 300, 40});
    // The caret selects option B, and a radio set is a single stop: its selected option.
    radio.CreateFromList(dialog, 4, {10, 50, 200, 140}, 1, "A_^B_C");
    bar.Create(dialog, 5, {10, 150, 200, 167}, SScrollBar::Orientation::Horizontal);
    hidden.Create(dialog, 6, {300, 50, 400, 150});
    QXHideControl(hidden);
    edit.Create(dialog, 7, {10, 180}, 100, "text");
    combo.Create(dialog, 8, {10, 220, 200, 320});
    box.Create(dialog, 9, {300, 220}, "Box");

    // The disabled button, the region, the scroll bar and the hidden list are passed over. The
    // first button stands at both ends because the last Tab wraps around to it.
    const std::vector<host::WindowId> stops{button, radio.entries[1].window, edit, combo, box, button};
    for (const host::WindowId stop : stops)
        EXPECT_EQ(focus_after(Key::Tab), stop);
    // The focus is on the last entry after the forward round, so the way back starts one before
    // it.
    for (auto stop = stops.rbegin() + 1; stop != stops.rend(); ++stop)
        EXPECT_EQ(focus_after(Key::Tab, {Key::Shift}), *stop);
    EXPECT_EQ(QXEditGetText(edit), "text");

    // The search starts at the marked bar, which takes no focus itself, and goes on past the
    // hidden list to the edit box. Without the mark the first button would get it.
    bar.first_focus = true;
    dialog.FocusFirstControl();
    EXPECT_EQ(host::focus_window(), edit.window);
    dialog.tab_navigation = false;
    EXPECT_EQ(focus_after(Key::Tab), edit.window);
}

TEST_F(ControlsTest, TabEndsWhenThereIsNoStop)
{
    // With no option selected the set offers no stop, so the search has to end after one round and
    // leave the focus on the dialog.
    radio.CreateFromList(dialog, 4, {10, 50, 200, 140}, 1, "A_B", SRadioSet::no_option);
    EXPECT_EQ(focus_after(Key::Tab), dialog.hwnd());
}

TEST_F(ControlsTest, ARegionReportsTheMouse)
{
    SRegion region;
    SRegion next;
    region.Create(dialog, 1, {10, 10, 50, 50}, note("click"));
    region.on_enter = note("enter");
    region.on_leave = note("leave");
    region.on_button_down = note("down");
    region.on_double_click = note("double");
    next.Create(dialog, 2, {50, 10, 90, 50});
    next.on_enter = note("next");

    // The second press of a double click is reported as "double" and not as another "down", and
    // its release gives no second "click".
    double_click({20, 20});
    EXPECT_EQ(events(), (Log{"enter", "down", "click", "double"}));
    // The dialog's fill is still there, since a region draws nothing.
    EXPECT_EQ(pixel_at({20, 20}), Color::SkyBlue);
    // While the button is held, the region keeps the mouse: entering the neighbour is reported
    // after the release, and the release outside is no click.
    move_mouse({40, 40});
    press(Key::LeftButton);
    move_mouse({60, 20});
    EXPECT_EQ(events(), Log{"down"});
    release(Key::LeftButton);
    EXPECT_EQ(events(), (Log{"leave", "next"}));

    // The mouse is over this region when it goes, and the other one must still report an enter
    // afterwards.
    next.Destroy();
    click({20, 20});
    EXPECT_EQ(events(), (Log{"enter", "down", "click"}));
}

TEST_F(ControlsTest, ACheckBoxTogglesAsTheButtonGoesDown)
{
    box.Create(dialog, 3, {10, 10}, "Box", note_numbers("box"));
    move_mouse({20, 20});
    press(Key::LeftButton);
    EXPECT_EQ(events(), Log{"box 3 1"});
    // The release changes nothing, and the click at 300, 300 hits the bare dialog, so the one
    // event comes from Space. That key works because the press gave the box the focus.
    release(Key::LeftButton);
    tap(Key::Space);
    click({300, 300});
    EXPECT_EQ(events(), Log{"box 3 0"});
    box.Enable(false);
    click({20, 20});
    EXPECT_EQ(events(), Log{});
}

TEST_F(ControlsTest, RadioOptionsAreLaidOutInColumns)
{
    // The mark in front is removed from the caption: ! disables an option, ^ selects it and ~
    // makes the next letter its hotkey.
    const std::vector<std::string> three{"!One", "^Two", "~Three" + std::string(200, 'e')};
    radio.Create(dialog, 1, {0, 0, 200, 60}, 2, three);
    // Options fill the first column downwards before the next, so three in two columns stand two
    // and one, and the second column starts at 200 / 2.
    EXPECT_EQ(corners(radio), (std::vector<Point>{{0, 10}, {0, 50}, {100, 10}}));
    EXPECT_EQ(radio.selected, 1);
    EXPECT_FALSE(radio.entries[0].enabled);
    EXPECT_EQ(radio.entries[1].caption, "Two");
    EXPECT_EQ(radio.entries[2].hotkey, 't');
    EXPECT_LE(radio.entries[2].caption.size(), 127u);

    // Creating a set again replaces its options, here five as three and two.
    radio.CreateFromList(dialog, 1, {0, 0, 200, 90}, 2, "a_b_c_d_e");
    EXPECT_EQ(corners(radio), (std::vector<Point>{{0, 5}, {0, 35}, {0, 65}, {100, 5}, {100, 35}}));
    // A column count of 0 is treated as 1.
    radio.CreateFromList(dialog, 1, {0, 0, 200, 90}, 0, "a_b_c");
    EXPECT_EQ(corners(radio), (std::vector<Point>{{0, 5}, {0, 35}, {0, 65}}));
    // An empty list still removes the earlier options, so no child window remains.
    radio.Create(dialog, 1, {0, 0, 200, 60}, 1, {});
    EXPECT_EQ(host::child_windows(dialog.hwnd()).size(), 0u);
}

TEST_F(ControlsTest, ARadioSetSkipsItsDisabledOptions)
{
    radio.CreateFromList(dialog, 1, {0, 0, 200, 90}, 1, "a_!b_c");
    radio.on_select = note_numbers("select");
    radio.on_double_click = note_numbers("double");
    radio.on_right_down = note_numbers("right");
    // The first option is selected already and the second is disabled, so neither click selects
    // anything. A right click is reported even for the disabled one.
    click({20, 15});
    click({20, 45});
    click({20, 45}, Key::RightButton);
    double_click({20, 75});
    EXPECT_EQ(events(), (Log{"right 1 1", "select 1 2", "double 1 2"}));
    // Down from the last option wraps to the first, 6 on the keypad skips the disabled one, and Up
    // and Left do the same backwards.
    for (const Key key : {Key::Down, Key::Keypad6, Key::Up, Key::Left})
        tap(key);
    EXPECT_EQ(events(), (Log{"select 1 0", "select 1 2", "select 1 0", "select 1 2"}));
    radio.DisableAll();
    tap(Key::Down);
    EXPECT_EQ(events(), Log{});
    EXPECT_EQ(radio.selected, SRadioSet::no_option);
}

TEST_F(ControlsTest, TheHotkeyOfADisabledOptionKeepsTheKeyboardAlive)
{
    button.Create(dialog, 1, {300, 10, 400, 40}, "OK");
    radio.CreateFromList(dialog, 2, {0, 0, 200, 90}, 1, "a_!~b_~c");
    radio.on_select = note_numbers("select");
    dialog.FocusFirstControl();
    // The disabled option cannot be selected, so the callback reports the selection that still
    // stands, option 0, and the focus stays where it was.
    type("b");
    EXPECT_EQ(events(), Log{"select 2 0"});
    EXPECT_EQ(host::focus_window(), button.window);
    type("c");
    EXPECT_EQ(events(), Log{"select 2 2"});
    // From the radio set Tab leads to the button, which shows that the hotkey before it moved the
    // focus to the set.
    EXPECT_EQ(focus_after(Key::Tab), button.window);
}

TEST_F(ControlsTest, AnEditBoxFiltersWhatIsTyped)
{
    edit.Create(dialog, 20, {10, 10}, 200, "old");
    edit.on_change = note_numbers("change");
    // True lets a key through. Codes above 255 are not characters; they pass through here too and
    // are logged.
    edit.on_key_filter = [&](int, int key) {
        if (key > 255)
            note_numbers("filter")(key);
        return key < '0' || key > '9';
    };
    QXEditLimitText(edit, 2);
    QXSetFocus(edit);
    // The typing replaces "old". The filter takes out the 1, and the c passes it but meets the
    // limit of two characters, so it causes no change.
    type("a1bc");
    tap(Key::F3, {Key::Control});
    EXPECT_EQ(events(), (Log{"change 20", "change 20", "filter 690"}));
    EXPECT_EQ(QXEditGetText(edit), "ab");

    // Unlike every other control callback, this one leaves the current window alone.
    SEditBox plain;
    plain.Create(dialog, 21, {10, 50}, 200, "");
    plain.on_change = [&](int) { log.push_back(QXGetCurrentWindow() == &dialog ? "dialog" : "elsewhere"); };
    QXSetFocus(plain);
    EventWin elsewhere;
    QXSetCurrentWindow(&elsewhere);
    type("z");
    EXPECT_EQ(events(), Log{"elsewhere"});
}

TEST_F(ControlsTest, AMultiLineBoxTakesEnterButNotTheTabThatLedToIt)
{
    SEditBox lines;
    edit.Create(dialog, 20, {10, 10}, 200, "");
    lines.CreateInRect(dialog, 20, {10, 50, 300, 200}, "one", EditStyle::MultiLine);
    dialog.on_key = note_numbers("key");
    dialog.FocusFirstControl();
    // Tab moves to the second box and must not be typed there. Enter and the letters stay in the
    // box, so the window hears of the first and the last key alone.
    type("\t\ntwo\x1B");
    EXPECT_EQ(events(), (Log{"key 211", "key 208"}));
    EXPECT_EQ(QXEditGetText(lines), "one\r\ntwo");
    // Lines count from 0, and the last argument limits the length, so "two" gives "tw".
    EXPECT_EQ(QXEditGetLine(lines, 1, 2), "tw");
    EXPECT_TRUE(QXEditCaretAtLineEnd(lines));

    lines.Destroy(); // It shares its id with the box before it.
    EXPECT_EQ(dialog.controls(), std::vector<DlgControl*>{&edit});
}

TEST_F(ControlsTest, ListsReportOnlyWhatTheUserChooses)
{
    SListBox list;
    SComboBox combo;
    list.Create(dialog, 1, {10, 10, 200, 150}, note_numbers("select"));
    list.on_double_click = note_numbers("double");
    combo.Create(dialog, 2, {300, 10, 500, 150}, note_numbers("select"));
    button.Create(dialog, 3, {10, 200, 100, 230}, "Cancel", note("cancel"));
    dialog.cancel_button = &button;
    for (const char* line : {"one", "two", "three"}) {
        QXListAddString(list, line);
        QXComboAddString(combo, line);
    }
    // Selecting from code calls nothing back, as the first check shows.
    QXListSetSel(list, 2);
    QXComboSetSel(combo, 0);
    // The number in these events is the control's id, not the line: the click picks "one", and
    // Down then moves to "two".
    double_click({30, 16});
    tap(Key::Down);
    EXPECT_EQ(events(), (Log{"select 1", "double 1", "select 1"}));
    EXPECT_EQ(QXListGetSelText(list), "two");

    type("\t");
    tap(Key::Down);
    EXPECT_EQ(events(), Log{"select 2"});
    EXPECT_EQ(QXComboGetSelText(combo), "two");
    click({320, 16});
    QXPumpAll();
    EXPECT_TRUE(host::combo_is_open(combo));
    // An open list uses up the first Escape to close, and the next one reaches the cancel button.
    tap(Key::Escape);
    EXPECT_EQ(events(), Log{});
    tap(Key::Escape);
    EXPECT_EQ(events(), Log{"cancel"});

    // The control objects outlive the window, so disposing of it has to clear their window ids and
    // the dialog's pointer to its cancel button.
    QXDisposeWindow(dialog);
    EXPECT_FALSE(list.window || combo.window || button.window || dialog.cancel_button);
}

TEST_F(ControlsTest, AScrollBarStepsPagesAndTracks)
{
    SScrollBar bar;
    bar.Create(dialog, 1, {10, 10, 27, 390}, SScrollBar::Orientation::Vertical, note_numbers("position"));
    bar.on_track = note_numbers("track");
    EXPECT_EQ(bar.position, 1);
    // The new range lifts the position from 1 to its lower end, 5.
    QXSetScrollRange(bar, 5, 20);
    bar.SetPageSize(10);
    // A page of 16 does not fit the range of 5 to 20 and is ignored. The clicks show that 10 still
    // holds: the arrow goes from 5 to 6, one page to 16, and the next is cut from 26 to 20.
    bar.SetPageSize(16);
    for (const Point point : {Point{18, 385}, {18, 360}, {18, 360}, {18, 15}})
        click(point);
    // The wheel moves the bar though the pointer is elsewhere, and one notch makes three steps,
    // from 19 to 16.
    move_mouse({300, 300});
    turn_wheel(1);
    EXPECT_EQ(events(), (Log{"position 6", "position 16", "position 20", "position 19", "position 18", "position 17",
                             "position 16"}));
    // The position is brought up to 5, which puts the thumb at the top, where the drag starts.
    // Dragging reports through on_track, and the release then reports the position.
    QXSetScrollPos(bar, -3);
    drag({18, 35}, {18, 389});
    EXPECT_EQ(events(), (Log{"track 20", "position 20"}));
}

TEST_F(ControlsTest, AWindowWithItsOwnBarsTakesTheScrollMessagesOfItsControls)
{
    GameWin scrolled;
    scrolled.Create("", {WindowFlag::Popup, WindowFlag::VerticalScroll}, {0, 0}, {300, 300}, palette);
    scrolled.on_vscroll = note_numbers("window");
    QXShowWindow(scrolled);
    SScrollBar bar;
    bar.Create(scrolled, 1, {10, 10, 27, 200}, SScrollBar::Orientation::Vertical, note_numbers("bar"));
    // The click on the arrow goes to the window's handler, so the bar neither moves nor calls its
    // own.
    click({18, 195});
    EXPECT_EQ(events(), Log{"window 1"});
    EXPECT_EQ(bar.position, 1);
}

TEST_F(ControlsTest, AStaticTextShowsThePictureBeneathItsTextAndFrame)
{
    DlgControl label;
    label.Attach(dialog, 1, {100, 100, 300, 130});
    const host::WindowId window = QXInitStatic(label.rect, label, "Label", StaticFrame::Sunken);
    QXPumpAll();
    // The text's window is disabled, so it takes no input.
    EXPECT_FALSE(host::is_enabled(window));
    // Inside the black outline a sunken frame is grey at the top left and white at the bottom
    // right, and the dialog's sky blue shows between frame and text.
    const std::pair<Point, host::Pixel> pixels[] = {
        {{100, 100}, Color::Black}, {{299, 129}, Color::Black},   {{101, 101}, Color::Grey},
        {{298, 128}, Color::White}, {{290, 115}, Color::SkyBlue},
    };
    for (const auto& [point, color] : pixels)
        EXPECT_EQ(pixel_at(point), color) << point.x << "," << point.y;
    int inked = 0;
    // Looks for black along the middle row, inside the frame, because the exact shape of the
    // letters depends on the font.
    for (int x = 102; x < 150; ++x)
        inked += pixel_at({x, 115}) == Color::Black;
    EXPECT_GT(inked, 0);

    QXStaticSetText(window, std::string(300, 'x'));
    EXPECT_EQ(QXStaticGetText(window).size(), 255u);
    QXStaticSetFrame(window, StaticFrame::Raised);
    QXPumpAll();
    EXPECT_EQ(pixel_at({101, 101}), Color::White);
    EXPECT_EQ(QXStaticGetFrame(window), StaticFrame::Raised);
}

TEST_F(ControlsTest, APictureButtonShiftsItsSpriteAndSwapsItsBevels)
{
    GRPort art(3, 3);
    art.SetPixel(1, 1, Color::Red);
    Sprite dot;
    dot.ExtractRect(art, art.bounds());
    SImageButton picture;
    picture.Create(dialog, 5, {10, 10, 50, 40}, dot, Color::Grey, note_numbers("click"));
    // The sprite of 3 by 3 is centred on a face of 40 by 30, so its middle dot is at 20, 15.
    // Pressing moves it by one pixel each way.
    EXPECT_EQ(picture.up_face.GetPixel(20, 15), Color::Red);
    EXPECT_EQ(picture.pressed_face.GetPixel(21, 16), Color::Red);
    // The light side of the bevel changes from left to right: 2 from one edge, and 37 = 39 - 2 at
    // the other.
    EXPECT_EQ(picture.up_face.GetPixel(2, 10), Color::LightGrey);
    EXPECT_EQ(picture.pressed_face.GetPixel(37, 10), Color::LightGrey);
    click({20, 20});
    EXPECT_EQ(events(), Log{"click 5"});
    EXPECT_EQ(pixel_at({30, 25}), Color::Red);
}

TEST_F(ControlsTest, ACallbackMayDestroyItsDialogAndAllItsControls)
{
    // Members die from the last to the first, so the two orders of destruction are both met here.
    struct Form {
        SButton button; // Outlives the dialog; the others die before it.
        GameWin window;
        SCheckBox box;
        SRadioSet radio;
        SRegion region;
        SListBox list;
        SEditBox edit;
        SScrollBar bar;
        SComboBox combo;
    };
    std::unique_ptr<Form> form;
    // The parameter pack lets one function serve callbacks with different arguments. What it
    // touches after the reset, the log, belongs to the test and not to the form that has just
    // gone.
    const auto destroy = [&](auto...) {
        form.reset();
        log.push_back("destroyed");
    };
    // In turn: the button by mouse, by Enter as the default, the box by its hotkey, the second
    // radio option, the region, the list, the edit box, the scroll bar's arrow, the combo box and
    // the button by Space.
    const std::function<void()> inputs[] = {
        [] {
            click({20, 15});
        },
        [] { tap(Key::Enter); },
        [] { type("b"); },
        [] {
            click({20, 50});
        },
        [] {
            click({20, 125});
        },
        [] {
            click({20, 160});
        },
        [] {
            click({220, 16});
        },
        [] {
            click({220, 160}), type("x");
        },
        [] {
            click({395, 208});
        },
        [&] { QXSetFocus(form->combo), tap(Key::Down); },
        [&] { QXSetFocus(form->button), tap(Key::Space); },
    };
    for (const auto& input : inputs) {
        form = std::make_unique<Form>();
        GameWin& window = form->window;
        window.CreateWithParent("", WindowFlag::Popup, {0, 0}, {600, 400}, palette, dialog);
        form->button.Create(window, 1, {10, 10, 100, 35}, "OK", destroy);
        window.default_button = &form->button;
        form->box.Create(window, 2, {10, 40}, "~Box", destroy);
        // The first option is selected from the start, so the click has to hit the second to call
        // on_select.
        form->radio.CreateFromList(window, 3, {10, 80, 150, 140}, 1, "a_b");
        form->radio.on_select = destroy;
        form->region.Create(window, 4, {10, 150, 100, 180}, destroy);
        form->list.Create(window, 5, {200, 10, 400, 100}, destroy);
        QXListAddString(form->list, "line");
        form->edit.Create(window, 6, {200, 150}, 200, "");
        form->edit.on_change = destroy;
        form->bar.Create(window, 7, {200, 200, 400, 217}, SScrollBar::Orientation::Horizontal, destroy);
        form->combo.Create(window, 8, {420, 10, 580, 100}, destroy);
        QXComboAddString(form->combo, "line");
        QXShowWindow(window);
        // The input comes before the modal loop starts. That loop must return although its window
        // disappears while it runs, and the mouse must not stay captured by a control that no
        // longer exists.
        input();
        window.RunModal();
        EXPECT_EQ(events(), Log{"destroyed"});
        EXPECT_FALSE(host::capture_window());
    }
}

TEST_F(ControlsTest, OnePictureForBothFacesIsPressedOverAShadow)
{
    // Declared before the library, so the folder is still there when the library closes.
    const test::TempFolder folder;
    test::run_ffmpeg("-f lavfi -i color=red:s=12x10 -frames:v 1 " + folder.path("red.gif"));
    // Writing an empty file first makes the CvPc folder and gives the path that the conversion
    // fills.
    ASSERT_EQ(QXConvertGIFToCvPc(folder.path("red.gif"), folder.write("CvPc/3", "")), 0);
    const ResourceFile library(folder.path());
    SImageButton picture;
    // Attach is used in place of Create, so the palette and the callback are set by hand before
    // the faces are made.
    picture.Attach(dialog, 9, {});
    picture.colors = &palette;
    picture.on_click = note_numbers("click");
    QXInitImageButton({20, 20}, picture, 3, 3, 10, 236, true);
    // The size comes from the picture, as the rectangle given to Attach was empty.
    EXPECT_EQ(host::window_rect(picture), Rect::from_size(20, 20, 12, 10));

    // The colour is read from the face, since the conversion decides which palette entry the red
    // becomes.
    const int red = picture.up_face.GetPixel(0, 0);
    move_mouse({25, 25});
    QXPumpAll();
    EXPECT_EQ(pixel_at({21, 21}), red);
    press(Key::LeftButton);
    QXPumpAll();
    // While it is pressed, the shadow shows at 1, 1 of the button and the picture still covers 2,
    // 2.
    EXPECT_EQ(pixel_at({21, 21}), qx_shadow_color);
    EXPECT_EQ(pixel_at({22, 22}), red);
    release(Key::LeftButton);
    EXPECT_EQ(events(), Log{"click 9"});
}

} // namespace
} // namespace qor
