// Turns a section of a text file into a popup's content.
//
//     @TAXES                  The header. The section ends at the next one, or at its second empty line.
//     @width=320              Keywords, in any case and anywhere in the section: TITLE=, BUTTON=, WIDTH=, HEIGHT=, X=,
//     @title=Taxes            Y=, COLUMNS=, DEFAULT=, LENGTH=, LISTBOX=, SYSTEM, CHECKBOX, OPTIONS, PROMPT and TEXT.
//     @@ A comment.
//     %STRING0 asks for       Text lines, which flow together unless they begin with "^" or "^^".
//     your decision.
//                             The first empty line starts the options.
//     Raise them.             Options are numbered from 0. In an input popup these lines label the fields.
//     Leave them.
#pragma once

#include <optional>
#include <string_view>

namespace qor {

class PopupContent;

/// Reads from the open text file, which stands just after the section's header. With a `default_text` the popup is an
/// input popup and `default_value` the length of its fields; otherwise that is the option selected at first.
void read_popup_section(PopupContent& popup, int default_value, std::optional<std::string_view> default_text);

} // namespace qor
