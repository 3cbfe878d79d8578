// Turn after turn, until the game ends or the player leaves.
#pragma once

#include <functional>

namespace qor {

/// Plays turns while `game_running`. True when the player chose to stop at the end of the game.
bool play_game();

/// Told of each nation whose turn is over.
using NationTurnObserver = std::function<void(int nation)>;

/// One whole turn, or the rest of one after a load. True when the player chose to stop at the end of the game.
bool play_turn(const NationTurnObserver& after_nation = {});

/// One nation's turn start and its moves.
void play_nation_turn(int nation);

void begin_new_turn();
void begin_nation_turn(int nation);
void process_nation_cities(int nation);
void heal_units(int nation);
void check_population_milestone(int nation, int old_treasury);
void autosave_game(int nation);
void record_human_wonder_extremes();

/// Runs the end tests and the final screens. True when the player chose to stop.
bool check_end_of_game(bool start_of_turn);

void quit_game_command();
void stop_game_loop();

} // namespace qor
