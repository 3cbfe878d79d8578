// The stars that stream past a ship in flight. They are single pixels that replace only the empty sky, so nothing else
// in the picture ever needs redrawing.
#pragma once

#include "base/geometry.h"

#include <array>

namespace qor {

class GRPort;

class StarField {
public:
    /// Empties the sky below the title and strews new stars over it.
    void scatter(GRPort& port);
    void advance(GRPort& port);

private:
    struct Star {
        int x = 0;
        int y = 0;
        int z = 1; ///< The distance; 0 once it has passed.

        void pick_direction();
        Point on_screen() const;
        bool is_in_sight() const;
    };

    std::array<Star, 80> stars_;
};

} // namespace qor
