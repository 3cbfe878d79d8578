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

void reveal_zoc_blockers(int x, int y, int nation);

} // namespace qor
