// The search for a new nation's homeland. It starts out choosy and lowers its demands as the tries go by.
#pragma once

#include "base/geometry.h"

namespace qor {

struct StartSquare {
    Point square;
    bool found = false; ///< otherwise `square` is merely the last one tried
    bool poor = true;   ///< found only by scraping the barrel, or next to a pole
};

StartSquare find_start_square(int nation);

} // namespace qor
