/*
 * Checks the colour table, its fades, cycling and loading, and the search tree behind the remap
 * table. Results are read from the entries, from the realised system palette and from stamp(),
 * which a commit redraws, so an unchanged stamp shows that a fade step or a refused load committed
 * nothing.
 */
#include "base/random.h"
#include "drawing_test.h"
#include "klomb/drawing/rgb_tree.h"

namespace qor::test {
namespace {

using Palettes = DrawingTest;
using testing::ElementsAre;

constexpr Rgb black{};
constexpr Rgb a{255, 19, 7};
constexpr Rgb b{40, 50, 60};
constexpr Rgb c{1, 2, 3};

TEST_F(Palettes, FlagEntriesAndCutRanges)
{
    CTable palette;
    EXPECT_EQ(palette.entries[9], (PaletteEntry{{164, 200, 240}, PaletteFlag::Static}));
    palette.SetRGB(10, 2, std::vector{a, Rgb{255, 0, 0}});
    EXPECT_EQ(palette.entries[10].flag, PaletteFlag::NoCollapse);
    EXPECT_EQ(palette.entries[11].flag, PaletteFlag::Reserved);
    // 254 + 20 runs past the last index, 255, so a and b are stored and c is dropped.
    palette.SetRGB(254, 20, std::vector{a, b, c});
    EXPECT_THAT(palette.GetRGB(254, 20), ElementsAre(a, b));

    qx_palette_device = false;
    const CTable plain;
    EXPECT_FALSE(plain.hpalette());
    EXPECT_EQ(plain.entries[9], (PaletteEntry{{164, 200, 240}, PaletteFlag::NoCollapse}));
    qx_palette_device = true;
}

TEST_F(Palettes, EveryCommitDrawsFromTheGamesGenerator)
{
    srand(5);
    const int first = rand();
    const int second = rand();
    // Seeding again replays the sequence: construction takes the first draw and SetEntry the
    // second, so one extra rand() call would shift the stamps.
    srand(5);
    CTable palette;
    EXPECT_EQ(palette.stamp(), first);
    palette.SetEntry(10, a);
    EXPECT_EQ(palette.stamp(), second);
}

TEST_F(Palettes, FadesDivideFirstAndRecolourTheScreenWithoutACommit)
{
    CTable palette;
    palette.SetEntry(10, a);
    host::realize_palette(palette.hpalette());
    palette.BeginFadeToColor(10, 1, 10, 0, 0, 105);
    const int stamp = palette.stamp();
    // A channel is start / 10 * step + target / 10 * (10 - step): step 10 gives 255 / 10 * 10 =
    // 250, and step 3 turns blue into 0 + 10 * 7 = 70. Steps 11 and -1 are ignored.
    palette.FadeStep(10);
    EXPECT_EQ(host::system_palette()[10], (Rgb{250, 10, 0}));
    palette.FadeStep(3);
    palette.FadeStep(11);
    palette.FadeStep(-1);
    EXPECT_EQ(palette.entries[10], (PaletteEntry{{75, 3, 70}, PaletteFlag::Reserved}));
    EXPECT_EQ(palette.stamp(), stamp);
    palette.EndFade();
    EXPECT_EQ(palette.entries[10], (PaletteEntry{a, PaletteFlag::NoCollapse}));

    CTable other;
    other.SetEntry(10, b);
    palette.BeginCrossFade(10, 236, 10, other);
    palette.CrossFadeStep(5);
    EXPECT_EQ(host::system_palette()[10], (Rgb{145, 30, 30}));
    palette.EndCrossFade();
    EXPECT_EQ(palette.GetEntry(10), a);
}

TEST_F(Palettes, CycleBothWays)
{
    CTable palette;
    palette.SetRGB(10, 3, std::vector{a, b, c});
    // Four places among three colours equal one place up; -2 then also equals one place up.
    QXCyclePalette(palette, 10, 3, 4);
    EXPECT_THAT(palette.GetRGB(10, 3), ElementsAre(c, a, b));
    QXCyclePalette(palette, 10, 3, -2);
    EXPECT_THAT(palette.GetRGB(10, 3), ElementsAre(b, c, a));
}

TEST_F(Palettes, LoadOnlyWhatTheDataHolds)
{
    CTable palette;
    const int stamp = palette.stamp();
    add_resource("CTAB/1", {0xFF, 0xFF, 1, 0, 1, 2, 3});
    add_resource("CTAB/2", {0, 1, 1, 0, 1, 2, 3});
    add_resource("CTAB/3", {20, 0, 0xFF, 0xFF, 1, 2, 3});
    add_resource("CTAB/4", {20, 0, 1});
    for (int number = 1; number <= 5; ++number)
        palette.LoadResource(number);
    EXPECT_EQ(palette.stamp(), stamp);

    // The count says 99, but one whole triplet follows, so one colour is loaded and the stray 9 is
    // ignored.
    add_resource("CTAB/6", {20, 0, 99, 0, 1, 2, 3, 9});
    palette.LoadResource(6);
    palette.LoadResourceRange(6, 22, 5);
    ASSERT_TRUE(palette.SaveFile(folder.path("p")));
    EXPECT_EQ(read_file(folder.path("p"))->size(), 4U + 765);
    CTable loaded;
    loaded.LoadFile(folder.path("p"));
    EXPECT_THAT(loaded.GetRGB(20, 4), ElementsAre(c, black, c, black));
}

TEST_F(Palettes, TreeFindsTheNearestColourInsideItsBox)
{
    RGBTree tree;
    EXPECT_EQ(QXNearestColor(tree, a), -1);
    tree.Build(std::vector<Rgb>{b, b, {120, 120, 120}, b}, 10);
    EXPECT_EQ(QXNearestColor(tree, b), 11) << "inserted before its twins";
    // Green 120 lies 32 above 88 and is found; 32 below 152 it is not, and the answer is then 0,
    // whereas an empty tree gives -1.
    EXPECT_EQ(QXNearestColor(tree, {120, 88, 120}), 12) << "on the high edge";
    EXPECT_EQ(QXNearestColor(tree, {120, 152, 120}), 0) << "on the low edge";

    CTable palette;
    CTable reversed;
    for (int i = 0; i < 216; ++i) {
        palette.SetEntry(10 + i, i % 6 * 50, i / 6 % 6 * 50, i / 36 * 50);
        reversed.SetEntry(225 - i, i % 6 * 50 + 5, i / 6 % 6 * 50 + 3, i / 36 * 50);
    }
    // The table is indexed from the start of the range but holds absolute indices: place 0 stands
    // for entry 10 and yields 225.
    const Bytes table = QXBuildRemapTable(palette, reversed, 10, 216);
    for (int k = 0; k < 216; ++k)
        ASSERT_EQ(table.at(k), 225 - k);
}

} // namespace
} // namespace qor::test
