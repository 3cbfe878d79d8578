/*
 * Matches moments of the game against the scenario's event list and runs the actions of the events
 * that fit. Most checks pass a predicate to run_matching, which goes through the whole list in
 * order and can run several events. Technology events can run once for each nation that qualifies,
 * while a negotiation stops at its first match. For killed units and taken cities the predicate
 * also writes the actual nations into the event, before the actions that refer to them run.
 */
#include "engine/events/triggers.h"

#include "base/numbers.h"
#include "base/random.h"
#include "base/resettable.h"
#include "base/strings.h"
#include "engine/events/actions.h"
#include "model/events/event_list.h"
#include "model/nations/advances.h"
#include "model/records/tables.h"

namespace qor {

bool events_loaded = false;
bool wonder_movies_off = false;

namespace {

const OnReset reset_marks{[] { events_loaded = wonder_movies_off = false; }};

/// Runs the events of one trigger that `matches` accepts. A spent event still counts as a match.
template <typename Matches>
bool run_matching(EventTrigger trigger, Matches matches)
{
    bool matched = false;
    for (int position = 0; position < scenario_events.size(); ++position) {
        ScenarioEvent& event = scenario_events[position];
        if (event.trigger == trigger && matches(event)) {
            matched = true;
            run_event_actions(event);
        }
    }
    return matched;
}

bool names_nation(int reference, int nation)
{
    return reference == nation || reference == NationRef::Anybody;
}

/// On a match "anybody" gives way to the actual nations, for the actions to refer to, and for good.
bool bind_nations(ScenarioEvent& event, int attacker, int defender)
{
    // Both sides are tested before either is written, so half a match leaves the event as it was.
    // An event for anybody against nation 3, met by nation 5 attacking 3, becomes 5 against 3 and
    // then no longer accepts 6 against 3.
    if (!names_nation(event.attacker, attacker) || !names_nation(event.defender, defender))
        return false;
    event.attacker = wrap_i16(attacker);
    event.defender = wrap_i16(defender);
    return true;
}

bool is_party(int reference, TalkerType type, int nation)
{
    const TalkerType actual = is_human(nation) ? TalkerType::Human : TalkerType::Computer;
    return names_nation(reference, nation) && (type == actual || type == TalkerType::HumanOrComputer);
}

bool run_technology_event(ScenarioEvent& event)
{
    // Kept apart because a match overwrites event.defender. Without the copy, "anybody" would
    // shrink to the first nation that qualifies and the later ones would be missed.
    const int receiver = event.defender;
    bool matched = false;
    for (int nation = 0; nation < nation_slots; ++nation) {
        // This asks whether the nation knows the advance, not whether it has just received it, so
        // the event matches again at later checks.
        if (names_nation(receiver, nation) && is_alive(nation) && knows_advance(nation, event.technology)) {
            matched = true;
            event.defender = wrap_i16(nation);
            run_event_actions(event);
        }
    }
    return matched;
}

} // namespace

bool check_turn_events(int turn)
{
    return run_matching(EventTrigger::Turn,
                        [turn](const ScenarioEvent& event) { return event.turn == every_turn || event.turn == turn; });
}

bool check_turn_interval_events(int turn)
{
    // The turn divides the interval, not the other way round. Scripts rely on it.
    return run_matching(EventTrigger::TurnInterval,
                        [turn](const ScenarioEvent& event) { return turn != 0 && event.turn % turn == 0; });
}

bool check_random_turn_events(int /*turn*/)
{
    return run_matching(EventTrigger::RandomTurn, [](const ScenarioEvent& event) {
        // The remainder plus one lies between 1 and the denominator, so one value in that many
        // matches: with 4, only a remainder of 3. A denominator of 1 or less matches without
        // drawing a number, which also keeps zero out of the division.
        return event.denominator <= 1 || rand() % event.denominator + 1 == event.denominator;
    });
}

bool check_technology_events()
{
    bool matched = false;
    for (int position = 0; position < scenario_events.size(); ++position) {
        // The |= still makes the call after an earlier match, so one event does not keep the next
        // from running.
        if (scenario_events[position].trigger == EventTrigger::ReceivedTechnology)
            matched |= run_technology_event(scenario_events[position]);
    }
    return matched;
}

bool check_scenario_loaded()
{
    return run_matching(EventTrigger::ScenarioLoaded, [](const ScenarioEvent&) { return true; });
}

bool check_unit_killed_events(int unit_type, int attacker, int defender)
{
    // The unit type is compared first because bind_nations changes the event: a kill of another
    // type must leave "anybody" in place.
    return run_matching(EventTrigger::UnitKilled, [&](ScenarioEvent& event) {
        return event.unit_type == unit_type && bind_nations(event, attacker, defender);
    });
}

bool check_city_taken_events(std::string_view city_name, int attacker, int defender)
{
    const std::string name(city_name); // an action can delete the city that the view looks into
    return run_matching(EventTrigger::CityTaken, [&](ScenarioEvent& event) {
        return event.city_name && equals_ignoring_case(*event.city_name, name) &&
               bind_nations(event, attacker, defender);
    });
}

bool check_no_schism_events(int nation)
{
    // The result is turned round: a match means that the civil war is forbidden. The matching
    // events' actions run as well.
    return !run_matching(EventTrigger::NoSchism,
                         [nation](const ScenarioEvent& event) { return names_nation(event.defender, nation); });
}

bool check_negotiation(int talker, int listener)
{
    for (ScenarioEvent& event : scenario_events) {
        if (event.trigger == EventTrigger::Negotiation && is_party(event.attacker, event.talker_type, talker) &&
            is_party(event.defender, event.listener_type, listener)) {
            // The first matching event decides, and its mark is read before its actions run. The
            // nations are not written into it, so "anybody" stays open for later talks.
            const bool allowed = event.negotiation_mark != talks_forbidden;
            run_event_actions(event);
            return allowed;
        }
    }
    return true;
}

void clear_scenario_events()
{
    scenario_events.clear();
    events_loaded = false;
}

} // namespace qor
