/*
 * Checks stacking, painting, sizing, destruction and scroll bars through the pixels on the
 * headless screen and the messages that windows hear. Windows are filled with a colour number
 * given on opening, so a pixel can tell which of them is on top. Mouse and key input takes effect
 * when it is pumped, so a test pumps before it looks. Two tests go wider: one applies hundreds of
 * random changes, the other destroys a window family at one message after another.
 */
#include "host/graphics/look.h"
#include "host/windows/scroll_bar.h"
#include "window_fixture.h"

#include <random>

namespace qor::host {
namespace {

using namespace headless;
using Windows = WindowFixture;

TEST_F(Windows, DrawingStaysOffChildrenAndOverlappingWindows)
{
    const WindowId main = open({0, 0, 300, 300}, 20);
    open({250, 10, 400, 50}, 21, Style::Child, main);
    open({100, 100, 200, 200}, 22, {}, main);
    // The fill reaches far outside main, yet child, popup and desktop keep their colours. The
    // child asks for x up to 400 but is cut at main's edge: 299 shows 21, 300 the desktop.
    window_painter(main).fill({-50, -50, 900, 900}, 30);

    EXPECT_EQ(pixel_at({99, 100}), 30);
    EXPECT_EQ(pixel_at({100, 100}), 22);
    EXPECT_EQ(pixel_at({299, 10}), 21);
    EXPECT_EQ(pixel_at({300, 10}), Look::Desktop);
}

TEST_F(Windows, OnlyWhatIsUncoveredIsPainted)
{
    const WindowId main = open({10, 10, 310, 310}, 20);
    const WindowId popup = open({100, 100, 200, 200}, 22, {}, main);
    // A mark that repainting would wipe out. Found at (135, 105) after the move, it shows that the
    // popup's pixels were moved along and not drawn afresh.
    window_painter(popup).set_pixel({5, 5}, 40);
    move_window(popup, {130, 100});

    EXPECT_EQ(pixel_at({135, 105}), 40);
    // The popup leaves the strip from x 100 to 130 and y 100 to 200 on screen; less main's origin
    // of (10, 10), that is 90, 90, 120, 190. Opening the scope also uses up the paint request, so
    // none is pending after it.
    EXPECT_EQ(PaintScope(main).bounds(), (Rect{90, 90, 120, 190}));
    EXPECT_FALSE(peek_message(only(MessageKind::Paint)));
}

TEST_F(Windows, AnIgnoredOrDiscardedPaintIsNotAskedForAgain)
{
    const WindowId window = open({0, 0, 50, 50}, 20);
    set_procedure(window, [](const Message&) { return 0; });
    invalidate(window);
    EXPECT_TRUE(pump_message());
    EXPECT_FALSE(pump_message());

    invalidate(window);
    EXPECT_TRUE(take_message());
    EXPECT_FALSE(take_message());
}

TEST_F(Windows, TheScreenIsRightAfterAnySequenceOfChanges)
{
    // A fixed seed makes a failing round repeatable.
    std::minstd_rand random(7);
    const auto below = [&](std::size_t limit) { return static_cast<int>(random() % limit); };
    const auto any_rect = [&] { return Rect::from_size({below(300) - 40, below(220) - 40}, {below(300), below(260)}); };
    std::vector<WindowId> ids;
    for (int round = 0; round < 400; ++round) {
        for (int change = 0; change < 3; ++change) {
            // Picks among the ten newest ids. Destroyed windows stay in the list, so the changes
            // are also tried on ids that are no longer valid.
            const WindowId id = ids.empty() ? WindowId{} : ids[ids.size() - 1 - below(std::min<int>(ids.size(), 10))];
            const Styles styles = (below(2) != 0 ? full_frame : Styles{}) | (below(3) != 0 ? Style::Child : Styles{});
            const std::function<void()> changes[] = {
                [&] {
                    ids.push_back(open(any_rect(), 10 + ids.size() % 200, styles, is_window(id) ? id : WindowId{}));
                },
                [&] { set_window_rect(id, any_rect()); },
                [&] { move_window(id, any_rect().top_left()); },
                [&] { bring_to_top(id); },
                [&] { below(3) == 0 ? hide_window(id) : show_window(id); },
                [&] { below(3) == 0 ? minimize_window(id) : restore_window(id); },
                [&] { below(4) == 0 ? destroy_window(id) : void(); },
            };
            changes[below(std::size(changes))]();
        }
        settle();
        for (int probe = 0; probe < 200; ++probe) {
            const Point point{below(640), below(480)};
            const WindowId id = window_at(point);
            const bool in_client = client_rect(id).contains(screen_to_client(id, point));
            // The index in ids gives back the colour: the window at index 203 was opened with 10 +
            // 3 = 13. Client colours run from 10 to 209, which keeps them apart from the colours
            // accepted below for points outside a client area.
            const auto number = std::find(ids.begin(), ids.end(), id) - ids.begin();
            if (in_client)
                ASSERT_EQ(pixel_at(point), 10 + number % 200) << "round " << round;
            else
                ASSERT_TRUE(pixel_at(point) < 10 || pixel_at(point) > 245) << "round " << round;
        }
    }
}

TEST_F(Windows, SizeIsToldAtOnceButNotOnShowing)
{
    const Size outer = outer_size_for({200, 100}, full_frame);
    EXPECT_EQ(outer, (Size{200 + 2 * Metrics::frame, 100 + 2 * Metrics::frame + Metrics::caption_height - 1}));
    const WindowId window = open(Rect::from_size(outer), 20, full_frame);
    hide_window(window);
    show_window(window);
    EXPECT_TRUE(messages(only(MessageKind::Size)).empty());

    // Checked without pumping: the message is heard during the call itself.
    resize_window(window, {outer.width + 7, outer.height});
    ASSERT_EQ(messages(only(MessageKind::Size)).size(), 1U);
    EXPECT_EQ(messages(only(MessageKind::Size))[0].size(), (Size{207, 100}));
}

TEST_F(Windows, DestroyingTakesChildrenAndOwnedWindowsAlong)
{
    const WindowId main = open({0, 0, 300, 300}, 20);
    const WindowId first = open({0, 0, 10, 10}, 21, Style::Child, main);
    const WindowId second = open({0, 0, 10, 10}, 21, Style::Child, main);
    const WindowId popup = open({0, 0, 10, 10}, 22, {}, main);
    EXPECT_EQ(child_windows(main), (std::vector{first, second}));
    // A timer, a posted message and the capture are left pending, so that each would be noticed if
    // it outlived its window.
    start_timer(first, 1, 1);
    post_message({popup, MessageKind::User});
    set_capture(popup);

    destroy_window(main);
    advance_clock(10);
    EXPECT_EQ(messages(only(MessageKind::Destroy)).size(), 4U);
    EXPECT_FALSE(is_window(second) || focus_window() || active_window() || capture_window() || take_message());
    EXPECT_EQ(pixel_at({5, 5}), Look::Desktop);
}

TEST_F(Windows, AnyMessageMayDestroyTheWholeFamily)
{
    // Each round destroys main at message number fatal. Rounds go on while messages followed the
    // fatal one, so the sweep ends when it was the last of its round; told starts at 1 to let the
    // first round in.
    for (int fatal = 0, told = 1; fatal < told; ++fatal) {
        // The old callback refers to main of the round before, which no longer exists.
        on_message = {};
        const WindowId main = open({0, 0, 400, 400}, 20);
        const WindowId child = open({10, 10, 210, 210}, 21, full_frame | Style::Child, main);
        const WindowId popup = open({300, 300, 350, 350}, 22, {}, main);
        told = 0;
        on_message = [&](const Message&) {
            if (told++ == fatal)
                destroy_window(main);
        };
        click({100, 100});
        drag({100, 22}, {110, 30});
        tap(Key::A);
        pump();
        set_focus(child);
        minimize_window(child);
        restore_window(child);
        bring_to_top(popup);
        destroy_window(popup);
        destroy_window(child);
        destroy_window(main);
        ASSERT_TRUE(child_windows({}).empty());
        ASSERT_FALSE(focus_window() || active_window() || capture_window());
    }
}

TEST_F(Windows, TheUserDragsAndSizesWithinTheLimits)
{
    const WindowId window = open({100, 100, 300, 250}, 20, full_frame);
    on_message = [](const Message& message) {
        if (message.kind == MessageKind::MinMaxInfo)
            *message.limits = {{150, 100}, {260, 400}};
    };
    drag({180, 112}, {200, 142});
    pump();
    EXPECT_EQ(window_rect(window), (Rect{120, 130, 320, 280}));

    // Dragging the corner by (281, -139) asks for 481 by 11. The limits make that 260 by 100, with
    // the top left corner in place.
    drag({319, 279}, {600, 140});
    pump();
    EXPECT_EQ(window_rect(window), (Rect{120, 130, 380, 230}));

    move_mouse({120, 180});
    press(Key::LeftButton);
    move_mouse({150, 180});
    // The check has to run inside the sizing loop, so it is queued; Escape then puts the old
    // rectangle back.
    when_idle([&] {
        EXPECT_EQ(window_rect(window).left, 150);
        tap(Key::Escape);
    });
    pump();
    EXPECT_EQ(window_rect(window), (Rect{120, 130, 380, 230}));
}

TEST_F(Windows, TheCaptionBoxesMinimiseMaximiseAndClose)
{
    const WindowId main = open({0, 0, 640, 480}, 20);
    const Rect rect{100, 100, 300, 250};
    const WindowId child = open(rect, 21, full_frame | Style::Child, main);

    click({245, 114});
    pump();
    ASSERT_TRUE(is_minimized(child));
    EXPECT_EQ(client_size(child), (Size{32, 32}));
    EXPECT_TRUE(messages(only(MessageKind::Move)).empty());
    double_click(window_screen_rect(child).centre());
    pump();
    EXPECT_EQ(messages(only(MessageKind::SystemCommand)).back().system_command(), SystemCommand::Restore);
    EXPECT_EQ(window_rect(child), rect);

    click({265, 114});
    pump();
    EXPECT_EQ(client_size(child).width, 640);
    double_click({300, 8});
    // Pressed on the close box but released elsewhere, so nothing is closed.
    drag({285, 114}, {200, 200});
    pump();
    EXPECT_EQ(window_rect(child), rect);

    click({285, 114});
    close_desktop_window();
    pump();
    EXPECT_EQ(messages(only(MessageKind::Close)).size(), 2U);
    EXPECT_FALSE(is_window(main));
}

TEST_F(Windows, AScrollBarStepsPagesRepeatsAndTracks)
{
    // The bar runs from y = 0 to 148: arrows and thumb of 16, so the thumb travels 100.
    const WindowId window = open({0, 0, 116, 148}, 20, Style::VerticalScroll);
    set_scroll_range(window, Axis::Vertical, 0, 50);
    const auto codes = [&] {
        pump();
        std::vector<ScrollCode> found;
        for (const Message& message : messages(only(MessageKind::VerticalScroll)))
            found.push_back(message.scroll_code());
        heard.clear();
        return found;
    };
    using enum ScrollCode;
    click({108, 140});
    click({108, 100});
    EXPECT_EQ(codes(), (std::vector{LineDown, EndScroll, PageDown, EndScroll}));

    // The thumb moves 60 of its 100 pixels over a range of 50, which gives position 30. Leaving
    // the bar sideways does not matter.
    drag({108, 20}, {300, 80});
    pump();
    EXPECT_EQ(messages(only(MessageKind::VerticalScroll)).at(1).value, 30);
    EXPECT_EQ(codes(), (std::vector{ThumbTrack, ThumbPosition, EndScroll}));

    move_mouse({108, 5});
    press(Key::LeftButton);
    // Holding the arrow while the clock moves on by 400 repeats the step once.
    when_idle([] { advance_clock(400); });
    when_idle([] { release(Key::LeftButton); });
    EXPECT_EQ(codes(), (std::vector{LineUp, LineUp, EndScroll}));

    turn_wheel(-1);
    EXPECT_EQ(codes(), (std::vector{LineDown, LineDown, LineDown}));
    set_scroll_position(window, Axis::Vertical, 99);
    EXPECT_EQ(scroll_state(window, Axis::Vertical).position, 50);
}

} // namespace
} // namespace qor::host
