/*
 * Opens the spaceship screen for a view, a launch or newly added parts, and keeps one shared
 * record of the part counts last noted, against which growth is measured.
 */
#include "screens/spaceship/spaceship_screen.h"

#include "base/resettable.h"
#include "model/records/tables.h"
#include "screens/spaceship/star_ship.h"

#include <cstdlib>

namespace qor {
namespace {

ShipPartCounts shown_spaceship_parts{};
const OnReset reset_shown_parts{[] { shown_spaceship_parts = {}; }};

} // namespace

void snapshot_spaceship_parts(int nation)
{
    shown_spaceship_parts = nations[nation].spaceship_parts;
}

bool show_spaceship(int nation)
{
    // The sign only selects the launch; the absolute value is the nation.
    const int owner = std::abs(nation);
    StarShip screen(owner);
    if (!screen.open())
        return false;
    snapshot_spaceship_parts(owner);
    if (nation < 0)
        screen.show_launch(shown_spaceship_parts);
    else
        screen.show(shown_spaceship_parts);
    return true;
}

bool show_new_spaceship_parts(int nation)
{
    if (nation != viewing_nation)
        return false;
    StarShip screen(nation);
    if (!screen.open())
        return false;
    // Copied before the snapshot overwrites the record, or there would be no growth to show.
    const ShipPartCounts before = shown_spaceship_parts;
    snapshot_spaceship_parts(nation);
    screen.show_growth(before, shown_spaceship_parts);
    return true;
}

} // namespace qor
