/*
 * Asks for the parameters of an event's trigger or of one of its actions, one popup after another,
 * and writes the answers into the event. The prompts at the top return an optional answer, the
 * store functions narrow it or find room for its text, and the question functions join the two for
 * one field or group of fields. The two public functions chain the questions with &&, so the first
 * false ends the chain, while answers already stored stay. Prompts share the string and number
 * slots, so these are filled just before a prompt and read right after it.
 */
#include "editor/events/event_questions.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "editor/events/choice_lists.h"
#include "editor/events/event_words.h"
#include "editor/events/text_dialog.h"
#include "editor/prompts.h"
#include "editor/workspace.h"
#include "model/events/event_list.h"
#include "model/text/labels.h"
#include "model/text/substitution.h"
#include "shell/popup/popup.h"

#include <algorithm>
#include <span>

namespace qor {
namespace {

// How many characters each prompt takes.
constexpr int number_length = 5;
constexpr int city_name_length = 23;
constexpr int corners_length = 31;
constexpr int location_length = 8;
constexpr int wave_name_length = 10;

// The most that the event's 16-bit fields can hold.
constexpr int largest_number = INT16_MAX;
constexpr int largest_amount = 30000;
constexpr int first_track = 2;
constexpr int last_track = 24;
// What the player sees and types in place of the stored all_units; ask_move_count translates in
// both directions.
constexpr int typed_for_all_units = -1;

// Single prompts. Each gives nothing after Cancel, and when its section is missing.

/// Trimmed, because that is how the script will give it back.
std::optional<std::string> ask_line(std::string_view key, int max_length, std::string_view offered)
{
    if (ask_editor_text(debug_text_base, key, max_length, offered) == popup_cancelled)
        return std::nullopt;
    // Copied out, because the next prompt uses the same slot.
    return std::string(trimmed(string_slots[0]));
}

std::optional<std::string> ask_until_answered(std::string_view key, int max_length, std::string_view offered)
{
    std::optional<std::string> answer;
    // An empty line is asked again, while Cancel leaves the loop without an answer.
    do
        answer = ask_line(key, max_length, offered);
    while (answer && answer->empty());
    return answer;
}

std::optional<int> ask_integer(std::string_view key, int offered)
{
    // Five characters are enough for 32767, or for a sign and four digits.
    const std::optional<std::string> answer = ask_line(key, number_length, std::to_string(offered));
    if (!answer)
        return std::nullopt;
    number_slots[0] = leading_number(*answer);
    return number_slots[0];
}

std::optional<int> ask_option(std::string_view key, PopupFlags flags, int offered)
{
    Popup popup;
    if (!popup.load_section(debug_text_base, key, flags, offered))
        return std::nullopt;
    const int answer = popup.run();
    return answer < 0 ? std::nullopt : std::optional(answer);
}

// Storing an answer. From here on, false means cancelled or out of room, and that question's fields unchanged.

std::int16_t within(int value, int lowest, int highest)
{
    // Clamped before it is narrowed: with a highest value of 32767, an input of 40000 gives 32767,
    // where narrowing alone would wrap it to -25536.
    return wrap_i16(clamp_flagged(value, lowest, highest));
}

bool store_text(EventText& field, std::string text, int room)
{
    // Room is claimed before the field is touched, so a refusal leaves the old text in place.
    if (!alloc_event_string(event_text_size(text, room)))
        return false;
    field = std::move(text);
    return true;
}

bool store_id(const std::optional<EventChoice>& choice, std::int16_t& id)
{
    if (choice)
        id = wrap_i16(choice->id);
    return choice.has_value();
}

bool store_id_and_name(const std::optional<EventChoice>& choice, std::int16_t& id, EventText& name, int room)
{
    // The text goes first because it is the step that can run out of room. The id is stored only
    // after it, so the two always name the same thing.
    return choice && store_text(name, choice->name, room) && store_id(choice, id);
}

/// Reads x and y of each point from numbers parted by commas. Missing numbers are 0.
void store_points(std::string_view text, std::span<Point> points)
{
    // Each call takes one number off the front of the text. For two points, "12,7" gives (12, 7)
    // and then (0, 0), since the text has run out; a negative number becomes 0.
    const auto next_number = [&text] {
        const std::size_t comma = text.find(',');
        const int number = within(leading_number(text.substr(0, comma)), 0, largest_number);
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        return number;
    };
    for (Point& point : points) {
        point.x = next_number();
        point.y = next_number();
    }
}

// One question each.

bool ask_row(Label title, ChoiceList kind, std::int16_t& row)
{
    return store_id(choose_from_list(row, title, kind), row);
}

bool ask_unit_type(Label title, ChoiceList kind, std::int16_t& type, EventText& name)
{
    return store_id_and_name(choose_from_list(type, title, kind), type, name, TextRoom::UnitName);
}

bool ask_nation(Label title, ChoiceList kind, std::int16_t& nation, EventText& name)
{
    return store_id_and_name(choose_from_list(nation, title, kind), nation, name, TextRoom::NationName);
}

// For fields that keep the reference alone; the overload below also stores the name.
bool ask_party(Label title, EventTrigger trigger, std::int16_t& nation)
{
    return store_id(choose_trigger_nation(nation, title, trigger), nation);
}

bool ask_party(Label title, EventTrigger trigger, std::int16_t& nation, EventText& name)
{
    return store_id_and_name(choose_trigger_nation(nation, title, trigger), nation, name, TextRoom::NationName);
}

bool ask_attacker(ScenarioEvent& event, Label title = Label::AskAttacker)
{
    return ask_nation(title, ChoiceList::NationsOrAnybody, event.attacker, event.attacker_name);
}

bool ask_defender(ScenarioEvent& event, Label title = Label::AskDefender)
{
    return ask_nation(title, ChoiceList::NationsOrAnybody, event.defender, event.defender_name);
}

bool ask_in_range(std::string_view key, std::int16_t& field, int lowest, int highest)
{
    const std::optional<int> answer = ask_integer(key, field);
    // A number out of range is moved to the nearest limit and not asked again: 99999 for a turn
    // becomes 32767.
    if (answer)
        field = within(*answer, lowest, highest);
    return answer.has_value();
}

bool ask_city_name(std::string_view key, EventText& name)
{
    // A name that the check refuses is asked again, and the prompt then offers the stored name,
    // not the refused one. Cancel ends the loop.
    while (const std::optional<std::string> typed = ask_until_answered(key, city_name_length, name.value_or(""))) {
        if (check_city_name(*typed))
            return store_text(name, *typed, TextRoom::CityName);
    }
    return false;
}

bool ask_talker_type(TalkerType& type)
{
    static constexpr std::array types{TalkerType::Human, TalkerType::Computer, TalkerType::HumanOrComputer};
    constexpr int last = std::ssize(types) - 1;
    // The search stops short of the last entry, so a value it does not find lands on that entry,
    // HumanOrComputer, and not past the end. A type still at its zero value offers the first
    // option instead.
    const auto stored = std::find(types.begin(), types.begin() + last, type);
    const int offered = type == TalkerType{} ? 0 : static_cast<int>(stored - types.begin());
    const std::optional<int> answer = ask_option("TALKERTYPE", PopupFlag::Cancel, offered);
    if (answer)
        type = types[std::min(*answer, last)];
    return answer.has_value();
}

bool ask_corners(EventCorners& corners)
{
    const std::optional<std::string> answer = ask_until_answered("MAPRECT", corners_length, corners_text(corners));
    if (answer)
        store_points(*answer, corners);
    return answer.has_value();
}

/// An empty answer keeps the square.
bool ask_square(std::string_view key, Point& square)
{
    const std::optional<std::string> answer = ask_line(key, location_length, point_text(square));
    if (answer && !answer->empty())
        store_points(*answer, {&square, 1});
    return answer.has_value();
}

bool ask_destination(ScenarioEvent& event)
{
    // A copy, because the event keeps two 16-bit fields and no point. Both are written only after
    // an answer.
    Point square{event.move_to_x, event.move_to_y};
    if (!ask_square("LOCATION", square))
        return false;
    event.move_to_x = wrap_i16(square.x);
    event.move_to_y = wrap_i16(square.y);
    return true;
}

bool ask_move_count(std::int16_t& count)
{
    const std::optional<int> answer = ask_integer("NUMUNITS", count == all_units ? typed_for_all_units : count);
    if (answer)
        count = *answer == typed_for_all_units ? wrap_i16(all_units) : within(*answer, 0, largest_number);
    return answer.has_value();
}

bool ask_veteran(std::int16_t& veteran)
{
    const std::optional<int> answer = ask_option("VETERAN", {}, veteran);
    if (answer)
        veteran = wrap_i16(*answer);
    return answer.has_value();
}

/// Cancel ends the list. A script with no location at all would not load, so at the first it changes nothing.
bool ask_locations(ScenarioEvent& event)
{
    int count = 0;
    for (; count < max_event_locations; ++count) {
        // The prompt counts from 1, the array from 0.
        number_slots[0] = count + 1;
        // An accepted square goes straight into the event, and an empty answer accepts the one
        // already there. The count grows only after an acceptance.
        if (!ask_square("LOCATIONNUM", event.create_locations[count]))
            break;
    }
    if (count == 0)
        return false;
    // Wipes what an earlier, longer list left behind. After Cancel at the third prompt the count
    // is 2, and the squares from index 2 on are cleared.
    std::fill(event.create_locations.begin() + count, event.create_locations.end(), Point{});
    event.create_location_count = wrap_i16(count);
    return true;
}

bool ask_amount(std::int16_t& amount)
{
    if (ask_signed_number(debug_text_base, "AMOUNT", amount) == popup_cancelled)
        return false;
    // The limit of 30000 either way also fits the 16-bit field.
    amount = within(number_slots[0], -largest_amount, largest_amount);
    return true;
}

bool ask_wave_file(EventText& file)
{
    // The field grows for a longer stored name, which a plain OK would otherwise cut.
    const std::string stored = file.value_or("");
    const int length = clamp(static_cast<int>(stored.size()), wave_name_length, max_string_slot_length);
    const std::optional<std::string> name = ask_until_answered("WAVFILE", length, stored);
    if (!name)
        return false;
    // Any dot counts as an extension, so "horn" becomes "HORN.WAV" and "horn.aif" becomes
    // "HORN.AIF".
    const bool has_extension = name->find('.') != std::string::npos;
    return store_text(file, to_upper(*name) + (has_extension ? "" : ".WAV"), TextRoom::Exact);
}

bool ask_track(std::int16_t& track)
{
    // Brought into range before it is offered: a field still at 0 offers track 2.
    track = within(track, first_track, last_track);
    number_slots[0] = first_track;
    number_slots[1] = last_track;
    return ask_in_range("CDTRACK", track, first_track, last_track);
}

bool ask_denominator(std::int16_t& denominator)
{
    // Starts at 1, since a denominator cannot be 0.
    denominator = within(denominator, 1, max_event_denominator);
    return ask_in_range("RANDOMDENOM", denominator, 1, max_event_denominator);
}

} // namespace

// The kind of trigger is read from the event, so it must be set before this call. The position
// must be a valid index into the events. A trigger without parameters counts as answered.
bool ask_trigger_parameters(int position)
{
    ScenarioEvent& event = scenario_events[position];
    switch (event.trigger) {
    case EventTrigger::UnitKilled:
        return ask_unit_type(Label::AskKilledUnit, ChoiceList::UnitTypes, event.unit_type, event.unit_name) &&
               ask_attacker(event) && ask_defender(event);
    case EventTrigger::CityTaken:
        return ask_city_name("CITYNAME", event.city_name) && ask_attacker(event) && ask_defender(event);
    // A number below every_turn becomes every_turn, the lowest value the field accepts.
    case EventTrigger::Turn: return ask_in_range("TURNCOUNT", event.turn, every_turn, largest_number);
    case EventTrigger::TurnInterval: return ask_in_range("TURNINTERVAL", event.turn, 0, largest_number);
    case EventTrigger::Negotiation:
        // The talker is kept in the attacker's fields and the listener in the defender's.
        return ask_attacker(event, Label::AskTalker) && ask_talker_type(event.talker_type) &&
               ask_defender(event, Label::AskListener) && ask_talker_type(event.listener_type);
    case EventTrigger::RandomTurn: return ask_denominator(event.denominator);
    case EventTrigger::NoSchism: return ask_defender(event, Label::AskNoSchismNation);
    case EventTrigger::ReceivedTechnology:
        // The receiver is kept in the defender's fields, which matches the reference that the
        // action lists offer for this trigger.
        return ask_defender(event, Label::AskReceiver) &&
               ask_row(Label::AskAdvance, ChoiceList::Advances, event.technology);
    default: return true;
    }
}

// The action is passed in, but the lists of parties depend on the event's trigger, so the trigger
// must be settled first. Changing it later can leave a stored party that the new trigger's list
// does not offer.
bool ask_action_parameters(int position, EventAction action)
{
    ScenarioEvent& event = scenario_events[position];
    switch (action) {
    case EventAction::Text: return run_text_lines_dialog(position, label_text(Label::EventTextTitle));
    case EventAction::MoveUnit:
        // The type, owner, area, destination and count are asked in this order, and Cancel at the
        // destination, for example, keeps the new type, owner and area.
        return ask_unit_type(Label::AskUnitToMove, ChoiceList::UnitTypesOrAny, event.move_unit_type,
                             event.move_unit_name) &&
               ask_party(Label::AskOwner, event.trigger, event.move_owner, event.move_owner_name) &&
               ask_corners(event.move_rect) && ask_destination(event) && ask_move_count(event.move_count);
    case EventAction::CreateUnit:
        return ask_unit_type(Label::AskUnitToCreate, ChoiceList::UnitTypes, event.create_unit_type,
                             event.create_unit_name) &&
               ask_party(Label::AskOwner, event.trigger, event.create_owner, event.create_owner_name) &&
               ask_veteran(event.create_veteran) && ask_city_name("HOMECITYNAME", event.create_home_name) &&
               ask_locations(event);
    case EventAction::ChangeMoney:
        return ask_party(Label::AskReceiver, event.trigger, event.money_receiver, event.money_receiver_name) &&
               ask_amount(event.money_amount);
    case EventAction::PlayWaveFile: return ask_wave_file(event.wave_file);
    case EventAction::MakeAggression:
        return ask_nation(Label::AskAggressor, ChoiceList::Nations, event.aggressor, event.aggressor_name) &&
               ask_nation(Label::AskVictim, ChoiceList::Nations, event.victim, event.victim_name);
    case EventAction::PlayCdTrack: return ask_track(event.cd_track);
    case EventAction::ChangeTerrain:
        return ask_row(Label::AskTerrain, ChoiceList::Terrains, event.terrain_type) && ask_corners(event.terrain_rect);
    // Keeps only the reference to the nation, without a name, as giving a technology does for its
    // receiver.
    case EventAction::DestroyNation: return ask_party(Label::AskNationToDestroy, event.trigger, event.destroy_nation);
    case EventAction::GiveTechnology:
        return ask_party(Label::AskReceiver, event.trigger, event.give_receiver) &&
               ask_row(Label::AskAdvance, ChoiceList::Advances, event.give_technology);
    default: return true;
    }
}

} // namespace qor
