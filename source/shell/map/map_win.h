// MapWin: one of the eight windows onto the world. It lays a grid of diamonds over its client area, converts between
// squares and pixels, and paints into its own port, so that nothing flickers.
//
// To keep every open view up to date, use map_redraw.h; to open and close the windows, map_windows.h.
#pragma once

#include "model/records/tables.h"
#include "shell/map/tile_metrics.h"
#include "shell/window/qor_win.h"
#include "shell/window/sized_font.h"

#include <array>
#include <optional>
#include <vector>

namespace qor {

/// The bits of `MapViewState::follow_mode`: whose moves a view scrolls to show.
namespace FollowMode {
enum : int { Nothing = 0, OwnMoves = 1, OtherMoves = 2, AllMoves = 3, Count };
} // namespace FollowMode

/// Pixels are those of the view's port, and squares may lie off the map unless a comment says otherwise.
class MapWin : public QorWin, public TileMetrics {
public:
    static constexpr int no_cursor = -1;

    explicit MapWin(int index) : view_index(index) {}

    /// What is saved with the game: whether the view is open, its follow mode, centre and zoom.
    MapViewState& state() const { return map_view_states[view_index]; }
    bool is_main() const { return view_index == 0; }
    bool is_open() const { return is_main() || state().open != 0; }
    int zoom() const { return clamp(state().zoom, min_map_zoom, max_map_zoom); }

    // Geometry

    /// Unless a saved game is being resumed, it also looks at the middle of the world at normal zoom.
    void init_view();
    /// The top-left corner of the square's bounding box. Units and cities stand `half_h` higher.
    Point tile_to_pixel(int x, int y) const;
    /// The square under the point; nothing outside the client area.
    std::optional<Point> pixel_to_tile(Point pixel) const;
    /// The sector of the square's bounding box in which the point lies; `Direction::Centre` outside it.
    int direction_at(Point pixel, int x, int y) const;
    bool is_tile_visible(int x, int y) const;
    bool has_margin() const { return margin_x != 0 || margin_y != 0; }

    // Scrolling and zooming. Each redraws the view.

    void centre_on(int x, int y);
    void set_centre_x(int x) { centre_on(x, state().centre_y); }
    void set_centre_y(int y) { centre_on(state().centre_x, y); }
    /// Centres on the square if it is at or beyond the view's edge, and answers whether it did.
    bool scroll_to_show(int x, int y);
    /// Held within `min_map_zoom` and `max_map_zoom`.
    void set_zoom(int level);

    // Drawing into the port. An area is the squares within `radius` of one; a `viewer` of `none` sees everything.

    void draw_tile(int x, int y, int viewer);
    void draw_city_at(Point at, int x, int y);
    void draw_tile_units(Point at, int x, int y);
    /// On its own square, unless the blink hides it.
    void draw_unit(int unit);
    /// The top-left corner of the picture of a unit or city on that square.
    Point picture_position(int x, int y) const { return tile_to_pixel(x, y) - Point{0, half_h}; }
    /// All of them for a negative radius.
    void draw_city_names(int x, int y, int radius);
    Rect area_rect(int x, int y, int radius) const;
    void redraw_area(int x, int y, int radius, int viewer);

    // Copying from the port to the screen

    void show_area(int x, int y, int radius);
    void show_tile(int x, int y) { show_area(x, y, 0); }
    void show_all();

    // Both. These do nothing outside a game.

    void refresh_area(int x, int y, int radius, int viewer, bool show);
    void refresh_tile(int x, int y) { refresh_area(x, y, 0, viewing_nation, true); }
    void refresh_around(int x, int y) { refresh_area(x, y, 1, viewing_nation, true); }
    void refresh_cursor() { refresh_tile(cursor_x, cursor_y); }
    /// Lays the view out anew and paints all of it. Waiting input is discarded, unless `click_in_progress`.
    void redraw(int viewer, bool show);

    void update_title();

    const int view_index;
    int cursor_id = no_cursor; ///< The mouse cursor that the commands last gave the window.

    // Set by `layout_map_view`, like the tile metrics.
    int left_x = 0; ///< The first and last column and row laid out.
    int top_y = 0;
    int right_x = 0;
    int bottom_y = 0;
    int cols = 0; ///< The tile widths and heights that cover the client area...
    int rows = 0;
    int cols_ext = 0; ///< ...and the same with room for the diamonds that overlap its edges.
    int rows_ext = 0;
    int margin_x = 0; ///< Blank pixels on each side of a world smaller than the window.
    int margin_y = 0;
    SizedFont name_font{FontFamily::Serif};
    SizedFont small_font{FontFamily::Sans};
    std::optional<int> built_zoom; ///< Of the two masks.
    GRPort hit_mask;
    GRPort direction_mask;

private:
    void draw_stack_top(Point at, int unit);
    void draw_blinking_unit(Point at, int unit);
};

extern std::array<MapWin, map_view_count> map_views;

inline MapWin& main_map_view()
{
    return map_views[0];
}
/// The main view, and those others that are open.
std::vector<MapWin*> open_views();

/// Works out the grid from the view's size, centre and zoom.
void layout_map_view(MapWin& view);
void paint_map_view(MapWin& view, int viewer);

/// Whether `x`, wrapped if need be, is one of the `span` columns from `left` on.
bool x_in_span(int x, int left, int span);
bool tile_in_rect(int x, int y, int left, int top, int span_x, int span_y);

} // namespace qor
