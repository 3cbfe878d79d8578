// Building, launching and losing spaceships. The six kinds of part come in three groups, one for each improvement.
#pragma once

namespace qor {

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

void compute_spaceship_stats(int nation, bool weighted);

/// The kind added, or -1 when refused.
int add_spaceship_part(int nation, int group);
/// The group that a computer nation should build next; -2 when nothing is worth building, -1 after the launch.
int choose_spaceship_part(int nation, int group);

void launch_spaceship(int nation);
void lose_spaceship(int nation);
void show_spaceship_report(int nation, bool may_launch);
void list_spaceships();

bool space_race_open();
bool should_build_spaceship(int nation);

} // namespace qor
