/*
 * Builds one line of list text for an event's trigger or for one of its actions: a script keyword,
 * then its details in brackets. The two detail functions choose by kind which fields to read, and
 * return nothing while a field they need is unset; `summary` then leaves the bare keyword. No text
 * is kept here, so a caller must ask again once the event has changed.
 */
#include "editor/events/event_summaries.h"

#include "base/strings.h"
#include "editor/events/event_words.h"
#include "model/records/nation_set.h"
#include "model/text/labels.h"

#include <fmt/core.h>

namespace qor {
namespace {

/// Nothing while a parameter is unset, and for a keyword that takes none.
using Details = std::optional<std::string>;

// Serves both battle triggers, with the unit or the city as `prize`. The three names are tested
// first because they are dereferenced below. A prize of "Archers", an attacker "Romans" and a
// defender "ANYBODY" give "Archers attacker=Romans defender=ANYBODY".
Details battle_details(const ScenarioEvent& event, const EventText& prize)
{
    if (!prize || !event.attacker_name || !event.defender_name)
        return {};
    return fmt::format("{} attacker={} defender={}", *prize, *event.attacker_name, *event.defender_name);
}

Details trigger_details(const ScenarioEvent& event)
{
    switch (event.trigger) {
    case EventTrigger::UnitKilled: return battle_details(event, event.unit_name);
    case EventTrigger::CityTaken: return battle_details(event, event.city_name);
    // A turn has no unset state here: 0 is shown too, as "TURN (0)", whereas a denominator of 0
    // counts as not yet given.
    case EventTrigger::Turn:
    case EventTrigger::TurnInterval: return std::to_string(event.turn);
    case EventTrigger::Negotiation:
        if (!event.attacker_name || !event.defender_name)
            return {};
        return fmt::format("talker={} ({}) listener={} ({})", *event.attacker_name,
                           to_upper(talker_word(event.talker_type)), *event.defender_name,
                           to_upper(talker_word(event.listener_type)));
    case EventTrigger::RandomTurn:
        if (event.denominator == 0)
            return {};
        return fmt::format("denominator={}", event.denominator);
    // The optional name is passed on as it is, so an unset one leads to the bare keyword.
    case EventTrigger::NoSchism: return event.defender_name;
    case EventTrigger::ReceivedTechnology:
        if (!event.defender_name)
            return {};
        return fmt::format("{} whom={}", advance_word(event.technology), *event.defender_name);
    default: return {};
    }
}

Details action_details(const ScenarioEvent& event, EventAction action)
{
    switch (action) {
    // A text is represented by its first line. The test for an empty list must come before
    // `front()`, which needs at least one element.
    case EventAction::Text: return event.text_lines.empty() ? Details{} : event.text_lines.front();
    case EventAction::MoveUnit:
        if (!event.move_unit_name || !event.move_owner_name)
            return {};
        return fmt::format("{} owner={}", *event.move_unit_name, *event.move_owner_name);
    case EventAction::CreateUnit:
        if (!event.create_unit_name || !event.create_owner_name || !event.create_home_name)
            return {};
        return fmt::format("{} owner={} veteran={} homecity={}", *event.create_unit_name, *event.create_owner_name,
                           yes_or_no(event.create_veteran), *event.create_home_name);
    case EventAction::ChangeMoney:
        if (!event.money_receiver_name)
            return {};
        return fmt::format("receiver={} amount={}", *event.money_receiver_name, event.money_amount);
    case EventAction::PlayWaveFile: return event.wave_file;
    case EventAction::MakeAggression:
        if (!event.aggressor_name || !event.victim_name)
            return {};
        return fmt::format("aggressor={} victim={}", *event.aggressor_name, *event.victim_name);
    case EventAction::PlayCdTrack: return event.cd_track == 0 ? Details{} : std::to_string(event.cd_track);
    // Terrain and the nation to destroy are plain numbers with no unset state here, so their
    // brackets appear even before a question has been answered.
    case EventAction::ChangeTerrain: return terrain_word(event.terrain_type);
    case EventAction::DestroyNation: return party_word(event.destroy_nation, event.trigger);
    case EventAction::GiveTechnology:
        // `barbarians` stands for a receiver that has not been chosen.
        if (event.give_receiver == barbarians)
            return {};
        // The trigger goes along because a negative receiver is worded by the trigger that sets
        // the event off.
        return fmt::format("receiver={} technology={}", party_word(event.give_receiver, event.trigger),
                           advance_word(event.give_technology));
    default: return {};
    }
}

/// Even what has no keyword gets a line, so that a line's number finds its event or action.
std::string summary(std::string_view keyword, const Details& details)
{
    if (keyword.empty())
        return label_text(Label::None);
    return details ? fmt::format("{} ({})", keyword, *details) : std::string(keyword);
}

} // namespace

std::string trigger_summary(const ScenarioEvent& event)
{
    return summary(keyword_of(event.trigger), trigger_details(event));
}

std::string action_summary(const ScenarioEvent& event, EventAction action)
{
    return summary(keyword_of(action), action_details(event, action));
}

} // namespace qor
