// How nations come into the world and leave it.
#pragma once

#include "model/records/nation_set.h"

namespace qor {

/// The tribe chosen for each slot of a new game, or `none`; used up when the slot is set up.
extern PerNation<int> preset_tribe;

/// False when a human nation finds no land to start on.
[[nodiscard]] bool init_new_world();

enum class NationSetUp { GameEnded = -1, Refused = 0, Done = 1 };
NationSetUp create_nation(int nation);
/// Changes whenever a new nation is placed in the slot, so that a rule can tell an heir from the nation it dealt with.
unsigned slot_generation(int slot);

void balance_start_positions();
void apply_accelerated_start(int level);
void pre_improve_city_terrain(int city, int count);

/// Destroys a nation that has no city left. True when that was a computer nation, whose slot is then offered anew.
bool check_nation_destroyed(int nation, int destroyer);
/// Whether `check_nation_destroyed` would destroy it. It goes by the city table, not by the nation's tally.
bool has_lost_last_city(int nation);
/// For a caller that ends the nation itself: the loss of the last settler sets off no fall of its own.
void delete_all_units(int nation);
/// For a nation that has gone: when it was the viewing human player's, the game is over.
void end_game_if_player(int nation);
/// The slot forgets what its nation saw, and is offered to a new nation.
void start_slot_afresh(int nation);

void reset_scenario_parameters();
void clear_destroyed_nations_log();

} // namespace qor
