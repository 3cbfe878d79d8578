/*
 * Turns one section of a text file into entries of the scenario's event list, and resolves the
 * names a script uses to nation, unit type and terrain numbers. The loop in read_events is a small
 * state machine: "@IF" starts an event, and the lines up to "@ENDIF" go to that event's
 * KeywordReader, as triggers before "@THEN" and as actions after it. Loop and reader pull from the
 * same open file, so the loop goes on after the last line that the reader took.
 */
#include "engine/events/script.h"

#include "base/resettable.h"
#include "base/scoped_value.h"
#include "base/strings.h"
#include "engine/events/keyword_reader.h"
#include "engine/outside/question.h"
#include "model/nations/nation_texts.h"
#include "model/records/nation_set.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"

namespace qor {

bool events_debug = false;

namespace {

const OnReset reset_debug{[] { events_debug = false; }};

enum class Stage { BetweenEvents, Trigger, Actions };

bool read_events(ScenarioEvents& events, std::string_view file_base)
{
    // Empty until the first "@IF", so lines before it are skipped. Each further "@IF" replaces the
    // reader, whose constructor appends a fresh event to the list.
    std::optional<KeywordReader> event;
    Stage stage = Stage::BetweenEvents;
    while (next_text_line() != nullptr) {
        // A copy, because the reader overwrites text_line as it reads on while it still holds a
        // view of this keyword.
        const std::string line = to_upper(text_line);
        if (line == "@IF") {
            trace_script("\n@IF found - creating new event structure\n");
            event.emplace(events);
            trace_script("New event structure created\n");
            stage = Stage::Trigger;
        } else if (line == "@THEN" || line == "@ENDIF") {
            trace_script("{} found\n", line);
            stage = line == "@THEN" ? Stage::Actions : Stage::BetweenEvents;
        } else if (line == "@DEBUG") {
            events_debug = true;
            trace_script("\n\n Debugging filename: {}\n", file_base);
        } else if (line == "@ENDEVENTS") {
            trace_script("@ENDEVENTS found\n");
            break;
        } else if (event && stage != Stage::BetweenEvents) {
            if (!(stage == Stage::Trigger ? event->read_trigger(line) : event->read_action(line)))
                return false;
        }
    }
    // Running out of lines also counts as success, so "@ENDEVENTS" is optional.
    return true;
}

} // namespace

bool parse_script(ScenarioEvents& events, std::string_view file_base, std::string_view section)
{
    // Debugging switched on by an earlier script must not carry over into this one.
    events_debug = false;
    const bool read = open_text_section(file_base, section, Presence::Optional) && read_events(events, file_base);
    // Closed on failure too, since read_events can return in the middle of the section.
    close_text_file();
    if (!read) {
        // The warning is the game's own: a scenario cannot word it away.
        const ScopedValue game_folder_only(scenario_folder, game_folder);
        const ScopedValue game_texts_only(game_text_base, std::string("GAME"));
        tell("BADEVENTSFILE");
    }
    return read;
}

int find_nation_by_name(std::string_view name)
{
    // The special words are tested before the nations, so they win over a nation of the same name.
    // Among equal plurals the lowest slot wins.
    if (equals_ignoring_case(name, "ANYBODY"))
        return NationRef::Anybody;
    if (equals_ignoring_case(name, "TRIGGERATTACKER"))
        return NationRef::TriggerAttacker;
    if (equals_ignoring_case(name, "TRIGGERDEFENDER") || equals_ignoring_case(name, "TRIGGERRECEIVER"))
        return NationRef::TriggerDefender;
    for (int nation = 0; nation < nation_slots; ++nation) {
        if (equals_ignoring_case(name, nation_plural(nation)))
            return nation;
    }
    trace_script("Could not find {}, check spelling\n", name);
    return none;
}

int find_unit_type_by_name(std::string_view name)
{
    if (equals_ignoring_case(name, "ANYUNIT"))
        return any_unit_type;
    for (int type = 0; type < unit_type_slots; ++type) {
        if (equals_ignoring_case(name, heap_string(unit_types[type].name)))
            return type;
    }
    trace_script("Could not find unit {}, check spelling\n", name);
    return none;
}

int find_terrain_by_name(std::string_view name)
{
    for (int terrain = 0; terrain < terrain_count; ++terrain) {
        if (equals_ignoring_case(name, heap_string(terrain_rules[terrain].name)))
            return terrain;
    }
    trace_script("Could not find terraintype {}, check spelling\n", name);
    return none;
}

} // namespace qor
