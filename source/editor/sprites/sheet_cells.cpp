/*
 * Maps a family of pictures and a cell number to a rectangle in an art sheet and to the sprite in
 * memory that belongs there. `sheet_cell` picks the function for the family, which works out the
 * place from a row or column layout and the sprite from the same number. `sheet_cell_count` gives
 * the range that loops and the scroll bar run over, so the counts, layouts and sprite arrays must
 * change together. The sprites are returned as pointers into `art_sprites`, so a caller can
 * replace them in place.
 */
#include "editor/sprites/sheet_cells.h"

#include "shell/art/art_sprites.h"
#include "shell/art/sheet.h"

#include <cassert>

namespace qor {
namespace {

constexpr int unit_cell_guide = 15; ///< These two are entries of `editor_icons`.
constexpr int terrain_cell_guide = 16;

constexpr int improvement_cells = 38;
constexpr int overlay_cells = 64;
constexpr int single_terrain_extras = 6;

ArtSprites& art = art_sprites;

Rect in_rows(Point first, Size size, int number, int per_row)
{
    return Rect::from_size(grid_cell(first, size, number, per_row), size);
}

Rect in_columns(Point first, Size size, int number, int per_column)
{
    // Numbers run down a column before moving right, and the 1 added is the grid line between
    // cells. Flag 3, with two cells of 14x22 to a column from (1, 425), lies at (16, 448). One
    // cell per column gives a single row.
    return Rect::from_size(first.x + number / per_column * (size.width + 1),
                           first.y + number % per_column * (size.height + 1), size.width, size.height);
}

/// All the open cities, then all the walled ones.
SheetCell city_cell(int number)
{
    constexpr int half = city_picture_count / 2;
    const bool walled = number >= half;
    const int place = number % half;
    return {
        in_rows({walled ? 334 : 1, 39}, unit_cell_size, place, city_size_class_count),
        &art.city_sprites[city_picture_index(place / city_size_class_count, place % city_size_class_count, walled)]};
}

SheetCell city_extra_cell(int number)
{
    const std::array pictures{&art.fortified_sprite, &art.fortress_sprite, &art.airbase_sprite,
                              &art.airbase_planes_sprite};
    return {in_columns({143, 423}, unit_cell_size, number, 1), pictures[number]};
}

SheetCell flag_cell(int number)
{
    return {in_columns({1, 425}, {14, 22}, number, 2),
            number < std::ssize(art.flag_sprites) ? &art.flag_sprites[number] : nullptr};
}

SheetCell improvement_cell(int number)
{
    if (number < improvement_cells)
        return {in_rows({343, 1}, icon_cell_size, number, 8), &art.improvement_icons[number + 1]};
    const int wonder = number - improvement_cells;
    return {in_rows({343, 106}, icon_cell_size, wonder, 7), &art.wonder_icons[wonder]};
}

SheetCell terrain_cell(int number)
{
    const int terrain = number % terrain_picture_count;
    // One entry for each column of the sheet. The second column has cells that are counted and can
    // be shown, but no sprite.
    const std::array<Sprite*, 4> columns{&art.terrain_sprites[terrain], nullptr, &art.special_sprites[terrain][0],
                                         &art.special_sprites[terrain][1]};
    return {in_columns({1, 1}, tile_cell_size, number, terrain_picture_count), columns[number / terrain_picture_count]};
}

SheetCell overlay_cell(int number)
{
    constexpr int per_group = 16;
    const std::array groups{&art.river_sprites, &art.forest_sprites, &art.mountain_sprites, &art.hill_sprites};
    // Each group fills two rows of eight. Cell 37 is entry 5 of the mountains, in the fifth row;
    // cells 64 to 67 are the river mouths. `groups` is indexed only below 64, as it has four
    // entries.
    return {in_rows({1, 67}, tile_cell_size, number, 8), number < overlay_cells
                                                             ? &(*groups[number / per_group])[number % per_group]
                                                             : &art.river_mouth_sprites[number - overlay_cells]};
}

SheetCell coast_cell(int number)
{
    // The quarters of a group don't form a regular grid, so their places are listed, and each
    // further group lies 66 pixels to the right. Cell 5 is quarter 1 of group 1, at (100, 463).
    constexpr std::array<Point, 4> corners{{{1, 429}, {34, 463}, {1, 446}, {1, 463}}};
    const int group = number / 4;
    const int quarter = number % 4;
    return {Rect::from_size(corners[quarter] + Point{66 * group, 0}, {32, 16}), &art.ocean_quarters[group][quarter]};
}

SheetCell terrain_extra_cell(int number)
{
    if (number < single_terrain_extras) {
        const std::array pictures{&art.irrigation_sprite, &art.farmland_sprite,          &art.mine_sprite,
                                  &art.pollution_sprite,  &art.grassland_special_sprite, &art.hut_sprite};
        return {in_rows({456, 100}, tile_cell_size, number, 1), pictures[number]};
    }
    constexpr int per_row = 9;
    const int place = number - single_terrain_extras;
    // Nine roads fill the first row and nine railroads the second. Cell 17 is place 11, so it
    // holds railroad 2.
    return {in_rows({1, 364}, tile_cell_size, place, per_row),
            &(place < per_row ? art.road_sprites : art.railroad_sprites)[place % per_row]};
}

} // namespace

int sheet_cell_count(SheetKind kind)
{
    switch (kind) {
    case SheetKind::AdvanceIcons: return 20;
    case SheetKind::Cities: return city_picture_count;
    case SheetKind::CityExtras: return 4;
    case SheetKind::Flags: return 18;
    // The second number is the count of wonders, four rows of seven.
    case SheetKind::ImprovementIcons: return improvement_cells + 28;
    case SheetKind::ViewCursor: return 1;
    case SheetKind::Explosions: return 8;
    case SheetKind::Terrain: return 4 * terrain_picture_count;
    case SheetKind::TerrainOverlays: return overlay_cells + 4;
    case SheetKind::Coast: return 32;
    case SheetKind::TerrainExtras: return single_terrain_extras + 18;
    case SheetKind::Units: return unit_picture_count;
    }
    return 0;
}

SheetCell sheet_cell(SheetKind kind, int number)
{
    // The number indexes sprite arrays directly in several of the families, so it must be in range
    // before the switch.
    assert(number >= 0 && number < sheet_cell_count(kind));
    switch (kind) {
    case SheetKind::AdvanceIcons:
        return {in_columns({343, 211}, icon_cell_size, number, 4), &art.advance_icons[number]};
    case SheetKind::Cities: return city_cell(number);
    case SheetKind::CityExtras: return city_extra_cell(number);
    case SheetKind::Flags: return flag_cell(number);
    case SheetKind::ImprovementIcons: return improvement_cell(number);
    case SheetKind::ViewCursor: return {Rect::from_size({199, 256}, tile_cell_size), &art.view_cursor_sprite};
    case SheetKind::Explosions: return {in_columns({1, 356}, {32, 32}, number, 1), &art.explosion_sprites[number]};
    case SheetKind::Terrain: return terrain_cell(number);
    case SheetKind::TerrainOverlays: return overlay_cell(number);
    case SheetKind::Coast: return coast_cell(number);
    case SheetKind::TerrainExtras: return terrain_extra_cell(number);
    case SheetKind::Units: return {in_rows({1, 1}, unit_cell_size, number, 9), &art.unit_sprites[number]};
    }
    return {};
}

const Sprite* cell_guide(SheetKind kind)
{
    switch (kind) {
    case SheetKind::Cities:
    case SheetKind::CityExtras:
    // Cities, their extras and units share one cell size, and so one guide; the kinds below share
    // the tile size.
    case SheetKind::Units: return &art.editor_icons[unit_cell_guide];
    case SheetKind::ViewCursor:
    case SheetKind::Terrain:
    case SheetKind::TerrainOverlays:
    case SheetKind::TerrainExtras: return &art.editor_icons[terrain_cell_guide];
    default: return nullptr;
    }
}

} // namespace qor
