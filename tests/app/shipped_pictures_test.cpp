// Every picture that the game can ask for: it loads, holds the cells that are cut from it, and looks as it was painted
// under the palette that its screen puts together.
#include "editor/edit_win.h"
#include "model/records/nation.h"
#include "model/rules/rule_ids.h"
#include "qx/pc/resources.h"
#include "screens/city/city_win.h"
#include "screens/city_view/town_plan.h"
#include "screens/fullscreen/full_screen.h"
#include "screens/palace/palace_pieces.h"
#include "screens/picture_library.h"
#include "screens/reports/report_window.h"
#include "screens/spaceship/ship_picture.h"
#include "shell/art/art_sprites.h"
#include "shell/art/sheet.h"
#include "shell/art/startup_art.h"
#include "shell/commands/map_mouse.h"
#include "shell/start/start_win.h"
#include "shell/window/desktop.h"
#include "shipped_media.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace qor::test {
namespace {

using ShippedPictures = ShippedMedia;
using testing::IsEmpty;
using Indices = std::set<int>;

// For sheets whose cells may use either index as background. Pixels of both are left out before
// the colours are compared.
const Indices both_keys{Colour::Transparent, Colour::AlsoTransparent};

/// The colours that a screen has loaded, by palette index.
class ScreenPalette {
public:
    // Not explicit, so a CTable can be passed where a palette is expected. A painting tested
    // against its own colours cannot differ from them within the range taken; what such a test
    // still finds is an empty cell or an index outside that range.
    ScreenPalette(const CTable& from, ColourRange range = all_picture_colours) { take(from, range); }

    // Later calls overwrite earlier ones index by index, as when a screen loads one picture's
    // colours over another's. Returning the object lets a second range be added within an
    // expression.
    ScreenPalette& take(const CTable& from, ColourRange range)
    {
        for (int index = range.first; index < range.first + range.count; ++index)
            colours_[index] = from.GetEntry(index);
        return *this;
    }

    /// The display's black and its upper ten colours are always there; its other lower ones are the pictures' marks.
    bool shows(int index, Rgb painted) const
    {
        // An index that was never taken holds no value, which equals no colour, so a pixel that
        // uses it is reported. That is how a picture straying out of its share of the palette is
        // caught.
        return index == 0 || index >= all_picture_colours.first + all_picture_colours.count ||
               colours_[index] == painted;
    }

private:
    // Empty means that the screen has not loaded this index, which is different from having loaded
    // black there.
    std::array<std::optional<Rgb>, palette_size> colours_;
};

// Only the sheet colours are taken, so a picture tested against this may not use picture colours
// beyond them, even if the game's palette has the same colour there.
ScreenPalette game_colours()
{
    return {game_palette(), sheet_colours};
}

// The area must lie within the port. Its right and bottom edges are exclusive, and an empty area
// gives an empty set.
Indices indices_in(const GRPort& port, const Rect& area, const Indices& except)
{
    // One flag for each index keeps the work per pixel to a single store; the set is built
    // afterwards from at most palette_size entries.
    std::array<bool, palette_size> seen{};
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x)
            seen[port.GetPixel(x, y)] = true;
    }
    Indices indices;
    for (int index = 0; index < palette_size; ++index) {
        if (seen[index] && !except.contains(index))
            indices.insert(index);
    }
    return indices;
}

/// A single flat colour counts as empty too.
void expect_cell(const Painting& painting, const Rect& area, const ScreenPalette& palette, const Indices& keys = {})
{
    SCOPED_TRACE(fmt::format("{} at {}, {}", painting.name, area.left, area.top));
    // The pixels are read next, so an area outside the picture ends this helper here. The caller
    // still goes on to its next cell.
    ASSERT_TRUE(painting.port.bounds().contains(area));
    // Counted with the keys included, so a cell of one key colour and one ink passes, while a cell
    // of a single colour fails even if that colour is no key.
    EXPECT_GT(indices_in(painting.port, area, {}).size(), 1U) << "the cell is empty";
    // A cell that holds nothing but two different keys gets past the count above and is caught by
    // the second emptiness test.
    Indices discoloured = indices_in(painting.port, area, keys);
    EXPECT_FALSE(discoloured.empty()) << "the cell is empty";
    // Compares the colour in the picture's own table with the one the screen has at the same
    // index. What remains are the indices that would look wrong, and the failure lists them.
    std::erase_if(discoloured, [&](int index) { return palette.shows(index, painting.colours.GetEntry(index)); });
    EXPECT_THAT(discoloured, IsEmpty());
}

// Also fixes the size of the picture, where expect_cell accepts a larger picture around the cell.
void expect_whole(const Painting& painting, Size size, const ScreenPalette& palette, const Indices& keys = {})
{
    EXPECT_EQ(painting.port.size(), size) << painting.name;
    expect_cell(painting, painting.port.bounds(), palette, keys);
}

/// For a picture whose colours are loaded into the palette that the map and the windows go on using.
void expect_keeps(const Painting& painting, ColourRange range)
{
    // Colours outside the range may differ; only those that the caller names have to match the
    // game's.
    EXPECT_TRUE(painting.colours.GetRGB(range.first, range.count) == game_palette().GetRGB(range.first, range.count))
        << painting.name << " changes the game's colours";
}

// Works on sprites already cut from their sheets. A sprite is drawn into a port of its own size
// and judged by the indices that it leaves there.
void expect_sprites(const std::string& name, const Sprite& sprite, const Indices& marks)
{
    GRPort port(sprite.width(), sprite.height());
    // Pixels that the sprite does not draw keep this index, so they can be told from drawn ones
    // and left out below.
    port.FillClip(Colour::Transparent);
    sprite.Draw(port, 0, 0);
    Indices strays = indices_in(port, port.bounds(), {Colour::Transparent});
    EXPECT_FALSE(strays.empty()) << name << " is empty";
    const ScreenPalette palette = game_colours();
    // A sprite brings no colours of its own, so the game's palette is compared with itself here.
    // The test is therefore one of range: an index passes if it is a sheet colour, one of the
    // display's, or a mark.
    std::erase_if(strays, [&](int index) {
        return marks.contains(index) || palette.shows(index, game_palette().GetEntry(index));
    });
    EXPECT_THAT(strays, IsEmpty()) << name;
}

// An entry may itself be a table, in which case this overload calls itself and adds another index
// to the name, as in "TERRAIN2, table 0[1][2]", until single sprites are reached.
template <std::ranges::range Table>
void expect_sprites(const std::string& name, const Table& table, const Indices& marks)
{
    int index = 0;
    for (const auto& entry : table)
        expect_sprites(fmt::format("{}[{}]", name, index++), entry, marks);
}

template <typename... Tables>
void expect_sheet(const std::string& name, const Indices& marks, const Tables&... tables)
{
    // The fold over the comma runs from left to right, so the number in a failure is the table's
    // place in the call, counted from 0.
    int index = 0;
    (expect_sprites(fmt::format("{}, table {}", name, index++), tables, marks), ...);
}

TEST_F(ShippedPictures, TheSheetsShareOnePaletteAndFillEveryCell)
{
    check([] {
        for (const char* name : {"TERRAIN1", "TERRAIN2", "CITIES", "UNITS", "ICONS", "PEOPLE", "EDITORPT"}) {
            const Painting sheet(name + std::string(".GIF"));
            EXPECT_EQ(sheet.port.size(), full_picture_size) << name;
            expect_keeps(sheet, sheet_colours);
        }
        // Stays in force to the end of the lambda, so every sprite below is measured and drawn at
        // the same scale of one to one.
        const ScopedScale unscaled(1, 1);
        const ArtSprites& art = art_sprites;
        expect_sheet("TERRAIN1", {}, art.terrain_sprites, art.special_sprites, art.irrigation_sprite,
                     art.farmland_sprite, art.mine_sprite, art.pollution_sprite, art.grassland_special_sprite,
                     art.hut_sprite, art.road_sprites, art.railroad_sprites, art.hit_mask_sprite, art.unseen_sprite,
                     art.direction_mask_sprite, art.blend_quarters);
        expect_sheet("TERRAIN2", {}, art.river_sprites, art.forest_sprites, art.mountain_sprites, art.hill_sprites,
                     art.river_mouth_sprites, art.ocean_quarters);
        expect_sheet("CITIES", {}, art.city_sprites, art.flag_sprites, art.fortified_sprite, art.fortress_sprite);
        expect_sheet("UNITS", {}, art.unit_sprites);
        // The owner's colours are allowed as marks in this call and the next; elsewhere they would
        // have to pass as sheet colours.
        expect_sheet("recoloured", {Colour::OwnerMain}, art.airbase_sprite, art.airbase_planes_sprite,
                     art.disorder_sprite);
        expect_sheet("shield", {Colour::OwnerMain, Colour::OwnerSecond}, art.shield_sprite);
        // The improvement icons skip entry 0, so a failure named [0] in that table means icon 1.
        expect_sheet("ICONS", {}, art.view_cursor_sprite, art.outside_radius_sprite, art.inside_radius_sprite,
                     art.small_icons, art.research_sprites, art.warming_sprites, art.explosion_sprites,
                     std::span(art.improvement_icons).subspan(1), art.wonder_icons, art.advance_icons,
                     art.close_button_sprite, art.zoom_in_button_sprite, art.zoom_out_button_sprite,
                     art.follow_button_sprite, art.city_window_buttons);
        expect_sheet("EDITORPT", {Colour::AlsoTransparent}, art.editor_icons);
        expect_sheet("PEOPLE", {}, art.citizen_sprites, art.people_small_sprites);
        expect_sheet("TILES.DLL", {}, art.nuclear_blast_frames, art.popup_icons, art.popup_pictures,
                     art.nation_coloured_pictures);
    });
}

TEST_F(ShippedPictures, UnitsAndCitiesHaveTheirMarkersAndNationsTheirOwnColours)
{
    // A position still equal to a default Point counts as a marker that was not found. The spans
    // let tables of different lengths share one loop.
    for (const std::span<const Point> marked :
         {std::span<const Point>(art_sprites.shield_pos), std::span<const Point>(art_sprites.flag_pos),
          std::span<const Point>(art_sprites.size_box_pos)})
        EXPECT_EQ(std::ranges::count(marked, Point{}), 0);
    // The set drops duplicates, so two nations with the same main colour would make it smaller
    // than the table.
    Indices main_colours;
    for (const NationColour& colour : nation_colours)
        main_colours.insert(colour.main);
    EXPECT_EQ(main_colours.size(), nation_colours.size());
}

TEST_F(ShippedPictures, BackgroundsAndNewsAreInTheGamesColours)
{
    check([] {
        const ScreenPalette palette = game_colours();
        // Both ends of a run are included: 50 to 59 is ten pictures. No size means that any size
        // will do.
        const struct {
            int first;
            int last;
            std::optional<Size> size;
        } resources[] = {
            {50, 59, standard_report_size}, // reports
            {65, 65, Size{400, 256}},       // the tax rates, on a small screen
            {66, 66, Size{600, 384}},       // and on a large one
            {70, 77, {}},                   // news, before and after industry
            {90, 90, {}},                   // the main window
            {95, 95, standard_report_size}, // credits
        };
        for (const auto& run : resources) {
            for (int number = run.first; number <= run.last; ++number) {
                const Painting painting(number);
                // Without a given size the picture is compared with its own, which always holds,
                // and only its contents are tested.
                expect_whole(painting, run.size.value_or(painting.port.size()), palette);
            }
        }
        expect_keeps(Painting(90), sheet_colours);
        expect_whole(Painting("scredits.gif"), standard_report_size, palette);
        expect_whole(Painting("CITY.GIF"), CityWin::design_size, palette);
        for (const char* name : {"EDITORPT.GIF", "EDITORAS.GIF", "EDITORSA.GIF", "EDITORSQ.GIF"})
            expect_cell(Painting(name), Rect::from_size(standard_editor_size), palette);
        // Tested under its own colours, but only the sheet range of them, so the title may repaint
        // those colours yet may not use picture colours beyond them.
        const Painting title("SCENARIO/CROWN/TITLE.GIF");
        expect_cell(title, title.port.bounds(), {title.colours, sheet_colours});
    });
}

TEST_F(ShippedPictures, CursorsAndTheIcon)
{
    check([] {
        // Those of the overview, of waiting and of the picture editor lie among the map's.
        for (int number = MapCursor::FirstArrow; number <= 517; ++number) {
            // The numbers between the last arrow and GoTo are skipped; both of these ends are
            // themselves tested.
            if (number > MapCursor::LastArrow && number < MapCursor::GoTo)
                continue;
            const host::CursorId cursor = QXLoadCursorResource(number);
            EXPECT_TRUE(cursor) << number;
            QXDestroyCursor(cursor);
        }
        EXPECT_TRUE(WindowRef(main_window)->icon);
    });
}

TEST_F(ShippedPictures, StartPaintings)
{
    check([] {
        // Has to be open before the paintings are made, since they ask for a resource by number
        // alone, and stays open until the lambda ends.
        const ResourceFile library("intro.dll");
        for (int picture = int(StartPicture::Title); picture <= int(StartPicture::Temperature); ++picture) {
            const Painting painting(900 + picture);
            expect_cell(painting, Rect::from_size(start_picture_size(StartPicture(picture))), game_colours());
            expect_keeps(painting, sheet_colours);
        }
    });
}

TEST_F(ShippedPictures, LeadersKeepToTheirShareOfThePalette)
{
    check([] {
        ResourceFile library;
        ASSERT_TRUE(open_picture_library(library, leader_library));
        // Holds the interface colours alone. Each throne room below adds its own share to a copy,
        // so one room's colours cannot excuse a fault in the next.
        const ScreenPalette interface(game_palette(), interface_colours);
        const Painting tile(LeaderPicture::BackdropTile);
        expect_cell(tile, tile.port.bounds(), interface);
        expect_keeps(tile, interface_colours);

        for (int government = 0; government < government_count; ++government) {
            const Painting room(LeaderPicture::FirstThroneRoom + government);
            expect_whole(room, full_picture_size, ScreenPalette(interface).take(room.colours, throne_room_colours));
        }
        for (int leader = 0; leader < 2 * tribe_count; ++leader) {
            const Painting portrait(LeaderPicture::FirstPortrait + leader);
            expect_cell(portrait, Rect::from_size({1, 1}, portrait_rect.size()), {portrait.colours, portrait_colours},
                        {Colour::AlsoTransparent});
        }
        for (const int number : {LeaderPicture::MenSheet, LeaderPicture::WomenSheet}) {
            const Painting sheet(number);
            expect_keeps(sheet, sheet_colours);
            // Seven cells to a row, so tribes 0 to 6 fill the first row and tribe 7 begins the
            // second.
            for (int tribe = 0; tribe < tribe_count; ++tribe)
                expect_cell(sheet, Rect::from_size(grid_cell({1, 1}, {90, 110}, tribe, 7), {90, 110}), sheet.colours);
        }
        // A column for each era; a row for each kind of advance, and one for the markers of power.
        const Painting plaques(LeaderPicture::Plaques);
        for (int cell = 0; cell < 6 * picture_era_count; ++cell)
            expect_cell(plaques, Rect::from_size(grid_cell({1, 1}, {108, 30}, cell, picture_era_count), {108, 30}),
                        interface, {Colour::AlsoTransparent});
    });
}

TEST_F(ShippedPictures, ConquestLeavesRoomForThePortraitsColours)
{
    check([] {
        const ResourceFile library("mk.dll");
        const Painting scaffold(10000);
        const Painting finale(10002);
        // The first index after the portrait's share. The palette is put together from both sides
        // of that share, so a scaffold pixel inside it has no colour and fails.
        const int after_portrait = portrait_colours.first + portrait_colours.count;
        ScreenPalette palette(scaffold.colours, interface_colours);
        palette.take(scaffold.colours, {after_portrait, palette_size - after_portrait});
        expect_whole(scaffold, full_picture_size, palette);
        // Drawn over the scaffold's colours, so it is compared with those and not with its own;
        // index 8 is left out as its key.
        expect_cell(Painting(10001), {0, 0, 297, 173}, palette, {8});
        expect_whole(finale, full_picture_size, finale.colours);
    });
}

TEST_F(ShippedPictures, TilesAndEndings)
{
    check([] {
        // The cell is tested under the picture's own colours, while the interface colours must
        // still be the game's.
        const auto expect_tile = [](const Painting& painting) {
            expect_cell(painting, Rect::from_size({1, 1}, tile_cell_size), painting.colours);
            expect_keeps(painting, interface_colours);
        };
        const ResourceFile wonders("wonder.dll");
        for (int wonder = 0; wonder < wonder_count; ++wonder)
            expect_tile(Painting(20000 + wonder));
        const ResourceFile general("qor2art.dll");
        expect_tile(Painting(999));
        const Painting rival_arrival(30000);
        expect_whole(rival_arrival, {640, 240}, rival_arrival.colours);
    });
}

TEST_F(ShippedPictures, EveryTownFitsEveryPanorama)
{
    check([] {
        const ResourceFile library("cv.dll");
        expect_keeps(Painting(399), interface_colours);
        // The three sheets are loaded once and compared with each of the twelve panoramas: 340 to
        // 343, 345 to 348 and 350 to 353. A sheet colour must therefore match in all of them, not
        // just in one.
        const Painting buildings(300);
        const Painting wonders(305);
        const Painting fillers(310);
        for (const int first_of_site : {340, 345, 350}) {
            for (int look = 0; look < 4; ++look) {
                const Painting panorama(first_of_site + look);
                expect_whole(panorama, {1280, 480}, panorama.colours);
                for (int building = ImprovementId::FirstBuilding; building <= ImprovementId::LastBuilding; ++building) {
                    // A building without a picture has an empty area, which expect_cell would
                    // report as an empty cell.
                    if (const Rect area = improvement_picture_area(building); !area.empty())
                        expect_cell(buildings, area, panorama.colours, both_keys);
                }
                for (int wonder = 0; wonder < wonder_count; ++wonder)
                    expect_cell(wonders, wonder_picture_area(wonder), panorama.colours, both_keys);
                // Twelve fillers, four to a row, make three rows of large lots from the top of the
                // sheet and three of small lots from y 346.
                for (int filler = 0; filler < 12; ++filler) {
                    expect_cell(fillers, Rect::from_size(grid_cell({1, 1}, large_lot_size, filler, 4), large_lot_size),
                                panorama.colours, both_keys);
                    expect_cell(fillers,
                                Rect::from_size(grid_cell({1, 346}, small_lot_size, filler, 4), small_lot_size),
                                panorama.colours, both_keys);
                }
            }
        }
    });
}

TEST_F(ShippedPictures, EveryPalacePieceSharesThePlansColours)
{
    check([] {
        const ResourceFile library("pv.dll");
        const Painting plan(100);
        expect_cell(plan, Rect::from_size(full_picture_size), plan.colours);
        // Picture numbers seen so far. A piece comes up again in later passes, so each picture is
        // loaded and tested once, and the final count is of different pictures.
        Indices checked;
        Nation nation;
        const auto expect_layers = [&] {
            for (const auto& layers : {palace_layers(nation), palace_choice_layers(nation)}) {
                for (const PalaceLayer& layer : layers) {
                    if (checked.insert(layer.picture).second)
                        expect_cell(Painting(layer.picture), layer.area, plan.colours, both_keys);
                }
            }
        };
        // All pieces up to the curtains are raised together, so one pass for each level brings up
        // every picture of that level.
        for (int level = 1; level <= top_palace_level; ++level) {
            std::fill_n(nation.palace_pieces.begin(), PalacePiece::Curtains + 1, level);
            expect_layers();
        }
        // The extras come after the levels, on a palace already at the top level, and one last
        // pass collects their layers.
        for (int extra = PalacePiece::Rugs; extra <= PalacePiece::Braziers; ++extra)
            add_palace_piece(nation, extra);
        expect_layers();
        // 32 parts, 7 extras and 15 overlays, one for each of the 8 parts and 7 extras, make 54. A
        // picture number used twice or a layer left out changes the sum.
        EXPECT_EQ(checked.size(), 8 * 4 + 7 + 15U) << "parts at each level, extras, and an overlay for each";
    });
}

TEST_F(ShippedPictures, TheShipLooksTheSameInTheYardAndInFlight)
{
    check([] {
        FullScreen screen;
        // A failure ends the lambda, as everything after this needs the library.
        ASSERT_TRUE(screen.open_library("ss.dll"));
        const Painting yard(499);
        expect_whole(yard, full_picture_size, yard.colours);
        // Whichever picture was loaded last gives the screen its colours: a frame in the yard, the flames in flight.
        for (int engines = 1; engines <= 8; ++engines) {
            EXPECT_FALSE(load_exhaust(screen, engines).flames.is_blank()) << engines;
            // Read after the exhaust is loaded, so this tests what loading the flames left in the
            // screen's colours.
            EXPECT_TRUE(screen.colours.GetRGB(sheet_colours.first, sheet_colours.count) ==
                        yard.colours.GetRGB(sheet_colours.first, sheet_colours.count))
                << engines;
        }
        // A count beyond the table, as edited rules may allow, takes its last row and picture; none shows no flames.
        const Exhaust beyond = load_exhaust(screen, 12);
        EXPECT_FALSE(beyond.flames.is_blank());
        // Twelve engines must give the same place as eight, the last count of the loop above.
        EXPECT_EQ(beyond.at, load_exhaust(screen, 8).at);
        EXPECT_TRUE(load_exhaust(screen, 0).flames.is_blank());
        const ScreenPalette shared(yard.colours, sheet_colours);
        const Indices key{Colour::AlsoTransparent};
        for (const ShipCell& cell : ship_cells()) {
            const Painting painting(cell.picture);
            expect_cell(painting, cell.area, shared, key);
            // Stricter than the cell test: the whole table must equal the yard's, including
            // colours that the cell does not use.
            EXPECT_TRUE(painting.colours.entries == yard.colours.entries) << painting.name;
        }
        const Painting buttons(497);
        // Three faces side by side with one pixel between them: the upper buttons start at x 1, 54
        // and 107, the lower ones at 1, 69 and 137. The lower row starts at y 38, below 36 rows
        // and a line.
        for (int face = 0; face < 3; ++face) {
            expect_cell(buttons, Rect::from_size(1 + 53 * face, 1, 52, 36), shared, key);
            expect_cell(buttons, Rect::from_size(1 + 68 * face, 38, 67, 36), shared, key);
        }
    });
}

} // namespace
} // namespace qor::test
