// The spaceship screen: a nation's ship on the slip with its statistics, the launch, and the ship in flight.
//
// Both ways in answer whether the screen could be opened; when not, the rules show their plain report.
#pragma once

namespace qor {

/// Notes the parts that the ship has now, so that `show_new_spaceship_parts` can tell the later ones from them.
void snapshot_spaceship_parts(int nation);

/// The viewing nation may launch its own ship from here. A negative number plays the launch of that nation's ship,
/// which has left already.
bool show_spaceship(int nation);

/// Dissolves the parts added since the snapshot into the viewing nation's ship. False for any other nation.
bool show_new_spaceship_parts(int nation);

} // namespace qor
