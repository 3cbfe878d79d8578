#include "editor/rules/tribe_sections.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "editor/rules_rewriter.h"
#include "model/rules/rule_tables.h"
#include "model/text/string_heap.h"
#include "model/text/text_reader.h"

#include <fmt/core.h>

#include <cstdlib>

namespace qor {
namespace {

/// The least widths of the columns of names.
namespace Width {
constexpr int Government = 15;
constexpr int MaleTitle = 12;
constexpr int MaleLeader = 13;
constexpr int FemaleLeader = 20;
constexpr int Plural = 12;
constexpr int Adjective = 11;
} // namespace Width

// Fields of a tribe's line, counted from 0.
constexpr int gender_field = 2;
constexpr int first_title_field = 10;

/// The line from that field on; empty when it has fewer.
std::string_view from_field(std::string_view line, int field)
{
    for (; field > 0; --field) {
        const std::size_t comma = line.find(',');
        if (comma == line.npos)
            return {};
        line.remove_prefix(comma + 1);
    }
    return line;
}

/// Never a nation's custom text, which a negative handle would announce.
const std::string& rules_text(int handle)
{
    return heap_string(std::abs(handle));
}

bool write_governments_section(std::string& output, OldLines& /*input*/)
{
    for (int government = 0; government < government_count; ++government) {
        const auto [male, female] = government_titles[government];
        append_name_column(output, heap_string(government_names[government]), Width::Government);
        append_name_column(output, heap_string(male), Width::MaleTitle);
        output += heap_string(female) + '\n';
    }
    return true;
}

/// The leader's gender and the tribe's own titles come from the old line: the game in progress may have changed both.
void append_tribe_line(std::string& output, const Tribe& tribe, std::string_view old_line)
{
    const int gender = clamp(parse_number(trimmed(from_field(old_line, gender_field))), 0, 1);
    append_name_column(output, rules_text(tribe.male_leader), Width::MaleLeader);
    append_name_column(output, rules_text(tribe.female_leader), Width::FemaleLeader);
    output += fmt::format("{}, {}, {}, ", gender, tribe.colour, tribe.city_style);
    append_name_column(output, rules_text(tribe.plural), Width::Plural);
    append_name_column(output, rules_text(tribe.adjective), Width::Adjective);
    const auto [aggression, expansion, civility] = tribe.personality;
    output += fmt::format("{:2}, {:2}, {:2},{}\n", aggression, expansion, civility,
                          from_field(trimmed(old_line), first_title_field));
}

bool write_leaders_section(std::string& output, OldLines& input)
{
    for (const Tribe& tribe : tribes) {
        const std::optional<std::string_view> old_line = input.next_body_line();
        if (!old_line)
            return false;
        append_tribe_line(output, tribe, *old_line);
    }
    return true;
}

bool write_caravan_section(std::string& output, OldLines& /*input*/)
{
    for (const int name : commodity_names)
        output += heap_string(name) + ",\n";
    return true;
}

} // namespace

void update_tribe_sections()
{
    update_rules_file({{"GOVERNMENTS", write_governments_section},
                       {"LEADERS", write_leaders_section},
                       {"CARAVAN", write_caravan_section}});
}

} // namespace qor
