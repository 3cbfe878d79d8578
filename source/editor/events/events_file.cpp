/*
 * Writes the scenario's events as script text and exchanges it for the script in the events file.
 * An `EventWriter` appends one event to a shared output string, the condition first and then the
 * actions, in words taken from the same functions as the editor's lists. What stands before the
 * script and after its end marker is carried over. The new text is completed in memory before the
 * file is replaced, so a missing begin marker leaves the file as it was.
 */
#include "editor/events/events_file.h"

#include "base/files.h"
#include "base/numbers.h"
#include "base/paths.h"
#include "base/strings.h"
#include "editor/events/event_words.h"
#include "editor/rules_rewriter.h"
#include "model/support/game_files.h"
#include "model/text/text_settings.h"

#include <fmt/core.h>

namespace qor {
namespace {

// Looked for without regard to case or surrounding blanks. The begin line is kept as found in the
// file, while the end line is written anew.
constexpr std::string_view begin_marker = "@BEGINEVENTS";
constexpr std::string_view end_marker = "@ENDEVENTS";

void write_line(std::string& output, std::string_view line = {})
{
    // Lines end in a carriage return and a line feed whatever the platform. Without an argument
    // this gives a blank line.
    output.append(line).append("\r\n");
}

/// Writes one event. Where the script's reader left a name unset, the name of the stored number stands in for it.
class EventWriter {
public:
    // Keeps references to both arguments, which must outlive the writer; `write_event_list`
    // creates and uses it within one statement.
    EventWriter(std::string& output, const ScenarioEvent& event) : output_(output), event_(event) {}

    void write();

private:
    void write_trigger_parameters();
    void write_event_actions();
    void write_action_parameters(EventAction action);
    void write_text();
    void write_move_unit();
    void write_create_unit();

    void line(std::string_view text = {}) { write_line(output_, text); }

    template <typename Value>
    void parameter(std::string_view key, const Value& value)
    {
        line(fmt::format("{}={}", key, value));
    }

    void nation(std::string_view key, const EventText& name, int reference)
    {
        // A stored name wins over the number. Without one, a reference to `Anybody` gives a line
        // such as "attacker=ANYBODY".
        parameter(key, name ? *name : nation_word(reference, event_.trigger));
    }

    void unit(const EventText& name, int type) { parameter("unit", name ? *name : unit_type_word(type)); }

    void map_rect(const EventCorners& corners)
    {
        // The word and the coordinates take a line each, without the "=" of other parameters.
        line("maprect");
        line(corners_text(corners));
    }

    std::string& output_;
    const ScenarioEvent& event_;
};

void EventWriter::write()
{
    line();
    line("@IF");
    // An event whose trigger has no keyword leaves an empty @IF and @ENDIF pair, so the number of
    // blocks still equals the number of events.
    if (const std::string_view keyword = keyword_of(event_.trigger); !keyword.empty()) {
        line(keyword);
        write_trigger_parameters();
        write_event_actions();
    }
    line("@ENDIF");
}

void EventWriter::write_trigger_parameters()
{
    // Two pairs of fields serve several triggers under different keys: the attacker is written as
    // "talker" for a negotiation, and the defender as "listener", or as "receiver" for a
    // technology.
    const auto attacker = [this](std::string_view key) { nation(key, event_.attacker_name, event_.attacker); };
    const auto defender = [this](std::string_view key) { nation(key, event_.defender_name, event_.defender); };
    switch (event_.trigger) {
    case EventTrigger::UnitKilled:
        unit(event_.unit_name, event_.unit_type);
        attacker("attacker");
        defender("defender");
        break;
    case EventTrigger::CityTaken:
        // An unset city still gets its line, with nothing after the "=".
        parameter("city", event_.city_name.value_or(""));
        attacker("attacker");
        defender("defender");
        break;
    // Both turn triggers read the same field: 12 becomes "turn=12" here and "interval=12" below.
    case EventTrigger::Turn: parameter("turn", event_.turn); break;
    case EventTrigger::TurnInterval: parameter("interval", event_.turn); break;
    case EventTrigger::Negotiation:
        attacker("talker");
        parameter("talkertype", talker_word(event_.talker_type));
        defender("listener");
        parameter("listenertype", talker_word(event_.listener_type));
        break;
    case EventTrigger::RandomTurn: parameter("denominator", event_.denominator); break;
    case EventTrigger::NoSchism: defender("defender"); break;
    case EventTrigger::ReceivedTechnology:
        // Written as a number, unlike in the editor's list, which shows the advance by name.
        parameter("technology", event_.technology);
        defender("receiver");
        break;
    default: break;
    }
}

void EventWriter::write_event_actions()
{
    line("@THEN");
    for (const EventAction action : actions_of(event_)) {
        // Bits without a keyword are passed over, though the editor gives them a line in its list.
        if (const std::string_view keyword = keyword_of(action); !keyword.empty()) {
            line(keyword);
            write_action_parameters(action);
        }
    }
}

void EventWriter::write_action_parameters(EventAction action)
{
    switch (action) {
    case EventAction::Text: write_text(); break;
    case EventAction::MoveUnit: write_move_unit(); break;
    case EventAction::CreateUnit: write_create_unit(); break;
    case EventAction::ChangeMoney:
        nation("receiver", event_.money_receiver_name, event_.money_receiver);
        parameter("amount", event_.money_amount);
        break;
    // The file name stands on a line of its own without a key, as does the number of a CD track.
    case EventAction::PlayWaveFile: line(event_.wave_file.value_or("")); break;
    case EventAction::MakeAggression:
        nation("who", event_.aggressor_name, event_.aggressor);
        nation("whom", event_.victim_name, event_.victim);
        break;
    case EventAction::PlayCdTrack: line(std::to_string(event_.cd_track)); break;
    case EventAction::ChangeTerrain:
        parameter("terraintype", event_.terrain_type);
        map_rect(event_.terrain_rect);
        break;
    // Here and for the receiver below, the party is worded from its number alone. A negative one
    // becomes a word such as "TRIGGERATTACKER", chosen by the event's trigger.
    case EventAction::DestroyNation: parameter("whom", party_word(event_.destroy_nation, event_.trigger)); break;
    case EventAction::GiveTechnology:
        parameter("receiver", party_word(event_.give_receiver, event_.trigger));
        parameter("technology", event_.give_technology);
        break;
    // Reached by actions such as `JustOnce`, for which the keyword is the whole entry.
    default: break;
    }
}

void EventWriter::write_text()
{
    for (const std::string& text : event_.text_lines)
        line(text);
    // Closes the text even when it has no lines, which marks where the next action begins.
    line("ENDTEXT");
}

/// The unit and its owner come first here and in `write_create_unit`: the reader shares their marks between the two
/// actions, and would stop before them if they came last.
void EventWriter::write_move_unit()
{
    unit(event_.move_unit_name, event_.move_unit_type);
    nation("owner", event_.move_owner_name, event_.move_owner);
    map_rect(event_.move_rect);
    line("moveto");
    line(point_text({event_.move_to_x, event_.move_to_y}));
    // The count that means every unit is written as a word; others appear as plain numbers.
    parameter("numbertomove", event_.move_count == all_units ? "ALL" : std::to_string(event_.move_count));
}

void EventWriter::write_create_unit()
{
    unit(event_.create_unit_name, event_.create_unit_type);
    nation("owner", event_.create_owner_name, event_.create_owner);
    parameter("veteran", yes_or_no(event_.create_veteran));
    parameter("homecity", event_.create_home_name.value_or(""));
    line("locations");
    // The count is limited to the size of the array, so that a stored value beyond it cannot make
    // the loop read past the last place. A negative count writes no places.
    for (int place = 0; place < clamp(event_.create_location_count, 0, max_event_locations); ++place)
        line(point_text(event_.create_locations[place]));
    line("endlocations");
}

/// The length of the text up to and including the marker's line.
std::optional<std::size_t> length_through(std::string_view text, std::string_view marker)
{
    for (OldLines lines(text); !lines.rest().empty();) {
        // Taking the line moves the reader past it, so the total less the remainder is the length
        // consumed: if 420 of 500 characters remain after the marker's line, the result is 80.
        if (equals_ignoring_case(trimmed(lines.next_line()), marker))
            return text.size() - lines.rest().size();
    }
    return std::nullopt;
}

std::optional<std::string> with_new_script(std::string_view old_text)
{
    // Without a begin marker there is no place for the script, and the empty result makes
    // `rewrite_events_file` return false before it writes.
    const std::optional<std::size_t> head_length = length_through(old_text, begin_marker);
    if (!head_length)
        return std::nullopt;
    std::string output(old_text.substr(0, *head_length));
    write_event_list(output, scenario_events);
    write_line(output, end_marker);

    // The reader lets a script run to the end of the file.
    const std::string_view rest = old_text.substr(*head_length);
    // The old end marker is skipped along with the old script, as a new one has just been written.
    // Where none is found, the whole rest counts as script and nothing is appended.
    return output.append(rest.substr(length_through(rest, end_marker).value_or(rest.size())));
}

} // namespace

void write_event_list(std::string& output, const ScenarioEvents& events)
{
    for (const ScenarioEvent& event : events)
        EventWriter(output, event).write();
    // One blank line sets the last event apart from what follows, even if there are no events.
    write_line(output);
}

bool rewrite_events_file()
{
    const std::string path = join_path(scenario_folder, "EVENTS." + text_extension);
    std::string empty_script;
    write_line(empty_script, begin_marker);

    // A missing file starts as a lone begin marker. One that exists but cannot be opened gives no
    // text, so it is not replaced by a new script that would lose its other contents.
    const std::optional<std::string> old_text = is_file(path) ? open_game_file(path) : empty_script;
    const std::optional<std::string> text = old_text ? with_new_script(*old_text) : std::nullopt;
    // Reached with a complete text only; a failure in an earlier step returns false without
    // touching the file or its backup.
    return text && replace_file_keeping_backup(path, join_path(scenario_folder, "EVENTS.BAK"), *text);
}

} // namespace qor
