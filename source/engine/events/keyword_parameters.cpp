// The search for a keyword's parameters, and the kinds of value that they take.
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/events/keyword_reader.h"
#include "model/records/nation_set.h"
#include "model/text/text_reader.h"

namespace qor {
namespace {

// Reads the lines that follow a keyword in a scenario script and stores their values in the event.
// read_parameters fetches line after line, finds the parameter that a line belongs to and hands it
// over through take_line. The other KeywordReader functions build the takers: small functions that
// check one kind of value, write it through a reference and tell whether they accepted it. Lines
// pass through the shared text_line, while failed_, found_ and point_count_ carry the state from
// one step to the next. A taker refers to the reader's event, so it must not outlive the reader.
bool starts_with_digit(std::string_view text)
{
    return !text.empty() && is_digit(text.front());
}

bool starts_with_number(std::string_view text)
{
    return starts_with_digit(text) || text.starts_with('-') || text.starts_with('+');
}

Point next_point()
{
    // The first number is read in a statement of its own, which fixes the order: x, then y.
    const int x = next_text_number();
    return {x, next_text_number()};
}

// The result is true in every case, so a taker can report a value and accept it in one return.
bool accept(std::string_view key, std::string_view value)
{
    trace_script("found {}{}\n", key, value);
    return true;
}

} // namespace

bool KeywordReader::next_line()
{
    // The end of the text is a failure here, because this is called only while a keyword still
    // wants something. Once set, failed_ stays set and stops the loops that depend on it.
    if (next_text_line() == nullptr) {
        trace_script("Got early end of file!\n");
        failed_ = true;
    }
    return !failed_;
}

bool KeywordReader::next_parameter_line()
{
    // A line with @ starts the next statement, so meeting one means that the current keyword was
    // left incomplete.
    if (next_line() && text_line.starts_with('@')) {
        trace_script("Illegal {} statement\n", keyword_);
        failed_ = true;
    }
    return !failed_;
}

void KeywordReader::read_parameters(std::initializer_list<Parameter> parameters, const std::function<bool()>& complete)
{
    Flags<Found> required;
    for (const Parameter& parameter : parameters)
        required.set(parameter.mark);

    // Asked before each line is fetched, so nothing is read beyond the last line needed. A
    // parameter with an empty mark adds nothing to the required set; the complete function has to
    // watch over it.
    const auto is_done = [&] { return found_.has_all(required) && (!complete || complete()); };
    while (!failed_ && !is_done() && next_parameter_line()) {
        for (const Parameter& parameter : parameters) {
            // A key that ends in = matches the start of a line and its value follows. Any other
            // key has to be the whole line.
            const auto matches = parameter.key.ends_with('=') ? starts_with_ignoring_case : equals_ignoring_case;
            if (matches(text_line, parameter.key)) {
                take_line(parameter);
                // The first match takes the line. Lines that match nothing are skipped, and the
                // parameters may come in any order.
                break;
            }
        }
    }
}

void KeywordReader::take_line(const Parameter& parameter)
{
    const bool has_value = parameter.key.ends_with('=');
    // This has to be a copy, because takers such as corners and locations read further lines into
    // text_line.
    const std::string value = text_line.substr(parameter.key.size());
    if (!has_value)
        trace_script("found {}\n", parameter.key);
    // A refused value leaves its mark unset, so a later line can still supply the parameter.
    if (parameter.take(parameter.key, value))
        found_.set(parameter.mark);
    else if (has_value)
        trace_script("found {}{}, but {} is not valid\n", parameter.key, value, value);
}

KeywordReader::Take KeywordReader::nation(std::int16_t& reference, EventText* name)
{
    return [this, &reference, name](std::string_view key, std::string_view value) {
        const int found = find_nation_by_name(value);
        if (found == none)
            return false;
        reference = wrap_i16(found);
        // Keywords that keep only the number pass no name.
        if (name != nullptr)
            *name = copy_event_string(value, events_);
        trace_script("found {}{} (king id={})\n", key, value, found);
        return true;
    };
}

KeywordReader::Take KeywordReader::unit_type(std::int16_t& type, EventText& name, std::string_view caption,
                                             bool any_allowed)
{
    return [this, &type, &name, caption, any_allowed](std::string_view key, std::string_view value) {
        const int found = find_unit_type_by_name(value);
        // The value for any unit type is refused unless the caller allows it, since a unit cannot
        // be created without a definite type.
        if (found == none || (found == any_unit_type && !any_allowed))
            return false;
        type = wrap_i16(found);
        name = copy_event_string(value, events_);
        trace_script("found {}{} ({}{})\n", key, value, caption, found);
        return true;
    };
}

KeywordReader::Take KeywordReader::text(EventText& field)
{
    return [this, &field](std::string_view key, std::string_view value) {
        field = copy_event_string(value, events_);
        return accept(key, value);
    };
}

KeywordReader::Take KeywordReader::number(std::int16_t& field, Sign sign, std::string_view caption)
{
    return [&field, sign, caption](std::string_view key, std::string_view value) {
        // Only the first character is tested. Where signs are refused, a plus is turned away as
        // well as a minus.
        if (!(sign == Sign::Allowed ? starts_with_number(value) : starts_with_digit(value)))
            return false;
        field = wrap_i16(parse_number(value));
        if (caption.empty())
            return accept(key, value);
        trace_script("found {}{} ({}{})\n", key, value, caption, field);
        return true;
    };
}

KeywordReader::Take KeywordReader::word_or(std::string_view word, int meaning, std::int16_t& field, Take otherwise)
{
    return [word, meaning, &field, otherwise = std::move(otherwise)](std::string_view key, std::string_view value) {
        // The word is tried first, in upper or lower case, and everything else goes to the other
        // taker: turn=EVERY stores every_turn, while turn=12 ends up in number.
        if (!equals_ignoring_case(value, word))
            return otherwise(key, value);
        field = wrap_i16(meaning);
        return accept(key, value);
    };
}

KeywordReader::Take KeywordReader::talker_type(TalkerType& type)
{
    return [&type](std::string_view key, std::string_view value) {
        if (equals_ignoring_case(value, "HUMAN"))
            type = TalkerType::Human;
        else if (equals_ignoring_case(value, "COMPUTER"))
            type = TalkerType::Computer;
        else if (equals_ignoring_case(value, "HUMANORCOMPUTER"))
            type = TalkerType::HumanOrComputer;
        else
            return false;
        return accept(key, value);
    };
}

KeywordReader::Take KeywordReader::yes_or_no(std::int16_t& field)
{
    return [&field](std::string_view key, std::string_view value) {
        const std::string word = to_lower(value);
        const bool yes = word == "yes" || word == "true";
        // Any other word is refused and leaves the field as it was.
        if (!yes && word != "no" && word != "false")
            return false;
        field = yes ? 1 : 0;
        return accept(key, value);
    };
}

/// A second rectangle is counted but not stored, so that its keyword can never be complete.
KeywordReader::Take KeywordReader::corners(EventCorners& rect)
{
    return [this, &rect](std::string_view, std::string_view) {
        // One line is fetched for all the corners, and the numbers are then read in pairs in the
        // order in which the rectangle stores them.
        if (!next_parameter_line())
            return false;
        for (std::size_t corner = 0; corner < rect.size(); ++corner, ++point_count_) {
            const Point point = next_point();
            if (point_count_ < std::ssize(rect))
                rect[point_count_] = point;
            trace_script("found location {}: {}, {}\n", point_count_, point.x, point.y);
        }
        return true;
    };
}

KeywordReader::Take KeywordReader::locations()
{
    return [this](std::string_view, std::string_view) {
        // The limit is on lines as well as points, so a line that is passed over uses up one of
        // them too.
        for (int line = 0; line < max_event_locations && next_parameter_line(); ++line) {
            if (equals_ignoring_case(text_line, "endlocations")) {
                trace_script("found endlocations\n");
                break;
            }
            // The second test keeps the index below within the array.
            if (!starts_with_number(text_line) || point_count_ == max_event_locations)
                continue;
            const Point point = next_point();
            trace_script("found location {}: {}, {}\n", point_count_, point.x, point.y);
            // Points are appended at the running count, so a second block adds to the first and
            // does not replace it.
            event_.create_locations[point_count_++] = point;
        }
        event_.create_location_count = wrap_i16(point_count_);
        return true;
    };
}

KeywordReader::Take KeywordReader::move_target()
{
    return [this](std::string_view, std::string_view) {
        if (!next_line() || !starts_with_number(text_line))
            return false;
        const Point target = next_point();
        // Whether the square lies on the map is not asked here; event_move_units does so when the
        // event runs.
        event_.move_to_x = wrap_i16(target.x);
        event_.move_to_y = wrap_i16(target.y);
        trace_script("found moveto: {}, {}\n", target.x, target.y);
        return true;
    };
}

} // namespace qor
