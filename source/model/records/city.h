// One city. Its fields, their order and their widths are part of the saved-game format.
#pragma once

#include "base/fixed_string.h"
#include "base/flags.h"
#include "model/records/nation_set.h"

#include <array>
#include <cstdint>

namespace qor {

enum class CityFlag : std::uint32_t {
    Disorder = 0x1,
    Celebrating = 0x2,
    ImprovementSold = 0x4,
    AdvanceStolen = 0x8,
    AutoBuild = 0x10,
    Attacked = 0x20,
    SettlerNearby = 0x40,
    Coastal = 0x80,
    WonderCompleted = 0x100,
    PortClaimed = 0x200,
    PortClaimedRecently = 0x400,
    FreshWater = 0x800, ///< a river or mountains at or beside it
    SupportsCaravan = 0x1000,
    LastingDisorder = 0x2000, ///< for two turns or more
    MoodOnEdge = 0x4000,      ///< in or just short of disorder, so a computer city needs its specialists
    KeepsSpecialists = 0x8000,
    AirliftUsed = 0x10000,
    CommoditiesStale = 0x20000,
    WantsAirDefence = 0x40000,
    WantsSettlerWork = 0x80000,
    ProlongedDisorder = 0x100000, ///< for three turns or more
    OnLargeWater = 0x200000,
    Investigated = 0x400000,
    Emptied = 0x800000, ///< only a network game keeps such a city
    AutoBuildMilitary = 0x1000000,
    AutoBuildDomestic = 0x2000000,
    Objective = 0x4000000,
    CoastalDefenceUsed = 0x8000000,
    MajorObjective = 0x10000000,
};
using CityFlags = Flags<CityFlag>;

inline constexpr int max_routes = 3;

struct City {
    std::int16_t x = 0;
    std::int16_t y = 0;
    CityFlags flags;
    std::int8_t owner = 0;
    std::uint8_t size = 0;
    std::int8_t previous_owner = 0;
    std::uint8_t captured_turn = 0; ///< low 8 bits
    NationSet known_by;
    PerNation<std::uint8_t> size_seen{};
    std::uint8_t reserved_21 = 0;
    std::uint32_t specialist_slots = 0; ///< 16 slots of 2 bits
    std::int16_t food_box = 0;
    std::int16_t shield_box = 0;
    std::int16_t base_trade = 0; ///< after corruption, before routes
    FixedString<16> name;
    std::uint32_t worked_tiles = 0;             ///< a bit for each radius square; the top 6 bits count specialists
    std::array<std::uint8_t, 5> improvements{}; ///< one bit for each improvement
    std::int8_t production = 0;                 ///< a unit type, or minus an improvement or wonder
    std::int8_t route_count = 0;
    std::array<std::int8_t, 3> supplies{};
    std::array<std::int8_t, 3> demands{};
    std::array<std::int8_t, max_routes> route_commodity{}; ///< negative for food
    std::array<std::int16_t, max_routes> route_partner{};

    // Results of the last computation.
    std::int16_t science = 0;
    std::int16_t tax = 0;
    std::int16_t net_trade = 0;
    std::uint8_t food_total = 0;
    std::uint8_t shield_total = 0;
    std::uint8_t happy = 0;
    std::uint8_t unhappy = 0;
};

} // namespace qor
