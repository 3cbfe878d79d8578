// The keywords, and the parameters that each one needs.
#include "engine/events/keyword_reader.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "model/rules/rule_ids.h"
#include "model/text/text_reader.h"

namespace qor {
namespace {

// Turns the keywords of a scenario script into the trigger and the actions of one event.
// read_trigger and read_action look a line up in a table, record its meaning and call the member
// function listed there. That function names the parameters, the marks they set and the takers
// that store them, and read_parameters does the reading. Both entry points return false only if
// reading has failed, so a line that matches no keyword is not an error. The event being filled,
// the current keyword and the failure flag are shared by all these steps.
constexpr int corner_count = std::tuple_size_v<EventCorners>;

// One row of a keyword table. Triggers use a single value as their meaning and actions use a set,
// which allows a row whose set is empty.
template <typename Meaning>
struct Keyword {
    std::string_view word;
    Meaning meaning;
    // Null for a keyword that takes no parameters, so it has to be tested before the call.
    void (KeywordReader::*read)();
    std::string_view trace; ///< follows the word in the debug report
};

} // namespace

bool KeywordReader::read_trigger(std::string_view line)
{
    using enum EventTrigger;
    using Self = KeywordReader;
    static constexpr Keyword<EventTrigger> triggers[]{
        {"UNITKILLED", UnitKilled, &Self::read_unit_killed, " found\nlooking for unit=,attacker=,defender="},
        {"NEGOTIATION", Negotiation, &Self::read_negotiation,
         " found\nlooking for talker=,talkertype=,listener=,listenertype="},
        {"NOSCHISM", NoSchism, &Self::read_no_schism, " found\nlooking for whom="},
        {"RECEIVEDTECHNOLOGY", ReceivedTechnology, &Self::read_received_technology,
         " found\nlooking for technology=,whom="},
        {"CITYTAKEN", CityTaken, &Self::read_city_taken, " found\nlooking for city=,attacker=,defender="},
        {"TURN", Turn, &Self::read_turn, " found\nlooking for turn="},
        {"TURNINTERVAL", TurnInterval, &Self::read_turn_interval, " found\nlooking for interval="},
        {"RANDOMTURN", RandomTurn, &Self::read_random_turn, " found\nlooking for denominator="},
        {"SCENARIOLOADED", ScenarioLoaded, nullptr, ""},
    };
    for (const auto& keyword : triggers) {
        if (!equals_ignoring_case(line, keyword.word))
            continue;
        trace_script("\n@IF {}{}\n", keyword.word, keyword.trace);
        keyword_ = keyword.word;
        // Assigned before the parameters are read, so after a failure the event is already marked
        // with this trigger. Only the return value tells whether it is complete.
        event_.trigger = keyword.meaning;
        if (keyword.read != nullptr)
            (this->*keyword.read)();
        break;
    }
    return !failed_;
}

bool KeywordReader::read_action(std::string_view line)
{
    using enum EventAction;
    using Self = KeywordReader;
    static constexpr Keyword<EventActions> actions[]{
        {"TEXT", Text, &Self::read_text, "\nlooking for ENDTEXT"},
        {"CHANGETERRAIN", ChangeTerrain, &Self::read_change_terrain, "\nlooking for terraintype=,maprect"},
        {"CREATEUNIT", CreateUnit, &Self::read_create_unit,
         "\nlooking for unit=,owner=,veteran=,homecity=,locations,endlocations"},
        {"CHANGEMONEY", ChangeMoney, &Self::read_change_money, "\nlooking for receiver=,amount="},
        {"JUSTONCE", JustOnce, nullptr, "\nnot looking for anything else here"},
        {"DONTPLAYWONDERS", DontPlayWonders, nullptr, "\nnot looking for anything else here"},
        {"MAKEAGGRESSION", MakeAggression, &Self::read_make_aggression, "\nlooking for who=,whom="},
        {"DESTROYAVORNHALDRANE", DestroyNation, &Self::read_destroy_nation, "\nlooking for whom="},
        {"GIVETECHNOLOGY", GiveTechnology, &Self::read_give_technology, "\nlooking for whom="},
        {"MOVEUNIT", MoveUnit, &Self::read_move_unit, "\nlooking for unit=,owner=,maprect,moveto,numbertomove="},
        {"PLAYCDTRACK", {}, &Self::read_cd_track, ", looking for track number"}, // set only for a real track
        {"PLAYWAVEFILE", PlayWaveFile, &Self::read_wave_file, ", looking for file name"},
    };
    for (const auto& keyword : actions) {
        if (!equals_ignoring_case(line, keyword.word))
            continue;
        trace_script("\n@THEN {} found{}\n", keyword.word, keyword.trace);
        keyword_ = keyword.word;
        // The points are counted anew for each action. The rectangles and the list of locations
        // share this counter, and their tests for completeness rely on it starting at zero.
        point_count_ = 0;
        // Added to the set, so one event can collect several actions, whereas a trigger replaces
        // the one before it.
        event_.actions.set(keyword.meaning);
        if (keyword.read != nullptr)
            (this->*keyword.read)();
        break;
    }
    return !failed_;
}

void KeywordReader::read_unit_killed()
{
    // All three marks are required, in whatever order the lines come.
    read_parameters({{"unit=", Found::KilledUnit, unit_type(event_.unit_type, event_.unit_name, "id=")},
                     {"attacker=", Found::Attacker, nation(event_.attacker, &event_.attacker_name)},
                     {"defender=", Found::Defender, nation(event_.defender, &event_.defender_name)}});
}

void KeywordReader::read_negotiation()
{
    // Set as soon as the keyword is met, whatever the parameters turn out to be.
    event_.negotiation_mark = talks_forbidden;
    read_parameters({{"talker=", Found::Attacker, nation(event_.attacker, &event_.attacker_name)},
                     {"talkertype=", Found::TalkerType, talker_type(event_.talker_type)},
                     {"listener=", Found::Defender, nation(event_.defender, &event_.defender_name)},
                     {"listenertype=", Found::ListenerType, talker_type(event_.listener_type)}});
}

void KeywordReader::read_no_schism()
{
    read_parameters({{"defender=", Found::Defender, nation(event_.defender, &event_.defender_name)}});
}

void KeywordReader::read_received_technology()
{
    // The receiver is stored as the defender, so an action that refers to the trigger's defender
    // means the nation that got the technology.
    read_parameters({{"receiver=", Found::Defender, nation(event_.defender, &event_.defender_name)},
                     {"technology=", Found::Technology, number(event_.technology, Sign::Refused, "technology id=")}});
}

void KeywordReader::read_city_taken()
{
    // The city is kept as text and not looked up, so any name is accepted at this point.
    read_parameters({{"city=", Found::City, text(event_.city_name)},
                     {"attacker=", Found::Attacker, nation(event_.attacker, &event_.attacker_name)},
                     {"defender=", Found::Defender, nation(event_.defender, &event_.defender_name)}});
}

void KeywordReader::read_turn()
{
    // The word EVERY is stored as a special value in the same field that otherwise holds the turn
    // number.
    read_parameters(
        {{"turn=", Found::Turn, word_or("EVERY", every_turn, event_.turn, number(event_.turn, Sign::Allowed))}});
}

void KeywordReader::read_turn_interval()
{
    // The interval shares its field with the turn of the TURN keyword; the trigger tells which of
    // the two is meant.
    read_parameters({{"interval=", Found::Interval, number(event_.turn, Sign::Allowed)}});
}

void KeywordReader::read_random_turn()
{
    // Wraps the plain number taker to add a check of the range. Text that does not start with a
    // digit is merely refused, and the search goes on.
    const auto denominator = [this](std::string_view key, std::string_view value) {
        if (!number(event_.denominator, Sign::Refused)(key, value))
            return false;
        // A number outside the range from 1 to the maximum fails the whole reading, unlike other
        // refused values. A denominator of 0 therefore never counts as read.
        failed_ = event_.denominator < 1 || event_.denominator > max_event_denominator;
        return !failed_;
    };
    read_parameters({{"denominator=", Found::Denominator, denominator}});
}

void KeywordReader::read_text()
{
    // A second TEXT in the same event replaces the first one's lines.
    event_.text_lines.clear();
    // Ends at ENDTEXT or at a failure. As a line with @ counts as a failure, no line of the
    // message can begin with that sign.
    while (next_parameter_line()) {
        if (equals_ignoring_case(text_line, "ENDTEXT"))
            return trace_script("found ENDTEXT\n");
        // Lines beyond the limit are dropped but still read, so that ENDTEXT is found and the next
        // keyword starts at the right place.
        if (std::ssize(event_.text_lines) < max_event_text_lines)
            event_.text_lines.push_back(copy_event_string(text_line, events_));
    }
}

void KeywordReader::read_change_terrain()
{
    // A number that names no terrain is passed over in silence, so this parameter sets its own mark.
    const auto terrain = [this](std::string_view key, std::string_view value) {
        // Text without a leading digit is refused and reported as not valid, whereas a number out
        // of range returns true below and leaves the mark unset.
        if (value.empty() || !is_digit(value.front()))
            return false;
        if (const int type = parse_number(value); type >= 0 && type < terrain_count) {
            event_.terrain_type = wrap_i16(type);
            found_.set(Found::Terrain);
            trace_script("found {}{} (terrainid={})\n", key, value, type);
        }
        return true;
    };
    // Both parameters have empty marks, so the function passed last decides alone: a valid terrain
    // and exactly four points.
    read_parameters({{"terraintype=", {}, terrain}, {"maprect", {}, corners(event_.terrain_rect)}},
                    [this] { return found_.has(Found::Terrain) && point_count_ == corner_count; });
}

void KeywordReader::read_create_unit()
{
    // The home city is required but may be any text. A name that fits no city leaves the unit
    // without a home when event_create_unit runs.
    read_parameters({{"unit=", Found::Unit, unit_type(event_.create_unit_type, event_.create_unit_name, "unit id=")},
                     {"owner=", Found::Owner, nation(event_.create_owner, &event_.create_owner_name)},
                     {"veteran=", Found::Veteran, yes_or_no(event_.create_veteran)},
                     {"homecity=", Found::HomeCity, text(event_.create_home_name)},
                     {"locations", {}, locations()}},
                    [this] { return point_count_ > 0; });
}

void KeywordReader::read_change_money()
{
    // A sign is allowed because a negative amount takes money away.
    read_parameters({{"receiver=", Found::MoneyReceiver, nation(event_.money_receiver, &event_.money_receiver_name)},
                     {"amount=", Found::Amount, number(event_.money_amount, Sign::Allowed, "integer ")}});
}

void KeywordReader::read_make_aggression()
{
    read_parameters({{"who=", Found::Aggressor, nation(event_.aggressor, &event_.aggressor_name)},
                     {"whom=", Found::Victim, nation(event_.victim, &event_.victim_name)}});
}

void KeywordReader::read_destroy_nation()
{
    // No name is kept for this nation, only its number.
    read_parameters({{"whom=", Found::Destroyed, nation(event_.destroy_nation)}});
}

void KeywordReader::read_give_technology()
{
    // Signs are refused, so a negative number cannot be entered as a technology.
    read_parameters({{"receiver=", Found::GiftReceiver, nation(event_.give_receiver)},
                     {"technology=", Found::Gift, number(event_.give_technology, Sign::Refused, "integer ")}});
}

void KeywordReader::read_move_unit()
{
    // The word all stores the value that lifts the limit in event_move_units. Otherwise a number
    // without a sign is expected.
    const Take count =
        word_or("all", all_units, event_.move_count, number(event_.move_count, Sign::Refused, "integer "));
    // Here alone the value for any unit type is allowed, and obeys_move_order then accepts every
    // type except the nuclear ones.
    read_parameters({{"unit=", Found::Unit, unit_type(event_.move_unit_type, event_.move_unit_name, "unit id=", true)},
                     {"owner=", Found::Owner, nation(event_.move_owner, &event_.move_owner_name)},
                     {"maprect", {}, corners(event_.move_rect)},
                     {"moveto", Found::MoveTarget, move_target()},
                     {"numbertomove=", Found::MoveCount, count}},
                    [this] { return point_count_ == corner_count; });
}

void KeywordReader::read_cd_track()
{
    if (!next_line())
        return;
    // The line holds the bare number, without a key in front.
    event_.cd_track = wrap_i16(parse_number(text_line));
    // Zero or less leaves the action unset and is not a failure, so the event goes on without
    // music. The upper limit depends on the disc and is checked only when the track is to be
    // played.
    if (event_.cd_track > 0) {
        event_.actions.set(EventAction::PlayCdTrack);
        trace_script("found cd track {}\n", event_.cd_track);
    }
}

void KeywordReader::read_wave_file()
{
    if (!next_line())
        return;
    // The whole line is the file name. Whether the file exists, and whether the name stays inside
    // the folder, is checked by play_event_wave.
    event_.wave_file = copy_event_string(text_line, events_);
    trace_script("found wave file name {}\n", text_line);
}

} // namespace qor
