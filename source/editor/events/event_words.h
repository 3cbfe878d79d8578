// The words by which the events script, and the events editor after it, name triggers, actions, nations and things.
#pragma once

#include "model/events/scenario_event.h"

#include <string_view>

namespace qor {

/// Triggers and actions are numbered by their bits. These are the ones that a designer can choose.
inline constexpr int trigger_count = 9;
inline constexpr int action_count = 12;

constexpr EventTrigger trigger_at(int index)
{
    return static_cast<EventTrigger>(1U << index);
}
constexpr EventAction action_at(int index)
{
    return static_cast<EventAction>(1U << index);
}

/// In the order in which they are listed and written. A saved game can set bits that have no keyword.
std::vector<EventAction> actions_of(const ScenarioEvent& event);

/// Empty for a value that the script has no word for.
std::string_view keyword_of(EventTrigger trigger);
std::string_view keyword_of(EventAction action);

// A number outside its table, which a script or a saved game can hold, gives the number itself.

/// A nation's plural, or one of the nations that set `trigger` off.
std::string party_word(int reference, EventTrigger trigger);
/// The same, or "ANYBODY".
std::string nation_word(int reference, EventTrigger trigger = EventTrigger::None);
std::string unit_type_word(int type);
std::string advance_word(int advance);
std::string terrain_word(int terrain);

std::string_view talker_word(TalkerType type);
std::string_view yes_or_no(int flag);
/// "x,y", and four of those joined by commas.
std::string point_text(Point point);
std::string corners_text(const EventCorners& corners);

} // namespace qor
