/*
 * Fills a popup from a section of a text file, which the caller must have opened. Lines that start
 * with @ are keywords for settings such as title, size and buttons. Other lines are popup text
 * until the options begin, and after that they become options or, if the caller gave a default
 * text, input fields. `SectionReader` carries this state from line to line, and its answer tells
 * the loop when to stop.
 */
#include "shell/popup/section_loader.h"

#include "base/numbers.h"
#include "base/strings.h"
#include "model/text/substitution.h"
#include "model/text/text_reader.h"
#include "shell/popup/popup_content.h"

#include <utility>

namespace qor {
namespace {

constexpr std::size_t max_line_length = 255;
constexpr int default_list_lines = 16;
constexpr int default_input_length = 5;

std::string substituted(std::string_view text)
{
    // Cut after the substitution, so the limit holds for the expanded text.
    return substitute_text(text).substr(0, max_line_length);
}

std::string_view value_of(std::string_view keyword)
{
    const std::size_t equals = keyword.find('=');
    return equals == std::string_view::npos ? std::string_view{} : keyword.substr(equals + 1);
}

// Looks for the first starter anywhere in the keyword, so WIDTH=300 gives 300 and a keyword
// without a number gives 0. With digits alone as starters a minus sign is passed over, and
// WIDTH=-5 gives 5.
int number_in(std::string_view keyword, std::string_view starters = "0123456789")
{
    const std::size_t start = keyword.find_first_of(starters);
    return start == std::string_view::npos ? 0 : wrap_i16(leading_number(keyword.substr(start)));
}

int signed_number_in(std::string_view keyword)
{
    return number_in(keyword, "-0123456789");
}

bool is_coordinate(std::string_view keyword, char axis)
{
    // Only a letter differs between upper and lower case. X=10 is therefore a coordinate, while a
    // word such as XRAY is not.
    const bool longer_word = keyword.size() > 1 && to_upper(keyword[1]) != to_lower(keyword[1]);
    return !keyword.empty() && to_upper(keyword[0]) == axis && !longer_word;
}

class SectionReader {
public:
    SectionReader(PopupContent& popup, int default_value, std::optional<std::string_view> default_text)
        : popup_(popup), is_input_(default_text.has_value()), default_value_(default_value),
          default_text_(default_text.value_or("").substr(0, max_string_slot_length))
    {
    }

    /// These three answer false at the end of the section.
    bool read_line(std::string_view line)
    {
        if (line.empty())
            return read_empty_line();
        if (line.front() == '@')
            return read_keyword(line.substr(1));
        if (!in_options_)
            popup_.add_text_line(substituted(line));
        else if (is_input_)
            add_field(substituted(line));
        else
            add_option(substituted(line));
        return true;
    }

private:
    bool read_empty_line()
    {
        // Here an empty line is part of the text. It neither starts the options nor ends the
        // section, so the options need their keyword.
        if (popup_.flags.has(PopupFlag::KeepEmptyLines)) {
            popup_.add_text_line("\n");
            return true;
        }
        // The first empty line switches to the options and reading goes on. One that comes when
        // the options have already begun, by an empty line or by keyword, ends the section.
        return !std::exchange(in_options_, true);
    }

    // An unknown keyword ends the section, while SMALLFONT and a doubled @ are accepted without
    // effect. LISTBOX without a number, or with 0, gets 16 lines.
    bool read_keyword(std::string_view keyword)
    {
        // `is` needs the whole keyword to match. `begins` allows more to follow, such as a value
        // after an equals sign.
        const auto is = [=](std::string_view word) { return equals_ignoring_case(keyword, word); };
        const auto begins = [=](std::string_view word) { return starts_with_ignoring_case(keyword, word); };
        if (is("OPTIONS") || keyword == "PROMPT")
            in_options_ = true;
        else if (is("TEXT"))
            in_options_ = false;
        else if (begins("TITLE"))
            popup_.set_title(substituted(value_of(keyword)));
        else if (begins("BUTTON"))
            popup_.add_button(substituted(value_of(keyword)));
        else if (begins("COLUMNS"))
            popup_.set_columns(number_in(keyword));
        else if (begins("HEIGHT"))
            popup_.set_height(number_in(keyword));
        else if (is_coordinate(keyword, 'Y'))
            popup_.position.y = signed_number_in(keyword);
        else if (is_coordinate(keyword, 'X'))
            popup_.position.x = signed_number_in(keyword);
        else if (begins("WIDTH"))
            popup_.set_width(number_in(keyword));
        else if (begins("LENGTH"))
            offer_default(number_in(keyword));
        else if (begins("CHECKBO"))
            popup_.flags.set({PopupFlag::Cancel, PopupFlag::CheckBoxes});
        else if (begins("LISTBOX"))
            popup_.set_list_box(number_in(keyword) != 0 ? number_in(keyword) : default_list_lines, popup_.list_width);
        else if (begins("SYSTEM"))
            popup_.flags.set(PopupFlag::SystemList);
        else if (begins("DEFAULT"))
            read_default(keyword);
        else
            return is("SMALLFONT") || begins("@");
        return true;
    }

    /// The caller's default goes before the section's.
    void offer_default(int value)
    {
        // Zero stands for not given, so the first other value wins. The number selects an option
        // in a list, but in an input popup it is the length of the fields.
        if (default_value_ == 0)
            default_value_ = value;
    }

    void read_default(std::string_view keyword)
    {
        // In an input popup DEFAULT gives the text of the first field, and only if the caller's
        // text was empty.
        if (!is_input_)
            offer_default(number_in(keyword));
        else if (default_text_.empty())
            default_text_ = value_of(keyword).substr(0, max_string_slot_length);
    }

    void add_option(std::string_view text)
    {
        // Entries are numbered from 0 within the section, and the number becomes the option's id.
        const int number = entries_++;
        if (popup_.flags.has(PopupFlag::CheckBoxes))
            popup_.add_check_option(text, number);
        else
            popup_.add_option(text, number);
        // Compared as each option is added, so a DEFAULT line works only ahead of the option it
        // names. If the popup already held 2 options, a default of 1 selects index 3.
        if (number == default_value_)
            popup_.selected_option = popup_.option_count() - 1;
    }

    void add_field(std::string_view label)
    {
        const int index = entries_++;
        std::string_view text;
        // The first field starts with the default text and later ones with the string slot of
        // their index. Fields beyond the last slot start empty.
        if (index == 0)
            text = default_text_;
        else if (index < string_slot_count)
            text = string_slots[index];
        popup_.add_input_field(label, text, default_value_ != 0 ? default_value_ : default_input_length);
    }

    PopupContent& popup_;
    const bool is_input_;
    int default_value_;
    std::string default_text_;
    bool in_options_ = false;
    int entries_ = 0;
};

} // namespace

void read_popup_section(PopupContent& popup, int default_value, std::optional<std::string_view> default_text)
{
    SectionReader reader(popup, default_value, default_text);
    // The line that ends the section has been consumed by then, so the next read goes on after it.
    while (next_text_line() && reader.read_line(text_line)) {
    }
}

} // namespace qor
