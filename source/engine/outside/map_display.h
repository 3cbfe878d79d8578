// The main window as the rules see it: map views, status window and menus. The defaults show nothing.
#pragma once

#include "base/geometry.h"

#include <string_view>

namespace qor {

class MapDisplay {
public:
    virtual ~MapDisplay() = default;

    virtual void redraw_map_tile(int /*x*/, int /*y*/) {}
    virtual void redraw_map_around(int /*x*/, int /*y*/) {}
    virtual void redraw_map_area(int /*x*/, int /*y*/, int /*radius*/, int /*viewer*/, bool /*show*/) {}
    virtual void redraw_all_map_views(int /*viewer*/, bool /*show*/) {}
    virtual void redraw_cursor_all_views() {}
    virtual void update_view_titles() {}

    /// True when every view was re-centred, so that the square needs no redraw of its own.
    virtual bool bring_tile_into_view(int /*x*/, int /*y*/, int /*nation*/) { return false; }
    /// Centres the main view on the square, unless it already is.
    virtual void centre_view_on(int /*x*/, int /*y*/) {}
    virtual void close_extra_views() {}
    /// The mouse cursor for picking a paradrop's target; the next click drops the active unit.
    virtual void set_target_cursor() {}

    virtual void animate_unit_move(int /*unit*/, int /*x*/, int /*y*/, int /*direction*/) {}
    /// True when no open view shows the square, so that what happens there makes no sound either.
    virtual bool is_out_of_view(int /*x*/, int /*y*/) const { return false; }
    /// These two only draw; rules call them through engine/combat/explosions.h. False when no view shows the square.
    virtual bool animate_explosion(int /*x*/, int /*y*/) { return false; }
    virtual void animate_nuclear_blast(int /*x*/, int /*y*/) {}
    /// Which unit the views draw on top of that square's stack during a battle; `none` ends it.
    virtual void set_shown_unit(int /*unit*/, int /*x*/, int /*y*/) {}

    virtual void draw_nation_status(bool /*repaint_background*/) {}
    virtual void draw_turn_marker(int /*nation*/) {}
    virtual void refresh_status_window(bool /*show*/) {}

    virtual void update_menu_state() {}
    /// Makes the cheat-mode menu item agree with the options.
    virtual void update_cheat_mode_mark() {}

    /// Shows a scenario's title picture for a few seconds, if the file can be read.
    virtual void show_title_picture(std::string_view /*path*/) {}

    /// Loads the art and the popups' button labels again, after the scenario folder changed.
    virtual void reload_art() {}

    virtual Rect screen_rect() const { return {0, 0, 640, 480}; }
};

MapDisplay& map_display();

} // namespace qor
