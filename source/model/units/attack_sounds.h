// The sounds of a unit type's attack, shared by the battle that plays them and the editor that shows them.
#pragma once

#include "model/sound_ids.h"

#include <optional>

namespace qor {

/// One sound as the attack begins, and one that goes with each hit.
struct AttackSounds {
    std::optional<Sound> opening;
    std::optional<Sound> with_each_hit = std::nullopt;
};

/// The scenario rows of `unit_types` each have a sound of their own; a standard row has none.
std::optional<Sound> scenario_attack_sound(int type);

/// A land unit's, by its row of `unit_types`.
AttackSounds land_attack_sounds(int type);

/// The later aircraft sound like jets.
bool sounds_like_jet(int type);

/// The guns of a ship that is not a submarine: the modern warships sound like a naval battle.
Sound ship_gun_sound(int type);

} // namespace qor
