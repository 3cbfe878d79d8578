// What the research dialog and the research-goal dialog must agree on.
#pragma once

#include <string>
#include <vector>

namespace qor {

/// In table order.
std::vector<int> researchable_advances(int nation);

/// Above the easiest level a human is not offered every advance: a third, which shifts with each one learnt, is
/// left out. The first candidate always stays.
void hide_a_third(std::vector<int>& candidates, int advance_count);

std::string research_option_text(int nation, int advance);

} // namespace qor
