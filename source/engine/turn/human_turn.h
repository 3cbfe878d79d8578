// The player's turn: one unit after another, polling for input.
#pragma once

namespace qor {

void human_turn_loop();

/// Lets the active unit act until it is done. True when the player had to give it orders.
bool run_active_unit();
void wait_for_end_of_turn();
void select_next_unit();

void set_view_pieces_mode(bool forced);
void set_move_pieces_mode();
void centre_view_on(int x, int y);

/// Lets pending screen work happen without taking input.
void refresh_screen();
bool pump_game_messages(bool flush);

} // namespace qor
