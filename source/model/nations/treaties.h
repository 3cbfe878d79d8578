// The primitives that change treaties and attitudes. An attitude is hostility: lower is friendlier.
#pragma once

#include "model/records/tables.h"

namespace qor {

inline constexpr TreatyFlags any_treaty{TreatyFlag::Ceasefire, TreatyFlag::Peace, TreatyFlag::Alliance};
inline constexpr TreatyFlags war_marks{TreatyFlag::Aggressor, TreatyFlag::AggressorRecent};

/// Both write the two nations' words alike, after applying what the flags imply.
void set_treaty_flags(int nation, int other, TreatyFlags flags);
void clear_treaty_flags(int nation, int other, TreatyFlags flags);

int get_attitude(int nation, int toward);
int set_attitude(int nation, int toward, int value);
int adjust_attitude(int nation, int toward, int delta);

/// 0..8, an index into the attitude names.
int attitude_level(int attitude);
int attitude_level_toward(int nation, int toward);
bool is_friendly(int nation, int toward);
bool is_hostile(int nation, int toward);
bool wants_war(int nation, int other);

/// `nation`'s broken treaties as `judge` counts them.
int effective_reputation(int nation, int judge);
int patience_limit(int human, int computer);

/// Through an embassy, or a wonder that counts as one.
bool has_intelligence_on(int nation, int other);

/// Whether the viewing nation hears of what happens between two others.
bool news_is_visible(int nation, int other);

} // namespace qor
