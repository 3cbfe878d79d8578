// Which units a ship carries.
#pragma once

namespace qor {

/// Picks the ship's cargo and returns the room left. With `take`, ship and cargo move to `cargo_hold`.
int assign_ship_cargo(int ship, bool take);

/// To `cargo_hold`: a ship with its cargo, any other unit alone.
void lift_unit_off_map(int unit);

} // namespace qor
