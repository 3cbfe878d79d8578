/*
 * Checks how picture sheets are found and cut, and which sprite belongs to an improvement or an
 * advance. A sheet is looked up by name in the scenario folder before the game folder, and its
 * cells are compared in encoded form. The tests that need real pictures first point the text
 * settings at the shipped game folder, since the game folder they read from comes from there. The
 * icon lookups are compared by address within the shared art tables.
 */
#include "base/paths.h"
#include "base/scoped_value.h"
#include "model/rules/rule_tables.h"
#include "model/text/text_settings.h"
#include "qx/pc/resources.h"
#include "shell/art/art_sprites.h"
#include "shell/art/bmp_file.h"
#include "shell/art/sheet.h"
#include "shell/window/colours.h"
#include "shell/window/qor_win.h"
#include "support/files/temp_folder.h"
#include "support/library/library_test.h"

#include <algorithm>
#include <filesystem>
#include <span>

namespace qor {
namespace {

using ArtTest = LibraryTest;

TEST_F(ArtTest, TheLastMarkerOnAGridLineWins)
{
    Sheet sheet{GRPort(70, 50)};
    // With no marker on either line the result is a plain zero point; the offset is not applied.
    EXPECT_EQ(sheet.scan_markers({1, 1}, Colour::AnchorMarker, {-1, -15}), Point{});
    sheet.port.SetPixel(3, 0, Colour::AnchorMarker);
    sheet.port.SetPixel(11, 0, Colour::AnchorMarker);
    sheet.port.SetPixel(0, 1, Colour::AnchorMarker);
    // The marker at 11 replaces the one at 3. Taking away the cell's origin and adding the offset
    // gives x = 11 - 1 - 1 = 9 and y = 1 - 1 - 15 = -15.
    EXPECT_EQ(sheet.scan_markers({1, 1}, Colour::AnchorMarker, {-1, -15}), (Point{9, -15}));
}

TEST_F(ArtTest, AScenarioReplacesOnlyTheSheetsItHolds)
{
    const test::TempFolder scenario;
    reset_text_settings(test::shipped_game_folder());
    // Reads the sheet afresh on each call, so a change of folder or files shows at once.
    const auto cell_of = [](const char* name) { return Sheet::read(name).cut_cell({1, 67}, tile_cell_size).encode(); };
    const auto first = cell_of("TERRAIN1");
    const auto second = cell_of("TERRAIN2");
    // If both cells looked alike, the comparisons below could not tell which sheet had been read.
    ASSERT_NE(first, second);

    // The second sheet is stored under the first one's name, in lower case, so the lookup must
    // also ignore case. TERRAIN2 is not in the scenario yet and still comes from the game folder.
    std::filesystem::copy_file(game_folder + "/TERRAIN2.GIF", scenario.path("terrain1.gif"));
    scenario_folder = scenario.path();
    EXPECT_EQ(cell_of("TERRAIN1"), second);
    EXPECT_EQ(cell_of("TERRAIN2"), second);
    // A name found in neither folder gives a blank cell rather than a failure.
    EXPECT_TRUE(Sheet::read("ABSENT").cut_cell({1, 1}, tile_cell_size).is_blank());

    std::filesystem::copy_file(game_folder + "/TERRAIN2.GIF", scenario.path("TERRAIN2.GIF"));
    // Reads the game's own picture although the scenario now holds a terrain1.gif. With the
    // scenario's copy, the BMP would show the same picture as the GIF beside it and prove nothing.
    const Sheet base = Sheet::read_game_gif("TERRAIN1.GIF");
    // The BMP writer accepts only sheets of this size.
    ASSERT_EQ(base.port.size(), (Size{640, 480}));
    ASSERT_TRUE(write_bmp_file(base.port, scenario.path("TERRAIN2.BMP"), Colour::first_picture_colour,
                               Colour::sheet_colour_count, &game_palette()));
    EXPECT_EQ(cell_of("TERRAIN2"), first) << "a BMP wins over a GIF of the same name";
}

TEST_F(ArtTest, WondersFollowTheImprovementIcons)
{
    // 62 maps to wonder 23, so wonders start at number 39. 67 would be index 28, which has no
    // icon.
    EXPECT_EQ(improvement_icon(62), &art_sprites.wonder_icons[23]);
    EXPECT_EQ(improvement_icon(67), nullptr);
}

TEST_F(ArtTest, AnAdvanceOutsideTheIconGridHasNoPicture)
{
    struct Case {
        int category, epoch, icon;
    };
    // The icon is category * 4 + epoch: category 2, epoch 1 gives 9. Each axis needs its own
    // check, since category 0 with epoch 4 would give 4, and category 1 with epoch -1 would give
    // 3, both real icons of another category. An icon of -1 stands for no picture.
    for (const Case& each : {Case{0, 0, 0}, Case{4, 3, 19}, Case{2, 1, 9}, Case{5, 0, -1}, Case{0, 4, -1},
                             Case{1, -1, -1}, Case{-1, 3, -1}}) {
        // The old values return at the end of each round, so the shared advance table is left
        // unchanged.
        const ScopedValue category(advances[0].category, static_cast<std::int8_t>(each.category));
        const ScopedValue epoch(advances[0].epoch, static_cast<std::int8_t>(each.epoch));
        EXPECT_EQ(advance_icon(0), each.icon < 0 ? nullptr : &art_sprites.advance_icons[each.icon])
            << each.category << " " << each.epoch;
    }
}

TEST_F(ArtTest, TheShippedSheetsFillEveryCell)
{
    reset_text_settings(test::shipped_game_folder());
    set_current_folder(game_folder);
    // Has to be open while the art is loaded, so it comes before that call and lives to the end of
    // the test.
    const ResourceFile tiles("TILES.DLL");
    load_game_art();
    const ArtSprites& art = art_sprites;
    const auto all_drawn = [](std::span<const Sprite> sprites) {
        return std::none_of(sprites.begin(), sprites.end(), [](const Sprite& sprite) { return sprite.is_blank(); });
    };
    EXPECT_TRUE(all_drawn(art.terrain_sprites));
    EXPECT_TRUE(all_drawn(art.road_sprites) && all_drawn(art.railroad_sprites));
    EXPECT_TRUE(all_drawn(art.river_sprites) && all_drawn(art.forest_sprites) && all_drawn(art.hill_sprites));
    EXPECT_TRUE(all_drawn(art.city_sprites) && all_drawn(art.flag_sprites));
    EXPECT_TRUE(all_drawn(art.unit_sprites));
    // Entry 0 of the improvements has no picture, so it is left out here and checked to be blank
    // below.
    EXPECT_TRUE(all_drawn(std::span(art.improvement_icons).subspan(1)) && all_drawn(art.wonder_icons));
    EXPECT_TRUE(all_drawn(art.advance_icons) && all_drawn(art.small_icons));
    EXPECT_TRUE(all_drawn(art.nuclear_blast_frames) && all_drawn(art.popup_pictures));
    EXPECT_TRUE(all_drawn(art.editor_icons));
    for (const auto& era : art.citizen_sprites)
        EXPECT_TRUE(all_drawn(era));
    EXPECT_TRUE(art.improvement_icons[0].is_blank());
    // The first two popup icons are expected to show the same picture.
    EXPECT_EQ(art.popup_icons[0].encode(), art.popup_icons[1].encode());
    EXPECT_EQ(art.frame_tile.size(), tile_cell_size);
    // Windows draw their frame from a pointer into the shared art, which loading must have set.
    EXPECT_EQ(qorwin_frame_tile, &art.frame_tile);
}

} // namespace
} // namespace qor
