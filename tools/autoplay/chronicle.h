// Counts what happens in a game by comparing the tables after each nation's turn. The rules keep no such tallies.
#pragma once

#include "model/records/nation.h"

#include <map>
#include <optional>

namespace qor::autoplay {

struct Happenings {
    int captures = 0; ///< cities that changed hands and still stand at the end of that nation's turn
    int launches = 0;
    int treaties = 0;           ///< ceasefires, peaces and alliances made
    int government_changes = 0; ///< not counting the anarchy in between
};

class Chronicle {
public:
    /// Whatever the game holds at this moment is the past, and is not counted.
    Chronicle();

    void observe();

    const Happenings& happenings() const { return happenings_; }
    /// Cities on another land mass than their owner's first city.
    int cities_overseas() const;

private:
    struct NationNotes {
        int tribe = none;
        int government = 0;
        bool launched = false;
        std::optional<int> homeland;
        PerNation<TreatyFlags> treaties{};
    };

    void observe_nation(int nation);
    void observe_cities();

    Happenings happenings_;
    PerNation<NationNotes> notes_;
    std::map<int, int> city_owners_; ///< by tile
};

} // namespace qor::autoplay
