/*
 * Checks the drawing helpers, the hot spots and the window frame, mostly by drawing into small
 * ports and reading pixels back. The icon rows use one-pixel sprites in a port one pixel high, so
 * an icon shows up as a single column. The frame tests call init_screen_metrics before they create
 * a window, then compare its rectangles and clip or send a click to its title bar.
 */
#include "klomb/drawing/sprite.h"
#include "shell/window/drawing.h"
#include "shell/window/qor_win.h"
#include "shell/window/spot.h"
#include "support/library/library_test.h"

#include <algorithm>

namespace qor {
namespace {

using FrameTest = LibraryTest;

/// A sprite of one pixel in `colour`.
Sprite dot(int colour)
{
    GRPort cell(1, 1);
    cell.SetPixel(0, 0, colour);
    Sprite sprite;
    sprite.ExtractAreaKeyed(cell, Colour::Transparent, 0, 0, 1, 1);
    return sprite;
}

std::vector<int> columns_in(const GRPort& port, int colour)
{
    // Reads just the top row, from left to right, so the last entry is the rightmost icon.
    std::vector<int> columns;
    for (int x = 0; x < port.width(); ++x) {
        if (port.GetPixel(x, 0) == colour)
            columns.push_back(x);
    }
    return columns;
}

int count_of(const GRPort& port, int colour)
{
    int count = 0;
    for (int y = 0; y < port.height(); ++y)
        count += static_cast<int>(std::count(port.row(y).begin(), port.row(y).end(), colour));
    return count;
}

TEST(RowSpacing, ItemsStandApartOverlapOrAreLeftOut)
{
    EXPECT_EQ(compute_row_spacing(5, 10, 100).step, 10);
    // Twenty items of width 10 cannot stand side by side in 100. The 19 steps share the 90 pixels
    // left beside one item: 90 / 19 is 4, with 14 over. At 200 items a step would fall below one
    // pixel, so some are left out and 81 are shown.
    EXPECT_EQ(compute_row_spacing(20, 10, 100).step, 4);
    EXPECT_EQ(compute_row_spacing(20, 10, 100).remainder, 14);
    EXPECT_EQ(compute_row_spacing(200, 10, 100).shown, 81);
}

TEST_F(FrameTest, RowsOfIconsSpreadCrowdAndSurviveAnEmptyCount)
{
    constexpr int ink = 50;
    const Sprite icon = dot(ink);
    struct Case {
        int n, count, item_width, total_width;
        bool spread;
        int drawn, last;
    };
    // In the first row 200 items are cut to 81 and the 30 shrink in proportion: 30 * 81 / 200 =
    // 12. Twenty items at step 4 end at 19 * 4 = 76, and spreading adds the 14 spare pixels to
    // reach 90. A count of zero still draws one icon.
    for (const Case& c :
         {Case{30, 200, 10, 100, false, 12, 11}, Case{20, 20, 10, 100, false, 20, 76},
          Case{20, 20, 10, 100, true, 20, 90}, Case{5, 5, 10, 100, false, 5, 40}, Case{3, 0, 10, 100, false, 1, 0}}) {
        GRPort port(120, 1);
        draw_sprite_row(port, icon, 0, 0, c.n, c.count, c.item_width, c.total_width, c.spread);
        const std::vector<int> columns = columns_in(port, ink);
        ASSERT_EQ(static_cast<int>(columns.size()), c.drawn) << c.n << " of " << c.count;
        EXPECT_EQ(columns.back(), c.last) << c.n << " of " << c.count;
    }
}

TEST_F(FrameTest, ShadowsCountInTheWidthAndEitherLayerCanBeLeftOut)
{
    GRPort port(100, 40);
    // With no text colour just the shadow is drawn, and `keep_offset` leaves its offset at 2 and
    // 1.
    set_text_colours(Colour::None, Colour::Black, keep_offset, keep_offset);
    draw_text(port, "Mill", 10, 10);
    EXPECT_GT(count_of(port, Colour::Black), 0);
    EXPECT_EQ(count_of(port, Colour::grey(3)), 0);
    EXPECT_EQ(text_style.shadow_dx, 2);
    EXPECT_EQ(text_style.shadow_dy, 1);

    text_style.shadow_dx = -2;
    // The shadow adds the size of its offset to the width, whichever side it falls on, so -2 adds
    // 2. Without a shadow colour, as below, the offset no longer counts.
    EXPECT_EQ(draw_text_centred(port, "Mill", 0, 0, 100), text_width("Mill") + 2);
    set_text_colours(Colour::White);
    EXPECT_EQ(draw_text_centred(port, "Mill", 0, 0, 100), text_width("Mill"));
    // Returns the left edge of the text, unlike the centred call, which returns its width.
    EXPECT_EQ(draw_text_right(port, "Mill", 0, 0, 100), 100 - text_width("Mill"));
}

TEST(HotSpots, TheFirstAddedWinsAndTheListIsBounded)
{
    Spot spots;
    spots.add(1, 5, {0, 0, 10, 10});
    spots.add(2, 6, {0, 0, 20, 20});
    EXPECT_EQ(spots.at({9, 9})->id, 1);
    // Right edges are exclusive: x = 10 lies outside the first spot, so the second one answers.
    EXPECT_EQ(spots.at({10, 9})->id, 2);
    spots.remove_kind(5);
    // Spot 2 still covers this point. The 0 is neither its id nor its kind but its place in the
    // list, now that the first spot is gone.
    EXPECT_EQ(spots.hit_test(0, 0), 0);
    while (spots.add(0, 0, {}) != Spot::none) {
    }
    EXPECT_EQ(spots.count(), 200);
}

TEST_F(FrameTest, APatternKeepsItsPhaseUnderAClip)
{
    GRPort tile(3, 1);
    for (int x = 0; x < 3; ++x)
        tile.SetPixel(x, 0, 20 + x);
    GRPort port(8, 1);
    port.SetClip({2, 0, 7, 1});
    tile_pattern(port, tile, {1, 0, 8, 1});
    // The pattern is counted from the port's column 0, giving 20 + x % 3, so column 2 gets 22.
    // Starting afresh at the rectangle or at the clip would give 21 or 20 there. Columns 1 and 7
    // lie in the rectangle but are clipped away.
    EXPECT_THAT(std::vector(port.row(0).begin(), port.row(0).end()), testing::ElementsAre(0, 0, 22, 20, 21, 22, 20, 0));
}

TEST_F(FrameTest, TheFrameSurroundsTheClientAreaAndItsButtonsAnswer)
{
    init_screen_metrics();
    Sprite icon;
    icon.MakeBlank(16, 16, 0);
    QorWin window;
    window.create(std::string(200, 'W'), {FrameFlag::Centred, FrameFlag::TopLevel}, {}, {400, 300}, 0, 24, 8);
    EXPECT_EQ(window.title.size(), 130u);
    EXPECT_EQ(window.client_rect.width(), 400);
    // Seven buttons are offered and six are kept. The title above is likewise cut, from 200
    // characters to 130.
    for (int id = 0; id < 7; ++id)
        window.add_title_button(icon, 50 + id);
    EXPECT_EQ(window.title_button_count, 6);
    window.on_title_button = note_numbers("button");
    window.layout();
    window.paint_frame();
    // Painting the frame must leave the clip on the client area, so that later drawing cannot
    // spill over the border.
    EXPECT_EQ(window.GetClip(), window.client_rect);
    EXPECT_EQ(window.row(100)[7], frame_dark_colour);

    QXShowWindow(window);
    // Past the border of 8 and the 18 pixels of the first button, then 8 more to the middle of the
    // second; 12 is half the title bar's height. The second button has id 51.
    host::headless::click(QXClientToScreen(window, {8 + 18 + 8, 12}));
    EXPECT_EQ(events(), Log{"button 51"});
}

TEST_F(FrameTest, TheDefaultFrameIsAddedToTheClientSizeAndCentred)
{
    init_screen_metrics();
    const int title_bar = default_title_bar_height;
    EXPECT_EQ(title_bar, 2 * frame_gap + frame_fonts().title.height + 2 * frame_bevel_lines);
    QorWin window;
    window.create("Report", {FrameFlag::Centred, FrameFlag::DefaultFrame}, {}, {400, 300});
    // The border adds 8 on both sides, 400 + 16 = 416. The height gains the title bar above and 8
    // below.
    const Size outer{416, 300 + title_bar + 8};
    EXPECT_EQ(window.size(), outer);
    EXPECT_EQ(window.client_rect, (Rect{8, title_bar, 408, outer.height - 8}));
    EXPECT_EQ(QXGetWindowScreenRect(window).top_left(), (Point{400 - 208, 300 - outer.height / 2}));
}

TEST_F(FrameTest, ATitleWiderThanItsBarIsCutToFit)
{
    init_screen_metrics();
    // Even at a width of 10, where hardly any title fits, painting has to finish with the clip
    // back on the client area.
    for (const int width : {60, 10}) {
        QorWin window;
        window.create("A title far too long for its bar", {FrameFlag::TopLevel}, {}, {width, 40}, 0, 24, 8);
        window.paint_frame();
        EXPECT_EQ(window.GetClip(), window.client_rect);
    }
}

} // namespace
} // namespace qor
