// Strengths, the choice of a defender, and the fight itself.
#pragma once

#include "model/sound_ids.h"

#include <optional>

namespace qor {

/// Written by `choose_defender` for the rest of the same attack.
struct BattleScratch {
    int defending_city = 0;
    int defender_terrain = 0;
    int defence_multiplier = 0; ///< in halves
    int units_killed = 0;
    std::optional<Sound> pending_sound; ///< played by every explosion of this battle
};

extern BattleScratch battle;

int attack_strength(int unit);
/// With `refresh` it first records the unit's square in `battle`. `attacker` may be `none`.
int defence_strength(int unit, bool refresh, int attacker);
int choose_defender(int any_of_stack, int attacker);

enum class AttackMode { Estimate = 0, Fight = 1 };

/// The result of `resolve_attack` when the square holds no unit.
inline constexpr int no_defender = 999;

/// An estimate gives the odds, 0..1024. Before a fight set `GameState::moving_unit` to the attacker, and read the
/// attacker's index back from there afterwards. A fight gives 1 when it was called off or the winner may move on, else
/// 0.
int resolve_attack(int attacker, int direction, AttackMode mode);

void kill_unit(int unit, int killer);
void kill_stack(int any_of_stack, int killer);
void promote_unit(int unit);

} // namespace qor
