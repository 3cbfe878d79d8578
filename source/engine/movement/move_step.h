// One step of one unit, with every check and consequence.
#pragma once

#include <cstdint>

namespace qor {

enum class MoveViewState { Unchanged = 0, ShownWithoutSlide = 1, CursorMoved = 2 };

struct MoveMode {
    bool messages = true;
    bool attack = true; ///< carries out attacks, and goes on after a won one
};

struct MoveContext {
    MoveViewState view_state = MoveViewState::Unchanged;
    MoveMode mode;
    bool mover_is_viewer = false;
};

extern MoveContext move_context;

/// In place of a direction: the unit stays where it is and its moves end.
inline constexpr int stay_in_place = -1;

/// False when the step was refused, and whenever units were created or deleted, after which `unit` may be stale.
bool move_unit_step(int unit, int direction, MoveMode mode);
bool move_unit_interactive(int unit, int direction);

/// A transport that has come to a halt remembers the turn (its low three bits) in `aux`. Other units are left alone.
void note_transport_stopped(int unit);

/// Whether the viewing nation has an embassy with either of the two, and so hears when one enters the other's city.
bool viewer_has_embassy_with(int nation, int other);

/// Shows the nation the units whose zone of control covers the square.
void reveal_zoc_blockers(int x, int y, int nation);

} // namespace qor
