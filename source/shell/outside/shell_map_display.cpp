/*
 * Gives the rules their view of the screen: calls on the `MapDisplay` interface are passed to the
 * shell's own functions for the map, status window, menus and art. The class holds no state. A few
 * methods do slightly more than forward, such as skipping needless work or joining several steps
 * or views into one answer.
 */
#include "shell/art/art_sprites.h"
#include "shell/commands/map_mouse.h"
#include "shell/map/map_animation.h"
#include "shell/map/map_redraw.h"
#include "shell/map/map_win.h"
#include "shell/map/map_windows.h"
#include "shell/menus/menu_state.h"
#include "shell/outside/shell_outside.h"
#include "shell/popup/popup_settings.h"
#include "shell/start/backdrop.h"
#include "shell/status/status_window.h"

#include <algorithm>

namespace qor {
namespace {

class ShellMapDisplay final : public MapDisplay {
public:
    // The `qor::` is needed here and in the methods like it. Inside the class the plain name finds
    // the member first, which would call itself without end.
    void redraw_map_tile(int x, int y) override { qor::redraw_map_tile(x, y); }
    void redraw_map_around(int x, int y) override { qor::redraw_map_around(x, y); }
    void redraw_map_area(int x, int y, int radius, int viewer, bool show) override
    {
        qor::redraw_map_area(x, y, radius, viewer, show);
    }
    void redraw_all_map_views(int viewer, bool show) override { qor::redraw_all_map_views(viewer, show); }
    void redraw_cursor_all_views() override { qor::redraw_cursor_all_views(); }
    void update_view_titles() override { update_map_view_titles(); }

    bool bring_tile_into_view(int x, int y, int nation) override { return qor::bring_tile_into_view(x, y, nation); }
    void centre_view_on(int x, int y) override
    {
        // Nothing is done when the main view is centred on the square already; a difference in
        // either coordinate is enough to move it.
        if (MapWin& view = main_map_view(); view.state().centre_x != x || view.state().centre_y != y)
            view.centre_on(x, y);
    }
    void close_extra_views() override { close_extra_map_views(); }
    void set_target_cursor() override { qor::set_target_cursor(); }

    void animate_unit_move(int unit, int x, int y, int direction) override
    {
        qor::animate_unit_move(unit, x, y, direction);
    }
    bool is_out_of_view(int x, int y) const override
    {
        const std::vector<MapWin*> views = open_views();
        // One view that shows the square is enough to make this false. With no view open it is
        // true, as `none_of` is for an empty list.
        return std::none_of(views.begin(), views.end(),
                            [=](const MapWin* view) { return view->is_tile_visible(x, y); });
    }
    bool animate_explosion(int x, int y) override { return qor::animate_explosion(x, y); }
    void animate_nuclear_blast(int x, int y) override { qor::animate_nuclear_blast(x, y); }
    void set_shown_unit(int unit, int x, int y) override { qor::set_shown_unit(unit, x, y); }

    void draw_nation_status(bool show) override { qor::draw_nation_status(show); }
    void draw_turn_marker(int nation) override { qor::draw_turn_marker(nation); }
    void refresh_status_window(bool show) override { qor::refresh_status_window(show); }

    // The answer whether a bar was redrawn is dropped, as the interface has no use for it.
    void update_menu_state() override { qor::update_menu_state(); }
    void update_cheat_mode_mark() override { update_cheat_menus(); }

    void show_title_picture(std::string_view path) override { qor::show_title_picture(path); }
    void reload_art() override
    {
        // Popup button labels are loaded along with the art, so one call renews both.
        load_popup_button_labels();
        load_game_art();
    }
    Rect screen_rect() const override { return QXScreenRect(); }
};

} // namespace

std::unique_ptr<MapDisplay> make_map_display()
{
    return std::make_unique<ShellMapDisplay>();
}

} // namespace qor
