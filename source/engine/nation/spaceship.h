// Building, launching and losing spaceships. The six kinds of part come in three groups, one for each improvement.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qor {

/// Indices of `Nation::spaceship_parts`.
namespace ShipPart {
inline constexpr int Structure = 0;
inline constexpr int Propulsion = 1;
inline constexpr int Fuel = 2;
inline constexpr int Habitation = 3;
inline constexpr int LifeSupport = 4;
inline constexpr int Energy = 5;
} // namespace ShipPart

/// In the order of their improvements.
namespace ShipGroup {
inline constexpr int Structure = 0;
inline constexpr int Components = 1;
inline constexpr int Modules = 2;
} // namespace ShipGroup

struct ShipPartType {
    int maximum;
    int mass; ///< hundreds of tonnes
    int group;
};

inline constexpr int ship_part_count = 6;
inline constexpr std::array<ShipPartType, ship_part_count> ship_part_types{{
    {39, 1, ShipGroup::Structure},
    {8, 4, ShipGroup::Components},
    {8, 4, ShipGroup::Components},
    {4, 16, ShipGroup::Modules},
    {4, 16, ShipGroup::Modules},
    {4, 16, ShipGroup::Modules},
}};

struct SpaceshipStats {
    int mass = 0;
    int success = 0;      ///< per cent
    int life_support = 0; ///< per cent
    int energy = 0;       ///< per cent
    int fuel = 0;         ///< per cent
    int flight_time = 0;  ///< tenths of a year
    int arrival_estimate = 0;
};

extern SpaceshipStats spaceship_stats;

int spaceship_part_limit(int nation, int kind);
int spaceship_parts_usable(int nation, int kind);
int ship_group_limit(int nation, int group);
int ship_group_usable(int nation, int group);
int ship_group_built(int nation, int group);
int ship_group_maximum(int group);
bool ship_group_complete(int nation, int improvement);
int ship_structure_weight(int count);

/// Before the launch it also stores the colonists and the arrival year. Life support counts toward success only
/// `with_support`.
void compute_spaceship_stats(int nation, bool with_support);

/// The kind added, or -1 when refused.
int add_spaceship_part(int nation, int group);
/// The group that a computer nation should build next; -2 when nothing is worth building, -1 after the launch.
int choose_spaceship_part(int nation, int group);

void launch_spaceship(int nation);
void lose_spaceship(int nation);
/// "Heading: figure" for each kind of part and each of `spaceship_stats` but the chance of success.
std::vector<std::string> spaceship_statistics_lines(int nation);
void show_spaceship_report(int nation, bool may_launch);
void list_spaceships();

bool space_race_open();
bool should_build_spaceship(int nation);

} // namespace qor
