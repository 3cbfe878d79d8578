// The city window, as the rest of the program sees it. There is one for each game; it is only shown and hidden.
//
// When the game shows a city by itself it sets `CityCalc::city_stats_on` and brackets the visit with
// `begin_modal_city_window` and `end_modal_city_window`. `open_city_window` then returns only when the player leaves.
#pragma once

#include "engine/outside/screens.h"
#include "shell/shell_hooks.h"

namespace qor {

class GRPort;
struct OptionCell;

/// Hidden, with the other windows of a game.
void create_city_window();
void destroy_city_window();
/// Gives it the zoom that suits the screen, and stores its standard place in `window_layout`.
void reset_city_window_placement();

void open_city_window(int city);
void close_city_window();
/// The player's way out. It ends a visit without closing a window that was open before.
void leave_city_window();
/// For a city that has just been deleted; the window follows its own city if that was renumbered.
void close_city_window_if_showing(int city);
void raise_city_window();

void begin_modal_city_window();
void end_modal_city_window();
/// Tells the player that the visit must be ended first.
void show_city_modal_notice();

/// Null outside a game.
EventWin* city_window();
bool is_city_window_shown();
/// `none` while the window is closed.
int shown_city();
/// A suspended window draws nothing. Answers whether it was suspended before.
bool suspend_city_window(bool suspended);

/// Carries out what a button or key asks.
void run_city_command(CityCommand command);

// All of these but `redraw_city_panel` make the shown city the current one, when they have anything to draw.
void redraw_city_window();
void redraw_city_window_if_showing(int city);
/// From the figures in `city_calc`, as they stand.
void redraw_city_panel(CityPanel panel);
/// The citizens, the yields and the information panel.
void refresh_city_core();
/// The unit has left (x, y); `none` for one that has vanished there.
void refresh_city_after_unit_move(int unit, int x, int y);
void refresh_city_near_tile(int x, int y);

/// An option draw callback for lists whose ids are nations: a small picture of the capital, or of the next best city.
bool draw_nation_leading_city(GRPort& port, const OptionCell& cell);

} // namespace qor
