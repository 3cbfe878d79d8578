// Painting a view, whole or in part, and copying the result to the screen.
#include "engine/turn/loop_state.h"
#include "model/map/geometry.h"
#include "qx/pc/pump.h"
#include "shell/art/art_sprites.h"
#include "shell/map/draw_tile.h"
#include "shell/map/map_redraw.h"
#include "shell/map/map_win.h"
#include "shell/map/overview.h"
#include "shell/map/placed_window.h"

#include <algorithm>

namespace qor {
namespace {

int unless_revealed(int viewer)
{
    // With the map revealed, squares are drawn for `none` instead of a nation. Direct calls to
    // `redraw_area` and `draw_tile` skip this step.
    return game.reveal_all != 0 ? none : viewer;
}

bool is_in_a_city_radius(int x, int y, int nation)
{
    // Only the first `city_count` entries are in use. The scan runs for each square drawn while
    // the grid is on.
    return std::any_of(cities.begin(), cities.begin() + game.city_count, [&](const City& city) {
        return city.owner == nation && real_distance(city.x, city.y, x, y) <= city_reach;
    });
}

void draw_view_cursor(MapWin& view)
{
    // Nothing here erases the cursor. In the dark phase it vanishes because `refresh_area`
    // repaints the squares first.
    const bool lit = view_mode == ViewMode::ViewPieces && blink_phase && awaiting_orders;
    if (!lit || !view.is_main() || !view.is_tile_visible(cursor_x, cursor_y))
        return;
    const SpriteZoom scale(view.zoom());
    const Point at = view.tile_to_pixel(cursor_x, cursor_y);
    art_sprites.view_cursor_sprite.Draw(view, at.x, at.y);
}

} // namespace

void MapWin::draw_tile(int x, int y, int viewer)
{
    const Point at = tile_to_pixel(x, y);
    // Squares off the map are passed on too, since the view reaches past the world's rim. The
    // tests for cities and units come only after the map check.
    draw_map_tile(*this, at, x, y, viewer, zoom());
    QXPumpMedia(); // A full repaint is long enough for the sound to run dry.
    if (!is_on_map(x, y))
        return;
    if (!terrain_only) {
        // The city goes first, so that a unit shown on it lies on top.
        draw_city_at(at, x, y);
        draw_tile_units(at, x, y);
    }
    if (option_on(GameOption::MapGrid)) {
        const SpriteZoom scale(zoom());
        const bool inside = is_in_a_city_radius(x, y, viewer);
        (inside ? art_sprites.inside_radius_sprite : art_sprites.outside_radius_sprite).Draw(*this, at.x, at.y);
    }
}

Rect MapWin::area_rect(int x, int y, int radius) const
{
    const Point at = tile_to_pixel(x, y);
    // For radius 1 and 64 by 32 tiles, `across` is 3: the area is 192 by 112 pixels and starts 64
    // left of and 48 above the square. The top half tile beyond the outermost row makes room for
    // pieces, which are drawn that much higher.
    const int across = 2 * radius + 1;
    return Rect::from_size(at.x - radius * tile_w, at.y - across * half_h, across * tile_w, (2 * across + 1) * half_h)
        .intersected(client_rect);
}

void MapWin::redraw_area(int x, int y, int radius, int viewer)
{
    const Rect area = area_rect(x, y, radius);
    if (area.empty())
        return;
    // Squares around the area are drawn as well and would otherwise spill over their finished
    // neighbours. The full clip has to be restored at the end.
    SetClip(area);
    // Above the centre a diamond of squares is enough. Below it the rows keep their full width, because what stands on
    // those squares reaches up into the area.
    const int extent = 2 * (radius + 1);
    // Radius 1 gives extent 4. Row -3 has reach 1 and draws dx -1 and 1; row 3 has reach 3 and
    // draws -3 to 3. The `dy & 1` keeps dx and dy both odd or both even, as squares require.
    for (int dy = -extent; dy <= extent; ++dy) {
        const int reach = extent - (dy <= 0 ? -dy : dy & 1);
        for (int dx = -reach; dx <= reach; dx += 2) {
            // Squares a full extent to the side only touch the area's border, so they are skipped.
            if (std::abs(dx) != extent && is_tile_visible(wrap_x(x + dx), y + dy))
                draw_tile(wrap_x(x + dx), y + dy, viewer);
        }
    }
    // Names come after all squares, which would paint over them.
    draw_city_names(x, y, radius);
    SetClip(client_rect);
}

void paint_map_view(MapWin& view, int viewer)
{
    // A view as wide as the world has no square for the half diamonds at its right edge.
    if (view.has_margin() || 2 * view.cols_ext > world_map.width)
        view.FillClip(Colour::Black);
    // Rows run from top to bottom, so pieces reaching up cover the row behind. Even rows start
    // half a tile outside and take `cols_ext` squares; odd rows start one step further in and take
    // `cols`.
    for (int row = 0; row <= view.rows + view.rows_ext; ++row) {
        const int indent = row & 1;
        const int count = indent == 0 ? view.cols_ext : view.cols;
        for (int column = 0; column < count; ++column)
            view.draw_tile(wrap_x(view.left_x + indent + 2 * column), view.top_y + row, viewer);
    }
    // A negative radius lifts the distance limit, so x and y are not used.
    view.draw_city_names(0, 0, -1);
}

void MapWin::show_area(int x, int y, int radius)
{
    show_rect(*this, area_rect(x, y, radius));
}

void MapWin::show_all()
{
    QXPumpMedia();
    show_rect(*this, bounds());
    QXPumpMedia();
}

void MapWin::refresh_area(int x, int y, int radius, int viewer, bool show)
{
    if (!game_running)
        return;
    // The cursor must follow the repaint, and the copy to the screen comes after both.
    redraw_area(x, y, radius, unless_revealed(viewer));
    draw_view_cursor(*this);
    if (show)
        show_area(x, y, radius);
}

void MapWin::redraw(int viewer, bool show)
{
    if (!game_running || !has_window())
        return;
    layout();
    // Each full repaint computes the grid anew, which is how a changed centre, zoom or window size
    // takes effect.
    layout_map_view(*this);
    paint_frame();
    paint_map_view(*this, unless_revealed(viewer));
    if (show) {
        show_all();
        if (is_main())
            draw_overview_map();
    }
    if (!click_in_progress)
        QXFlushInput();
}

} // namespace qor
