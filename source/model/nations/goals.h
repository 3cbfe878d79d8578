// The squares that a computer player should attend to. A main goal lapses at the second ageing after it was last
// posted; a secondary goal is posted again by every ageing until it is dropped.
#pragma once

namespace qor {

/// A goal's kind is the unit role meant to act on it, or one of these.
namespace GoalKind {
inline constexpr int Empty = -1;
inline constexpr int HuntSubmarine = 18;
inline constexpr int Worker = 21;
} // namespace GoalKind

void add_ai_goal(int nation, int x, int y, int kind, int priority);
void add_secondary_ai_goal(int nation, int x, int y, int kind, int priority);
void age_ai_goals(int nation);
void clear_secondary_ai_goals(int nation);
void drop_secondary_ai_goals_near(int nation, int kind, int x, int y, int distance);
int ai_goal_priority(int nation, int x, int y, int kind);

} // namespace qor
