#include "host/input/input.h"
#include "host/windows/frame.h"
#include "host/windows/queue.h"
#include "klomb/drawing/ctable.h"
#include "klomb/windows/game_win.h"
#include "support/library/library_test.h"

namespace qor {
namespace {

using namespace host::headless;
namespace Color = host::Color;
using host::HitArea;
using enum WindowFlag;

class WindowsTest : public LibraryTest {
protected:
    WindowsTest()
    {
        main.Create("", {}, {0, 0}, {700, 501}, palette);
        QXSetBackColor(main, Color::Navy);
        QXShowWindow(main);
    }

    /// A red child window at (100, 100).
    void open_view(WindowFlags flags, Size size = {200, 150})
    {
        view.CreateWithParent("View", flags | Child, {100, 100}, size, palette, main);
        view.on_pre_paint = [this] {
            view.FillClip(Color::Red);
            note_numbers("paint")(view.width(), view.height());
        };
        view.FillClip(Color::Red);
        QXShowWindow(view);
        QXPumpAll();
    }

    HitArea hit(Point in_view)
    {
        const Point point = in_view + QXGetWindowScreenRect(view).top_left();
        return HitArea{host::send_message({.window = view.hwnd(), .kind = host::MessageKind::HitTest, .point = point})};
    }

    CTable palette;
    EventWin main;
    GameWin view;
};

TEST_F(WindowsTest, OnlyWindowsWithACaptionGetTheirFullHeight)
{
    const std::pair<WindowFlags, int> cases[] = {
        {{}, 149},
        {ThinBorder, 149},
        {DialogFrame, 149},
        {{DialogFrame, Caption}, 150},
        {{DialogFrame, MinimizeBox}, 150},
        {{SizingFrame, SystemMenu, VerticalScroll, HorizontalScroll}, 150},
    };
    for (const auto& [flags, height] : cases) {
        open_view(flags);
        EXPECT_EQ((Size{QXClientWidth(view), QXClientHeight(view)}), (Size{200, height})) << flags.bits();
        EXPECT_EQ(view.size(), (Size{200, 150})) << "showing the window must not cost the port its picture";
    }
    EXPECT_EQ(host::child_windows(main.hwnd()).size(), 1u);
    EXPECT_EQ(log, Log{});
}

TEST_F(WindowsTest, RimAndBandAreFoundByPosition)
{
    open_view({DragBand, SizingEdges});
    EXPECT_EQ(hit({50, 100}), HitArea::Caption);
    QXSetDragHeight(view, 20);
    const std::pair<Point, HitArea> cases[] = {
        {{10, 3}, HitArea::TopLeft},        {{30, 3}, HitArea::Top},      {{181, 3}, HitArea::TopRight},
        {{3, 19}, HitArea::TopLeft},        {{3, 20}, HitArea::Left},     {{3, 130}, HitArea::BottomLeft},
        {{196, 70}, HitArea::Right},        {{195, 70}, HitArea::Client}, {{100, 145}, HitArea::Bottom},
        {{190, 147}, HitArea::BottomRight}, {{50, 19}, HitArea::Caption}, {{50, 25}, HitArea::Client},
    };
    for (const auto& [point, area] : cases)
        EXPECT_EQ(hit(point), area) << point.x << ", " << point.y;
}

TEST_F(WindowsTest, DraggingMovesAndSizingRedrawsWithinTheLimits)
{
    open_view({DragBand, SizingEdges});
    view.on_move = [&](Point to) { note_numbers("move")(to.x, to.y); };
    view.max_width = 260;
    drag({150, 110}, {170, 140});
    EXPECT_EQ(events(), Log{"move 120 130"});
    EXPECT_EQ(pixel_at({110, 110}), Color::Navy);
    EXPECT_EQ(pixel_at({319, 278}), Color::Red);

    drag({318, 200}, {500, 200});
    EXPECT_EQ(events(), Log{"paint 260 149"});
    EXPECT_EQ(pixel_at({379, 200}), Color::Red);

    view.min_height = 300;
    view.max_height = 250;
    view.SetSize(10, 10);
    EXPECT_EQ(events(), Log{"paint 10 250"});
}

TEST_F(WindowsTest, AMinimisedWindowShowsItsPictureAndComesBackUntouched)
{
    open_view({ThinBorder, Caption}, {4000, 2000});
    view.on_restore = note("restore");
    view.on_size = note("size");
    QXMinimizeWindow(view);
    EXPECT_EQ(events(), Log{});
    const Point icon = QXClientToScreen(view, {});
    EXPECT_EQ(pixel_at(icon + Point{16, 16}), Color::Red);
    EXPECT_NE(pixel_at(icon + Point{16, 4}), Color::Red);

    double_click(icon + Point{16, 16});
    EXPECT_EQ(events(), (Log{"restore", "size"}));
    EXPECT_EQ(pixel_at({200, 200}), Color::Red);

    view.GRPort::SetSize(0, 0);
    QXMinimizeWindow(view);
    EXPECT_EQ(events(), Log{});
}

TEST_F(WindowsTest, BackgroundsAreTiledOrFilledAroundThePicture)
{
    GRPort picture(100, 100);
    picture.FillClip(Color::Yellow);
    GRPort tile(10, 10);
    tile.FillClip(Color::Green);
    tile.SetPixel(3, 4, Color::White);

    QXSetCenterPicture(main, &picture);
    QXPumpPaint();
    EXPECT_EQ(pixel_at({300, 200}), Color::Yellow);
    EXPECT_EQ(pixel_at({299, 200}), Color::Navy);
    EXPECT_EQ(pixel_at({399, 300}), Color::Navy);

    QXSetTiledBackground(main, &tile);
    QXInvalidateRect(main);
    QXPumpPaint();
    EXPECT_EQ(pixel_at({693, 494}), Color::White);
    EXPECT_EQ(pixel_at({299, 200}), Color::Green);
    EXPECT_EQ(pixel_at({399, 299}), Color::Yellow);
}

TEST_F(WindowsTest, CentringDependsOnTheKindOfParent)
{
    QXMoveWindow(main, {10, 20});
    open_view({}, {703, 601});
    QXCenterWindow(view);
    EXPECT_EQ(QXGetWindowRect(view).top_left(), (Point{-2, 0}));

    view.CreateWithParent("", Popup, {}, {100, 101}, palette, main);
    QXCenterWindow(view, {1, 2});
    EXPECT_EQ(QXGetWindowScreenRect(view).top_left(), (Point{311, 222}));

    view.Create("", Popup, {}, {100, 101}, palette);
    QXCenterWindow(view);
    EXPECT_EQ(QXGetWindowScreenRect(view).top_left(), (Point{350, 250}));
}

TEST_F(WindowsTest, AClickedChildComesUpButStaysUnderTheTopMostOne)
{
    open_view({});
    EventWin other;
    other.CreateWithParent("", Child, {200, 100}, {200, 150}, palette, main);
    QXShowWindow(other);
    click({110, 110});
    QXPumpAll();
    EXPECT_EQ(host::window_at({250, 110}), view.hwnd());
    EXPECT_EQ(host::focus_window(), view.hwnd());
    EXPECT_EQ(main.window->active_child, view.hwnd());

    QXSetTopMostChild(main, view);
    click({390, 110});
    QXPumpAll();
    EXPECT_EQ(host::window_at({250, 110}), view.hwnd());
    EXPECT_EQ(host::focus_window(), other.hwnd());
}

TEST_F(WindowsTest, AWindowThatWentWithItsParentIsHarmless)
{
    open_view({});
    QXDisposeWindow(main);
    EXPECT_FALSE(view.has_window());
    EXPECT_FALSE(view.has_bitmap());
    QXShowWindow(view);
    view.Repaint();
    view.RunModal();
    EXPECT_EQ(QXClientWidth(view), 0);
}

} // namespace
} // namespace qor
