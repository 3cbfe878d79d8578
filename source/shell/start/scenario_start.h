// Beginning a scenario: its file, its introduction, and the player's choice of nation, difficulty and leader.
#pragma once

namespace qor {

/// **True when the scenario is ready to be played.** Cancelling a question leads back to the choice of file.
bool begin_scenario();

} // namespace qor
