#include "../drawing/drawing_test.h"
#include "base/random.h"
#include "klomb/windows/magic_win.h"
#include "qx/pc/pump.h"

namespace qor::test {
namespace {

class PictureWindow : public DrawingTest {
protected:
    PictureWindow()
    {
        host::headless::set_idle_hook({});
        window.Create("", WindowFlag::Popup, {0, 0}, {4, 2}, palette);
        QXShowWindow(window);
    }

    CTable palette;
    MagicWin window;
};

TEST_F(PictureWindow, RevealingDrawsTwoNumbersForEachPixelAndEndsComplete)
{
    const GRPort source = port_of("1234 5678");
    window.CopyToPicture(source, source.bounds(), source.bounds());
    srand(1);
    for (int draw = 0; draw < 2 * 4 * 2; ++draw)
        rand();
    const int next = rand();
    srand(1);
    window.RevealRandom();
    EXPECT_EQ(rand(), next);
    EXPECT_EQ(digits_of(window), "1234 5678");
    EXPECT_EQ(host::headless::pixel_at({3, 0}), 4);
}

TEST_F(PictureWindow, APictureInOtherColoursIsRemappedAndFadedIn)
{
    // Two pixels, in the colours 0 and 1 of the picture's own table.
    const Bytes gif = joined({ascii("GIF87a"),
                              {2, 0, 1, 0, 0x80, 0, 0, 200, 10, 10, 10, 10, 200},
                              {',', 0, 0, 0, 0, 2, 0, 1, 0, 0, 2, 2, 0x44, 0x0A, 0, ';'}});
    add_resource("GIFS/1", gif);
    const Rgb own[] = {{10, 10, 200}, {200, 10, 10}};
    palette.SetRGB(20, 2, own);
    CTable others;
    ASSERT_TRUE(window.LoadGif(1, 20, 2, others));
    EXPECT_EQ(window.picture_rect, Rect::from_size(0, 0, 2, 1));

    window.FadeThrough(20, 21, 4);
    EXPECT_EQ(window.GetPixel(0, 0), 21);
    EXPECT_EQ(window.GetPixel(1, 0), 20);
    EXPECT_EQ(palette.GetEntry(21), own[1]);
}

} // namespace
} // namespace qor::test
