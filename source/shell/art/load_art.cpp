// Where every picture lies in its sheet. Scenario makers paint to these positions, so they never change.
#include "base/paths.h"
#include "model/text/text_settings.h"
#include "shell/art/art_sprites.h"
#include "shell/art/sheet.h"
#include "shell/popup/popup_settings.h"
#include "shell/window/qor_win.h"

namespace qor {
namespace {

constexpr int nuclear_blast_resource = 85;
constexpr int popup_pictures_resource = 86;
constexpr Size quarter_size{32, 16};
constexpr Size square_32{32, 32};

// The cutting functions below write straight into the shared art, so a later load replaces each
// picture in place.
ArtSprites& art = art_sprites;

// Takes a sprite and two marker positions from each cell and files them under one index. Cells of
// 64 x 48 lie 65 x 49 apart, the walled ones from x 334: style 2, size class 1, walled is cut at
// (399, 137) and becomes entry 19.
void cut_city_pictures(const Sheet& sheet)
{
    constexpr Point flag_shift{-1, -15}; // The markers give the foot of the pole.
    for (int style = 0; style < city_picture_styles; ++style) {
        for (int size_class = 0; size_class < city_size_class_count; ++size_class) {
            for (const bool walled : {false, true}) {
                const Point cell{(walled ? 334 : 1) + 65 * size_class, 39 + 49 * style};
                const int index = city_picture_index(style, size_class, walled);
                art.city_sprites[index] = sheet.cut_cell(cell, unit_cell_size);
                art.flag_pos[index] = sheet.scan_markers(cell, Colour::AnchorMarker, flag_shift);
                art.size_box_pos[index] = sheet.scan_markers(cell, Colour::SizeBoxMarker);
            }
        }
    }
}

void load_city_sheet()
{
    const Sheet sheet = Sheet::read("CITIES");
    cut_city_pictures(sheet);
    for (int colour = 0; colour < nation_colour_count; ++colour) {
        constexpr Size flag_size{14, 22};
        const int x = 1 + 15 * colour;
        // Each colour has two flags, one above the other: colour 3 is cut at x 46 into entries 6
        // and 7.
        art.flag_sprites[2 * colour] = sheet.cut_cell({x, 425}, flag_size);
        art.flag_sprites[2 * colour + 1] = sheet.cut_cell({x, 448}, flag_size);
        // The colours are sampled from the sheet, so repainted flags recolour their nations: two
        // pixels inside the upper flag, and the border from two rows above it.
        nation_colours[colour] = {.main = sheet.port.GetPixel(x + 3, 429),
                                  .second = sheet.port.GetPixel(x + 6, 429),
                                  .border = sheet.port.GetPixel(x, 423)};
    }
    art.fortified_sprite = sheet.cut_cell({143, 423}, unit_cell_size);
    art.fortress_sprite = sheet.cut_cell({208, 423}, unit_cell_size);
    art.airbase_sprite = sheet.cut_cell({273, 423}, unit_cell_size);
    art.airbase_planes_sprite = sheet.cut_cell({338, 423}, unit_cell_size);
}

// Fills the 17 entries in runs of 6, 3, 6 and 2, in the order that `small_icons` describes.
void cut_small_icons(const Sheet& sheet)
{
    constexpr Size small{14, 14};
    constexpr Size tiny{10, 10};
    const std::span icons(art.small_icons);
    // The closing 1 puts one cell in a row, so each pair stands upright, at x 1, 16 and 31.
    for (int pair = 0; pair < 3; ++pair)
        sheet.cut_cells(icons.subspan(2 * pair, 2), {1 + 15 * pair, 290}, small, 1);
    sheet.cut_cells(icons.subspan(6, 3), {1, 320}, small);
    sheet.cut_cells(icons.subspan(9, 6), {49, 334}, tiny, 3);
    sheet.cut_cells(icons.subspan(15, 2), {82, 334}, tiny, 1);
    sheet.cut_cells(art.research_sprites, {49, 290}, small);
    sheet.cut_cells(art.warming_sprites, {49, 305}, small);
}

void cut_spare_cells(const Sheet& sheet)
{
    const std::span cells(art.spare_cells);
    sheet.cut_cells(cells.subspan(0, 4), {199, 256}, square_32);
    sheet.cut_cells(cells.subspan(4, 2), {311, 1}, {31, 96}, 1);
    cells[6] = sheet.cut_cell({265, 289}, {56, 131});
    sheet.cut_cells(cells.subspan(7, 2), {350, 255}, tile_cell_size, 1);
}

void load_interface_icons()
{
    const Sheet sheet = Sheet::read("ICONS");
    art.view_cursor_sprite = sheet.cut_cell({199, 256}, tile_cell_size);
    art.outside_radius_sprite = sheet.cut_cell({199, 289}, tile_cell_size);
    art.inside_radius_sprite = sheet.cut_cell({248, 430}, tile_cell_size);
    art.disorder_sprite = sheet.cut_cell({166, 223}, {30, 30});
    art.further_marks[0] = sheet.cut_cell({32, 187}, unit_cell_size);
    sheet.cut_cells(std::span(art.further_marks).subspan(1), {34, 223}, square_32);
    cut_small_icons(sheet);
    sheet.cut_cells(art.explosion_sprites, {1, 356}, square_32);

    // Entry 0 is passed over so that improvement numbers index directly. The 38 icons take five
    // rows of 21 pixels, so the wonders start at y 106.
    sheet.cut_cells(std::span(art.improvement_icons).subspan(1), {343, 1}, icon_cell_size, 8);
    sheet.cut_cells(art.wonder_icons, {343, 106}, icon_cell_size, 7);
    // A category is a column with its four epochs downwards, which gives the order that
    // `advance_icon` relies on: category 2 is cut at x 417 into entries 8 to 11.
    for (int category = 0; category < 5; ++category)
        sheet.cut_cells(std::span(art.advance_icons).subspan(4 * category, 4), {343 + 37 * category, 211},
                        icon_cell_size, 1);

    constexpr Size button_size{16, 16};
    art.close_button_sprite = sheet.cut_cell({1, 389}, button_size);
    art.zoom_in_button_sprite = sheet.cut_cell({18, 389}, button_size);
    art.zoom_out_button_sprite = sheet.cut_cell({35, 389}, button_size);
    art.follow_button_sprite = sheet.cut_cell({52, 389}, button_size);
    sheet.cut_cells(art.city_window_buttons, {227, 389}, {18, 24});
    cut_spare_cells(sheet);

    art.frame_tile = sheet.copy_tile({199, 322}, tile_cell_size);
    art.status_background_tile = sheet.copy_tile({298, 190}, square_32);
    // The tile is handed over by address, so it has to outlive the windows painted with it.
    set_frame_tile(&art.frame_tile);
    set_popup_frame_tile(&art.frame_tile);
}

void load_editor_icons()
{
    constexpr int tool_count = 15;
    const Sheet sheet = Sheet::read_game_gif("EDITORPT.GIF");
    sheet.cut_cells(std::span(art.editor_icons).first(tool_count), {1, 447}, square_32);
    art.editor_icons[tool_count] = sheet.cut_keyed({575, 1}, unit_cell_size);
    art.editor_icons[tool_count + 1] = sheet.cut_keyed({575, 50}, tile_cell_size);
}

void load_people()
{
    const Sheet sheet = Sheet::read("PEOPLE");
    // One row for each era, 31 pixels apart, numbered as `nation_picture_era` counts them: era 3
    // starts at y 99.
    for (int era = 0; era < picture_era_count; ++era)
        sheet.cut_cells(art.citizen_sprites[era], {2, 6 + 31 * era}, {27, 30});
    sheet.cut_cells(art.people_small_sprites, {2, 137}, {15, 26});
}

void load_popup_pictures()
{
    const Sheet sheet = Sheet::read_resource(popup_pictures_resource);
    // The cells do not lie in the order of the governments, so each has its x listed; governments
    // 0 and 1 share a picture.
    constexpr std::array government_x{2, 2, 200, 68, 134, 332, 266};
    for (std::size_t government = 0; government < government_x.size(); ++government)
        art.popup_icons[government] = sheet.cut_cell({government_x[government], 68}, {34, 34});

    constexpr Size picture_size{64, 64};
    // Five pictures in one row with gaps of 2 pixels, so 66 apart; the last two lie elsewhere on
    // the same grid.
    sheet.cut_cells(std::span(art.popup_pictures).first(5), {2, 200}, picture_size, 0, 2);
    art.popup_pictures[5] = sheet.cut_cell({398, 134}, picture_size);
    art.popup_pictures[6] = sheet.cut_cell({134, 398}, picture_size);
    for (int colour = 0; colour < nation_colour_count; ++colour) {
        Sprite& banner = art.nation_coloured_pictures[colour];
        // Cut afresh for each colour, since `ChangeColor` alters the sprite itself. The nations'
        // colours come from `load_city_sheet`, which has to run before this.
        banner = sheet.cut_cell({2, 398}, picture_size);
        banner.ChangeColor(Colour::BannerCloth, nation_colours[colour].main);
    }
}

void load_icon_sheets()
{
    Sheet::read_resource(nuclear_blast_resource).cut_cells(art.nuclear_blast_frames, {1, 1}, {91, 72}, 6);
    load_interface_icons();
    load_editor_icons();
    load_people();
    load_popup_pictures();
}

/// What the mask leaves of a tile, in four pieces, so that a square's rim is blended with plain sprite drawing.
Sprites<4> make_blend_quarters(const Sprite& source, const Sprite& mask)
{
    // The quarters are cut at fixed pixel positions, so drawing into the scratch tile must ignore
    // whatever scale is in force.
    const ScopedScale unscaled(1, 1);
    Sheet scratch{GRPort(tile_cell_size.width, tile_cell_size.height)};
    // The port starts out transparent, so what the source sprite does not draw stays clear in the
    // quarters.
    scratch.port.FillClip(Colour::Transparent);
    source.Draw(scratch.port, 0, 0);
    mask.DrawKeyed(scratch.port, Colour::Black, 0, 0);
    return {scratch.cut_cell({32, 0}, quarter_size), scratch.cut_cell({32, 16}, quarter_size),
            scratch.cut_cell({0, 16}, quarter_size), scratch.cut_cell({0, 0}, quarter_size)};
}

void load_base_terrain()
{
    const Sheet sheet = Sheet::read("TERRAIN1");
    const auto tile = [&](int x, int y) { return sheet.cut_cell({x, y}, tile_cell_size); };
    sheet.cut_cells(art.terrain_sprites, {1, 1}, tile_cell_size, 1);
    // The specials lie beside their terrain, in rows 33 apart: terrain 4 has its two at y 133.
    for (int terrain = 0; terrain < terrain_picture_count; ++terrain)
        sheet.cut_cells(art.special_sprites[terrain], {131, 1 + 33 * terrain}, tile_cell_size);
    art.irrigation_sprite = tile(456, 100);
    art.farmland_sprite = tile(456, 133);
    art.mine_sprite = tile(456, 166);
    art.pollution_sprite = tile(456, 199);
    art.grassland_special_sprite = tile(456, 232);
    art.hut_sprite = tile(456, 265);
    sheet.cut_cells(art.road_sprites, {1, 364}, tile_cell_size);
    sheet.cut_cells(art.railroad_sprites, {1, 397}, tile_cell_size);
    art.hit_mask_sprite = tile(66, 447);
    art.unseen_sprite = tile(131, 447);
    art.direction_mask_sprite = tile(261, 447);

    const Sprite blend_mask = tile(1, 447);
    const Sprite coast_texture = tile(196, 447);
    // Comes after the cuts above, as it draws from the terrain and unseen sprites.
    for (int terrain = 0; terrain < terrain_picture_count; ++terrain)
        art.blend_quarters[terrain] = make_blend_quarters(art.terrain_sprites[terrain], blend_mask);
    art.blend_quarters[BlendSource::Unseen] = make_blend_quarters(art.unseen_sprite, blend_mask);
    art.blend_quarters[BlendSource::Coast] = make_blend_quarters(coast_texture, blend_mask);
}

void load_terrain_sheets()
{
    load_base_terrain();

    const Sheet sheet = Sheet::read("TERRAIN2");
    // Each set is two rows of eight, 66 pixels in all, and the neighbour mask is the cell number:
    // river 11 is the fourth cell of the second row, at (196, 100).
    sheet.cut_cells(art.river_sprites, {1, 67}, tile_cell_size, 8);
    sheet.cut_cells(art.forest_sprites, {1, 133}, tile_cell_size, 8);
    sheet.cut_cells(art.mountain_sprites, {1, 199}, tile_cell_size, 8);
    sheet.cut_cells(art.hill_sprites, {1, 265}, tile_cell_size, 8);
    sheet.cut_cells(art.river_mouth_sprites, {1, 331}, tile_cell_size);
    int x = 1;
    // The quarters of a group do not lie in order: 0, 2 and 3 stand in a column 17 apart, and 1 is
    // to the right of 3. Group 7 starts at x 463.
    for (Sprites<4>& group : art.ocean_quarters) {
        group = {sheet.cut_cell({x, 429}, quarter_size), sheet.cut_cell({x + 33, 463}, quarter_size),
                 sheet.cut_cell({x, 446}, quarter_size), sheet.cut_cell({x, 463}, quarter_size)};
        x += 66;
    }
}

void load_unit_sheet()
{
    const Sheet sheet = Sheet::read("UNITS");
    for (int picture = 0; picture < unit_picture_count; ++picture) {
        // Nine cells to a row, 65 x 49 apart: picture 20 is at (131, 99).
        const Point cell = grid_cell({1, 1}, unit_cell_size, picture, 9);
        art.unit_sprites[picture] = sheet.cut_cell(cell, unit_cell_size);
        art.shield_pos[picture] = sheet.scan_markers(cell, Colour::AnchorMarker);
    }
    art.shield_sprite = sheet.cut_cell({586, 1}, shield_cell_size);
}

} // namespace

void load_game_art()
{
    load_city_sheet(); // First, for the nations' colours.
    load_icon_sheets();
    load_terrain_sheets();
    load_unit_sheet();
    // Puts the program back in the game's own folder, whichever one the last sheet was read from.
    set_current_folder(game_folder);
}

} // namespace qor
