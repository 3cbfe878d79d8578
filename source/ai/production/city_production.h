// What a computer city, or a human one left to itself, builds next.
#pragma once

namespace qor {

/// Reads CITYPREF.TXT.
void load_city_prefs();

struct ProductionAdvice {
    int item = 0;     ///< `automatic_item` or `no_item` to leave the production as it is
    int military = 0; ///< the best military unit, or `no_item`
    int domestic = 0; ///< the best of everything else, or `no_item`
};

/// Makes the city current. For a computer nation it may also sell buildings, irrigate, and airlift or lose a unit.
/// `advice_only` is for the city window: the two best items are then worked out even for a nation without units.
ProductionAdvice choose_city_production(int city, bool advice_only = false);

} // namespace qor
