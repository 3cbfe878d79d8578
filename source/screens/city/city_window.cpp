// The city window's life: making it, opening and leaving it, the game's own visits, and keeping it up to date.
#include "screens/city/city_window.h"

#include "base/resettable.h"
#include "base/scoped_value.h"
#include "engine/city/current_city.h"
#include "engine/outside/question.h"
#include "engine/outside/sounds.h"
#include "engine/turn/human_turn.h"
#include "engine/turn/loop_state.h"
#include "model/map/geometry.h"
#include "model/text/labels.h"
#include "qx/pc/pump.h"
#include "screens/city/city_drawing.h"
#include "screens/reports/report_window.h"
#include "shell/art/art_sprites.h"
#include "shell/commands/map_keys.h"
#include "shell/popup/show_popup.h"
#include "shell/window/desktop.h"

#include <memory>

namespace qor {
namespace {

namespace TitleButtonId {
enum : int { Close = 1, Smaller, Larger };
} // namespace TitleButtonId

constexpr int least_size_for_tip = 4;

std::unique_ptr<CityWin> the_window;
const OnReset reset_window{[] { the_window.reset(); }};

int largest_zoom()
{
    return large_screen ? CityZoom::Large : CityZoom::Normal;
}

void on_city_title_button(int id)
{
    CityWin& win = city_win();
    if (id == TitleButtonId::Close) {
        leave_city_window();
        return;
    }
    const bool smaller = id == TitleButtonId::Smaller;
    // Checks the limit in the direction asked for, so the zoom stays from `Small` to
    // `largest_zoom()`, which is lower without a large screen.
    if (smaller ? win.zoom <= CityZoom::Small : win.zoom >= largest_zoom())
        return;
    // This zoom serves to work out the new rectangle. On the next redraw `fit` takes the zoom from
    // the window's size again, so setting it without resizing the window would not last.
    win.zoom += smaller ? -1 : 1;
    win.compute_rect();
    // A copy: moving the window stores its place.
    const Rect place = window_layout.city_window;
    QXSetWindowRect(win, place);
}

void install_callbacks(CityWin& win)
{
    // A minimized window's rectangle is not stored, so `window_layout` keeps the last place at
    // full size.
    const auto store_place = [&win](auto) {
        if (!QXIsMinimized(win))
            window_layout.city_window = QXGetWindowRect(win);
    };
    win.on_left_click = win.on_right_click = [&win](Point at) { win.click(at); };
    win.on_key = [](int key) { map_view_command_handler(key); };
    win.on_char = [](char typed) { map_view_char_handler(typed); };
    // The window is hidden here and not destroyed, since the same one is opened again for the next
    // city.
    win.on_close_query = [] {
        close_city_window();
        return false;
    };
    win.on_minimize = [&win] { win.minimized = true; };
    win.on_restore = [&win] {
        win.minimized = false;
        redraw_city_window();
    };
    win.on_size = store_place;
    win.on_move = store_place;
    win.on_pre_paint = redraw_city_window;
    win.on_title_button = on_city_title_button;
}

// A window that was hidden starts again with the units panel and an unscrolled improvement list;
// one already on show keeps both. `hidden` and `suspended` must be cleared before the repaint,
// because `can_draw` refuses while either is set.
void bring_up(CityWin& win)
{
    if (win.hidden) {
        win.panel_mode = CityInfo::Units;
        win.improvement_scroll = 0;
        win.improvement_rows = 1;
        if (win.minimized) {
            QXShowWindow(win);
            win.FocusFirstControl();
        }
    }
    win.hidden = false;
    win.suspended = false;
    // The flag is cleared before restoring and repainting; while it is set, `redraw_city_window`
    // would stop after the title.
    if (std::exchange(win.minimized, false)) {
        QXRestoreWindow(win);
        win.Repaint();
        return;
    }
    win.Repaint();
    QXShowWindow(win);
    win.FocusFirstControl();
}

// Speaks up for two kinds of player: one with the tutorial on, at any disorder, and one below
// `Hard` whose city has been in disorder for long. The two further tips follow only if the
// question's extra button was chosen.
void explain_disorder(const City& city)
{
    const bool learner = option_on(GameOption::Tutorial) && city.flags.has(CityFlag::Disorder);
    const bool stuck = city.flags.has(CityFlag::ProlongedDisorder) && game.difficulty < Difficulty::Hard;
    if (!(learner || stuck) || city.owner != viewing_nation)
        return;
    if (Question("DISORDER", {}, TextFile::Tutorial).ask().extra_button != 0) {
        tell_tip("DISORDER2");
        tell_tip("DISORDER3");
    }
}

void explain_window(const City& city)
{
    if (!option_on(GameOption::Tutorial) || city.size < least_size_for_tip || game.tips_shown.has(Tip::CityWindow) ||
        city.owner == viewing_nation)
        return;
    tell_tip("CITYSTUFF");
    game.tips_shown.set(Tip::CityWindow);
}

/// False when there is nothing to refresh.
bool select_city_to_refresh()
{
    // `can_draw` is tested first, so a hidden, minimized or suspended window leaves the current
    // city as it is.
    return city_win().can_draw() && select_shown_city();
}

} // namespace

// Made on the first call, and again on the first call after a reset has dropped it, so callers
// need no null test. A reference must not be kept across a reset. The object can exist without a
// window on the desktop; `has_window` tells the two apart.
CityWin& city_win()
{
    if (!the_window)
        the_window = std::make_unique<CityWin>();
    return *the_window;
}

bool select_shown_city()
{
    // The selection is made before the check, so the current city has been replaced even when the
    // answer is false.
    select_city(city_win().city);
    return is_valid_city(city_win().city);
}

bool select_city_to_command()
{
    return select_shown_city() && (this_city::owner() == viewing_nation || game.reveal_all);
}

void create_city_window()
{
    CityWin& win = city_win();
    win.spots.clear();
    win.city = none;
    win.hidden = true;
    win.minimized = win.suspended = false;
    win.visit = CityVisit::None;
    win.improvement_scroll = 0;
    win.improvement_rows = 1;
    win.margin = {};
    win.destroy_controls();
    // A stored place is reused only when `resume_nation` is set and the layout is valid and not
    // empty. Otherwise the standard place is worked out now, since the rectangle is read just
    // below.
    if (resume_nation == 0 || !window_layout.valid || window_layout.city_window.empty())
        reset_city_window_placement();

    const Rect place = window_layout.city_window;
    // The stored rectangle includes the frame that `compute_rect` added, so the same `border_cx2`
    // and `border_cy2` are taken off here.
    win.create(label_text(Label::CityTitle), FrameFlag::SizeIncludesFrame, place.top_left(),
               {place.width() - border_cx2, place.height() - border_cy2}, 0, standard_title_bar_height,
               default_border_width);
    win.add_title_button(art_sprites.close_button_sprite, TitleButtonId::Close);
    win.add_title_button(art_sprites.zoom_out_button_sprite, TitleButtonId::Smaller);
    win.add_title_button(art_sprites.zoom_in_button_sprite, TitleButtonId::Larger);
    install_callbacks(win);
}

void destroy_city_window()
{
    CityWin& win = city_win();
    // From here on `can_draw` is false, so a refresh set off while the window is being taken down
    // draws nothing.
    win.minimized = win.hidden = true;
    win.city = none;
    win.destroy_controls();
    win.close();
    // The next game may be a scenario with a picture of its own.
    win.background.SetSize(0, 0);
    win.tile_hit_map.SetSize(0, 0);
    for (Font* font : {&win.font, &win.caption_font, &win.small_caption_font})
        font->Dispose();
}

void reset_city_window_placement()
{
    // The zoom must be set first, because `compute_rect` scales the design size by it.
    city_win().zoom = largest_zoom();
    city_win().compute_rect();
}

// Returns at once in ordinary play. With `city_stats_on` it pumps events itself until the visit is
// over, so code after the call runs when the player has left.
void open_city_window(int city)
{
    CityWin& win = city_win();
    if (!win.has_window() || !is_valid_city(city))
        return;
    game.turn_flags.set(TurnFlag::CityWindowOpened);
    win.city = city;
    select_city(city);
    remember_production_category();
    bring_up(win);

    // Selected again because bringing the window up can run callbacks that make another city
    // current, and the change button below depends on the current city.
    select_city(city);
    // Set by `begin_modal_city_window` when the window was already open. Its controls are
    // otherwise rebuilt only when the origin changes, so the exit button would stay as it was
    // before the visit.
    if (std::exchange(win.exit_needs_rebuild, false))
        win.build_exit_button();
    win.build_change_button();
    // Must be cleared before the loop below; a flag left from the last visit would end this one at
    // once.
    win.visit_ended = false;

    if (!city_calc.city_stats_on) {
        explain_window(cities[city]);
        return;
    }
    explain_disorder(cities[city]);
    // Hiding, minimizing or destroying the window ends the visit, as does `leave_city_window` by
    // setting `visit_ended`.
    while (!win.minimized && !win.hidden && !win.visit_ended && win.has_window())
        QXPumpOnce();
}

void close_city_window()
{
    CityWin& win = city_win();
    win.hidden = true;
    QXHideWindow(win);
    win.city = none;
    QXActivateWindow(main_window);
    refresh_screen();
}

void leave_city_window()
{
    sounds().play_sound(Sound::MovePiece);
    // A window that was open before the visit stays up, and the flag alone stops the loop in
    // `open_city_window`. In the other cases closing sets `hidden`, which stops that loop as well.
    if (city_win().visit == CityVisit::FoundOpen)
        city_win().visit_ended = true;
    else
        close_city_window();
    for (const Report report : {Report::CityStatus, Report::Defence, Report::Attitude, Report::Trade, Report::Science})
        refresh_report_if_showing(report);
}

void close_city_window_if_showing(int city)
{
    // Deleting a city moves the later ones down by one: if 7 is shown and 3 is deleted, the shown
    // city is now 6.
    if (city_win().city == city)
        close_city_window();
    else if (city_win().city > city)
        --city_win().city;
}

void raise_city_window()
{
    if (!city_win().hidden && !city_win().minimized)
        QXBringWindowToTop(city_win());
}

void begin_modal_city_window()
{
    CityWin& win = city_win();
    // Must run before `open_city_window`, which clears `hidden`. A minimized window counts as
    // open, since `hidden` is false for it.
    win.visit = win.hidden ? CityVisit::FoundHidden : CityVisit::FoundOpen;
    if (win.visit == CityVisit::FoundOpen)
        win.exit_needs_rebuild = true;
}

void end_modal_city_window()
{
    CityWin& win = city_win();
    // The visit is set to `None` before the exit button is built, so the button is made for
    // ordinary play again.
    if (std::exchange(win.visit, CityVisit::None) == CityVisit::FoundOpen)
        win.build_exit_button();
    // Cleared here too, in case no city was opened between the two calls.
    win.exit_needs_rebuild = false;
}

void show_city_modal_notice()
{
    CityWin& win = city_win();
    if (win.notice_busy)
        return;
    // While the question is open, another call returns at the top instead of asking a second time.
    // The flag is put back when the function ends.
    const ScopedValue busy(win.notice_busy, true);
    if (Question(win.visit == CityVisit::FoundOpen ? "CITYMODAL2" : "CITYMODAL1").ask().extra_button != 0)
        leave_city_window();
}

EventWin* city_window()
{
    return city_win().has_window() ? &city_win() : nullptr;
}

bool is_city_window_shown()
{
    return !city_win().hidden;
}

int shown_city()
{
    return city_win().city;
}

bool suspend_city_window(bool suspended)
{
    return std::exchange(city_win().suspended, suspended);
}

void redraw_city_window()
{
    CityWin& win = city_win();
    if (!game_running || !select_shown_city())
        return;
    // Only the title is brought up to date here; the regions wait until the window is restored or
    // opened.
    if (win.minimized || win.hidden) {
        win.update_title();
        return;
    }
    recalc_city(true);
    // `fit` comes before the title and the regions, because it settles the zoom, fonts and
    // rectangles that they use.
    win.fit();
    win.update_title();
    win.paint_frame();
    win.paint_margins();

    draw_city_citizens(win, false);
    draw_city_resource_map(win, false);
    draw_city_food_box(win, false);
    draw_city_production_box(win, false);
    draw_region(win, win.regions.buttons, false, nullptr);
    draw_city_supported_units(win, false);
    draw_city_improvements(win, false);
    draw_city_info_panel(win, false);

    // The regions were drawn with `show` false, so the whole window reaches the screen in this one
    // copy and not piece by piece.
    win.CopyToScreen(win, win.bounds(), {});
    QXValidateRect(win);
}

void redraw_city_window_if_showing(int city)
{
    if (city_win().can_draw() && city_win().city == city)
        redraw_city_window();
}

void redraw_city_panel(CityPanel panel)
{
    CityWin& win = city_win();
    switch (panel) {
    case CityPanel::Citizens: return draw_city_citizens(win, true);
    case CityPanel::FoodBox: return draw_city_food_box(win, true);
    case CityPanel::ProductionBox: return draw_city_production_box(win, true);
    case CityPanel::SupportedUnits: return draw_city_supported_units(win, true);
    case CityPanel::Improvements: return draw_city_improvements(win, true);
    case CityPanel::Information: return draw_city_info_panel(win, true);
    }
}

void refresh_city_core()
{
    if (!select_city_to_refresh())
        return;
    recalc_city(true);
    draw_city_citizens(city_win(), true);
    draw_city_resource_map(city_win(), true);
    draw_city_info_panel(city_win(), true);
}

void refresh_city_after_unit_move(int unit, int x, int y)
{
    if (!select_city_to_refresh())
        return;
    const Point square{this_city::record().x, this_city::record().y};
    const bool arrived = unit >= 0 && Point{units[unit].x, units[unit].y} == square;
    // The move matters if the unit now stands on the city's square or has just left it. A vanished
    // unit has a negative index and must not be looked up, so for it only the square it left
    // counts.
    if (!arrived && Point{x, y} != square)
        return;
    recalc_city(false);
    draw_city_info_panel(city_win(), true);
    draw_city_production_box(city_win(), true);
    // A unit supported by this city also affects the support box, the citizens and the yields. For
    // a unit from elsewhere the two boxes above are enough.
    if (unit >= 0 && units[unit].home() == current_city) {
        recalc_city(true);
        draw_city_supported_units(city_win(), true);
        refresh_city_core();
    }
}

void refresh_city_near_tile(int x, int y)
{
    // The selection must come first: `this_city::record()` is the shown city's only after it.
    if (select_city_to_refresh() && real_distance(x, y, this_city::record().x, this_city::record().y) <= city_reach)
        refresh_city_core();
}

} // namespace qor
