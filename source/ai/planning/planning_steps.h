// The steps of `plan_nation_strategy`. Private to ai/planning/.
#pragma once

namespace qor {

/// Moves paratroopers into cities from which they can drop on an empty enemy city.
void stage_paratroopers(int nation);

void count_working_wonders(int nation);
/// Recounts the nation's forces, divides its settlers into founders and workers, and posts goals on wounded enemies.
/// Returns the number of settlers.
int take_unit_census(int nation);
/// Recounts the nation's cities, and posts goals on those to garrison or to take.
void take_city_census(int nation);

/// Settles the nation's posture on every land mass. Its cities choose afresh where that changes.
void choose_postures(int nation);

/// Sends each free unit toward the goal that suits it best.
void assign_goals(int nation);
/// The opening moves of the one scenario that scripts a computer nation. True when they leave the unit no other goal.
bool follow_scripted_campaign(int unit);
/// Upgrades or disbands an obsolete unit that can be spared. True when it is gone.
bool retire_if_obsolete(int unit);

} // namespace qor
