/*
 * Brings art sheets up to date with the sprites in memory. Each public function names a sheet and
 * the cell families to redraw in it; the sheet in force is read, those cells are drawn over, and
 * the result is written as BMP to the scenario folder. Whatever else the sheet holds keeps the
 * pixels that were read. Any step that fails ends in one message box.
 */
#include "editor/sprites/save_back.h"

#include "base/paths.h"
#include "editor/sprites/sheet_cells.h"
#include "editor/sprites/sheet_file.h"
#include "host/dialogs/message_box.h"
#include "klomb/drawing/ctable.h"
#include "model/text/text_settings.h"
#include "shell/art/art_sprites.h"
#include "shell/art/bmp_file.h"
#include "shell/window/drawing.h"

#include <initializer_list>

namespace qor {
namespace {

constexpr int grid_line_colour = 8;

/// Looks where the art is loaded from.
bool read_sheet_in_force(GRPort& sheet, const std::string& name, CTable& palette)
{
    // The order matters: an earlier save left a BMP in the scenario folder, and the next one must
    // build on it rather than on the game's GIF.
    return read_sheet_file(sheet, join_path(scenario_folder, name + ".BMP"), &palette) ||
           read_sheet_file(sheet, join_path(scenario_folder, name + ".GIF"), &palette) ||
           read_sheet_file(sheet, join_path(game_folder, name + ".GIF"), &palette);
}

/// The sheet keeps a shield's place as one marker on each of two grid lines.
void draw_unit_shield_marks(GRPort& sheet, Point cell, Point shield)
{
    // Redrawing the line first wipes the old marker. The line above the cell gives x and the line
    // to its left gives y: cell (1, 1) with shield (10, 5) has markers at (11, 0) and (0, 6).
    fill_rect(sheet, cell.x, cell.y - 1, unit_cell_size.width, 1, grid_line_colour);
    sheet.SetPixel(cell.x + shield.x, cell.y - 1, Colour::AnchorMarker);
    fill_rect(sheet, cell.x - 1, cell.y, 1, unit_cell_size.height, grid_line_colour);
    sheet.SetPixel(cell.x - 1, cell.y + shield.y, Colour::AnchorMarker);
}

void redraw_cells(GRPort& sheet, SheetKind kind)
{
    const ScopedScale unscaled(1, 1);
    const Sprite* const guide = kind == SheetKind::ViewCursor ? nullptr : cell_guide(kind);
    for (int number = 0; number < sheet_cell_count(kind); ++number) {
        const auto [rect, picture] = sheet_cell(kind, number);
        if (!picture)
            continue;
        // Drawing skips transparent pixels, so the old picture must be covered first. The guide
        // goes between, where the new picture can cover it.
        fill_rect(sheet, Rect::from_size(rect.top_left(), picture->size()), picture->transparent());
        if (guide)
            guide->Draw(sheet, rect.left, rect.top);
        picture->Draw(sheet, rect.left, rect.top);
        if (kind == SheetKind::Units)
            draw_unit_shield_marks(sheet, rect.top_left(), art_sprites.shield_pos[number]);
    }
}

bool rewrite_sheet(const std::string& name, std::initializer_list<SheetKind> kinds)
{
    CTable palette;
    GRPort sheet;
    // Cell positions hold only for a sheet of exactly this size.
    if (!read_sheet_in_force(sheet, name, palette) || sheet.size() != sheet_size)
        return false;
    for (const SheetKind kind : kinds)
        redraw_cells(sheet, kind);
    // The palette read with the old sheet is written back, so the untouched cells keep their
    // colours.
    return write_bmp_file(sheet, join_path(scenario_folder, name + ".BMP"), Colour::first_picture_colour,
                          Colour::sheet_colour_count, &palette);
}

void save_sheet(const std::string& name, std::initializer_list<SheetKind> kinds)
{
    if (!rewrite_sheet(name, kinds)) {
        host::show_message_box(
            {.caption = "File I/O Error", .text = "Error updating " + name + ".BMP", .icon = host::BoxIcon::Stop});
    }
}

} // namespace

void save_units_sheet()
{
    save_sheet("UNITS", {SheetKind::Units});
}

void save_cities_sheet()
{
    save_sheet("CITIES", {SheetKind::Cities, SheetKind::Flags, SheetKind::CityExtras});
}

void save_terrain1_sheet()
{
    save_sheet("TERRAIN1", {SheetKind::Terrain, SheetKind::TerrainExtras});
}

void save_terrain2_sheet()
{
    save_sheet("TERRAIN2", {SheetKind::TerrainOverlays, SheetKind::Coast});
}

void save_advance_icons_sheet()
{
    // The ICONS sheet is shared with `save_improvement_icons_sheet`; each of the two redraws only
    // its own families.
    save_sheet("ICONS", {SheetKind::AdvanceIcons});
}

void save_improvement_icons_sheet()
{
    save_sheet("ICONS", {SheetKind::ImprovementIcons, SheetKind::ViewCursor, SheetKind::Explosions});
}

} // namespace qor
