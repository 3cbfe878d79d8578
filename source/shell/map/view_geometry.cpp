// A view's grid, the conversions between squares and pixels, and scrolling.
#include "engine/turn/loop_state.h"
#include "model/map/geometry.h"
#include "shell/art/art_sprites.h"
#include "shell/map/map_redraw.h"
#include "shell/map/map_win.h"

#include <algorithm>

namespace qor {
namespace {

/// Both masks number their regions in steps of 16 palette entries.
int mask_region(const GRPort& mask, Point at)
{
    // Offsets 0 to 15 from the first picture colour give region 0, 16 to 31 give region 1, and so
    // on. Other pixels can give numbers outside the expected ones, so callers test the range.
    return (mask.GetPixel(at.x, at.y) - Colour::first_picture_colour) >> 4;
}

int divide_rounding_down(int value, int divisor)
{
    // C++ division drops towards zero, which would merge the cells on both sides of 0. With
    // divisor 64, -5 gives 0 - 1 = -1, while -64 has no remainder and stays -1. The divisor must
    // be positive.
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

void count_columns_and_rows(MapWin& view)
{
    // Rounded up, so that a partly visible tile counts. With a client width of 640 and tiles 64
    // wide, `cols` is 703 / 64 = 10 and `cols_ext` is 735 / 64 = 11. The extended count serves the
    // rows that begin half a tile outside the left edge.
    view.cols = (view.client_width + view.tile_w - 1) / view.tile_w;
    view.rows = (view.client_height + view.tile_h - 1) / view.tile_h;
    view.cols_ext = (view.client_width + 3 * view.half_w - 1) / view.tile_w;
    view.rows_ext = (view.client_height + 3 * view.half_h - 1) / view.tile_h;
    view.margin_x = view.margin_y = 0;

    // The squares of one row lie two apart in x, so a row holds only half the world's width. A
    // wider view is capped there and centred by the margin.
    if (view.cols > world_map.width / 2) {
        view.cols = world_map.width / 2;
        view.margin_x = (view.client_width - view.cols * view.tile_w) >> 1;
        view.cols_ext = view.cols + 1;
    }
    if (view.rows > world_map.height) {
        view.rows = world_map.height / 2;
        view.margin_y = (view.client_height - view.rows * view.tile_h) >> 1;
        view.rows_ext = world_map.height + 1;
    }
}

// Needs the counts from `count_columns_and_rows`. The view spans 2 * `cols` steps, so centre 40
// with 10 columns starts at 30.
void place_grid(MapWin& view)
{
    MapViewState& state = view.state();
    state.centre_x = wrap_i16(wrap_x(state.centre_x));
    int left = wrap_x(state.centre_x - view.cols);
    int top = state.centre_y - view.rows;
    if (is_flat_world())
        left = std::min(left, world_map.width + 1 - 2 * view.cols);
    top = std::min(top, world_map.height + 1 - 2 * view.rows);

    // A corner of -1 puts square 0 flush with the client edge, because `tile_to_pixel` subtracts
    // one more step. This lower limit is applied last, so it wins when the world is smaller than
    // the view.
    view.top_y = std::max(top, -1);
    // The corner has to be a square, so its two coordinates are both odd or both even.
    view.left_x = snap_to_tile(std::max(left, -1), view.top_y).x;
    view.right_x = wrap_x(view.left_x + 2 * (view.cols_ext - 1));
    view.bottom_y = view.top_y + 2 * (view.rows_ext - 1);
}

void build_masks(MapWin& view)
{
    // The masks are drawn at the view's own zoom, so one mask pixel answers for one screen pixel.
    // The zoom is noted to let later layouts skip this work.
    view.built_zoom = view.zoom();
    view.hit_mask.SetSize(view.tile_w, view.tile_h);
    view.direction_mask.SetSize(view.tile_w, view.tile_h);
    const SpriteZoom scale(view.zoom());
    art_sprites.hit_mask_sprite.Draw(view.hit_mask, 0, 0);
    art_sprites.direction_mask_sprite.Draw(view.direction_mask, 0, 0);
}

} // namespace

void MapWin::init_view()
{
    MapViewState& saved = state();
    saved.follow_mode = is_main() ? FollowMode::OwnMoves : FollowMode::Nothing;
    cursor_id = no_cursor;
    // Forces the next layout to build the masks again.
    built_zoom.reset();
    // A resumed game keeps the zoom and centre it was saved with.
    if (resume_nation != 0)
        return;
    saved.zoom = normal_zoom;
    saved.centre_y = wrap_i16(world_map.height / 2);
    saved.centre_x = wrap_i16(snap_to_tile(world_map.width / 2, saved.centre_y).x);
}

// The order matters: the tile metrics feed the counts, the counts place the grid, and the masks
// take their size from the metrics.
void layout_map_view(MapWin& view)
{
    view.state().zoom = wrap_i16(view.zoom());
    static_cast<TileMetrics&>(view) = TileMetrics(view.zoom());
    count_columns_and_rows(view);
    place_grid(view);
    if (view.built_zoom != view.zoom())
        build_masks(view);
    view.name_font.set_size(view.tile_h * 3 / 5);
    view.small_font.set_size(view.tile_h / 4);
}

Point MapWin::tile_to_pixel(int x, int y) const
{
    // Wrapping the difference keeps squares beyond the seam to the right of the corner: in a round
    // world 80 wide with `left_x` 70, x = 2 is 12 steps away. The final -1 leaves the corner's own
    // column half a tile outside.
    return {client_x + margin_x + half_w * (wrap_x(x - left_x) - 1), client_y + margin_y + half_h * (y - top_y - 1)};
}

std::optional<Point> MapWin::pixel_to_tile(Point pixel) const
{
    if (!client_rect.contains(pixel))
        return std::nullopt;
    const Point in_grid = pixel - Point{client_x + margin_x, client_y + margin_y};
    const int column = divide_rounding_down(in_grid.x, tile_w);
    const int line = divide_rounding_down(in_grid.y, tile_h);

    // A cell holds one whole diamond, and in its corners a quarter of each of the four around it.
    Point square{left_x + 2 * column + 1, top_y + 2 * line + 1};
    const int corner = mask_region(hit_mask, in_grid - Point{column * tile_w, line * tile_h});
    if (corner >= 1 && corner <= 4)
        square += diagonal_offsets[corner - 1];
    // Only x is wrapped. In a margin or at the rim y can lie off the map, so callers must check
    // it.
    return Point{wrap_x(square.x), square.y};
}

int MapWin::direction_at(Point pixel, int x, int y) const
{
    const Rect box = Rect::from_size(tile_to_pixel(x, y), {tile_w, tile_h});
    if (!box.contains(pixel) || !client_rect.contains(pixel))
        return Direction::Centre;
    const int sector = mask_region(direction_mask, pixel - box.top_left());
    return sector >= 0 && sector < direction_count ? sector : Direction::Centre;
}

bool x_in_span(int x, int left, int span)
{
    if (!is_flat_world()) {
        // In a world 80 wide, with left 70 and span 20, x = 5 becomes 85 and is inside. With left
        // -1, x = 79 becomes -1. An x that the first step moved too far is brought back by the
        // second.
        if (x < left)
            x += world_map.width;
        if (x >= left + span)
            x -= world_map.width;
    }
    return x >= left && x < left + span;
}

bool tile_in_rect(int x, int y, int left, int top, int span_x, int span_y)
{
    return x_in_span(x, left, span_x) && y >= top && y < top + span_y;
}

bool MapWin::is_tile_visible(int x, int y) const
{
    // These are the squares `paint_map_view` draws. With 10 and 11 columns the span is 21, from
    // `left_x` to `left_x` + 20, which is the last extended column.
    return tile_in_rect(x, y, left_x, top_y, cols + cols_ext, rows + rows_ext + 1);
}

void MapWin::centre_on(int x, int y)
{
    // The centre is stored as asked; the layout inside `redraw` then keeps the grid within the
    // world.
    state().centre_x = wrap_i16(wrap_x(x));
    state().centre_y = wrap_i16(y);
    redraw(viewing_nation, true);
}

void MapWin::set_zoom(int level)
{
    state().zoom = wrap_i16(clamp(level, min_map_zoom, max_map_zoom));
    redraw(viewing_nation, true);
}

bool MapWin::scroll_to_show(int x, int y)
{
    // With width 80, 10 columns and `left_x` 62, the right edge is 82. Square 3 must count as 83
    // to be compared with it.
    const bool just_past_seam = !is_flat_world() && x <= 2 * cols && left_x >= world_map.width - 2 * cols;
    if (just_past_seam)
        x += world_map.width;

    // No view can scroll the world's own rim away from its edge, so squares there count as lying further in.
    bool at_edge = false;
    // A margin means the whole width is already in view, so this axis never asks for scrolling.
    if (margin_x == 0) {
        if (is_flat_world())
            x = clamp(x, 2, world_map.width - 3);
        const int right = left_x + 2 * (cols_ext - 1);
        at_edge = x <= left_x + 1 || x >= right - 1;
    }
    if (margin_y == 0) {
        y = clamp(y, 2, world_map.height - 3);
        at_edge = at_edge || y <= top_y + 1 || y >= bottom_y - 1;
    }
    if (!at_edge)
        return false;

    view_scrolled = true;
    // Set before the repaint: true lights the view cursor, false shows the blinking unit, so
    // either is visible right after scrolling.
    blink_phase = view_mode == ViewMode::ViewPieces;
    centre_on(x, y);
    return true;
}

} // namespace qor
