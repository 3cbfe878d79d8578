// One nation slot. Its fields, their order and their widths are part of the saved-game format.
#pragma once

#include "base/fixed_string.h"
#include "base/flags.h"
#include "model/records/nation_set.h"

#include <array>
#include <cstdint>

namespace qor {

enum class NationFlag : std::uint16_t {
    Overthrown = 0x1,
    AtWar = 0x2,
    SenateForcedPeace = 0x4,
    Revolution = 0x8,
    ReputationRestored = 0x10, ///< the reputation wonder has had its one-time effect
    BonusAdvanceDue = 0x20,
    GovernmentChoiceDue = 0x40, ///< in a network game, a human's anarchy has run its course
    HasTradedAdvances = 0x80,
    HasSignedAlliance = 0x100,
    FemaleLeader = 0x200,
};
using NationFlags = Flags<NationFlag>;

/// One nation's word toward another. The treaties themselves are kept equal on both sides; the rest is one-sided.
enum class TreatyFlag : std::uint32_t {
    Contact = 0x1,
    Ceasefire = 0x2,
    Peace = 0x4,
    Alliance = 0x8, ///< always with Peace
    Grievance = 0x10,
    WarIntent = 0x20,
    TreatyCancelled = 0x40,
    Embassy = 0x80,
    NukesKnown = 0x100,
    Fought = 0x200,
    NewContact = 0x400,
    Aggressor = 0x800,
    FirstStrike = 0x1000,
    War = 0x2000,
    RecentTreaty = 0x4000,
    TalksWanted = 0x10000,
    NuclearThreat = 0x20000,
    Tribute = 0x40000,
    AggressorRecent = 0x80000,
    Hired = 0x100000,
    RefusesTalks = 0x200000,
    Concedes = 0x400000,
    MetThisTurn = 0x800000,
};
using TreatyFlags = Flags<TreatyFlag>;

enum class SpaceshipFlag : std::uint8_t {
    Started = 0x1,
    Launched = 0x2,
    Arrived = 0x4,
    FastDrive = 0x8, ///< the advance that shortens the flight was known before the launch
    ArrivalAnnounced = 0x10,
};

/// A computer nation's posture on one land mass.
enum class ContinentPolicy : std::uint8_t { Attack = 0, Defend = 1, Full = 4, Expand = 5 };

/// What computer planning has noted on one land mass.
enum class BodyFlag : std::uint8_t {
    HostileCities = 0x1,
    PeacefulCities = 0x2,
    HostileUnits = 0x4,
    PeacefulUnits = 0x8,
    Threat = 0x10,
    Explored = 0x80,
};
using BodyFlags = Flags<BodyFlag>;

/// A square that a computer player should attend to.
struct AiGoal {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int8_t kind = 0;     ///< the unit role meant to act, or a special kind; -1 an empty slot
    std::int8_t priority = 0; ///< higher first; negated by the ageing that precedes its removal
};

/// Hostility toward another nation, 0..100.
using Attitude = std::uint8_t;
using TreatyTurnStamp = std::int16_t;

template <typename Value>
using PerBody = std::array<Value, 64>;
using UnitTypeTally = std::array<std::uint8_t, 62>;

inline constexpr int max_treasury = 30000;
inline constexpr int full_rate = 10; ///< rates are in tenths
inline constexpr int no_advance_source = 255;

struct Nation {
    NationFlags flags;
    std::int32_t treasury = 0;
    std::int16_t tribe = 0;
    std::int16_t research_progress = 0;
    std::int16_t research_goal = 0; ///< the advance being researched, -1 none
    std::int16_t capital_x = 0;
    std::int16_t last_city_turn = 0;
    std::uint8_t advance_count = 0;
    std::uint8_t future_advances = 0;
    std::uint8_t researched_count = 0;
    std::uint8_t science_rate = 0;
    std::uint8_t tax_rate = 0;
    std::uint8_t government = 0;
    std::uint8_t mood_roll = 0;
    std::array<std::uint8_t, 4> wonders_by_group{}; ///< working wonders in each group of seven
    std::uint8_t reserved_27 = 0;
    std::int16_t spy_pressure = 0;
    std::uint8_t reputation = 0; ///< treaties broken: higher is worse
    std::int8_t patience = 0;    ///< exchanges used up in talks with the human
    PerNation<TreatyFlags> treaty{};
    PerNation<Attitude> attitude{};
    PerNation<std::int8_t> breach_credit{};
    PerNation<std::uint8_t> incidents{};
    std::array<std::uint8_t, 13> advances{}; ///< one bit for each advance
    std::uint8_t all_advances_mark = 0;      ///< the cheat that grants every advance is in force
    std::int16_t military_count = 0;
    std::int16_t city_count = 0;
    std::int16_t ship_count = 0;
    std::int16_t total_city_size = 0;
    std::uint16_t military_strength = 0;
    std::int16_t attack_strength = 0;
    std::int16_t population_milestone = 0;
    std::array<std::uint8_t, 100> advance_source{};
    UnitTypeTally units_alive{};
    UnitTypeTally units_lost{};
    UnitTypeTally units_in_production{};
    PerBody<std::uint16_t> body_units{};
    PerBody<std::uint16_t> body_attack{};
    PerBody<std::uint8_t> body_cities{};
    PerBody<std::uint8_t> body_city_size{};
    PerBody<std::uint8_t> body_unit_marks{}; ///< caravans that have a home city
    PerBody<BodyFlags> body_flags{};
    PerBody<ContinentPolicy> body_policy{};
    std::int16_t best_city_production = 0;
    std::array<std::int16_t, 7> government_score{};
    PerNation<TreatyTurnStamp> last_contact{}; ///< -1 never
    std::uint8_t leader_portrait = 0;          ///< the tribe, plus the number of tribes for a woman
    std::array<std::uint8_t, 10> palace_pieces{};
    std::uint8_t reserved_1021 = 0;
    std::int16_t palace_progress = 0;
    Flags<SpaceshipFlag> spaceship_flags;
    std::uint8_t reserved_1025 = 0;
    std::int16_t spaceship_arrival = 0; ///< a year
    std::int16_t spaceship_launch_year = 0;
    std::int16_t spaceship_colonists = 0;
    std::array<std::int16_t, 6> spaceship_parts{};
    std::array<AiGoal, 48> ai_goals{};
    std::array<AiGoal, 16> ai_secondary_goals{};

    int luxury_rate() const { return full_rate - science_rate - tax_rate; }
};

/// A nation's own names, used wherever its tribe's text handle is negative.
struct NationNames {
    std::int16_t city_style = 0;
    FixedString<24> leader;
    FixedString<24> plural;
    FixedString<24> adjective;
    std::array<FixedString<24>, 7> titles{}; ///< by government
};

} // namespace qor
