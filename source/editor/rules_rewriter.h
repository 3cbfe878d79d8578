// Writes sections of the rules file anew, and leaves every other byte of it as the designer wrote it.
//
// The game's own rules file is never changed: while no scenario has a folder of its own, the result goes to RULES.BAK.
#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace qor {

/// The lines of a file that is being rewritten.
class OldLines {
public:
    explicit OldLines(std::string_view text) : rest_(text) {}

    /// The next line with its line end; empty at the end of the file.
    std::string_view next_line();
    /// The next line of this section, without its line end. Nothing at an empty line, a header or the end of the file,
    /// which stay unread.
    std::optional<std::string_view> next_body_line();
    std::string_view rest() const { return rest_; }

private:
    std::string_view rest_;
};

struct RulesSectionWriter {
    std::string_view section; ///< Without the "@".
    /// Appends the new lines, each ended by "\n". `input` stands just after the header. False fails the rewrite.
    std::function<bool(std::string& output, OldLines& input)> write;
};

/// The sections must be given in the order of the file. After a failure the file and its backup are as they were.
[[nodiscard]] bool rewrite_rules_file(std::initializer_list<RulesSectionWriter> sections);

/// The same, and tells the designer of a failure.
void update_rules_file(std::initializer_list<RulesSectionWriter> sections);

/// Gives the tribes' sections of the scenario's city-name file the plurals in `editor_workspace`. False after a
/// failure, and in the game folder.
bool rename_city_file_sections();

/// Whether the scenario has a folder other than the game's.
bool has_separate_scenario_folder();

/// Replaces a file, whose old contents, if it had any, replace `backup`. A failure changes neither.
[[nodiscard]] bool replace_file_keeping_backup(std::string_view path, std::string_view backup, std::string_view text);

/// Right-aligned in two columns.
void append_number2(std::string& line, int value);
/// The name and a comma, then the blanks by which the name falls short of `width`.
void append_name_column(std::string& line, std::string_view name, int width);
/// The advance's code, "nil" or "no": three columns wide, or four with the comma.
void append_advance_ref(std::string& line, int advance, bool comma);

} // namespace qor
