// Which sound effects belong to a unit type.
#pragma once

#include "editor/workspace.h"
#include "model/sound_ids.h"

#include <optional>

namespace qor {

/// In the order of their captions.
namespace SoundSlot {
enum : int { Attack, Gunfire, Explosion, Bombing, Crash, OutOfFuel, Count };
} // namespace SoundSlot

using UnitSoundSlots = std::array<std::optional<Sound>, SoundSlot::Count>;

/// Goes by the type's row in the unit-types editor, so that changes not yet stored count.
UnitSoundSlots assign_unit_sound_slots(int unit_type, const EditorWorkspace::Row& row);

} // namespace qor
