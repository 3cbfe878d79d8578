// The lists from which an event's nations, unit types, advances and terrains are chosen.
#pragma once

#include "model/events/scenario_event.h"
#include "model/text/label_ids.h"

namespace qor {

/// No list of nations offers the barbarians.
enum class ChoiceList {
    Nations,
    UnitTypes,
    Advances,
    UnitTypesOrAny,
    NationsOrAnybody,
    TriggerParties,  ///< The trigger's attacker and defender, then the nations.
    TriggerReceiver, ///< The nation that received the advance, then the nations.
    Terrains,
};

struct EventChoice {
    int id = 0;
    std::string name; ///< As the script spells it.
};

/// Starts at `current`, or else at the top. Nothing after Cancel.
std::optional<EventChoice> choose_from_list(int current, Label title, ChoiceList kind);

/// A nation, or one of those that will have set `trigger` off.
std::optional<EventChoice> choose_trigger_nation(int current, Label title, EventTrigger trigger);

} // namespace qor
