/*
 * Tests cutting, storing, scaling, recolouring, merging and saving sprites. The broad tests draw
 * random pictures twice, once through the sprite and once through a slow per-pixel loop that looks
 * source pixels up in tables from stepped_table, and compare both the returned rectangle and the
 * pixels. The narrow tests write pictures as digit strings, one word a row, and check results such
 * as the string that drawn returns. The scale is shared state that later draws read, so a test
 * sets it before the draw it is meant for.
 */
#include "base/random.h"
#include "drawing_test.h"
#include "klomb/drawing/sprite.h"

#include <algorithm>
#include <optional>

namespace qor::test {
namespace {

using Sprites = DrawingTest;
using testing::ElementsAre;
using testing::ElementsAreArray;

Sprite sprite_of(std::string_view text, int key = 0)
{
    const GRPort port = port_of(text);
    Sprite sprite;
    sprite.ExtractRectKeyed(port, key, port.bounds());
    return sprite;
}

// The port is just as large as the sprite, and transparent pixels keep the background. A
// background that the sprite does not use, such as 9, tells a hole from a drawn 0.
std::string drawn(const Sprite& sprite, int background = 0)
{
    GRPort port(sprite.width(), sprite.height());
    port.FillClip(background);
    sprite.Draw(port, 0, 0);
    return digits_of(port);
}

/// A table's entries by stepping, independently of the library's formulas.
std::vector<int> stepped_table(Ratio ratio)
{
    std::vector<int> table;
    // Each source pixel earns num and each pushed entry costs den. At 3/2 the credit goes 3, 1, 4,
    // 2, 0 and gives the entries 0, 1, 1; at 2/3 the table is 0, 2, 3, 5, so the source pixels 1
    // and 4 are skipped.
    for (int source = 0, credit = ratio.num; table.size() < 1024; ++source, credit += ratio.num) {
        // The threshold is den when enlarging and num when shrinking. With den in both cases a
        // ratio of 1/2 would start with source pixel 1 instead of 0.
        for (; credit >= std::min(ratio.num, ratio.den); credit -= ratio.den)
            table.push_back(source);
    }
    return table;
}

/// The plainest way to scale: look every pixel up in the picture that the sprite was cut from.
Rect draw_for_reference(GRPort& port, const GRPort& picture, Rect trim, Point at, Ratio across, Ratio down)
{
    const std::vector<int> columns = stepped_table(across);
    const std::vector<int> rows = stepped_table(down);
    // Finds the entries that cover `length` source pixels from `start`, with an exclusive end. At
    // 1/2, start 20 and length 10 give 10 to 15, while start 30 and length 5 give 15 to 17,
    // because the odd last pixel is dropped.
    const auto reach = [](const std::vector<int>& table, int start, int length) {
        int first = 0;
        while (table[first] < start)
            ++first;
        int end = first;
        // The limit counts from table[first], which lies beyond start if the ratio skips that
        // pixel. The second condition stops the count when enlarging, where several entries in a
        // row repeat one source pixel.
        while (table[end + 1] <= table[first] + length && table[end] < table[first] + length)
            ++end;
        return std::pair{first, end};
    };
    const auto [left, right] = reach(columns, trim.left, trim.width());
    const auto [top, bottom] = reach(rows, trim.top, trim.height());
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            // Index 0 is the key that the compared sprites were extracted with, so such a pixel
            // leaves the port as it was.
            if (const int pixel = picture.GetPixel(columns[x], rows[y]))
                port.SetPixel(at.x + x, at.y + y, pixel);
        }
    }
    // The answer is the whole scaled trim cut to the clip, even where its pixels were transparent.
    return Rect{left, top, right, bottom}.moved(at).intersected(port.GetClip());
}

/// How a sprite is drawn for the reference loop: the index it skips, the colour of a silhouette, and its offset.
struct Look {
    int key = 0;
    std::optional<int> silhouette;
    Point offset;
};

/// The same plain loop with a look: the offset is scaled as a length, and a key other than the transparent index
/// leaves the transparent pixels inside a row's run visible.
Rect draw_for_reference(GRPort& port, const GRPort& picture, Rect trim, Point at, Ratio ratio, const Look& look)
{
    const std::vector<int> table = stepped_table(ratio);
    // Counts as `reach` does from 0, but on the absolute value, so that -9 moves exactly as far as
    // 9. At 3/2 a length of 3 gives 4, dropping the half pixel.
    const auto scaled = [&](int length) {
        int end = 0;
        while (table[end + 1] <= std::abs(length) && table[end] < std::abs(length))
            ++end;
        return length < 0 ? -end : end;
    };
    at += Point{scaled(look.offset.x), scaled(look.offset.y)};
    // Only the area that the first overload returns is used, and the scratch port takes its
    // pixels. It needs the size and clip of the real port, or the area would be cut differently.
    GRPort scratch(port.width(), port.height());
    scratch.FillClip(1);
    scratch.SetClip(port.GetClip());
    const Rect area = draw_for_reference(scratch, picture, trim, at, ratio, ratio);
    for (int y = area.top; y < area.bottom; ++y) {
        const int source_y = table[y - at.y];
        const auto row = picture.row(source_y);
        // A row's run goes from its first to its last non-zero pixel. Zeros outside it stay
        // invisible whatever the key is.
        const auto first = std::find_if(row.begin(), row.end(), [](std::uint8_t pixel) { return pixel != 0; });
        const auto last = std::find_if(row.rbegin(), row.rend(), [](std::uint8_t pixel) { return pixel != 0; });
        for (int x = area.left; x < area.right; ++x) {
            const int source_x = table[x - at.x];
            const bool in_run =
                first != row.end() && source_x >= first - row.begin() && source_x < last.base() - row.begin();
            if (in_run && row[source_x] != look.key)
                port.SetPixel(x, y, look.silhouette.value_or(row[source_x]));
        }
    }
    return area;
}

/// Ragged runs of every length, with holes and empty rows.
GRPort ragged_picture(int margin)
{
    GRPort picture(64, 48);
    // The empty rows above and below make the trim differ from the picture's bounds once margin is
    // above 0.
    for (int y = margin; y < 48 - 2 * margin; ++y) {
        const int left = random_range(margin, 40);
        // A length of 0 gives an empty row. Colours are multiples of 50: 0 makes the holes, and 50
        // serves as the other key in the keyed test.
        for (int x = left, right = left + random_range(0, 40); x < right; ++x)
            picture.SetPixel(x, y, random_range(0, 5) * 50);
    }
    return picture;
}

TEST_F(Sprites, MatchAPlainLoopAtEveryZoomAndEdge)
{
    for (int margin = 0; margin < 6; ++margin) {
        const GRPort picture = ragged_picture(margin);
        Sprite sprite;
        sprite.ExtractRectKeyed(picture, 0, picture.bounds());
        for (int zoom = 1; zoom <= 16; ++zoom) {
            for (int place = 0; place < 18; ++place) {
                // With one ratio the 64 by 48 picture becomes 8 * zoom by 6 * zoom, so subtracting
                // half of that centres it on the clip's edges at 5, 140 and 110. The nine
                // combinations cover the edges, the corners and a place that starts inside.
                const Point at{std::array{5 - 4 * zoom, 11, 140 - 4 * zoom}[place % 3],
                               std::array{5 - 3 * zoom, 7, 110 - 3 * zoom}[place / 3 % 3]};
                const bool uniform = place < 9;
                // The height shrinks as the width grows, from 1/8 by 16/8 to 16/8 by 1/8, so that
                // mixing up the two axes would show.
                const Ratio down = uniform ? Ratio{zoom, 8} : Ratio{17 - zoom, 8};
                GRPort actual(150, 120);
                GRPort expected(150, 120);
                for (GRPort* port : {&actual, &expected}) {
                    // Filling before the clip is set colours the border outside it too, so that a
                    // stray write there makes the ports differ.
                    port->FillClip(7);
                    port->SetClip({5, 5, 140, 110});
                }
                uniform ? QXSetScale(zoom, 8) : QXSetScaleXY(zoom, 8, down.num, down.den);
                const Rect area = uniform ? sprite.Draw(actual, at.x, at.y) : sprite.DrawScaled(actual, at.x, at.y);
                ASSERT_EQ(area, draw_for_reference(expected, picture, sprite.trim(), at, {zoom, 8}, down));
                ASSERT_TRUE(pixels_of(actual) == pixels_of(expected)) << margin << ", " << zoom << ", " << place;
            }
        }
    }
}

// Three looks take nine places each: 0 to 8 skip the usual key, 9 to 17 skip 50 instead, and 18 to
// 26 draw a silhouette.
TEST_F(Sprites, KeyedSilhouettedAndOffsetDrawsMatchAPlainLoop)
{
    constexpr int key = 50;
    constexpr int shadow = 3;
    for (int margin = 0; margin < 6; margin += 5) {
        const GRPort picture = ragged_picture(margin);
        Sprite sprite;
        sprite.ExtractRectKeyed(picture, 0, picture.bounds());
        for (int zoom = 1; zoom <= 16; ++zoom) {
            for (int place = 0; place < 27; ++place) {
                const Point at{std::array{5 - 4 * zoom, 11, 140 - 4 * zoom}[place % 3],
                               std::array{5 - 3 * zoom, 7, 110 - 3 * zoom}[place / 3 % 3]};
                const Look look{.key = place / 9 == 1 ? key : 0,
                                .silhouette = place / 9 == 2 ? std::optional{shadow} : std::nullopt,
                                .offset = {random_range(-9, 9), random_range(-9, 9)}};
                // The sprite gets the unscaled offset and must scale it itself, as the reference
                // loop does with its own table.
                sprite.SetOffset(look.offset.x, look.offset.y);
                GRPort actual(150, 120);
                GRPort expected(150, 120);
                for (GRPort* port : {&actual, &expected}) {
                    port->FillClip(7);
                    port->SetClip({5, 5, 140, 110});
                }
                QXSetScale(zoom, 8);
                const Rect area = look.silhouette ? sprite.DrawSilhouette(actual, at.x, at.y, shadow)
                                                  : sprite.DrawKeyed(actual, look.key, at.x, at.y);
                ASSERT_EQ(area, draw_for_reference(expected, picture, sprite.trim(), at, {zoom, 8}, look));
                ASSERT_TRUE(pixels_of(actual) == pixels_of(expected)) << margin << ", " << zoom << ", " << place;
            }
        }
    }
}

TEST_F(Sprites, ScaleTheirOffsetAndTrim)
{
    GRPort sheet(64, 48);
    sheet.FillColor({20, 30, 30, 35}, 1);
    Sprite sprite;
    sprite.ExtractArea(sheet, 0, 0, 64, 48);
    EXPECT_EQ(sprite.trim(), (Rect{20, 30, 30, 35}));
    // Five rows, each with 4 bytes of header and 10 pixels, make 70 bytes, and 4 zero bytes close
    // the data.
    EXPECT_EQ(sprite.row_data().size(), 74U);

    sprite.SetOffset(-2, 0);
    GRPort port(200, 200);
    EXPECT_EQ(sprite.Draw(port, 100, 50), Rect::from_size(118, 80, 10, 5));
    QXSetScale(1, 2);
    // The offset shrinks to -1 and the trim starts at 10 and 15, hence 109 and 65. Five rows
    // become 2, not 3.
    EXPECT_EQ(sprite.Draw(port, 100, 50), Rect::from_size(109, 65, 5, 2));
    QXSetScale(2, 1);
    EXPECT_EQ(sprite.Draw(port, 100, 50), Rect::from_size(136, 110, 20, 10));
}

TEST_F(Sprites, AreDrawnUpToTheLargestExtent)
{
    GRPort port(1100, 700);
    Sprite sprite;
    ExtractSprite(sprite, port, SpriteKey::None, {0, 0, 1024, 700});
    EXPECT_EQ(sprite.Draw(port, 0, 0), (Rect{0, 0, 1024, 700}));
    // The width would now be 1152, which is over the limit of 1024, and the draw answers an empty
    // area instead of a clipped one.
    QXSetScale(9, 8);
    EXPECT_EQ(sprite.Draw(port, 0, 0), Rect{});
}

TEST_F(Sprites, StoreOnlyTheRuns)
{
    // Each row holds a 16-bit skip and a 16-bit run length, low byte first, then the run's pixels:
    // the row 0102 skips 1 and stores 1, 0, 2. The empty top row is trimmed off, the empty one
    // further down is kept as two zeros, and two more zeros end the data.
    EXPECT_THAT(sprite_of("0000 0102 0000 3000").row_data(),
                ElementsAreArray({1, 0, 3, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 1, 0, 3, 0, 0, 0, 0}));
    const Sprite blank = sprite_of("55 55", 5);
    EXPECT_TRUE(blank.is_blank());
    EXPECT_EQ(blank.size(), (Size{2, 2}));
    EXPECT_EQ(blank.transparent(), 5);

    Sprite boxed;
    // The 9s frame a block of 3 by 3 around the point (2, 2), and the sprite leaves out the last
    // column and the last row of that block.
    boxed.ExtractAround(port_of("99999 91239 94569 97879 99999"), 0, 9, 2, 2);
    EXPECT_EQ(drawn(boxed), "12 45");
}

TEST_F(Sprites, TakeOtherKeysAndColours)
{
    Sprite sprite = sprite_of("01020");
    GRPort port = port_of("99999 99999");
    // Skipping 2 instead of 0 paints the hole between 1 and 2. The outer zeros are not part of the
    // run, so the 9s show there.
    sprite.DrawKeyed(port, 2, 0, 0);
    sprite.DrawSilhouette(port, 0, 1, 4);
    EXPECT_EQ(digits_of(port), "91099 94949");
    // Only the stored 0 in the middle turns into a visible 5; the outer ones have no stored pixel
    // to change.
    sprite.ChangeColor(0, 5);
    EXPECT_EQ(drawn(sprite, 9), "91529");
    // The table covers 0, 1 and 2. So 1 becomes 6, 5 lies past its end and stays, and 2 becomes 3,
    // the value that the transparent 0 also gets, and no longer shows.
    sprite.RemapColors(Bytes{3, 6, 3}, 0);
    EXPECT_EQ(drawn(sprite, 9), "96599");
}

TEST_F(Sprites, MergeRowByRow)
{
    Sprite target = sprite_of("888833 388888", 8);
    // The keys differ, 0 here and 8 in the target, so the hole between the two 1s must not arrive
    // as a visible 0. The target's 33 survives in the first row, and the target grows by a third
    // row.
    sprite_of("101000 000000 020000").OverlayOnto(target);
    EXPECT_EQ(drawn(target, 9), "191933 399999 929999");
    Sprite copy;
    target.OverlayOnto(copy);
    EXPECT_EQ(copy.encode(), target.encode());
    // At row -1 the 4 falls off the top, and only the 5 lands, in column 1 of the first row.
    sprite_of("4 5").OverlayOntoAt(copy, 1, -1);
    EXPECT_EQ(drawn(copy, 9), "151933 399999 929999");
}

TEST_F(Sprites, SurviveAFileAndRefuseADamagedOne)
{
    Sprite sprite = sprite_of("010 203");
    sprite.SetOffset(-3, 4);
    CTable palette;
    palette.SetEntry(20, 1, 2, 3);
    // One colour, from entry 20, goes into the file and is loaded to entry 30. Entry 31 keeps its
    // default although the load names 9.
    ASSERT_TRUE(sprite.SaveWithColors(folder.path("s"), 20, 1, palette));
    const Bytes file = *read_file(folder.path("s"));
    add_resource("SPRT/7", file);
    Sprite loaded;
    ASSERT_TRUE(loaded.LoadResourceWithColors(7, 30, 9, palette));
    EXPECT_EQ(loaded.encode(), sprite.encode());
    EXPECT_THAT(palette.GetRGB(30, 2), ElementsAre(Rgb{1, 2, 3}, Rgb{}));

    Sprite kept = sprite_of("7");
    // Every shorter prefix has to be refused without touching the sprite, which the check for 7
    // further down confirms.
    for (std::size_t size = 0; size < file.size(); ++size)
        EXPECT_FALSE(kept.decode(ByteSpan(file).first(size), &palette)) << size;
    for (const int trim_or_count_byte : {13, 19, 28}) {
        Bytes damaged = file;
        damaged[trim_or_count_byte] = 0x70;
        EXPECT_FALSE(kept.decode(damaged));
    }
    EXPECT_EQ(drawn(kept), "7");

    constexpr std::size_t row_data_size_byte = 21;
    // The stated size and the data both grow by 3, so that they still agree. Encoding the result
    // gives the original bytes without the spare ones.
    Bytes roomy = sprite.encode();
    roomy[row_data_size_byte] += 3;
    roomy.insert(roomy.end(), {9, 9, 9});
    ASSERT_TRUE(kept.decode(roomy)) << "spare bytes may follow the rows";
    EXPECT_EQ(kept.encode(), sprite.encode());
}

TEST_F(Sprites, ScaleTablesDropAPartialPixelAndKeepToTheirEnd)
{
    // The flag chooses the rounding. At 2/3 the table is 0, 2, 3, 5: true counts each entry below
    // the length, so 4 gives 3, while false drops the entry that is only partly covered, so 4
    // gives 2. Negative lengths mirror positive ones.
    const auto lengths = [](bool whole) {
        return std::vector{QXScaledLength(1, 0, whole), QXScaledLength(2, 0, whole), QXScaledLength(3, 0, whole),
                           QXScaledLength(-4, 0, whole)};
    };
    QXSetScale(2, 3);
    EXPECT_THAT(lengths(true), ElementsAre(1, 1, 2, -3));
    EXPECT_THAT(lengths(false), ElementsAre(0, 1, 2, -2));
    QXSetScale(3, 2);
    EXPECT_THAT(lengths(false), ElementsAre(1, 3, 4, -6));
    QXSetScale(0, -3);
    EXPECT_EQ(QXGetScale(), (Ratio{1, 1}));
    // Starting at 24, a table of 1024 entries has 1000 left, which caps the length.
    EXPECT_EQ(QXScaledLength(30000, 24, true), 1000);
}

TEST_F(Sprites, ScaleCacheRebuildsTheLeastRecentlyUsedTable)
{
    std::vector<const ScaleTable*> tables;
    for (int num = 1; num <= 16; ++num) {
        // Gives each table its own time of use, so that there is a definite oldest one.
        host::headless::advance_clock(100);
        QXSetScale(num, 1);
        tables.push_back(&scale_table());
    }
    // Using 1/1 again leaves 2/1 and 3/1 as the oldest, so the next two ratios take over their
    // tables.
    QXSetScale(1, 1);
    EXPECT_EQ(&scale_table(), tables[0]);
    QXSetScaleXY(1, 2, 1, 3);
    EXPECT_EQ(&scale_x_table(), tables[1]);
    EXPECT_EQ(&scale_y_table(), tables[2]);
    // 2/1 was displaced just before and has to be built again, once for both axes.
    QXSetScaleXY(2, 1, 2, 1);
    EXPECT_EQ(&scale_x_table(), &scale_y_table());
    EXPECT_EQ(scale_y_table().ratio, (Ratio{2, 1}));
}

} // namespace
} // namespace qor::test
