// Cheat commands that change a nation, or the game's clock.
#pragma once

namespace qor {

void cheat_complete_research();
void cheat_edit_advances();
void cheat_toggle_all_advances(int nation);
void cheat_change_government();
void cheat_set_money();
void cheat_set_human_player();
void cheat_destroy_nation();
void cheat_set_game_turn();

/// Sets the nation's tally from the advances that it knows.
void recount_advances(int nation);

} // namespace qor
