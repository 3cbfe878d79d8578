// Plays the real program with random keys, clicks, menu items and answers, looking for crashes, hangs, missing texts
// and broken invariants. A run repeats exactly from its seed.
#pragma once

#include <string>

namespace qor {

struct RandomRun {
    unsigned seed = 1; ///< also decides the screen, the age of the game, and whether it cheats
    int inputs = 2000;
    bool trace = false;     ///< prints every input before giving it
    std::string screenshot; ///< taken at the end, or at a failure
};

struct RandomRunResult {
    int inputs = 0;      ///< fewer than asked for when the player left the program
    std::string failure; ///< empty when all went well
};

RandomRunResult play_at_random(const RandomRun& run);

} // namespace qor
