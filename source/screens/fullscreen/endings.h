// The screens that a game ends with. Each does nothing when its movie or picture library is missing.
#pragma once

namespace qor {

/// The frame at which the arrival movie holds its picture, for the landfall to be proclaimed over it.
inline constexpr int landfall_frame = 683;

/// Archaeologists dig up what is left of a destroyed nation.
void show_loser_screen(int nation);

/// A nation's ship reaches its new world. A negative number tells the viewing nation that this rival got there first.
void show_spaceship_arrival(int nation);

/// The leaders whom the last nation destroyed pass under the blade, one after another.
void show_slam_screen(int nation);

} // namespace qor
