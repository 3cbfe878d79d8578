/*
 * Loads a picture into a sheet's port and cuts sprites and tiles out of it by pixel position. The
 * loaders try one source after another and hand back a sheet by value; a game picture that fails
 * to load leaves its port emptied. The cutting methods leave the port unchanged, so they may be
 * called in any order once a sheet is loaded.
 */
#include "shell/art/sheet.h"

#include "base/paths.h"
#include "klomb/drawing/ctable.h"
#include "model/support/game_files.h"
#include "model/text/text_settings.h"
#include "shell/art/art_sprites.h"
#include "shell/art/bmp_file.h"
#include "shell/window/drawing.h"

#include <string>

namespace qor {
namespace {

constexpr int first_colour = Colour::first_picture_colour;
constexpr int colour_count = Colour::sheet_colour_count;

bool read_gif(GRPort& port, const std::string& path)
{
    return port.LoadGIFFile(path, first_colour, colour_count, &game_palette());
}

bool read_bmp(GRPort& port, const std::string& path)
{
    return file_exists(path) && read_bmp_file(port, path, first_colour, colour_count, &game_palette());
}

} // namespace

Sheet Sheet::read(std::string_view base_name)
{
    const std::string base(base_name);
    Sheet sheet;
    // The scenario's folder goes first, BMP before GIF, and the first success ends the search. The
    // fallback starts with a sheet of its own, so nothing from a failed attempt reaches it.
    if (read_bmp(sheet.port, join_path(scenario_folder, base + ".BMP")) ||
        read_gif(sheet.port, join_path(scenario_folder, base + ".GIF")))
        return sheet;
    return read_game_gif(base + ".GIF");
}

Sheet Sheet::read_game_gif(std::string_view file_name)
{
    Sheet sheet;
    if (!read_gif(sheet.port, join_path(game_folder, file_name)))
        sheet.port.SetSize(0, 0);
    return sheet;
}

Sheet Sheet::read_resource(int number)
{
    // Resources come from the libraries that are open, whichever folder is current.
    Sheet sheet;
    // The loader needs a table to put the picture's colours in; this one is thrown away, so
    // `game_palette()` stays as it was.
    CTable discarded;
    sheet.port.LoadGIFResource(number, first_colour, colour_count, &discarded);
    return sheet;
}

Sprite Sheet::cut_keyed(Point at, Size size) const
{
    Sprite sprite;
    if (found())
        sprite.ExtractAreaKeyed(port, Colour::Transparent, at.x, at.y, size.width, size.height);
    return sprite;
}

Sprite Sheet::cut_cell(Point at, Size size) const
{
    Sprite sprite = cut_keyed(at, size);
    sprite.ChangeColor(Colour::AlsoTransparent, Colour::Transparent);
    return sprite;
}

void Sheet::cut_cells(std::span<Sprite> sprites, Point first, Size size, int per_row, int gap) const
{
    const int count = static_cast<int>(sprites.size());
    // With `per_row` 0 the row is as long as the span, so all cells fall in row 0. With 3 per row,
    // cells of 64 x 48 and a gap of 1, index 4 is column 1 of row 1, at `first` + (65, 49). An
    // empty span never reaches the division.
    for (int index = 0; index < count; ++index)
        sprites[index] = cut_cell(grid_cell(first, size, index, per_row > 0 ? per_row : count, gap), size);
}

GRPort Sheet::copy_tile(Point at, Size size) const
{
    GRPort tile(size.width, size.height);
    // The fill comes first, so that pixels the copy does not cover show the background.
    tile.FillClip(Colour::Background);
    blit_rect(port, tile, at.x, at.y, {}, size.width, size.height);
    return tile;
}

Point Sheet::scan_markers(Point cell, int marker, Point shift) const
{
    Point offset;
    // The loop runs on after a match, so the last marker on the line counts: marks at 10 and 20
    // with a shift of 2 give 22. Without a match the shift is not added either.
    for (int x = 0; x < unit_cell_size.width; ++x) {
        if (port.GetPixel(cell.x + x, cell.y - 1) == marker)
            offset.x = x + shift.x;
    }
    for (int y = 0; y < unit_cell_size.height; ++y) {
        if (port.GetPixel(cell.x - 1, cell.y + y) == marker)
            offset.y = y + shift.y;
    }
    return offset;
}

} // namespace qor
