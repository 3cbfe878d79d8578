// What the parts of a ship's decision share: its cargo, and where it can sail.
#pragma once

#include "ai/units/decision.h"

namespace qor::unit_ai {

/// The land units that would sail with the ship.
struct Cargo {
    int count = 0;
    RoleMask roles = 0;
    bool settlers_only = false; ///< with or without caravans, and with room to spare

    bool has(int role) const { return (roles & role_bit(role)) != 0; }
    bool is_all(int role) const { return roles == role_bit(role); }
};

bool can_sail_to_city(const Decision& d, int city);
bool can_sail_to_land(const Decision& d, int body);

/// Whether the nation has fewer units on a land mass than it wants there.
bool wants_more_troops(int nation, int body);

/// The home of the last caravan aboard, else the nation's city nearest to the square, else the table's first city.
int caravan_home(const Decision& d, int x, int y);

Stage unload_cargo(Decision& d, const Cargo& cargo);
void choose_destination(Decision& d, const Cargo& cargo);

/// The direction of the sea square with the most empty land beside it; `Direction::Centre` for the unit's own, which
/// wins a tie, and `Direction::None` when there is none.
int choose_unload_tile(int unit);

/// A go-to toward the sea beside the target's land, or else to the target itself.
void goto_next_to_target(int unit, char tag, int x, int y);

/// A transport's `Unit::aux` is the complement of a claimed port's number, or else a small number that varies its
/// behaviour: which turns it waits in port, and which eighth of the cities it considers attacking.
inline constexpr int rhythm_period = 8;
inline void set_rhythm(Unit& transport, int number)
{
    transport.aux = wrap_u8(number & (rhythm_period - 1));
}

} // namespace qor::unit_ai
