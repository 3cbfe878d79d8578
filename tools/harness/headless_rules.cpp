/*
 * Brings the process to a fresh state with labels and rules loaded, and works out which answers a
 * question allows. `choices_of` walks the question's items in order. A section is read line by
 * line from its text file, which yields option ids and a count of buttons, while the other items
 * add theirs directly.
 */
#include "harness/headless_rules.h"

#include "base/paths.h"
#include "base/resettable.h"
#include "base/strings.h"
#include "model/rules/rules_file.h"
#include "model/text/labels.h"
#include "model/text/string_heap.h"
#include "model/text/text_reader.h"
#include "model/text/text_settings.h"

#include <algorithm>
#include <array>
#include <utility>

namespace qor {
namespace {

bool is_layout_keyword(std::string_view word)
{
    // Matched as prefixes of the word after the @, so "X=" covers "X=120", and "@" covers a line
    // that starts with two of them.
    constexpr std::array<std::string_view, 13> keywords{"@",       "TITLE",  "COLUMNS", "HEIGHT", "SMALLFONT",
                                                        "X=",      "Y=",     "WIDTH",   "LENGTH", "CHECKBO",
                                                        "LISTBOX", "SYSTEM", "DEFAULT"};
    return std::any_of(keywords.begin(), keywords.end(),
                       [&](auto keyword) { return starts_with_ignoring_case(word, keyword); });
}

void add_section_choices(const Question::Section& section, Choices& choices)
{
    if (!open_text_section(text_file_base(section.file), section.key))
        return;
    bool in_options = false;
    // Ids count from 0 in each section, and go on counting if `@TEXT` interrupts the options.
    int next_id = 0;
    while (next_text_line()) {
        const std::string_view line = text_line;
        if (line.empty()) {
            // Outside the options a blank line starts them; inside, it ends the section. A
            // message, a blank, "Yes", "No" and a blank give the ids 0 and 1.
            if (std::exchange(in_options, true))
                break;
        } else if (line.front() != '@') {
            if (in_options)
                choices.options.push_back(next_id++);
        } else if (equals_ignoring_case(line, "@OPTIONS") || line == "@PROMPT") {
            in_options = true;
        } else if (equals_ignoring_case(line, "@TEXT")) {
            in_options = false;
        } else if (starts_with_ignoring_case(line, "@BUTTON")) {
            ++choices.extra_buttons;
        } else if (!is_layout_keyword(line.substr(1))) {
            // A keyword that is neither handled above nor about layout ends the section.
            break;
        }
    }
    close_text_file();
}

} // namespace

void start_rules()
{
    // The reset has to come first, or it would undo what the later steps set up.
    reset_process_state();
    reset_text_settings(current_folder());
    start_string_heap();
    load_labels();
    read_rules_file();
}

Choices choices_of(const Question& question)
{
    Choices choices;
    for (const Question::Item& item : question.items) {
        if (const auto* section = std::get_if<Question::Section>(&item))
            add_section_choices(*section, choices);
        else if (const auto* option = std::get_if<Question::Option>(&item))
            choices.options.push_back(option->id);
        else if (std::holds_alternative<Question::Button>(item))
            ++choices.extra_buttons;
        else if (const auto* picture = std::get_if<Question::Illustration>(&item);
                 picture && question.pictures_selectable)
            choices.options.push_back(picture->id);
    }
    return choices;
}

} // namespace qor
