// One city's turn: food, production, support, order, science, pollution and upkeep.
#pragma once

#include "engine/outside/picture.h"

#include <string_view>

namespace qor {

/// The result of a turn that the city did not survive.
inline constexpr int city_gone = -999;

/// Returns happy minus unhappy, or `city_gone`.
int process_city_turn(int city);

/// News of the current city, shown when it is the viewer's or `force` is set. Until the player has asked to visit
/// the city after its turn, it offers that.
int city_turn_message(std::string_view key, bool force, Picture picture);

/// The same over a news picture, of which `resource` is the one for a nation without industry. With `force` it is
/// plain news about `nation`: the caller fills the slots and scrolls the views, and no city need be current.
int city_turn_picture(std::string_view key, int resource, bool force, int nation);

/// Gold per turn.
int improvement_upkeep(int nation, int improvement);

/// What gaining the reputation wonder does, once.
void apply_wonder_twenty(int nation);

} // namespace qor
