/*
 * Turns a section of the council's text into the speeches played for one question. The advisor and
 * the mood pick the section; its first line is the advisor's own speech, and each later line is a
 * possible answer with its conditions in front. Lines are tried in order until an end mark or the
 * third speech.
 */
#include "screens/council/conversation.h"

#include "base/random.h"
#include "base/strings.h"
#include "model/text/text_reader.h"

#include <algorithm>

namespace qor {
namespace {

constexpr std::string_view advisor_letters = "MSTFA";
constexpr std::size_t most_speeches = 3;
constexpr int die_sides = 10;

// Advisor 1 in mood 3 gives "S3"; the letters stand in the order of the Advisor enum.
std::string section_key(int advisor, int mood)
{
    return advisor_letters[advisor] + std::to_string(mood);
}

/// From the rest of the current line.
Speech read_speech(int advisor)
{
    const int first_frame = next_text_number();
    const int last_frame = next_text_number();
    const std::string_view rest = std::string_view(text_line).substr(std::min(text_cursor, text_line.size()));
    return {advisor, first_frame, last_frame, std::string(trimmed(rest))};
}

enum class Line { Skipped, Taken, End };

Line read_answer(std::vector<Speech>& speeches, const CouncilMoods& moods, Line previous)
{
    for (std::string field = next_text_field(); !field.empty(); field = next_text_field()) {
        const char letter = to_upper(field[0]);
        const std::string_view number = trimmed(std::string_view(field).substr(1));
        if (letter == 'E')
            return Line::End;
        // Holds only right after an answer that was taken; otherwise the mark is no advisor letter
        // and the line is skipped below.
        if (letter == '#' && previous == Line::Taken)
            continue;
        // R4 passes on a roll of 5 to 10; R10 never passes.
        if (letter == 'R' && random_range(1, die_sides) > leading_number(number))
            continue;

        const std::size_t place = advisor_letters.find(letter);
        if (place == std::string_view::npos)
            break;
        const int advisor = static_cast<int>(place);
        const bool has_spoken = std::ranges::count(speeches, advisor, &Speech::advisor) > 0;
        // A letter without a number fits every mood, and nobody speaks twice.
        if (has_spoken || (!number.empty() && leading_number(number) != moods[advisor]))
            break;
        Speech& answer = speeches.emplace_back(read_speech(advisor));
        if (answer.text.starts_with('*'))
            answer.text.clear();
        return Line::Taken;
    }
    return Line::Skipped;
}

} // namespace

std::vector<Speech> read_conversation(std::string_view text_base, int advisor, const CouncilMoods& moods)
{
    if (!open_text_section(text_base, section_key(advisor, moods[advisor])) || !next_text_line())
        return {};
    std::vector<Speech> speeches{read_speech(advisor)};
    for (Line line = Line::Skipped; line != Line::End && speeches.size() < most_speeches;) {
        if (!next_text_line())
            return {};
        line = read_answer(speeches, moods, line);
    }
    close_text_file();
    return speeches;
}

// The number that opens the section, which is also the first frame of the advisor's own speech.
std::optional<int> read_resting_frame(std::string_view text_base, int advisor, int mood)
{
    if (!read_section_line(text_base, section_key(advisor, mood), 0))
        return std::nullopt;
    return leading_number(text_line);
}

} // namespace qor
