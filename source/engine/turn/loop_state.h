// The flags through which the player's commands steer the game loop, which reads them again after every message.
#pragma once

#include <array>

namespace qor {

enum class ViewMode { ViewPieces = 0, MovePieces = 1 };

enum class GameOver { No = 0, OwnShipArrived = 1, OtherShipArrived = 2, OneNationLeft = 3, Destroyed = 4, Retired = 5 };

extern bool game_running;

/// The slot to continue from after a load or a scenario's start; 0 for none.
extern int resume_nation;
/// The resumed nation still gets its turn start, and the turn its events.
extern bool resume_with_turn_start;

extern bool turn_open;
extern bool awaiting_orders;
extern ViewMode view_mode;
extern bool show_free_cursor;
extern bool cursor_redraw;
/// The mode switch has already put the cursor on the active unit.
extern bool cursor_placed;
/// The player just gave a go-to order: the unit moves on without waiting for input.
extern bool goto_continue;
/// The next active unit is searched from the cursor rather than from the last unit.
extern bool search_from_cursor;

extern GameOver game_over;
extern int winner_nation;
extern bool in_nation_turn_start;

/// The most and the fewest working wonders that a human nation owns, in each group of seven.
extern std::array<int, 4> human_wonder_max;
extern std::array<int, 4> human_wonder_min;

} // namespace qor
