// What a nation concludes from its cities' turns: a computer nation's rates, and the appeal of a senate.
#pragma once

namespace qor {

struct NationMood {
    bool on_edge = false;  ///< a large city has no more happy than unhappy citizens
    bool disorder = false; ///< some city is in disorder
};

void choose_computer_rates(int nation, NationMood mood);

/// Adjusts the scores of republic and democracy for the nation's temper and its standing against the strongest human.
void weigh_senate_governments(int nation);

} // namespace qor
