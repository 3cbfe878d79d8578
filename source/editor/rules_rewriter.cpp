/*
 * Replaces chosen sections of the rules file, and the tribe headings of the city-name file, while
 * copying the other lines through unchanged. `OldLines` is a cursor over the old text that only
 * moves forward; the section writers supplied by the editors add to a new body and may read the
 * old lines through it. The whole result is built in memory before anything is written, so a
 * missing section leaves the files alone. The helpers at the end give the writers their common
 * column formats.
 */
#include "editor/rules_rewriter.h"

#include "base/files.h"
#include "base/paths.h"
#include "base/strings.h"
#include "editor/prompts.h"
#include "editor/workspace.h"
#include "host/dialogs/message_box.h"
#include "model/nations/nation_of_tribe.h"
#include "model/nations/nation_texts.h"
#include "model/rules/rule_tables.h"
#include "model/support/game_files.h"
#include "model/text/string_heap.h"

#include <fmt/core.h>

#include <cstdlib>

namespace qor {
namespace {

constexpr std::string_view rules_backup_name = "RULES.BAK";

std::string text_file_in(std::string_view folder, std::string_view base)
{
    return join_path(folder, fmt::format("{}.{}", base, text_extension));
}

std::string_view without_line_end(std::string_view line)
{
    // The line feed must go first: only then is the carriage return of a "\r\n" at the end.
    if (line.ends_with('\n'))
        line.remove_suffix(1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

/// New lines end as the file's own do.
std::string_view line_end_like(std::string_view line)
{
    return line.ends_with("\r\n") ? "\r\n" : "\n";
}

// Compares the whole rest of the line, so "@UNITS2" is not the header of UNITS, while case and
// outer blanks do not matter.
bool is_header_of(std::string_view line, std::string_view section)
{
    line = trimmed(line);
    return line.starts_with('@') && equals_ignoring_case(line.substr(1), section);
}

/// Answers the header, which is copied too; empty when the file ends first.
std::string_view copy_through_header(std::string& output, OldLines& input, std::string_view section)
{
    for (;;) {
        // Empty only at the end of the text, because a blank line still carries its line end.
        const std::string_view line = input.next_line();
        output += line;
        if (line.empty() || is_header_of(line, section))
            return line;
    }
}

// Leaves the cursor behind the old body. It fails if the header is missing, if the writer gives
// up, or if no text follows the section.
bool replace_section(std::string& output, OldLines& input, const RulesSectionWriter& writer)
{
    const std::string_view header = copy_through_header(output, input, writer.section);
    std::string body;
    if (header.empty() || !writer.write(body, input))
        return false;

    // Writers end their lines with a plain "\n"; here each is given the ending of the section's
    // header instead.
    OldLines new_lines(body);
    while (!new_lines.rest().empty())
        output.append(without_line_end(new_lines.next_line())).append(line_end_like(header));

    // Skips what the writer did not read: everything after a writer that ignores its input,
    // nothing after one that took every line.
    while (input.next_body_line())
        continue;
    return !input.rest().empty();
}

// The sections must be listed in the order of the file. Since the cursor cannot go back, one that
// stands before its predecessor is not found, and the result is empty.
std::optional<std::string> with_new_sections(std::string_view path, std::initializer_list<RulesSectionWriter> sections)
{
    const std::optional<std::string> old_text = open_game_file(path);
    if (!old_text)
        return std::nullopt;
    OldLines input(*old_text);
    std::string output;
    for (const RulesSectionWriter& writer : sections) {
        if (!replace_section(output, input, writer))
            return std::nullopt;
    }
    return output.append(input.rest());
}

std::string_view current_plural(int tribe)
{
    if (const std::optional<int> nation = nation_of_tribe(tribe))
        return nation_plural(*nation);
    return heap_string(std::abs(tribes[tribe].plural));
}

std::optional<int> tribe_of_header(std::string_view line)
{
    if (!line.starts_with('@') || starts_with_ignoring_case(line, "@STOP"))
        return std::nullopt;
    // Headings are compared with the names now in use, not those in the workspace. If two tribes
    // share a plural, the lower number is taken.
    for (int tribe = 0; tribe < tribe_count; ++tribe) {
        if (is_header_of(line, current_plural(tribe)))
            return tribe;
    }
    return std::nullopt;
}

} // namespace

// The line keeps its "\n", so joining all the lines gives back the text exactly. A last line
// without one is returned as it stands.
std::string_view OldLines::next_line()
{
    const std::size_t end = rest_.find('\n');
    const std::string_view line = end == rest_.npos ? rest_ : rest_.substr(0, end + 1);
    rest_.remove_prefix(line.size());
    return line;
}

// Reads on a copy and moves on only after a body line, so the blank line or header that ends the
// section remains unread for the next reader.
std::optional<std::string_view> OldLines::next_body_line()
{
    OldLines ahead = *this;
    const std::string_view line = without_line_end(ahead.next_line());
    if (line.empty() || trimmed(line).starts_with('@'))
        return std::nullopt;
    *this = ahead;
    return line;
}

bool has_separate_scenario_folder()
{
    return scenario_folder != game_folder && !same_path(scenario_folder, game_folder);
}

// Without an old file there is nothing to back up, and the text is simply written.
bool replace_file_keeping_backup(std::string_view path, std::string_view backup, std::string_view text)
{
    if (!is_file(path))
        return replace_file(path, text);
    const std::optional<std::string> old_text = open_game_file(path);
    if (!old_text)
        return false;

    // Both files are written in full before the old backup is given up. Only renaming, which needs no room, is left.
    const std::string next_backup = fmt::format("{}.NEW", backup);
    if (!replace_file(next_backup, *old_text))
        return false;
    if (!replace_file(path, text)) {
        remove_file(next_backup);
        return false;
    }
    if (rename_file(next_backup, backup))
        return true;
    // The saved old text goes back to its own name, so that a failed save does not leave the new
    // text in place.
    rename_file(next_backup, path);
    return false;
}

// Without a separate scenario folder the changed text goes to the backup name, after a notice, and
// the game's own rules file is not written. Otherwise the result goes to the scenario's folder,
// built from its own rules if it has any and from the game's if not.
bool rewrite_rules_file(std::initializer_list<RulesSectionWriter> sections)
{
    const std::string games_file = text_file_in(game_folder, "RULES");
    if (!has_separate_scenario_folder()) {
        host::show_message_box({.caption = "Warning",
                                .text = fmt::format("Saving changes in file {}", rules_backup_name),
                                .icon = host::BoxIcon::Information});
        const std::optional<std::string> text = with_new_sections(games_file, sections);
        return text && replace_file(join_path(game_folder, rules_backup_name), *text);
    }

    const std::string own_file = text_file_in(scenario_folder, "RULES");
    const std::optional<std::string> text = with_new_sections(is_file(own_file) ? own_file : games_file, sections);
    return text && replace_file_keeping_backup(own_file, join_path(scenario_folder, rules_backup_name), *text);
}

void update_rules_file(std::initializer_list<RulesSectionWriter> sections)
{
    if (!rewrite_rules_file(sections))
        report_update_failure("RULES");
}

// Answers false in the game folder, so callers test for that first; a scenario without the file
// counts as success. If the workspace calls the Romans "Latins", "@ROMANS" becomes "@LATINS".
bool rename_city_file_sections()
{
    if (!has_separate_scenario_folder())
        return false;
    const std::string path = text_file_in(scenario_folder, "CITY");
    if (!is_file(path))
        return true;
    const std::optional<std::string> old_text = open_game_file(path);
    if (!old_text)
        return false;

    std::string output;
    for (OldLines input(*old_text); !input.rest().empty();) {
        const std::string_view line = input.next_line();
        if (const std::optional<int> tribe = tribe_of_header(line)) {
            const std::string& plural = editor_workspace.names[EditorWorkspace::first_plural_slot + *tribe];
            output += fmt::format("@{}{}", to_upper(plural), line_end_like(line));
        } else {
            output += line;
        }
    }
    return replace_file(path, output);
}

void append_number2(std::string& line, int value)
{
    line += fmt::format("{:2}", value);
}

// The width leaves out the comma: "Sun" at width 12 takes 3 + 1 + 9 = 13 characters. A name of
// full width or more is followed by the comma alone.
void append_name_column(std::string& line, std::string_view name, int width)
{
    line.append(name).append(",");
    if (std::ssize(name) < width)
        line.append(width - name.size(), ' ');
}

// The two special ids are tested before the range, and a number outside the table is written as
// "err" instead of being looked up. With the comma "no" becomes "no, ", without it "no ".
void append_advance_ref(std::string& line, int advance, bool comma)
{
    std::string_view code = "err";
    if (advance == AdvanceId::Never)
        code = "no";
    else if (advance == AdvanceId::None)
        code = "nil";
    else if (advance >= 0 && advance < advance_slots)
        code = advances[advance].code;

    constexpr int code_width = 3;
    if (comma)
        append_name_column(line, code, code_width);
    else
        line += fmt::format("{:{}}", code, code_width);
}

} // namespace qor
