// Turn after turn, until the game ends or the player leaves.
#pragma once

namespace qor {

/// True when the player chose to stop at the end of the game.
bool play_game();

void begin_new_turn();
void begin_nation_turn(int nation);
void process_nation_cities(int nation);
void heal_units(int nation);
void record_human_wonder_extremes();

/// Runs the end tests and the final screens. True when the player chose to stop.
bool check_end_of_game(bool start_of_turn);

void quit_game_command();
void stop_game_loop();

} // namespace qor
