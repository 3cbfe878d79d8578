/*
 * Creates the windows that surround or show the map and gives them their common behaviour.
 * create_placed_window() sets the size, the keys and the callbacks that record the window's place;
 * create_side_window() builds on it with minimising and restoring. Windows are created first and
 * shown later through paint_and_show_window(), which leaves callers time to add their own
 * handlers.
 */
#include "shell/map/placed_window.h"

#include "base/numbers.h"
#include "base/resettable.h"
#include "engine/city/city_calc.h"
#include "engine/turn/loop_state.h"
#include "model/records/tables.h"
#include "model/text/labels.h"
#include "shell/map/map_input.h"

namespace qor {
namespace {

constexpr int sizing_edge = 6;
constexpr int game_icon = 1;

const OnReset reset_input{[] { map_input = {}; }};

/// A place from a damaged saved game may have any size.
Size window_size_for(const Rect& place, Size smallest)
{
    const Rect screen = QXScreenRect();
    // A window comes out a row shorter than asked for, and would otherwise shrink with every save and load.
    const int lost_row = resuming_window_layout() ? 1 : 0;
    // A place of no width gives the smallest width, and one wider than the screen gives the
    // screen's.
    return {clamp(place.width() - border_cx2, smallest.width, screen.width()),
            clamp(place.height() - border_cy2 + lost_row, smallest.height, screen.height())};
}

} // namespace

bool resuming_window_layout()
{
    return resume_nation != 0 && window_layout.valid != 0;
}

void create_placed_window(QorWin& window, Label title, Rect& place, Size smallest)
{
    window.create(label_text(title), {FrameFlag::SizeIncludesFrame, FrameFlag::DefaultFrame}, place.top_left(),
                  window_size_for(place, smallest), sizing_edge);
    window.min_width = smallest.width;
    window.min_height = smallest.height;

    // Both references are kept by the window's callbacks, so `window` and `place` must outlive
    // them.
    const auto remember_place = [&window, &place](auto) {
        // While minimised, the window keeps its last ordinary place on record.
        if (!QXIsMinimized(window))
            place = QXGetWindowRect(window);
    };
    window.on_size = remember_place;
    window.on_move = remember_place;
    window.on_key = [](int key) {
        if (map_input.on_key)
            map_input.on_key(key);
    };
    window.on_char = [](char typed) {
        if (map_input.on_char)
            map_input.on_char(typed);
    };
}

void create_side_window(QorWin& window, Label title, Rect& place, Size smallest, bool& hidden, void (*draw)())
{
    create_placed_window(window, title, place, smallest);
    hidden = false;
    window.on_pre_paint = draw;
    window.on_minimize = [&hidden] { hidden = true; };
    window.on_restore = [&hidden, draw] {
        raise_city_window_if_shown();
        // Cleared before drawing, because a function such as draw_overview_map() returns at once
        // while it is set.
        hidden = false;
        draw();
    };
    window.on_close_query = [&window, &hidden] {
        hidden = true;
        QXMinimizeWindow(window);
        // Refuses the close, so the window is minimised instead.
        return false;
    };
    QXSetIcon(window, game_icon);
}

void paint_and_show_window(QorWin& window)
{
    // Painted before it is shown, so that it does not appear blank.
    window.Repaint();
    QXShowWindow(window);
    window.FocusFirstControl();
}

void show_rect(GameWin& window, const Rect& rect)
{
    if (rect.empty() || QXIsMinimized(window))
        return;
    window.CopyToScreen(window, rect, rect.top_left());
    QXValidateRect(window, rect);
}

void raise_city_window_if_shown()
{
    if (map_input.raise_city_window)
        map_input.raise_city_window();
}

// Has a side effect when it answers true, so callers should ask only once they have an action to
// refuse.
bool refused_during_city_visit()
{
    if (!city_calc.city_stats_on)
        return false;
    if (map_input.show_city_modal_notice)
        map_input.show_city_modal_notice();
    return true;
}

} // namespace qor
