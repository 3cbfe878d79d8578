/*
 * Works out what a nation's spaceship can do from the parts built so far, and whether a computer
 * nation should build one. Structure limits how many parts of the other kinds are usable, and
 * usable parts feed the coverage figures, the flight time and the chance of success.
 * compute_spaceship_stats leaves its results in the one shared spaceship_stats, so those figures
 * belong to the nation it last ran for; before the launch it updates the nation's record too.
 */
#include "engine/nation/spaceship.h"

#include "base/numbers.h"
#include "base/resettable.h"
#include "model/nations/advances.h"
#include "model/nations/spaceship_state.h"
#include "model/records/tables.h"
#include "model/rules/rule_tables.h"

#include <algorithm>

namespace qor {

SpaceshipStats spaceship_stats;

namespace {

const OnReset reset_stats{[] { spaceship_stats = {}; }};

/// Longer flights, in tenths of a year, cost a point of success for each year.
constexpr int safe_flight_time = 150;

template <typename PerKind>
int sum_over_group(int group, PerKind value)
{
    int sum = 0;
    for (int kind = 0; kind < ship_part_count; ++kind) {
        if (ship_part_types[kind].group == group)
            sum += value(kind);
    }
    return sum;
}

/// The part of the second kind's need that the first covers, in per cent.
int coverage(int supply, int need)
{
    // A need of 0 counts as 1, which avoids a division by zero and makes 0 of 0 come out as 0, not
    // 100. Spare supply goes above 100: 3 for a need of 2 gives 150, so success clamps it.
    return 100 * supply / clamp(need, 1, 99);
}

/// In tenths of a year.
int flight_time_of(int nation, int mass, int propulsion, int fuel)
{
    int factor = cosmic.flight_time_factor;
    if (nations[nation].spaceship_flags.has(SpaceshipFlag::FastDrive))
        factor = factor * 3 / 4;
    // Halving the factor keeps its product with the mass small, and scale restores the size, less
    // what rounding drops. A factor of 250 becomes 62 with a scale of 4, so it acts as 248.
    int scale = 1;
    for (; factor > 100; factor /= 2)
        scale *= 2;
    // The scarcer of propulsion and fuel sets the thrust. The 1 added below avoids a division by
    // zero when either is missing.
    const int thrust = 10 * std::min(ship_structure_weight(propulsion), ship_structure_weight(fuel));
    return mass * factor / (thrust + 1) * scale;
}

int invested_shields(int nation)
{
    int shields = 0;
    for (int kind = 0; kind < ship_part_count; ++kind)
        shields += nations[nation].spaceship_parts[kind] *
                   improvements[ImprovementId::ShipStructure + ship_part_types[kind].group].cost;
    return shields;
}

} // namespace

int spaceship_part_limit(int nation, int kind)
{
    const int structure = nations[nation].spaceship_parts[ShipPart::Structure];
    const ShipPartType& type = ship_part_types[kind];
    // One entry for each kind, in ShipPart order. Eight pieces of structure support 2 propulsion,
    // 1 fuel, 1 habitation and neither life support nor energy; the fourth energy module needs all
    // 39. A computer nation can use only one module of each kind.
    const std::array supported{type.maximum,        (structure + 1) / 4, (structure - 1) / 4,
                               (structure + 1) / 8, (structure - 3) / 8, (structure - 7) / 8};
    return clamp(supported[kind], 0, type.group == ShipGroup::Modules && !is_human(nation) ? 1 : type.maximum);
}

int spaceship_parts_usable(int nation, int kind)
{
    return std::min<int>(nations[nation].spaceship_parts[kind], spaceship_part_limit(nation, kind));
}

int ship_group_limit(int nation, int group)
{
    return sum_over_group(group, [&](int kind) { return spaceship_part_limit(nation, kind); });
}

int ship_group_usable(int nation, int group)
{
    return sum_over_group(group, [&](int kind) { return spaceship_parts_usable(nation, kind); });
}

int ship_group_built(int nation, int group)
{
    return sum_over_group(group, [&](int kind) { return nations[nation].spaceship_parts[kind]; });
}

int ship_group_maximum(int group)
{
    return sum_over_group(group, [](int kind) { return ship_part_types[kind].maximum; });
}

bool ship_group_complete(int nation, int improvement)
{
    const auto unfinished = [&](int kind) {
        return nations[nation].spaceship_parts[kind] < ship_part_types[kind].maximum ? 1 : 0;
    };
    return sum_over_group(improvement - ImprovementId::ShipStructure, unfinished) == 0;
}

int ship_structure_weight(int count)
{
    // Parts five and six count double and later ones triple: 8 parts weigh 8 + 4 + 2 = 14.
    return std::max(count, 0) + std::max(count - 4, 0) + std::max(count - 6, 0);
}

void compute_spaceship_stats(int nation, bool with_support)
{
    Nation& owner = nations[nation];
    const bool launched = spaceship_launched(nation);
    // A ship in flight keeps the drive it left with, even if the advance is learned later.
    if (!launched && knows_advance(nation, AdvanceId::Fusion))
        owner.spaceship_flags.set(SpaceshipFlag::FastDrive);

    const auto& built = owner.spaceship_parts;
    std::array<int, ship_part_count> usable{};
    SpaceshipStats& stats = spaceship_stats;
    stats.mass = 0;
    int full_mass = 0; // with one part of every kind that is still missing
    for (int kind = 0; kind < ship_part_count; ++kind) {
        usable[kind] = spaceship_parts_usable(nation, kind);
        stats.mass += built[kind] * ship_part_types[kind].mass;
        full_mass += std::max<int>(built[kind], 1) * ship_part_types[kind].mass;
    }

    stats.life_support = coverage(usable[ShipPart::LifeSupport], usable[ShipPart::Habitation]);
    // One energy module serves two others: 1 for 2 habitation and 1 life support gives 100 * 2 / 3
    // = 66 per cent.
    stats.energy = coverage(2 * usable[ShipPart::Energy], usable[ShipPart::Habitation] + usable[ShipPart::LifeSupport]);
    stats.fuel = coverage(usable[ShipPart::Fuel], usable[ShipPart::Propulsion]);
    stats.flight_time = flight_time_of(nation, stats.mass, usable[ShipPart::Propulsion], usable[ShipPart::Fuel]);

    stats.success = with_support ? clamp(stats.life_support, 0, 100) : 100;
    stats.success = clamp(stats.energy, 0, 100) * stats.success / 100;
    // With support at 100, energy at 66 and a flight of 18.0 years, success is 66 - 3 = 63.
    stats.success = clamp(stats.success - std::max(stats.flight_time - safe_flight_time, 0) / 10, 0, 100);

    // After the launch the stored colonists and dates must stay as they were on departure.
    if (launched)
        return;
    owner.spaceship_colonists = wrap_i16(usable[ShipPart::Habitation]);
    owner.spaceship_launch_year = game.year;
    owner.spaceship_arrival = saturate_i16(
        game.year + flight_time_of(nation, full_mass, usable[ShipPart::Propulsion], usable[ShipPart::Fuel]) / 10);
    // Unlike the stored arrival, this counts propulsion and fuel that still lack structure.
    stats.arrival_estimate = saturate_i16(
        game.year + flight_time_of(nation, full_mass, built[ShipPart::Propulsion], built[ShipPart::Fuel]) / 10);
}

bool space_race_open()
{
    if (game.rule_flags.has(RuleFlag::NoSpaceRace))
        return false;
    if (game.wonder_city[WonderId::SpaceProgramme] != wonder_not_built)
        return true;
    for (int nation = first_nation; nation < nation_slots; ++nation) {
        if (is_human(nation) && knows_advance(nation, AdvanceId::OrbitalFlight))
            return true;
    }
    return false;
}

// Computer nations build only in answer to a human. Short of a human launch, it takes a human with
// OrbitalFlight who has invested at least as many shields; a tie, even 0 to 0, is enough.
bool should_build_spaceship(int nation)
{
    if (is_human(nation) || !space_race_open() || spaceship_launched(nation) || game.game_flags.has(GameFlag::Ended) ||
        game.difficulty == Difficulty::Easiest)
        return false;
    for (int human = first_nation; human < nation_slots; ++human) {
        if (!is_human(human))
            continue;
        if (spaceship_launched(human) ||
            (knows_advance(human, AdvanceId::OrbitalFlight) && invested_shields(human) >= invested_shields(nation)))
            return true;
    }
    return false;
}

} // namespace qor
