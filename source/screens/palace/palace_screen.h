// The palace screen: the throne hall that a ruler enlarges piece by piece, as the people's reward.
#pragma once

namespace qor {

/// Lets the player choose one more piece. Shows nothing when none is left to add.
void improve_palace(int nation);
void view_palace(int nation);

} // namespace qor
