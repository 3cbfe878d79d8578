// A unit's type, hit points and move points, and searches of the unit table.
#pragma once

#include "model/records/tables.h"
#include "model/rules/rule_tables.h"

#include <string_view>

namespace qor {

inline const UnitType& type_of(int unit)
{
    return unit_types[units[unit].type];
}

int full_hit_points(int unit);
/// Without hit-point combat it also clears the unit's damage.
int hit_points_left(int unit);

/// In move points; one full move is the rules' road multiplier.
int move_allowance(int unit);
int moves_left(int unit);
int end_unit_moves(int unit);

bool can_activate_unit(int unit);
bool can_unit_move(int unit);
int find_next_active_unit(int from);

/// The distance that the searches report when they find nothing.
inline constexpr int no_distance = 9999;

/// Of any nation when `nation` is `none`.
int nearest_unit(int x, int y, int nation, int excluded);
extern int nearest_unit_distance;

std::string_view home_city_name(int unit);

/// Both return `scratch_unit`.
int prepare_scratch_unit(int type, int owner);
int place_scratch_unit(int type, int owner, int x, int y);

} // namespace qor
