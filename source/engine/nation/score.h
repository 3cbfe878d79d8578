// A nation's score, and what it is made of.
#pragma once

namespace qor {

struct ScoreParts {
    int citizens = 0;
    int wonders = 0;
    int colonists_arrived = 0;
    int colonists_en_route = 0;
    int pollution = 0;
    int peace = 0;
    int future_advances = 0;
    int sole_survivor = 0;
    int total = 0;
    int barbarian_level = 0;
    int objectives = 0;
    int objective_level = 0;
    int all_objective_points = 0;
    int reference_objective_points = 0;
    int own_objective_points = 0;
};

extern ScoreParts score_parts;

/// Also fills `score_parts`.
int compute_nation_score(int nation);

} // namespace qor
