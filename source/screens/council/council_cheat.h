// Who sits in the council and how they feel, and the cheat that sets this by hand.
#pragma once

#include "screens/council/conversation.h"

namespace qor {

struct CouncilSitting {
    int look = 0; ///< An `Era`.
    bool anarchy = false;
    CouncilMoods moods{};
};

/// False when the player abandons the council.
bool edit_council_sitting(CouncilSitting& sitting);

} // namespace qor
