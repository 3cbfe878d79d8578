// War and peace as the computer nations make them, turn by turn and on contact.
#pragma once

#include "model/records/nation_set.h"

namespace qor {

/// The square is (-1, -1) when the nations do not meet on the map.
void make_contact(int nation, int other, int x, int y);
bool decide_war(int nation, int other);

/// True when an advance changed hands. Nations that are not allied swap too, but make no gifts.
bool swap_advances_between_allies(int nation, int other);
/// True when `nation` went to war.
bool join_ally_war(int nation, int enemy, int ally);
/// At most one unit a turn.
void give_military_aid(int nation);
/// A computer nation under attack calls on the human viewer, if they are allies.
void demand_ally_help(int victim, int aggressor);

struct IntruderCount {
    int cities = 0;
    int last_city = none;
    int units = 0;
    int score = 0;  ///< a point for each unit, and more for the improvements it stands on
    int repeat = 0; ///< units that were warned before, and cities with a crowd at their gates
};
/// The result of the last `count_intruders`.
extern IntruderCount intruders;

/// Returns the score. It marks the units, so that each is counted only once until it is sent home.
int count_intruders(int city_owner, int unit_owner);

void run_foreign_policy_turn(int nation);

} // namespace qor
