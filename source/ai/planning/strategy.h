// A nation takes stock: its tallies, its posture on each land mass and its goals.
#pragma once

namespace qor {

void plan_nation_strategy(int nation);

/// The military presence that the nation wants on a land mass, 0..30.
int continent_score(int nation, int body);

} // namespace qor
