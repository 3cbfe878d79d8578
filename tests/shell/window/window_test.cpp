#include "klomb/drawing/sprite.h"
#include "shell/window/drawing.h"
#include "shell/window/qor_win.h"
#include "shell/window/spot.h"
#include "support/library/library_test.h"

namespace qor {
namespace {

using FrameTest = LibraryTest;

TEST(RowSpacing, ItemsStandApartOverlapOrAreLeftOut)
{
    EXPECT_EQ(compute_row_spacing(5, 10, 100).step, 10);
    EXPECT_EQ(compute_row_spacing(20, 10, 100).step, 4);
    EXPECT_EQ(compute_row_spacing(20, 10, 100).remainder, 14);
    EXPECT_EQ(compute_row_spacing(200, 10, 100).shown, 81);
}

TEST(HotSpots, TheFirstAddedWinsAndTheListIsBounded)
{
    Spot spots;
    spots.add(1, 5, {0, 0, 10, 10});
    spots.add(2, 6, {0, 0, 20, 20});
    EXPECT_EQ(spots.at({9, 9})->id, 1);
    EXPECT_EQ(spots.at({10, 9})->id, 2);
    spots.remove_kind(5);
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
    for (int id = 0; id < 7; ++id)
        window.add_title_button(icon, 50 + id);
    EXPECT_EQ(window.title_button_count, 6);
    window.on_title_button = note_numbers("button");
    window.layout();
    window.paint_frame();
    EXPECT_EQ(window.GetClip(), window.client_rect);
    EXPECT_EQ(window.row(100)[7], frame_dark_colour);

    QXShowWindow(window);
    host::headless::click(QXClientToScreen(window, {8 + 18 + 8, 12}));
    EXPECT_EQ(events(), Log{"button 51"});
}

} // namespace
} // namespace qor
