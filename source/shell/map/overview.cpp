/*
 * Draws the world as a grid of small coloured cells and turns clicks on them back into squares.
 * draw_overview_map() lays the grid out from the client area and the main view's centre, then
 * paints the cells and the outline. refresh_overview_area(), the click handlers and
 * overview_square_to_pixel() all rely on the grid as last laid out, so what they compute matches
 * the picture on the screen. Nothing is painted while `overview_hidden` is set.
 */
#include "shell/map/overview.h"

#include "base/resettable.h"
#include "engine/turn/loop_state.h"
#include "model/cities/city_queries.h"
#include "model/map/geometry.h"
#include "model/map/tiles.h"
#include "qx/pc/pump.h"
#include "shell/art/art_sprites.h"
#include "shell/map/draw_pieces.h"
#include "shell/map/map_redraw.h"
#include "shell/map/map_win.h"
#include "shell/map/map_windows.h"
#include "shell/map/placed_window.h"
#include "shell/window/drawing.h"

#include <algorithm>

namespace qor {

QorWin overview_window;

namespace {

constexpr Size smallest_overview{40, 25};
constexpr Size default_overview{160, 100};
constexpr int wide_overview_width = 240;
constexpr int overview_cursor = 511;
constexpr int blank_colour = 0;

/// One cell for each square. Odd rows are shifted by half a cell, as the map's own are.
struct Grid {
    int cell_w = 2;
    int cell_h = 1;
    int cols = 0;
    int rows = 0;
    int left_x = 0;
    int top_y = 0;
    Point origin; ///< Of the first cell, in the window's port.

    // Takes a map row, not a grid row: with cells 4 wide, row 5 is shifted by 2 pixels and row 6
    // by none.
    int indent(int y) const { return (y & 1) * cell_w / 2; }

    Point square(int column, int row) const
    {
        const int y = top_y + row;
        // Squares in a row are two apart in x, hence the doubling; snapping then fits x to the
        // row's parity.
        return snap_to_tile(wrap_x(left_x + 2 * column), y);
    }

    Rect cell(int column, int row) const
    {
        return Rect::from_size(origin + Point{column * cell_w + indent(top_y + row), row * cell_h}, {cell_w, cell_h});
    }
};
Grid grid;

const OnReset reset_overview{[] {
    grid = {};
    overview_hidden = true;
}};

// For a 40 by 50 map in a 160 by 100 client area, the cell height is min(4, 2) = 2 and the width
// 4. That gives 20 columns and 50 rows, and an origin 40 pixels in from the left to centre them.
void layout_overview()
{
    const Rect client = overview_window.client_rect;
    // At least 1, since both are divided by below.
    const int map_width = std::max<int>(world_map.width, 1);
    const int map_height = std::max<int>(world_map.height, 1);
    grid.cell_h = std::max(std::min(client.width() / map_width, client.height() / map_height), 1);
    grid.cell_w = 2 * grid.cell_h;
    // Half a cell is kept free for the shift of odd rows.
    grid.cols = std::min((client.width() - grid.cell_w / 2) / grid.cell_w, map_width / 2);
    grid.rows = std::min(client.height() / grid.cell_h, map_height);
    grid.origin = client.top_left() + Point{clamp(client.width() - grid.cols * grid.cell_w, 0, 999) / 2,
                                            clamp(client.height() - grid.rows * grid.cell_h, 0, 999) / 2};

    const MapViewState& view = main_map_view().state();
    grid.top_y = clamp(view.centre_y - grid.rows / 2, 0, map_height - grid.rows);
    // The grid spans 2 * cols in x, so going back by `cols` puts the main view's centre in the
    // middle. A flat world cannot run past its edge, so there the grid is pushed inwards instead.
    int left = wrap_x(view.centre_x - grid.cols);
    if (is_flat_world())
        left = clamp(left, 0, map_width - 2 * grid.cols);
    grid.left_x = snap_to_tile(left, grid.top_y).x;
}

/// Draws the cells of the squares that `wanted` picks, and answers the rectangle around them.
template <typename Filter>
Rect draw_cells(Filter wanted)
{
    Rect drawn;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.cols; ++column) {
            const Point square = grid.square(column, row);
            if (!is_on_map(square.x, square.y) || !wanted(square))
                continue;
            const Rect cell = grid.cell(column, row);
            fill_rect(overview_window, cell, overview_square_colour(square.x, square.y));
            drawn = drawn.united(cell);
        }
    }
    return drawn;
}

void draw_overview_frame()
{
    const MapWin& view = main_map_view();
    if (view.has_margin())
        return;
    const Point first = overview_square_to_pixel(view.left_x, view.top_y);
    const Point last = overview_square_to_pixel(view.right_x, view.bottom_y);
    // Where the view or the grid crosses the world's seam, the view's left edge may land to the
    // right of its right edge, so the two are put in order.
    draw_outline_corners(overview_window, {std::min(first.x, last.x), first.y}, std::max(first.x, last.x), last.y,
                         Colour::White);
}

/// The square that a click picks: in the margins, the nearest one.
std::optional<Point> clicked_square(Point at)
{
    // The bounds are tested first, so a click outside the client area brings up no notice about
    // the city window.
    if (!overview_window.client_rect.contains(at) || refused_during_city_visit())
        return std::nullopt;
    at -= grid.origin;
    // The row comes first because its shift affects the column. With 4 by 2 cells and `top_y` 0,
    // the point (13, 11) is in row 5, shifted by 2, so its column is (13 - 2) / 4 = 2.
    const int row = clamp(at.y / grid.cell_h, 0, grid.rows - 1);
    const int column = clamp((at.x - grid.indent(grid.top_y + row)) / grid.cell_w, 0, grid.cols - 1);
    const Point square = grid.square(column, row);
    return is_on_map(square.x, square.y) ? std::optional(square) : std::nullopt;
}

void overview_left_click(Point at)
{
    if (const auto square = clicked_square(at))
        main_map_view().centre_on(square->x, square->y);
}

void overview_right_click(Point at)
{
    const auto square = clicked_square(at);
    const auto view =
        std::find_if(map_views.begin(), map_views.end(), [](const MapWin& each) { return !each.is_open(); });
    // Nothing opens once all the views are in use. The main view is never picked, as it always
    // counts as open.
    if (!square || view == map_views.end())
        return;
    create_map_view_window(*view);
    // Comes after the creation, which may set the view to the middle of the world.
    view->centre_on(square->x, square->y);
}

} // namespace

Point overview_square_to_pixel(int x, int y)
{
    // In a world 80 wide with the grid starting at 70, x = 2 gives -68, then 12, and so column 6.
    int across = x - grid.left_x;
    if (across < 0 && !is_flat_world())
        across += world_map.width;
    return grid.cell(across >> 1, y - grid.top_y).top_left();
}

// The order of the tests is the order of precedence: unseen squares hide everything, a known city
// covers the cursor, and the cursor covers the terrain.
int overview_square_colour(int x, int y)
{
    if (!is_on_map(x, y) || (game.reveal_all == 0 && !tile_seen_by(x, y, viewing_nation)))
        return Colour::Black;
    if (const int city = city_at(x, y); city != none && viewer_knows_city(city) && is_nation_slot(cities[city].owner))
        return nation_colours[cities[city].owner].border;
    if (awaiting_orders && is_lit_phase(blink_phase) && x == cursor_x && y == cursor_y)
        return Colour::White;
    return is_ocean(x, y) ? Colour::Ocean : Colour::Land;
}

void draw_overview_map()
{
    if (overview_hidden || !game_running)
        return;
    QorWin& window = overview_window;
    window.layout();
    set_draw_port(&window);
    layout_overview();
    window.SetClip(window.client_rect);
    // The cells leave the margins and the ends of shifted rows uncovered, so these are blanked
    // first.
    fill_port_clip(window, blank_colour);
    draw_cells([](Point) { return true; });
    QXPumpMedia();
    draw_overview_frame();
    window.paint_frame();
    show_rect(window, window.bounds());
    QXPumpMedia();
}

void refresh_overview_area(int x, int y, int radius)
{
    if (overview_hidden || !game_running)
        return;
    const Rect drawn = draw_cells([&](Point square) { return step_distance(square.x, square.y, x, y) <= radius; });
    // The new cells may have painted over the outline, so it is drawn again before they are shown.
    draw_overview_frame();
    show_rect(overview_window, drawn);
}

void default_overview_rect()
{
    const int room = QXClientWidth(main_window);
    const bool wide = room + QXFrameWidth(main_window) > large_screen_width;
    const int width = (wide ? wide_overview_width : default_overview.width) + 2 * default_border_width + border_cx2;
    // A world with fewer than 100 rows gets a lower window, at one pixel a row.
    const int height = std::min<int>(default_overview.height, world_map.height) + default_title_bar_height +
                       default_border_width + border_cy2;
    window_layout.overview = Rect::from_size(room - width, 0, width, height);
}

void create_overview_window()
{
    if (!resuming_window_layout())
        default_overview_rect();
    // This clears `overview_hidden`, without which the first paint below would draw nothing.
    create_side_window(overview_window, Label::OverviewTitle, window_layout.overview, smallest_overview,
                       overview_hidden, draw_overview_map);
    overview_window.on_left_click = overview_left_click;
    overview_window.on_right_click = overview_right_click;
    QXLoadCursor(overview_window, overview_cursor);
    paint_and_show_window(overview_window);
}

void close_overview_window()
{
    overview_hidden = true;
    overview_window.close();
}

} // namespace qor
