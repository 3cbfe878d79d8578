/*
 * Gives the flags that steer the game loop their storage and starting values, and registers one
 * function that puts them back. The definitions and the reset list must stay in step: a flag added
 * to the first and left out of the second would keep its old value across a reset.
 */
#include "engine/turn/loop_state.h"

#include "base/resettable.h"

namespace qor {

bool game_running = false;
int resume_nation = 0;
bool resume_with_turn_start = false;
bool turn_open = false;
bool awaiting_orders = false;
ViewMode view_mode = ViewMode::ViewPieces;
bool show_free_cursor = false;
bool cursor_redraw = false;
bool cursor_placed = false;
bool goto_continue = false;
bool search_from_cursor = false;
GameOver game_over = GameOver::No;
int winner_nation = 0;
bool in_nation_turn_start = false;
std::array<int, 4> human_wonder_max{};
std::array<int, 4> human_wonder_min{};

namespace {

const OnReset reset_loop_state{[] {
    game_running = resume_with_turn_start = turn_open = awaiting_orders = false;
    show_free_cursor = cursor_redraw = cursor_placed = goto_continue = search_from_cursor = false;
    in_nation_turn_start = false;
    resume_nation = winner_nation = 0;
    view_mode = ViewMode::ViewPieces;
    game_over = GameOver::No;
    human_wonder_max = human_wonder_min = {};
}};

} // namespace
} // namespace qor
