// One unit. Its fields, their order and their widths are part of the saved-game format.
#pragma once

#include "base/flags.h"
#include "model/records/nation_set.h"

#include <cstdint>

namespace qor {

enum class UnitFlag : std::uint16_t {
    NorthernThrust = 0x1, ///< the two armies of the computer's campaign in a scripted scenario
    SouthernThrust = 0x2,
    CountedIntruder = 0x4,
    HealingInPlace = 0x8,
    Paradropped = 0x10,
    WarnedIntruder = 0x20,
    Moved = 0x40,
    GotoReached = 0x80,
    Defensive = 0x100,
    Worker = 0x200, ///< a computer settler that improves land instead of founding cities
    Aggressive = 0x400,
    NeedsSupport = 0x800,
    OnBoard = 0x1000,
    Veteran = 0x2000,
    Skipped = 0x4000,
    Automated = 0x8000,
};
using UnitFlags = Flags<UnitFlag>;

enum class UnitOrder : std::uint8_t {
    Fortify = 1,
    Fortified = 2,
    Sentry = 3,
    BuildFortress = 4,
    BuildRoad = 5,
    Irrigate = 6,
    Mine = 7,
    Transform = 8,
    CleanPollution = 9,
    BuildAirbase = 10,
    GoTo = 11,
    ComputerIdle = 16, ///< a computer unit waiting beside an enemy
    ComputerStep = 27, ///< a computer unit's go-to a neighbouring square
    None = 255,
};

/// The order without the bit that marks a computer player's variant: `ComputerStep` counts as `GoTo`.
constexpr UnitOrder basic_order(UnitOrder order)
{
    return static_cast<UnitOrder>(static_cast<int>(order) & 0xF);
}

inline constexpr int no_home_city = 255;

struct Unit {
    std::int16_t x = 0; ///< negative off the map
    std::int16_t y = 0;
    UnitFlags flags;
    std::uint8_t type = 0;
    std::int8_t owner = 0;
    std::uint8_t moves_spent = 0;
    NationSet seen_by; ///< never the owner
    std::uint8_t damage = 0;
    std::int8_t last_direction = 0; ///< -1 none; a go-to never steps straight back
    char ai_tag = 0;                ///< a letter for the computer player's intention
    /// A caravan's commodity (signed, -1 food), work progress, turns aloft or at sea, a claimed port or a wait.
    std::uint8_t aux = 0;
    std::uint8_t stuck_count = 0;
    UnitOrder orders{};
    std::uint8_t home_city = 0; ///< `no_home_city` for none
    std::uint8_t reserved_17 = 0;
    std::int16_t goto_x = 0; ///< -1 none; while the unit is sentried, the ship that carries it
    std::int16_t goto_y = 0;
    std::int16_t prev_in_stack = 0;
    std::int16_t next_in_stack = 0;

    /// The home city as an ordinary index: `none` when it has none.
    int home() const { return home_city == no_home_city ? none : home_city; }
    /// What a caravan carries; negative for food.
    int commodity() const { return static_cast<std::int8_t>(aux); }
};

} // namespace qor
