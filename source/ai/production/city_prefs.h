// The player's wishes for the automatic production of their own cities, from CITYPREF.TXT. They are not saved.
#pragma once

#include <vector>

namespace qor {

struct CityPrefs {
    bool no_defend = false;     ///< once set, it stays set for the run
    std::vector<int> autobuild; ///< improvements, the most wanted first
};
extern CityPrefs city_prefs;

} // namespace qor
