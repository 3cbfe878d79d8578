// The map of a city's 21 squares, and putting citizens to work on them.
#include "engine/city/current_city.h"
#include "engine/network/net_hooks.h"
#include "model/map/geometry.h"
#include "model/text/labels.h"
#include "model/units/stacks.h"
#include "screens/city/city_commands.h"
#include "screens/city/city_drawing.h"
#include "screens/city/city_window.h"
#include "shell/art/art_sprites.h"
#include "shell/map/draw_pieces.h"
#include "shell/map/draw_tile.h"
#include "shell/window/drawing.h"

#include <algorithm>

namespace qor {
namespace {

/// From north to south, so that what stands on a square covers the squares behind it.
// clang-format off
constexpr std::array<Point, city_radius_size> drawing_order{{
              {-1, -3}, {1, -3},
         {-2, -2}, {0, -2}, {2, -2},
    {-3, -1}, {-1, -1}, {1, -1}, {3, -1},
         {-2, 0},  {0, 0},  {2, 0},
    {-3, 1},  {-1, 1},  {1, 1},  {3, 1},
         {-2, 2},  {0, 2},  {2, 2},
              {-1, 3},  {1, 3}}};
// clang-format on

constexpr int tiles_across = 4;
constexpr Point first_cell{-3, -3}; ///< The offset of the square that would fill the map's top-left cell.
constexpr int hit_map_colour_step = 16;

// In design units.
constexpr Point map_corner{5, 11};
constexpr int marks_inset = 8;
// The distance between rows of marks when a square has more than fit side by side.
constexpr int mark_row_height = 11;
constexpr int caption_height = 14;

/// The place of an offset in `radius_offsets`; `none` outside the city's area.
int radius_index(Point offset)
{
    // Only the first `city_radius_size` entries are searched; an offset found further on counts as
    // outside.
    const auto end = radius_offsets.begin() + city_radius_size;
    const auto found = std::find(radius_offsets.begin(), end, offset);
    return found == end ? none : static_cast<int>(found - radius_offsets.begin());
}

/// Around the diamonds; above it is room for what stands on the northernmost.
Rect map_area(const CityWin& win)
{
    const TileMetrics tile = win.tile();
    return Rect::from_size(win.regions.resources.top_left() + win.scale(map_corner) + Point{0, tile.half_h},
                           {tiles_across * tile.tile_w, tiles_across * tile.tile_h});
}

Point square_corner(const CityWin& win, Point offset)
{
    // Offsets count in half tiles, so the city's own square at {0, 0} lies 3 half widths right and
    // 3 half heights down from the map's corner.
    const Point halves = offset - first_cell;
    return map_area(win).top_left() + Point{halves.x * win.tile().half_w, halves.y * win.tile().half_h};
}

void draw_intruder(CityWin& win, Point square, Point at)
{
    for (const int unit : units_at(square.x, square.y)) {
        // Shows just the first unit of the stack that can attack; a stack without one is not
        // drawn.
        if (unit_types[units[unit].type].attack > 0) {
            draw_unit(win, unit, {UnitDrawFlag::StackShield, UnitDrawFlag::TopOfStack, UnitDrawFlag::HealthBar}, at.x,
                      at.y, win.tile_zoom());
            return;
        }
    }
}

void draw_square(CityWin& win, Point offset)
{
    // Only x wraps round the world; y is passed on as it comes out.
    const Point square{wrap_x(this_city::record().x + offset.x), this_city::record().y + offset.y};
    const int index = radius_index(offset);
    const Point at = square_corner(win, offset);
    draw_map_tile(win, at, square.x, square.y, this_city::owner(), win.tile_zoom(), index);

    const Flags<CityTileFlag> flags = city_calc.tile_flags[index];
    // Cities and units stand half a tile above the corner of the ground, which is why `map_area`
    // begins that much lower.
    const Point raised{at.x, at.y - win.tile().half_h};
    if (flags.has(CityTileFlag::City)) {
        if (const int city = city_at(square.x, square.y); city != none)
            draw_city(win, city, CityDrawFlag::NoSizeBox, raised.x, raised.y, win.tile_zoom());
    } else if (flags.has(CityTileFlag::ForeignUnit)) {
        draw_intruder(win, square, raised);
    }
    // The neighbour's mark is left out where the square is unavailable or holds a city.
    if (flags.has(CityTileFlag::UsedByNeighbour) && !flags.has_any({CityTileFlag::Unavailable, CityTileFlag::City})) {
        const ScopedScale to_tile(win.tile_zoom() + zoom_unit, zoom_unit);
        art_sprites.inside_radius_sprite.Draw(win, at.x, at.y);
    }
}

void draw_yield_marks(CityWin& win, Point offset)
{
    // This call must come before the marks are counted, as they are read from the tile figures in
    // `city_calc`.
    add_tile_yield(radius_index(offset), false);
    std::vector<CityIcon> marks;
    // A negative count would turn into a huge unsigned one in `insert`, so it is held at zero.
    marks.insert(marks.end(), std::max(city_calc.tile_food, 0), CityIcon::FoodMark);
    marks.insert(marks.end(), std::max(city_calc.tile_shields, 0), CityIcon::ShieldMark);
    marks.insert(marks.end(), std::max(city_calc.tile_trade, 0), CityIcon::TradeMark);
    // A worked square that yields nothing still gets a mark, so that it can be seen to be worked.
    if (marks.empty())
        marks.push_back(CityIcon::NothingMark);

    const int count = static_cast<int>(marks.size());
    const int mark_width = win.scale(city_mark_size) + 1;
    const int width = win.tile().tile_w - 2 * win.scale(marks_inset);
    // The step is that of one row of all the marks; a row holds only as many as fit side by side.
    const int step = compute_row_spacing(count, mark_width, width).step;
    // At least one mark a row, so the remainder and division below have no zero divisor. A width
    // of 50 with marks of 12 gives 4 a row, so 6 marks make rows of 4 and 2.
    const int per_row = std::max(width / mark_width, 1);
    const Point first =
        square_corner(win, offset) + Point{win.scale(marks_inset), win.tile().half_h - win.scale(city_mark_size) / 2};
    for (int mark = 0; mark < count; ++mark)
        draw_zoomed(win, city_icon(marks[mark]),
                    first + Point{mark % per_row * step, mark / per_row * win.scale(mark_row_height)});
}

void paint_resources(CityWin& win)
{
    // All the squares are drawn before any yield marks, or a square further south could cover the
    // marks of one behind it.
    for (const Point offset : drawing_order)
        draw_square(win, offset);
    win.spots.remove_kind(CitySpot::RadiusMap);
    // One spot covers the whole map; `square_at` works out the square from the point.
    win.spots.add(0, CitySpot::RadiusMap, map_area(win));
    for (const Point offset : drawing_order) {
        if (is_tile_worked(current_city, radius_index(offset)))
            draw_yield_marks(win, offset);
    }
    const Rect& map = win.regions.radius_map;
    set_ink(CityColour::Heading, CityColour::FoodShadow);
    draw_text_centred(win, label_text(Label::ResourceMap), map.left, map.bottom - win.scale(caption_height),
                      map.width());
    draw_city_resource_rows(win);
}

/// The map is a grid of cells, each a diamond and the corners of its four neighbours; the hit map tells which.
int square_at(const CityWin& win, Point at)
{
    if (!map_area(win).contains(at))
        return none;
    const TileMetrics tile = win.tile();
    const Point inside = at - map_area(win).top_left();
    // Gives the offset of the cell's own diamond, two half tiles per cell. With tiles of 64 by 32,
    // a point at 70, 40 is in cell 1, 1, which is offset {-1, -1}.
    Point offset = first_cell + Point{2 * (inside.x / tile.tile_w), 2 * (inside.y / tile.tile_h)};
    const int pixel = win.tile_hit_map.GetPixel(inside.x % tile.tile_w, inside.y % tile.tile_h);
    // The hit map's colours rise in steps of 16. The first step gives 0, the diamond itself; a
    // higher one names the neighbour whose corner was hit, and its diagonal offset is added. The
    // result may still lie outside the city's area, in which case `radius_index` gives `none`.
    const int corner = (pixel - Colour::first_picture_colour) / hit_map_colour_step;
    if (corner >= 1 && corner < static_cast<int>(diagonal_offsets.size()))
        offset += diagonal_offsets[corner - 1];
    return radius_index(offset);
}

// A worked square is freed, and a free one is given to a specialist. The centre, or a free square
// when there are no specialists, clears the whole layout instead.
void reassign_worker(int square)
{
    const bool centre = square == city_centre_index;
    if (!centre && is_tile_worked(current_city, square)) {
        // The square and the specialist count change together, here and in the last branch, so the
        // number of citizens stays the same.
        set_tile_worked(current_city, square, false);
        adjust_specialist_count(1);
    } else if (!centre && !city_calc.tile_flags[square].empty()) {
        // A square with any flag set cannot be taken, and the layout stays as it was.
        return;
    } else if (centre || city_calc.specialists == 0) {
        // The next computation places everybody afresh.
        this_city::record().worked_tiles = 0;
    } else {
        set_tile_worked(current_city, square, true);
        adjust_specialist_count(-1);
    }
}

} // namespace

void draw_city_resource_map(CityWin& win, bool show)
{
    draw_region(win, win.regions.resources, show, paint_resources);
}

void toggle_worked_tile(Point at)
{
    if (!select_city_to_command())
        return;
    // `reassign_worker` reads the tile flags and the specialist count, so these must be up to date
    // for the selected city.
    recalc_city(false);
    const int square = square_at(city_win(), at);
    // A point outside the city's squares is turned away before the lock is asked for, so that no
    // lock is left without its release.
    if (square == none || net_lock_for_change(none, none, 0))
        return;
    reassign_worker(square);
    net_unlock_after_change();
    // Follows the change, so that the window shows the new layout, including one that was cleared
    // to be placed afresh.
    refresh_city_core();
}

} // namespace qor
