// The smaller blocks of a saved game. Their fields, order and widths are part of its format.
#pragma once

#include "base/fixed_string.h"
#include "base/flags.h"
#include "base/geometry.h"
#include "model/records/nation_set.h"

#include <array>
#include <cstdint>

namespace qor {

enum class ScenarioFlag : std::uint16_t {
    TotalWar = 0x1, ///< no senate, and the reputation wonder has no effect
    Objectives = 0x2,
    WondersAreObjectives = 0x4,
    MapRevealed = 0x8,
    NoRevolutions = 0x10,
    NoAdvancesFromConquest = 0x20,
    NoPollution = 0x40,
    ScriptedComputer = 0x8000,
};
using ScenarioFlags = Flags<ScenarioFlag>;

struct ScenarioSettings {
    ScenarioFlags flags;
    FixedString<80> name;
    std::int16_t research_factor = 0; ///< tenths
    std::int16_t year_increment = 0;  ///< negative: months per turn; 0: the normal calendar
    std::int16_t start_year = 0;
    std::int16_t last_turn = 0; ///< 0 none
    std::int16_t special_nation = 0;
    std::array<std::int16_t, 4> objectives{};
};

struct DestroyedNationsLog {
    static constexpr int capacity = 12;

    std::int16_t count = 0;
    std::array<std::int16_t, capacity> turn{};
    std::array<std::int8_t, capacity> destroyer{}; ///< -1 none
    std::array<std::uint8_t, capacity> portrait{};
    std::array<FixedString<24>, capacity> name{};
};

using PowerHistory = std::array<PerNation<std::uint8_t>, 150>;

inline constexpr int map_view_count = 8;

/// Each rectangle is stored as four 16-bit numbers.
struct WindowLayout {
    std::int16_t valid = 0;
    Rect screen;
    std::array<std::uint8_t, 8> reserved_10{};
    std::array<Rect, map_view_count> map_views{};
    Rect overview;
    Rect status;
    Rect city_window;
};

/// The part of a map view that is saved with the game.
struct MapViewState {
    std::int16_t open = 0;
    std::int16_t follow_mode = 0;
    std::int16_t centre_x = 0;
    std::int16_t centre_y = 0;
    std::int16_t zoom = 0;
};

} // namespace qor
