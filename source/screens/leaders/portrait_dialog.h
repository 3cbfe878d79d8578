// The dialog in which the founder of a custom tribe picks one of the 21 portraits of that sex.
#pragma once

namespace qor {

/// Cancel keeps the portrait that the nation has.
void pick_leader_portrait(int nation);

} // namespace qor
