/*
 * Draws into small bitmaps and compares the pixels with results worked out by hand, so that
 * clipping, overlap and rounding show as exact numbers. The palette test instead watches how the
 * one system palette answers to changes in two logical palettes. Glyph pictures are parsed from
 * literal text and from shipped files, and the scaler is checked for placement and blending.
 */
#include "base/files.h"
#include "host/graphics/glyph_picture.h"
#include "host/host.h"
#include "host/sdl/scaler.h"
#include "support/files/temp_folder.h"

#include <gtest/gtest.h>

namespace qor::host {
namespace {

using Pixels = std::vector<int>;

Pixels pixels_of(const Bitmap& bitmap)
{
    return {bitmap.view().top_row, bitmap.view().row(bitmap.height())};
}

TEST(Painter, CopiesAreClippedToSourceAndTarget)
{
    const Pixel bottom_up[] = {3, 4, 1, 2};
    // The negative stride starts at the last stored row, so the picture reads 1 2 over 3 4. Source
    // x -1 lands on target x 1, which leaves only 1 and 3 to arrive, at x 2.
    const ConstPixelView source{bottom_up + 2, 2, 2, -2};
    Bitmap target({3, 2}, 9);
    Painter(target).copy(source, {-1, 0, 5, 5}, {1, 0});
    EXPECT_EQ(pixels_of(target), (Pixels{9, 9, 1, 9, 9, 3}));

    Painter(target).copy_keyed(source, source.bounds(), {0, 0}, 2);
    EXPECT_EQ(pixels_of(target), (Pixels{1, 9, 1, 3, 4, 3}));

    Bitmap wide({5, 1}, 9);
    // Three source pixels fill six target pixels from x -1: 3 keeps one, 4 keeps two, and the
    // third lies outside the source, so 9 stays.
    Painter(wide).stretch(source, {0, 1, 3, 2}, {-1, 0, 5, 1});
    EXPECT_EQ(pixels_of(wide), (Pixels{3, 4, 4, 9, 9}));
}

TEST(Painter, CopiesOverItsOwnSourceAndLeavesALinesEndOut)
{
    Bitmap column({1, 4});
    Painter painter(column);
    painter.line({0, 0}, {0, 1}, 5);
    // A copy downwards that ignored the overlap would spread the 5 over all four pixels.
    painter.copy(column.view(), column.bounds(), {0, 1});
    EXPECT_EQ(pixels_of(column), (Pixels{5, 5, 0, 0}));
}

TEST(SystemPalette, FollowsThePaletteRealisedLastAndKeepsItsStaticColours)
{
    const Session session;
    ColorTable colors;
    colors.fill({1, 1, 1});
    const PaletteId shown = create_palette(colors);
    const PaletteId other = create_palette(colors);
    EXPECT_EQ(realize_palette(shown), 236);
    EXPECT_EQ(system_palette()[246], (Rgb{255, 251, 240}));

    const Rgb red[] = {{200, 0, 0}};
    animate_palette(other, 20, red);
    // Only animating the palette realised last shows at once. Entry 21 waits for realize_palette,
    // and then wins over the equal entry 22 as the lower index.
    set_palette_entries(shown, 21, red);
    animate_palette(shown, 22, red);
    EXPECT_EQ(nearest_color(system_palette(), red[0]), 22);
    EXPECT_EQ(realize_palette(shown), 1);
    EXPECT_EQ(nearest_color(system_palette(), red[0]), 21);
    destroy_palette(shown);
    destroy_palette(other);
}

TEST(GlyphPictures, AreReadOrRefused)
{
    const auto picture = parse_glyph_picture("; note\r\nhotspot 2 1\r\n#sw\r\nW\r\n");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->hotspot, (Point{2, 1}));
    EXPECT_EQ(pixels_of(picture->pixels), (Pixels{0, 9, 246, 255, GlyphPicture::clear, GlyphPicture::clear}));
    for (const std::string& bad :
         {std::string{}, std::string{"#?"}, std::string{"hotspot 1 0\n#"}, std::string(65, '#')})
        EXPECT_FALSE(parse_glyph_picture(bad)) << bad;
}

TEST(GlyphPictures, AllThatAreShippedCanBeRead)
{
    std::vector<std::string> names{"ICON/1"};
    for (const int first : {500, 510})
        for (int number = first; number < first + 8; ++number)
            names.push_back("CURS/" + std::to_string(number));
    for (const std::string& name : names)
        EXPECT_TRUE(parse_glyph_picture(read_text_file(test::shipped_game_folder() + "/qor2.res/" + name).value_or("")))
            << name;
}

TEST(Scaler, KeepsTheShapeAndBlendsOnlyWherePixelsMeet)
{
    const Pixel screen[] = {Color::Black, Color::Blue, Color::Black, Color::Blue};
    // The scale is 1.5, so the 3x3 picture starts at x 1. Window x 0 gives -1 / 1.5, rounded down
    // to -1.
    const Scaler scaler({2, 2}, {5, 3});
    EXPECT_EQ(scaler.picture(), (Rect{1, 0, 4, 3}));
    EXPECT_EQ(scaler.to_screen({0, 2}), (Point{-1, 1}));

    std::vector<std::uint32_t> window(15, 7);
    // Window column 2 is half black and half blue, hence 127 between 0 and 255.
    EXPECT_EQ(scaler.draw({screen, 2, 2, 2}, default_colors(), {1, 1, 2, 2}, {window.data(), 5, 3, 5}),
              (Rect{2, 1, 4, 3}));
    EXPECT_EQ(window, (std::vector<std::uint32_t>{7, 7, 7, 7, 7, 7, 7, 127, 255, 7, 7, 7, 127, 255, 7}));
}

} // namespace
} // namespace qor::host
