/*
 * Passes each drawing request on to the open map views, asking open_views() for them afresh, and
 * scrolls those that follow a nation's moves.
 */
#include "shell/map/map_redraw.h"

#include "base/resettable.h"
#include "engine/turn/loop_state.h"
#include "shell/map/map_win.h"

namespace qor {
namespace {

const OnReset reset_flags{[] { click_in_progress = blink_phase = view_scrolled = false; }};

} // namespace

bool is_lit_phase(bool phase)
{
    // The lit phase is `false` while moving pieces and `true` while viewing them.
    return phase == (view_mode == ViewMode::ViewPieces);
}

void redraw_map_tile(int x, int y)
{
    for (MapWin* view : open_views())
        view->refresh_tile(x, y);
}

void redraw_map_around(int x, int y)
{
    for (MapWin* view : open_views())
        view->refresh_around(x, y);
}

void redraw_map_area(int x, int y, int radius, int viewer, bool show)
{
    for (MapWin* view : open_views())
        view->refresh_area(x, y, radius, viewer, show);
}

void redraw_all_map_views(int viewer, bool show)
{
    for (MapWin* view : open_views())
        view->redraw(viewer, show);
}

void redraw_cursor_all_views()
{
    for (MapWin* view : open_views())
        view->refresh_cursor();
}

bool bring_tile_into_view(int x, int y, int nation)
{
    // A negative nation gives both bits (3), so a view that follows either kind of move matches;
    // one set to `Nothing` (0) does not.
    const int moves = nation < 0                 ? FollowMode::AllMoves
                      : nation == viewing_nation ? FollowMode::OwnMoves
                                                 : FollowMode::OtherMoves;
    bool all_moved = true;
    for (MapWin* view : open_views()) {
        // Worked out before `all_moved` is consulted, so a view that stays put does not keep later
        // ones from scrolling.
        const bool moved = (view->state().follow_mode & moves) != 0 && view->scroll_to_show(x, y);
        all_moved = all_moved && moved;
    }
    return all_moved;
}

} // namespace qor
