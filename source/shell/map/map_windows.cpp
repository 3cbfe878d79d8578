/*
 * Creates the map windows, connects their input to the hooks in `map_input`, and runs the timers
 * behind the blinking. The `open` flag in each view's saved state decides which views exist:
 * open_map_views() settles all the flags, creates the windows they ask for and then starts the
 * timers. close_map_views() goes the other way and leaves the flags alone, whereas closing a
 * single extra view clears its flag. Titles depend on how many views are open, so a flag has to
 * change before the main view is retitled.
 */
#include "shell/map/map_windows.h"

#include "base/resettable.h"
#include "base/scoped_value.h"
#include "engine/turn/loop_state.h"
#include "model/nations/nation_texts.h"
#include "model/text/text_builders.h"
#include "model/text/text_settings.h"
#include "qx/pc/pctimer.h"
#include "shell/art/art_sprites.h"
#include "shell/map/map_input.h"
#include "shell/map/map_redraw.h"
#include "shell/map/map_win.h"
#include "shell/map/placed_window.h"
#include "shell/status/status_window.h"

#include <utility>

namespace qor {

std::array<MapWin, map_view_count> map_views{MapWin(0), MapWin(1), MapWin(2), MapWin(3),
                                             MapWin(4), MapWin(5), MapWin(6), MapWin(7)};

namespace {

constexpr Size smallest_view{256, 128};
constexpr Size new_view_size{500, 300};
constexpr int new_view_stagger = 40;
constexpr int large_screen_map_zoom = 2;

constexpr int blink_ms = 150;
constexpr int prompt_blink_ms = 500;
constexpr int ticks_per_network_poll = 10;

namespace TitleButtonId {
enum : int { Close = 1, ZoomIn, ZoomOut, Follow };
} // namespace TitleButtonId

struct Timers {
    int blink_timer_slot = 0;
    int prompt_timer_slot = 0;
    int net_poll_ticks = 0;
};
Timers timers;

/// A view without a grid shows no square, so nothing is drawn or animated in it.
void forget_grid(MapWin& view)
{
    view.cols = view.rows = view.cols_ext = view.rows_ext = 0;
}

const OnReset reset_views{[] {
    timers = {};
    network_service = nullptr;
    for (MapWin& view : map_views) {
        forget_grid(view);
        view.cursor_id = MapWin::no_cursor;
    }
}};

void network_poll_timer(int /*slot*/, int /*remaining*/)
{
    // Counted ahead of the early return below, so polling keeps its pace while the blink rests.
    if (net_game.active && ++timers.net_poll_ticks == ticks_per_network_poll) {
        timers.net_poll_ticks = 0;
        if (network_service)
            network_service();
    }
    // The exchange stands first so that the flag is cleared on every tick, whatever the other
    // tests say. A scroll therefore costs the blink one tick, not several.
    if (std::exchange(view_scrolled, false) || !turn_open || !game_running || !awaiting_orders)
        return;
    blink_phase = !blink_phase;
    redraw_cursor_all_views();
}

void prompt_blink_timer(int /*slot*/, int /*remaining*/)
{
    if (!awaiting_orders || !game_running)
        return;
    prompt_phase = !prompt_phase;
    draw_end_turn_prompt(true);
}

// The main view counts as open even without a window, so open_views() still returns it afterwards.
// Its empty grid is what keeps later requests from drawing.
void destroy_window(MapWin& view)
{
    view.close();
    forget_grid(view);
}

/// Its title names its follow mode only while other views are open.
void retitle_main_view()
{
    main_map_view().update_title();
    main_map_view().Repaint();
}

void map_view_title_button(MapWin& view, int id)
{
    MapViewState& state = view.state();
    switch (id) {
    case TitleButtonId::Close:
        // Cleared before retitle_main_view(), which counts the open views.
        state.open = 0;
        destroy_window(view);
        retitle_main_view();
        break;
    case TitleButtonId::ZoomIn:
        // zoom() is already held within the limits, unlike the saved value: with 20 in the state
        // it answers 8, so zooming in does nothing and zooming out goes to 7.
        if (view.zoom() < max_map_zoom)
            view.set_zoom(view.zoom() + 1);
        break;
    case TitleButtonId::ZoomOut:
        if (view.zoom() > min_map_zoom)
            view.set_zoom(view.zoom() - 1);
        break;
    case TitleButtonId::Follow:
        // Steps through 0, 1, 2, 3 and back: from `AllMoves`, (3 + 1) % 4 gives `Nothing`.
        state.follow_mode = wrap_i16((state.follow_mode + 1) % FollowMode::Count);
        view.update_title();
        view.redraw(viewing_nation, true);
        break;
    }
}

// Answering false refuses the close, so the main view is only minimised. For any other view the
// flag goes first, because the main title depends on the number still open.
bool map_view_close_query(MapWin& view)
{
    if (view.is_main()) {
        QXMinimizeWindow(view);
        return false;
    }
    view.state().open = 0;
    main_map_view().update_title();
    return true;
}

void install_callbacks(MapWin& view)
{
    // Holds the hook by reference and tests it on each event, so a hook filled or emptied later
    // takes effect without installing anything again. This relies on `map_input` and `map_views`
    // staying where they are.
    const auto pass_to = [&view](const MapInput::MouseHook& hook) {
        return [&view, &hook](Point at) {
            if (hook)
                hook(view, at);
        };
    };
    view.on_mouse_move = pass_to(map_input.on_mouse_move);
    view.on_left_down = pass_to(map_input.on_left_down);
    view.on_left_up = pass_to(map_input.on_left_up);
    view.on_left_click = pass_to(map_input.on_left_click);
    view.on_right_click = pass_to(map_input.on_right_click);
    view.on_left_double_click = pass_to(map_input.on_left_double_click);
    view.on_close_query = [&view] { return map_view_close_query(view); };
    view.on_title_button = [&view](int id) { map_view_title_button(view, id); };
    view.on_pre_paint = [&view] {
        raise_city_window_if_shown();
        view.redraw(viewing_nation, true);
    };
}

// The main view gets neither a close button, since it is only ever minimised by the player, nor
// one to change its follow mode.
void add_title_buttons(MapWin& view)
{
    if (!view.is_main())
        view.add_title_button(art_sprites.close_button_sprite, TitleButtonId::Close);
    view.add_title_button(art_sprites.zoom_in_button_sprite, TitleButtonId::ZoomIn);
    view.add_title_button(art_sprites.zoom_out_button_sprite, TitleButtonId::ZoomOut);
    if (!view.is_main())
        view.add_title_button(art_sprites.follow_button_sprite, TitleButtonId::Follow);
}

} // namespace

// The main view comes first and is never absent. The pointers lead into the global array, so they
// outlast the list, but the list itself does not follow views opened or closed later.
std::vector<MapWin*> open_views()
{
    std::vector<MapWin*> views;
    for (MapWin& view : map_views) {
        if (view.is_open())
            views.push_back(&view);
    }
    return views;
}

void MapWin::update_title()
{
    std::string text;
    // The adjective goes before the label, with an added "e" in German; in French it is left out.
    if (is_main() && language != Language::French) {
        text = nation_adjective(viewing_nation);
        text += language == Language::German ? "e " : " ";
    }
    append_label(text, Label::MapTitle);
    if (!is_main() || open_views().size() > 1) {
        append_colon(text);
        // The mask keeps the label among the four follow modes, whatever a saved game holds: 2
        // picks the third label, and 6 does too.
        append_label(text, Label::FirstFollowMode + (state().follow_mode & FollowMode::AllMoves));
    }
    set_title(text);
}

void update_map_view_titles()
{
    for (MapWin* view : open_views())
        view->update_title();
}

void default_main_view_rect()
{
    window_layout.map_views[0] = {0, 0, QXClientWidth(main_window) - window_layout.overview.width(),
                                  QXClientHeight(main_window) + 1};
}

void create_map_view_window(MapWin& view)
{
    MapViewState& state = view.state();
    view.init_view();
    if (!resuming_window_layout()) {
        state.zoom = large_screen ? large_screen_map_zoom : normal_zoom;
        if (view.is_main())
            default_main_view_rect();
    }
    if (view.is_main())
        state.follow_mode = net_game.active ? FollowMode::OwnMoves : FollowMode::AllMoves;
    else
        state.follow_mode = FollowMode::OtherMoves;

    Rect& place = window_layout.map_views[view.view_index];
    // Must be tested before `open` is set below. A view not yet marked gets a staggered place, so
    // view 3 starts at (120, 120). The borders are added here because window_size_for() takes them
    // off again.
    if (!view.is_open()) {
        const int corner = new_view_stagger * view.view_index;
        place = Rect::from_size(corner, corner, new_view_size.width + border_cx2, new_view_size.height + border_cy2);
    }
    state.open = 1;
    // `place` has to refer to the entry in `window_layout` itself, since the window's callbacks go
    // on writing to it.
    create_placed_window(view, Label::MapTitle, place, smallest_view);
    install_callbacks(view);
    view.update_title();
    add_title_buttons(view);
    paint_and_show_window(view);
    if (!view.is_main())
        retitle_main_view();
}

void open_map_views()
{
    // All of them first, since the main view's title depends on the others.
    for (MapWin& view : map_views) {
        view.init_view();
        // Without a game to resume, only the main view starts open; otherwise the saved flags
        // stand.
        if (resume_nation == 0)
            view.state().open = view.is_main() ? 1 : 0;
    }
    for (MapWin* view : open_views())
        create_map_view_window(*view);

    const ScopedValue window_timers(qx_use_window_timers, true);
    timers.blink_timer_slot = QXAddTimer(network_poll_timer, blink_ms, repeat_forever);
    timers.prompt_timer_slot = QXAddTimer(prompt_blink_timer, prompt_blink_ms, repeat_forever);
}

void close_map_views()
{
    // The flag is set here as it was when the timers were added. They are stopped before the
    // windows go, so that no tick draws into a closed view.
    const ScopedValue window_timers(qx_use_window_timers, true);
    ResetTimer(timers.blink_timer_slot);
    ResetTimer(timers.prompt_timer_slot);
    timers = {};
    for (MapWin& view : map_views)
        destroy_window(view);
}

void close_extra_map_views()
{
    for (MapWin& view : map_views) {
        if (!view.is_main()) {
            // Unlike close_map_views(), this clears the flag, so a game saved afterwards does not
            // bring the view back.
            view.state().open = 0;
            destroy_window(view);
        }
    }
}

} // namespace qor
