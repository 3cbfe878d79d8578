// How players who move at the same time would reserve squares. A game on one machine only ever clears the locks.
#pragma once

#include "base/flags.h"
#include "base/geometry.h"
#include "model/records/nation_set.h"

namespace qor {

enum class TileLockFlag : std::uint8_t {
    Held = 0x1,
    Area = 0x2,       ///< covers everything within two steps of the first square
    ReleaseAll = 0x8, ///< releasing it opens every square that the nation has locked
    Exclusive = 0x10,
};

struct TileLock {
    Flags<TileLockFlag> flags;
    Point first{none, none};
    Point second{none, none};
};

extern PerNation<TileLock> tile_locks;

/// The nation that asked to play alone, or `none`. The request is pending until all others have released their locks.
extern int exclusive_holder;
extern bool exclusive_pending;

void clear_tile_lock(int nation);
void clear_tile_locks();

/// **True when refused.** A `city` other than `none` stands for the first square.
bool acquire_tile_lock(int nation, int x, int y, int city, int x2, int y2, Flags<TileLockFlag> flags);
void release_tile_lock(int nation);

} // namespace qor
