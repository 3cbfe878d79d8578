// What all acts of diplomats and spies share: the risk to the agent, and the incident when it is found out.
#pragma once

#include "engine/outside/picture.h"
#include "model/records/tables.h"
#include "model/records/tracked_index.h"

#include <string>
#include <string_view>
#include <vector>

namespace qor {

/// In the order of the menu's lines.
enum class SpyAct { Embassy, Investigate, Steal, Sabotage, Poison, PlantNuclearDevice, InciteRevolt };
inline constexpr int spy_act_count = 7;

/// Answers to the agent's questions.
inline constexpr int go_ahead = 1;
inline constexpr int pick_the_target = 1;

/// The act being carried out, or the last one.
extern SpyAct last_spy_action;

enum class SpyRisk {
    Guards = -1, ///< getting in, before a hard act
    Ordinary = 0,
    High = 1, ///< a chosen target, or a second theft
};

/// True when the unit is lost; with a `victim` above 0 that is an incident. A spy that escapes goes to its nearest
/// city.
bool spy_survival_roll(int unit, SpyRisk risk, int victim);
/// True when the guards caught the unit, which is then gone.
bool spy_caught(int unit, int victim);

/// **True when the player cancels** an act against a treaty partner.
bool confirm_incident(int actor, int victim);
void diplomatic_incident(int actor, int victim);

/// At most 16, which also stands for no palace at all.
int distance_to_palace(int nation, int x, int y);

/// The price of loyalty: it grows with the owner's treasury and the `worth` of the thing, and falls with `remoteness`.
int price_of_defection(int owner, int base, int remoteness, int worth);
/// Under a collective government no place counts as farther from the palace than this.
inline constexpr int collective_distance = 10;

/// The first `count` lines of a section of the game text; none when it is missing.
std::vector<std::string> read_option_lines(std::string_view key, int count);

/// An agent's visit to a foreign city.
struct Mission {
    Mission(int unit, int target);

    TrackedUnit agent;
    TrackedCity city;
    int nation;
    int victim;
    bool is_spy; ///< otherwise a diplomat
    bool is_veteran;
    Picture picture;

    bool has_treaty() const;
    bool involves_human() const { return is_human(nation) || is_human(victim); }
    bool involves_viewer() const { return viewing_nation == nation || viewing_nation == victim; }
};

/// One full move, the cost of most acts.
void spend_spy_move(int unit);

} // namespace qor
