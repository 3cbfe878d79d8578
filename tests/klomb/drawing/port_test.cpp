/*
 * Checks drawing, copying, text and colour syncing on a GRPort, once for each row order. Expected
 * pictures are written top row first and read back through row(), so the same text serves both
 * orders. Text tests measure the ink of one plain drawing and state the others relative to it,
 * since the glyphs depend on the host's font.
 */
#include "drawing_test.h"
#include "qx/pc/graf.h"

namespace qor::test {
namespace {

/// Every operation must come out the same for both row orders.
class Port : public DrawingTest, public testing::WithParamInterface<GrafOrientation> {
protected:
    // The base constructor has already reset the process state, so the order set here holds for
    // the ports the test body creates.
    Port() { QXSetGrafOrientation(GetParam()); }
};

INSTANTIATE_TEST_SUITE_P(RowOrders, Port, testing::Values(GrafOrientation::Recommended, GrafOrientation::BottomUp));

// Gives the smallest rectangle around the pixels of one colour, or an empty one if there are none.
// It reads the rows directly, so the port's clip does not matter.
Rect inked_area(const GRPort& port, int color)
{
    Rect area;
    for (int y = 0; y < port.height(); ++y) {
        for (int x = 0; x < port.width(); ++x) {
            if (port.row(y)[x] == color)
                area = area.united(Rect::from_size(x, y, 1, 1));
        }
    }
    return area;
}

TEST_P(Port, PadsAndFlipsItsRows)
{
    GRPort port = port_of("1 2 3 4 5");
    // Rows are padded to four bytes, so a port one pixel wide has stride 4. The first byte in
    // memory belongs to the bottom row, 5, when the order is BottomUp.
    EXPECT_EQ(QXGrafStride(port.graf()), 4);
    EXPECT_EQ(QXGrafBits(port.graf())[0], GetParam() == GrafOrientation::BottomUp ? 5 : 1);
    QXFlipGraf(port.graf());
    EXPECT_EQ(digits_of(port), "5 4 3 2 1");
}

TEST_P(Port, WithoutABitmapDoesNothing)
{
    GRPort port(4, 4);
    // A zero side is a valid way to drop the bitmap and raises no error; a negative or huge size
    // fails with a report. The drawing calls below then have nothing to draw on and must return
    // quietly.
    EXPECT_TRUE(port.SetSize(0, 100));
    EXPECT_EQ(qx_error_daemon.LastSeverity(), Severity::None);
    EXPECT_FALSE(port.SetSize(-1, 10));
    EXPECT_FALSE(port.SetSize(30000, 30000));
    EXPECT_EQ(qx_error_daemon.LastSeverity(), Severity::PortAllocFailed);
    port.FillClip(1);
    port.DrawLine(0, 0, 3, 3);
    port.RaisedFrame({0, 0, 5, 5});
    port.DrawString("text", 0, 0, TextAlign::Shadow);
    EXPECT_EQ(port.bounds(), Rect{});
    EXPECT_EQ(port.GetPixel(0, 0), 0);
}

TEST_P(Port, MovingHandsOverTheBitmapAndDestroyingForgetsThePort)
{
    {
        GRPort first = port_of("12");
        GRPort second = std::move(first);
        EXPECT_EQ(digits_of(second), "12");
        EXPECT_EQ(first.GetClip(), Rect{}); // NOLINT(bugprone-use-after-move)
        // The current port is kept as a pointer, so the destructor of second has to clear it when
        // the block ends.
        QXSetPort(&second);
    }
    EXPECT_EQ(QXGetPort(), nullptr);
}

TEST_P(Port, PixelWorkKeepsToTheClipButRemappingDoesNot)
{
    GRPort port = port_of("111 111 111");
    // The clip is cut to columns 1 and 2 of rows 0 and 1. The fill reaches only column 1, and
    // ChangeColor then finds a single 1, at (2, 1). Outside the clip SetPixel does nothing and
    // GetPixel gives 0.
    port.SetClip({1, -5, 9, 2});
    port.FillColor({-10, -10, 2, 5}, 2);
    port.ChangeColor({0, 1, 9, 9}, 1, 3);
    port.SetPixel(0, 0, 9);
    EXPECT_EQ(digits_of(port), "121 123 111");
    EXPECT_EQ(port.GetPixel(0, 0), 0);
    port.SetClip({});
    // The one-entry table starts at colour 2, so 2 becomes 7 and the other colours stay, even
    // though the clip is empty.
    port.RemapColors(Bytes{7}, 2);
    EXPECT_EQ(digits_of(port), "171 173 111");
}

TEST_P(Port, CopiesFromCutCornerToCutCorner)
{
    GRPort source = port_of("123 456 789");
    GRPort target(4, 3);
    // Each rectangle is cut on its own and the cut corners are matched: source (0, 1) lands on (2,
    // 0), not on (3, 0) as the uncut rectangles would give.
    source.CopyToPort(target, {-1, 1, 3, 3}, {2, 0, 9, 9});
    EXPECT_EQ(digits_of(target), "0045 0078 0000");
    // Source and target overlap. The last row must receive the old 45 of the middle row, not the
    // 41 just written there.
    source.CopyToPort(source, source.bounds(), {1, 1, 3, 3});
    EXPECT_EQ(digits_of(source), "123 412 745");
}

TEST_P(Port, ClampsLinesInsteadOfCuttingThem)
{
    GRPort port(5, 4);
    port.SetClip({1, 0, 4, 3});
    QXSetColor(1);
    // This line lies wholly left of the clip and leaves no ink. The third line has its start moved
    // from (-50, 1) to (1, 1), which changes its slope: it inks (1, 1) and (2, 2), and its end
    // point is not drawn.
    port.DrawLine(-4, 0, 0, 2);
    port.DrawLine(2, 0, 14, 0);
    port.DrawLine(-50, 1, 3, 3);
    EXPECT_EQ(digits_of(port), "00110 01000 00100 00000");
}

TEST_P(Port, DrawsOutlinesAndBevels)
{
    GRPort port(5, 5);
    QXSetColor(1);
    // The right and bottom edges are drawn on column 4 and row 4 themselves, unlike in a fill,
    // which stops before them.
    port.OutlineRect({1, 1, 4, 4});
    EXPECT_EQ(digits_of(port), "00000 01111 01001 01001 01111");

    Rect rect = port.bounds();
    // With the width -2, colour 3 goes to the top and left and 7 to the bottom and right. The
    // rectangle is passed by reference and comes back shrunk by two on each side.
    port.DrawBevel(rect, -2, 7, 3);
    EXPECT_EQ(digits_of(port), "33337 33377 33077 33777 37777");
    EXPECT_EQ(rect, (Rect{2, 2, 3, 3}));

    port.RaisedFrame({0, 0, 4, 4});
    EXPECT_THAT(Bytes(port.row(2).begin(), port.row(2).end()), testing::ElementsAre(239, 255, 0, 247, 239));
    EXPECT_EQ(qx_draw_color, 3);
}

TEST_P(Port, AnchorsClipsAndShadowsText)
{
    const Font font(FontFamily::Sans, 16);
    const int half_width = QXTextWidth(font.handle, "HIH") / 2;
    const auto draw = [&](int flags, int color_sought, Rect clip = {0, 0, 200, 100}) {
        GRPort port(200, 100);
        port.FillClip(9);
        port.SetClip(clip);
        QXSetColor(1);
        port.DrawStringWithFont(font, "HIH", 100, 50, flags);
        return inked_area(port, color_sought);
    };
    const Rect ink = draw(TextAlign::TopLeft, 1);
    EXPECT_TRUE(!ink.empty() && Rect::from_size(100, 50, 2 * half_width + 1, font.height).contains(ink));
    EXPECT_EQ(draw(TextAlign::Center, 1), ink.moved(-half_width, -font.height / 2));
    // Right and Bottom move by twice the halved size, so an odd width or height falls one pixel
    // short: a height of 17 moves the text by 16.
    EXPECT_EQ(draw(TextAlign::Right | TextAlign::Bottom, 1), ink.moved(-2 * half_width, -font.height / 2 * 2));
    EXPECT_EQ(draw(TextAlign::TopLeft, 1, {0, 60, 200, 100}), (Rect{ink.left, 60, ink.right, ink.bottom}));
    EXPECT_EQ(draw(TextAlign::TopLeft | TextAlign::Shadow, qx_shadow_color),
              ink.moved(font.height / 8, font.height / 8));
}

TEST_P(Port, SyncsItsColoursOnlyAfterACommit)
{
    GRPort port(1, 1);
    CTable palette;
    port.SyncPalette(palette);
    // This changes the entry without a new stamp, so the next sync finds the stamp it already
    // knows and copies nothing.
    QXSetPaletteEntry(palette, 20, {1, 2, 3});
    port.SyncPalette(palette);
    EXPECT_EQ(port.graf()->colors[20], Rgb{});
    palette.CommitEntries(20, 1);
    port.SyncPalette(palette);
    EXPECT_EQ(port.graf()->colors[20], (Rgb{1, 2, 3}));
}

TEST_P(Port, LaysTextOutInARectangleWhateverTheClip)
{
    const Font font(FontFamily::Sans, 16);
    const int width = QXTextWidth(font.handle, "HIH");
    // The box leaves 20 spare pixels across and 40 down, so centring moves the ink by 10 and 20.
    const Rect box = Rect::from_size(10, 20, width + 20, font.height + 40);
    const auto draw = [&](auto routine, std::string_view text, const Rect& rect, int flags) {
        GRPort port(200, 100);
        port.SetClip({});
        QXSetColor(1);
        (port.*routine)(font, text, rect, flags);
        return inked_area(port, 1);
    };
    const auto in_rect = &GRPort::DrawStringInRectWithFont;
    const auto wrapped = &GRPort::DrawTextWithFont;
    const Rect ink = draw(in_rect, "HIH", box, TextAlign::Left);
    const Rect two_lines = ink.united(ink.moved(0, font.height));
    ASSERT_TRUE(!ink.empty() && Rect::from_size(10, 20, width, font.height).contains(ink));

    EXPECT_EQ(draw(in_rect, "HIH", box, TextAlign::Center), ink.moved(10, 20));
    // Right uses up all 20 spare pixels, but Bottom does not move the text down here.
    EXPECT_EQ(draw(in_rect, "HIH", box, TextAlign::Right | TextAlign::Bottom), ink.moved(20, 0));
    EXPECT_EQ(draw(in_rect, "HIH", box, TextAlign::Shadow), ink) << "any flag at all ends the centring";
    EXPECT_EQ(draw(in_rect, "HIH\nHIH", box, TextAlign::Left), two_lines);
    // Without a newline the string stays on one line and is cut at the box.
    const Rect cut = draw(in_rect, "HIH HIH HIH", box, TextAlign::Left);
    EXPECT_TRUE(cut.height() == ink.height() && cut.right > ink.right && box.contains(cut));

    // The box is too narrow for both words, so the line breaks at the blank. Alignment moves
    // wrapped lines sideways only.
    EXPECT_EQ(draw(wrapped, "HIH HIH", box, TextAlign::Left), two_lines);
    EXPECT_EQ(draw(wrapped, "HIH HIH", box, TextAlign::Center), two_lines.moved(10, 0));
    EXPECT_EQ(draw(wrapped, "HIH HIH", box, TextAlign::Right), two_lines.moved(20, 0));
}

TEST_P(Port, StretchesByNearestNeighbour)
{
    GRPort target(5, 3);
    // The target is 4 by 4, so each source pixel covers 2 by 2. Its top row lies above the port
    // and is lost, but the scale still follows the uncut rectangle, which leaves one row of 1122
    // and two of 3344.
    port_of("12 34").StretchToPort(target, {0, 0, 2, 2}, {1, -1, 5, 3});
    EXPECT_EQ(digits_of(target), "01122 03344 03344");
}

} // namespace
} // namespace qor::test
