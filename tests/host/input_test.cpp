/*
 * Feeds made-up mouse, key and clock events to the host and checks which messages the windows
 * hear, in what order and with what state. A typical test opens windows, queues events, pumps, and
 * then looks through the recorded messages; on_message lets it act in the middle of a delivery.
 * Others take messages from the queue by hand, so that nothing is dispatched. The last test runs
 * two sessions in a row to show that nothing leaks from one to the next.
 */
#include "host/clock.h"
#include "host/input/cursor.h"
#include "window_fixture.h"

namespace qor::host {
namespace {

using namespace headless;
using Input = WindowFixture;
using Queue = WindowFixture;
using Kind = MessageKind;

TEST_F(Input, ADoubleClickNeedsTheSamePlaceInGoodTime)
{
    open({10, 10, 200, 200}, 20);
    double_click({50, 60});
    pump();
    EXPECT_EQ(kinds(mouse_messages),
              (Kinds{Kind::MouseMove, Kind::LeftDown, Kind::LeftUp, Kind::LeftDoubleClick, Kind::LeftUp}));
    EXPECT_EQ(messages(mouse_messages).back().point, (Point{40, 50}));

    settle();
    tap(Key::LeftButton);
    pump();
    // The second tap comes 1 ms too late, and the third is in time but ten pixels away, so all
    // three count as LeftDown. The LeftDown of the first part is not among them, because settle()
    // comes between.
    advance_clock(Metrics::double_click_ms + 1);
    tap(Key::LeftButton);
    move_mouse({60, 60});
    tap(Key::LeftButton);
    pump();
    EXPECT_EQ(messages(only(Kind::LeftDown)).size(), 3U);
}

TEST_F(Input, TheCaptorHearsTheMouseAnywhereAndTheNextWindowSeesItArrive)
{
    const WindowId main = open({0, 0, 300, 300}, 20);
    const WindowId left = open({0, 0, 50, 50}, 21, Style::Child, main);
    const WindowId right = open({50, 0, 100, 50}, 22, Style::Child, main);
    set_capture(right);
    on_message = [&](const Message& message) {
        if (message.kind == Kind::MouseMove && message.window == right)
            release_capture();
    };
    // The move goes to the captor, at 10 - 50 = -40 in its own coordinates. Its handler then lets
    // go, so left gets a MouseMove of its own ahead of the click.
    click({10, 10});
    pump();
    EXPECT_EQ(messages(mouse_messages).front().point, (Point{-40, 10}));
    EXPECT_EQ(kinds({Kind::MouseMove, Kind::Wheel, left}), (Kinds{Kind::MouseMove, Kind::LeftDown, Kind::LeftUp}));

    settle();
    // The mouse stays where it is; main is told of it because it is now the window underneath.
    hide_window(left);
    pump();
    EXPECT_EQ(kinds({Kind::MouseMove, Kind::Wheel, main}), Kinds{Kind::MouseMove});
}

TEST_F(Input, OnlyThePopUpOfADisabledWindowGetsInputAndTheFocusComesBack)
{
    const WindowId main = open({0, 0, 300, 300}, 20);
    const WindowId child = open({0, 0, 50, 50}, 21, Style::Child, main);
    set_focus(child);
    const WindowId popup = open({100, 100, 200, 200}, 22, {}, main);
    // Disabling main shuts out its child too, so neither click is heard and F1 goes to the popup
    // instead of the child.
    enable_window(main, false);
    click({10, 10});
    click({250, 250});
    tap(Key::F1);
    pump();
    EXPECT_TRUE(messages(mouse_messages).empty());
    EXPECT_EQ(messages(key_messages).at(0).window, popup);

    destroy_window(open({120, 120, 180, 180}, 23, {}, main));
    EXPECT_EQ(focus_window(), popup);

    enable_window(main, true);
    // Clicking main hands the focus back to the child that had it before, while the popup stays
    // above its owner.
    click({250, 250});
    pump();
    EXPECT_EQ(window_at({150, 150}), popup);
    EXPECT_EQ(focus_window(), child);
}

TEST_F(Input, TheKeyThatOpensAWindowDoesNotTypeIntoIt)
{
    const WindowId main = open({0, 0, 300, 300}, 20);
    const WindowId popup = open({100, 100, 200, 200}, 22, {}, main);
    hide_window(popup);
    on_message = [&](const Message& message) {
        if (message.kind == Kind::KeyDown)
            show_window(popup);
    };
    // The KeyDown of b shows the popup, yet the Char of b must not land there; C is the first key
    // typed into it.
    type("bC");
    pump();
    const auto typed = messages({Kind::Char, Kind::Char, popup});
    ASSERT_EQ(typed.size(), 1U);
    EXPECT_EQ(typed[0].code, 'C');
}

TEST_F(Input, RepeatsOfAHeldKeyDoNotPileUp)
{
    open({0, 0, 300, 300}, 20);
    // Nine presses without a release: the first is delivered, and the eight repeats still waiting
    // merge into one.
    for (int i = 0; i < 9; ++i)
        press(Key::A);
    pump();
    EXPECT_EQ(kinds(key_messages), (Kinds{Kind::KeyDown, Kind::Char, Kind::KeyDown, Kind::Char}));
    press(Key::A);
    pump();
    EXPECT_EQ(messages(only(Kind::Char)).size(), 3U);
}

TEST_F(Input, ClosingTheDesktopWindowAgainDoesNotNestTheQuestion)
{
    open({0, 0, 300, 300}, 20);
    on_message = [&](const Message& message) {
        // Only the first Close asks again, so even a failure cannot recurse without end.
        if (message.kind == Kind::Close && messages(only(Kind::Close)).size() == 1) {
            close_desktop_window();
            pump();
        }
    };
    close_desktop_window();
    pump();
    EXPECT_EQ(messages(only(Kind::Close)).size(), 1U);
}

TEST_F(Input, KeysAreKnownAsOfTheMessageAndAsOfNow)
{
    open({0, 0, 300, 300}, 20);
    tap(Key::F1, {Key::Shift});
    press(Key::Space);
    // Takes the KeyDown of Shift, so that F1 is next. key_down answers as of that message, with
    // Shift held and Space still to come; key_down_now already counts everything that was queued.
    take_message();
    EXPECT_EQ(take_message()->key(), Key::F1);
    EXPECT_TRUE(key_down(Key::Shift) && !key_down(Key::Space));
    EXPECT_TRUE(!key_down_now(Key::Shift) && key_down_now(Key::Space));

    // The loop calls nothing but key_down_now, so it ends only if that call lets the wait hook
    // run.
    set_wait_hook([] { release(Key::Space); });
    while (key_down_now(Key::Space)) {
    }
    EXPECT_TRUE(heard.empty());
}

TEST_F(Input, AltMakesSystemKeysAndOpensTheMenuOnlyWhenTappedAlone)
{
    const WindowId main = open({0, 0, 300, 300}, 20);
    tap(Key::F1, {Key::Alt});
    pump();
    EXPECT_EQ(kinds(key_messages), (Kinds{Kind::SysKeyDown, Kind::SysKeyDown, Kind::SysKeyUp, Kind::SysKeyUp}));
    EXPECT_TRUE(messages(only(Kind::SystemCommand)).empty());

    // Alt alone, Alt+G and Alt+F4 give one command each. The Alt of Alt+F1 gave none, because
    // another key came before its release.
    tap(Key::Alt);
    tap(key_for('g'), {Key::Alt});
    tap(Key::F4, {Key::Alt});
    pump();
    const auto commands = messages(only(Kind::SystemCommand));
    ASSERT_EQ(commands.size(), 3U);
    EXPECT_EQ(commands[0].system_command(), SystemCommand::KeyMenu);
    EXPECT_EQ(commands[1].value, 'g');
    EXPECT_FALSE(is_window(main));
}

TEST_F(Input, TheCursorFollowsWhatIsUnderIt)
{
    open({100, 100, 300, 300}, 20, full_frame);
    move_mouse({101, 200});
    pump();
    EXPECT_EQ(current_cursor(), stock_cursor(StockCursor::SizeHorizontal));

    const CursorId own = create_cursor("#W");
    on_message = [own](const Message& message) {
        if (message.kind == Kind::HitTest)
            set_cursor(own);
    };
    move_mouse({200, 200});
    pump();
    EXPECT_EQ(current_cursor(), own);
}

TEST_F(Queue, FiltersLeaveTheRestInOrderWithPaintAndTimersLast)
{
    const WindowId window = open({0, 0, 300, 300}, 20);
    start_timer(window, 3, 10);
    advance_clock(100);
    invalidate(window);
    post_message({window, Kind::WaveDone});
    move_mouse({1, 1});
    move_mouse({2, 2});
    tap(Key::F1);
    // Brings the input into the queue now, so that it stands ahead of the User message posted
    // next.
    poll();
    post_message({window, Kind::User});

    EXPECT_EQ(take_message(mouse_messages)->point, (Point{2, 2}));
    EXPECT_FALSE(take_message(mouse_messages));
    EXPECT_EQ(peek_message()->kind, Kind::WaveDone);
    Kinds rest;
    while (const auto message = take_message())
        rest.push_back(message->kind);
    EXPECT_EQ(rest, (Kinds{Kind::WaveDone, Kind::KeyDown, Kind::KeyUp, Kind::User, Kind::Paint, Kind::Timer}));
}

TEST_F(Queue, TimersKeepTheirBeatAndStopCleanly)
{
    const WindowId window = open({0, 0, 300, 300}, 20);
    // Steps of 7 never meet a beat at 100 exactly. If each beat were counted from the late one
    // before, at 105, 210 and so on, the tenth would slip to 1050, where the loop ends.
    set_idle_step(7);
    start_timer(window, 3, 100);
    for (const auto end = milliseconds() + 1050; milliseconds() < end;)
        pump_message();
    EXPECT_EQ(messages(only(Kind::Timer)).size(), 10U);

    advance_clock(500);
    // Stopping also takes away the beat that is already overdue.
    stop_timer(window, 3);
    EXPECT_FALSE(take_message());
}

TEST_F(Queue, ALoopThatOnlyWatchesTheClockEnds)
{
    // There is nothing to assert: reading the clock has to move it, or the test hangs.
    for (const auto end = milliseconds() + 50; milliseconds() < end;) {
    }
}

TEST(HostRuns, EachStartsAfresh)
{
    // Made outside both sessions, so it outlives them. Entry 10 is the first past the static
    // colours, so each fresh system palette changes in exactly one entry.
    const Rgb colors[11] = {{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {1, 2, 3}};
    const PaletteId palette = create_palette(colors);
    WindowId stale;
    std::int64_t first_start = 0;
    int served = 0;
    for (int run = 0; run < 2; ++run) {
        const Session session;
        first_start = run == 0 ? milliseconds() : first_start;
        EXPECT_EQ(milliseconds(), first_start);
        EXPECT_FALSE(take_message() || key_down_now(Key::Shift) || focus_window());
        EXPECT_EQ(served, run);
        EXPECT_EQ(realize_palette(palette), 1);

        const WindowId window = create_window({.size = {10, 10}});
        // Checked after the new window exists, so in the second run this also proves that the old
        // id was not given out again.
        EXPECT_FALSE(is_window(stale));
        stale = window;
        show_window(window);
        press(Key::Shift);
        add_service([&] { ++served; });
        poll();
    }
    destroy_palette(palette);
}

} // namespace
} // namespace qor::host
