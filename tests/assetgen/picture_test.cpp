/*
 * Draws small SVG texts into pictures of palette indices and compares the indices with expected
 * rows or single points. The GIF test goes the other way and feeds an encoded picture to the
 * game's own decoder. Within a test, one temporary folder and one Sources object serve all
 * pictures, so files that a picture refers to must be written before it is made.
 */
#include "base/files.h"
#include "klomb/pictures/lzw.h"
#include "picture/gif.h"
#include "picture/source.h"
#include "support/files/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qor::assetgen {
namespace {

class PictureTest : public testing::Test {
protected:
    // Each call overwrites picture.svg, while sources goes on collecting the files that were read.
    Picture make(std::string_view svg) { return make_picture(folder.write("picture.svg", svg), sources); }

    // Widened to int so that a row compares with a plain list of numbers and a failure prints
    // numbers, not characters.
    static std::vector<int> row(const Picture& picture, int y)
    {
        const auto pixels = picture.indices.pixels().subspan(y * picture.indices.width(), picture.indices.width());
        return {pixels.begin(), pixels.end()};
    }

    test::TempFolder folder;
    Sources sources;
};

TEST_F(PictureTest, TheGameDecodesEveryIndexOfAGifThatOverflowsTheCodeTable)
{
    Picture picture{{301, 200}, game_palette()};
    // The top 50 rows are one run of 15050 equal pixels; below them the values keep changing and
    // wrap at 256. The decoder thus meets both long runs and a code table that fills up.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 301; ++x)
            picture.indices.at(x, y) = static_cast<std::uint8_t>(y < 50 ? 7 : x * y / 7 + x);
    const auto file = encode_gif(picture);

    constexpr int colour_table = 13;
    // A GIF starts with 6 bytes of signature and 7 of screen description, which makes 13. After
    // 256 colours of 3 bytes come 10 bytes of image description and 1 for the code size, so the
    // data starts at 13 + 768 + 11 = 792.
    constexpr int pixel_data = colour_table + 3 * 256 + 11;
    std::vector<std::uint8_t> decoded(301 * 200);
    QXPicDecompress(ByteSpan(file).subspan(pixel_data), 10, 8, 301, {301, 200}, decoded);
    EXPECT_TRUE(std::ranges::equal(decoded, picture.indices.pixels()));
    // The file's first colour is the game palette's entry 10, the same 10 that the decoder is
    // given above.
    EXPECT_EQ((Rgb{file[colour_table], file[colour_table + 1], file[colour_table + 2]}), game_palette()[10]);
}

TEST_F(PictureTest, SlotsAreExactAndDoNotTintTheirNeighbours)
{
    const Picture picture = make(R"(<svg width="6" height="1"><rect width="4" height="1" fill="#fffefa"/>
        <rect x=".7" width="1.9" height="1" fill="#ff00ff"/><rect x="4" width="1.3" height="1" fill="#00ffff"/></svg>)");
    // Magenta runs from 0.7 to 2.6: it covers 0.3 of pixel 0, which stays 41, and 0.6 of pixel 2,
    // which becomes a full 6. Cyan's 0.3 of pixel 5 likewise leaves the bare 7.
    EXPECT_EQ(row(picture, 0), (std::vector{41, 6, 6, 41, 5, 7}));
}

TEST_F(PictureTest, GridCellsGetTheirVariantsOutlinesAndMarkers)
{
    const Picture picture = make(R"(<svg width="10" height="4"><g data-grid="1 1 4 3 2" data-outline="dark">
        <g data-variants="2" data-anchor="2 1" fill="#fffefa">
          <rect class="without-1" y="1" width="1" height="1"/><rect class="only-1" x="3" y="1" width="9" height="1"/>
        </g></g></svg>)");
    // The two cells start at x = 1 and x = 6. An anchor 2 to the right puts the markers in the
    // border above them, at 3 and 8.
    EXPECT_EQ(row(picture, 0), (std::vector{7, 7, 7, 4, 7, 7, 7, 7, 4, 7}));
    // Row 2 is the anchor's row, so each cell has a marker on its left, at 0 and 5. Variant 0
    // draws its left pixel, variant 1 its right one, each with outline 12 beside it; the rectangle
    // 9 wide is cut at the cell's edge.
    EXPECT_EQ(row(picture, 2), (std::vector{4, 41, 12, 7, 7, 4, 7, 7, 12, 41}));
}

TEST_F(PictureTest, AnOwnPaletteStaysInItsRangeAndCanBeShared)
{
    folder.write("first.svg", R"(<svg width="2" height="1" data-palette="own" data-colours="42 43">
        <rect width="1" height="1" fill="#f1e2d3"/><rect x="1" width="1" height="1" fill="#123456"/></svg>)");
    const Picture picture = make(R"(<svg width="2" height="1" data-palette="first.svg" data-colours="42 43"
        data-background="9"><rect width="1" height="1" fill="#ffffff"/></svg>)");
    Palette expected = game_palette();
    // The darker colour takes the lower slot although it is drawn second, so slots do not follow
    // drawing order.
    expected[42] = {0x12, 0x34, 0x56};
    expected[43] = {0xf1, 0xe2, 0xd3};
    EXPECT_EQ(picture.palette, expected);
    // White is not in the shared palette and falls to the nearer of its two colours, 43. The
    // uncovered pixel shows the background, 9.
    EXPECT_EQ(row(picture, 0), (std::vector{43, 9}));
}

TEST_F(PictureTest, PartsOfNestedIncludesAreDrawnAndListedAsDependencies)
{
    // all.svg names dot.svg without a folder, so an include is looked up beside the file that
    // contains it.
    folder.write("parts/dot.svg", R"(<svg><defs><rect id="dot" width="1" height="1" fill="#ee3c30"/></defs></svg>)");
    folder.write("parts/all.svg",
                 R"(<svg><xi:include href="dot.svg"/><defs><use id="moved" href="#dot" x="1"/></defs></svg>)");
    const Picture picture =
        make(R"(<svg width="2" height="1"><xi:include href="parts/all.svg"/><use href="#moved"/></svg>)");
    EXPECT_EQ(row(picture, 0), (std::vector{7, 106}));

    sources.write_dependencies(folder.path("rule"), "out");
    // The picture itself is listed too, and last although it is read first: the order is not that
    // of reading.
    EXPECT_EQ(read_text_file(folder.path("rule")),
              fmt::format("out: {0}/parts/all.svg {0}/parts/dot.svg {0}/picture.svg\n", folder.path()));
}

TEST_F(PictureTest, MistakesThatWouldSpoilASheetUnseenStopTheBuild)
{
    // One mistake each. The third cell would reach 5 + 8 = 13 in a picture of 10, while the cells
    // at 1 end at 9 and fit, so those fail for their other attributes.
    for (const char* body : {
             R"(<use href="#misspelt"/>)",
             R"(<defs><g id="twice"/><g id="twice"/></defs>)",
             R"(<g data-cell="5 5 8 8"/>)",
             R"(<g data-cell="1 1 8 8" data-anchor="1 2" data-size-box="3 2"/>)",
             R"(<g data-cell="1 1 8 8" data-paint="nonsense"/>)",
             R"(<g><rect></g>)",
         })
        EXPECT_THROW(make(fmt::format(R"(<svg width="10" height="10">{}</svg>)", body)), std::runtime_error) << body;
}

TEST_F(PictureTest, MasksNameTheSquareAndDirectionOfEachPixel)
{
    const Picture picture = make(R"(<svg width="64" height="64"><g data-cell="0 0 64 32" data-paint="hit-mask"/>
        <g data-cell="0 32 64 32" data-paint="direction-mask"/></svg>)");
    const auto& mask = picture.indices;
    // The centre of the diamond is 10; the corners outside it go clockwise from the top right in
    // steps of 16.
    EXPECT_EQ((std::vector<int>{mask.at(32, 16), mask.at(63, 0), mask.at(63, 31), mask.at(0, 31), mask.at(0, 0)}),
              (std::vector{10, 26, 42, 58, 74}));
    // The diamond covers exactly half of its 64 by 32 cell, 1024 pixels.
    EXPECT_EQ(std::ranges::count(mask.pixels().first(64 * 32), 10), 64 * 32 / 2);

    constexpr Point clockwise_from_north_east[] = {{48, 8},  {60, 16}, {48, 24}, {32, 30},
                                                   {16, 24}, {3, 16},  {16, 8},  {32, 1}};
    int expected = 10;
    for (const Point point : clockwise_from_north_east) {
        // The direction mask is the lower cell, hence the 32. Eight directions in steps of 16 run
        // from 10 to 122.
        EXPECT_EQ(mask.at(point.x, 32 + point.y), expected);
        expected += 16;
    }
}

} // namespace
} // namespace qor::assetgen
