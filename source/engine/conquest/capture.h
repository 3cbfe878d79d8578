// Cities changing hands.
#pragma once

namespace qor {

enum class CaptureKind { ByForce = 0, Incited = 1, Subverted = 2 };

/// May delete the city and units. Set `GameState::moving_unit` first and read the captor's index back from there.
void capture_city(int city, int captor, CaptureKind how);

/// Call before a conqueror takes or razes a city. If it is its owner's last, its settlers lose their home, so that they
/// perish with the nation: dying first, they would bring it down early, and the conqueror would destroy its successor.
void release_settlers_of_last_city(int city);

int plunder_amount(int city);
/// Whether the advance exists, and only the victim knows it.
bool can_take_advance(int taker, int victim, int advance);
void steal_advance(int taker, int victim);
void transfer_city(int city, int from, int to);
/// Moves the tallies with it. Its home city and its square's occupant are left to the caller.
void transfer_unit(int unit, int to);

int find_central_city(int nation);
bool split_nation_in_civil_war(int nation);

} // namespace qor
