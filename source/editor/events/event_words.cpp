/*
 * Turns the numbers held in an event into the words of the events script. Keywords come from fixed
 * switches, names of units, advances and terrain from the rule tables, and nations from their
 * plurals or from their part in the trigger. The list summaries and the script writer share these
 * functions, so a word changed here changes the written file as well as the display.
 */
#include "editor/events/event_words.h"

#include "model/nations/nation_texts.h"
#include "model/records/nation_set.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"

#include <fmt/core.h>

namespace qor {
namespace {

// Wider than `action_count`, which is 12: bits 12 to 14 are looked at as well, though they cannot
// be chosen from the popup.
constexpr int listed_action_bits = 15;

// The range is tested before the table is read. With a `row_count` of 3, row 2 gives its name,
// while rows -1 and 3 give "-1" and "3".
template <typename Table>
std::string row_name(const Table& table, int row, int row_count)
{
    return row >= 0 && row < row_count ? heap_string(table[row].name) : std::to_string(row);
}

} // namespace

// Goes from the lowest bit upwards, so a place in the result is not a bit number: with bits 0 and
// 2 set, place 1 holds bit 2. The editor turns list lines back into actions by this order.
std::vector<EventAction> actions_of(const ScenarioEvent& event)
{
    std::vector<EventAction> actions;
    for (int index = 0; index < listed_action_bits; ++index) {
        if (event.actions.has(action_at(index)))
            actions.push_back(action_at(index));
    }
    return actions;
}

std::string_view keyword_of(EventTrigger trigger)
{
    switch (trigger) {
    case EventTrigger::UnitKilled: return "UNITKILLED";
    case EventTrigger::CityTaken: return "CITYTAKEN";
    case EventTrigger::Turn: return "TURN";
    case EventTrigger::TurnInterval: return "TURNINTERVAL";
    case EventTrigger::Negotiation: return "NEGOTIATION";
    case EventTrigger::ScenarioLoaded: return "SCENARIOLOADED";
    case EventTrigger::RandomTurn: return "RANDOMTURN";
    case EventTrigger::NoSchism: return "NOSCHISM";
    case EventTrigger::ReceivedTechnology: return "RECEIVEDTECHNOLOGY";
    default: return {};
    }
}

std::string_view keyword_of(EventAction action)
{
    switch (action) {
    case EventAction::Text: return "TEXT";
    case EventAction::MoveUnit: return "MOVEUNIT";
    case EventAction::CreateUnit: return "CREATEUNIT";
    case EventAction::ChangeMoney: return "CHANGEMONEY";
    case EventAction::PlayWaveFile: return "PLAYWAVEFILE";
    case EventAction::MakeAggression: return "MAKEAGGRESSION";
    case EventAction::JustOnce: return "JUSTONCE";
    case EventAction::PlayCdTrack: return "PLAYCDTRACK";
    case EventAction::DontPlayWonders: return "DONTPLAYWONDERS";
    case EventAction::ChangeTerrain: return "CHANGETERRAIN";
    case EventAction::DestroyNation: return "DESTROYAVORNHALDRANE";
    case EventAction::GiveTechnology: return "GIVETECHNOLOGY";
    case EventAction::HasTriggered: return "HASTRIGGERED";
    default: return {};
    }
}

std::string party_word(int reference, EventTrigger trigger)
{
    // Numbers from 0 upwards are nations; negative ones fall through to the words for a party to
    // the trigger.
    if (reference >= 0)
        return is_nation_slot(reference) ? std::string(nation_plural(reference)) : std::to_string(reference);
    if (trigger == EventTrigger::ReceivedTechnology)
        return "TRIGGERRECEIVER";
    return reference == NationRef::TriggerAttacker ? "TRIGGERATTACKER" : "TRIGGERDEFENDER";
}

std::string nation_word(int reference, EventTrigger trigger)
{
    // `Anybody` has to be caught here, since `party_word` has no word for it and would take it for
    // a nation or a party.
    return reference == NationRef::Anybody ? "ANYBODY" : party_word(reference, trigger);
}

std::string unit_type_word(int type)
{
    // The wildcard is tested before the lookup, which would treat it as a row.
    return type == any_unit_type ? "ANYUNIT" : row_name(unit_types, type, unit_type_slots);
}

std::string advance_word(int advance)
{
    return row_name(advances, advance, advance_slots);
}

std::string terrain_word(int terrain)
{
    return row_name(terrain_rules, terrain, terrain_count);
}

std::string_view talker_word(TalkerType type)
{
    if (type == TalkerType::Human)
        return "Human";
    return type == TalkerType::Computer ? "Computer" : "HumanOrComputer";
}

std::string_view yes_or_no(int flag)
{
    return flag != 0 ? "yes" : "no";
}

std::string point_text(Point point)
{
    return fmt::format("{},{}", point.x, point.y);
}

std::string corners_text(const EventCorners& corners)
{
    std::string text;
    // The comma goes before each point but the first, for which the text is still empty. Corners
    // (1,1), (5,1), (5,4), (1,4) give "1,1,5,1,5,4,1,4".
    for (const Point corner : corners)
        text += (text.empty() ? "" : ",") + point_text(corner);
    return text;
}

} // namespace qor
