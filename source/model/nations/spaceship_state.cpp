/*
 * Clears a nation's spaceship record and answers from its flags and arrival year how far the ship
 * has come.
 */
#include "model/nations/spaceship_state.h"

#include "model/records/tables.h"

namespace qor {

void reset_spaceship(int nation)
{
    Nation& record = nations[nation];
    record.spaceship_flags = {};
    record.spaceship_arrival = record.spaceship_launch_year = record.spaceship_colonists = 0;
    record.spaceship_parts = {};
}

bool spaceship_started(int nation)
{
    return nations[nation].spaceship_flags.has(SpaceshipFlag::Started);
}

bool spaceship_launched(int nation)
{
    return nations[nation].spaceship_flags.has(SpaceshipFlag::Launched);
}

bool spaceship_arrived(int nation)
{
    // The launch test is needed because a cleared record has arrival year 0, which any later year
    // would satisfy.
    return spaceship_launched(nation) && game.year >= nations[nation].spaceship_arrival;
}

} // namespace qor
