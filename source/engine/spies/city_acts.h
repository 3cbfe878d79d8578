// The seven acts in a foreign city. An act that cannot be done may name another for a computer agent to try.
#pragma once

#include "engine/conquest/capture.h"
#include "engine/spies/spycraft.h"

#include <optional>

namespace qor {

using NextAct = std::optional<SpyAct>;

NextAct establish_embassy(const Mission& mission);
void investigate_city(const Mission& mission);
NextAct steal_from_city(const Mission& mission);
void sabotage_city(const Mission& mission);
void poison_water(const Mission& mission);
void plant_nuclear_device(const Mission& mission);
NextAct buy_city(const Mission& mission);

/// The city and the units in and around it go over to `nation`.
void incite_revolt(int city, int nation, CaptureKind how);

} // namespace qor
