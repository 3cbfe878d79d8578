// What a unit makes of the foreign units on a neighbouring square.
#pragma once

#include "ai/units/decision.h"

namespace qor::unit_ai {

/// A neighbouring square, with what stands on it.
struct Neighbour {
    explicit Neighbour(NearSquare square);

    int x;
    int y;
    int direction;
    bool ocean;
    int holder;         ///< of its units, or `none`
    int city_owner;     ///< or `none`
    int representative; ///< its first military unit, else its last unit; `none` on an empty square

    bool empty() const { return holder == none; }
    bool has_city() const { return city_owner != none; }
    bool is_open() const { return !tile_improvements(x, y).has_any({TileFlag::City, TileFlag::Fortress}); }
};

/// How many move points short of a full move an attack is still worth making.
enum class Urgency { None = 0, Pressing = 1, Now = 2 };

struct AttackVerdict {
    enum class Kind { Refuse, Attack, Expel };

    Kind kind = Kind::Refuse;
    int value = 0;
    Urgency urgency = Urgency::None;
};

/// Where it will not attack it may bribe instead, after which the decision can be stale.
AttackVerdict weigh_attack(const Decision& d, const Neighbour& target);

} // namespace qor::unit_ai
