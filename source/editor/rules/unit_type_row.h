// What the values of a workspace row mean while the unit-types editor is open.
#pragma once

namespace qor {

namespace UnitTypeValue {
enum : int {
    Prerequisite,
    ObsoleteBy,
    Role,
    Domain,
    Cost,
    Capacity,
    Moves, ///< Whole moves.
    Range,
    Attack,
    Defence,
    HitPoints, ///< Whole points.
    Firepower,
    Abilities, ///< The bits of `UnitAbilities`.
};
} // namespace UnitTypeValue

} // namespace qor
