// The high council: five advisors who give their opinion of the nation when asked, and answer one another.
#pragma once

namespace qor {

/// With `cheat` the player first sets the advisors' moods and looks. Shows nothing without the council's movie.
void show_council(int nation, bool cheat = false);

} // namespace qor
