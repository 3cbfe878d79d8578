// Choosing what to research.
#pragma once

namespace qor {

int rate_advance(int nation, int advance);
int choose_research_ai(int nation);

/// Also stores the choice as the nation's `research_goal`.
int choose_research(int nation, bool from_cheat);
int choose_next_research(int nation);

inline constexpr int no_victim = 0;

/// The dialog that shows the road to a distant advance. With a `victim` it helps to pick what to take from that nation.
void choose_research_goal(int nation, bool skip_current, int victim);

} // namespace qor
