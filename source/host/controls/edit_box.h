// The edit box. Positions count characters from 0; a line break in a multi-line box is CR LF, and "lines" are the
// lines as shown, after wrapping. Every change of the text, also by `edit_set_text` in a single-line box, sends the
// parent Notification::TextChanged.
#pragma once

#include "base/flags.h"
#include "host/controls/control.h"

namespace qor::host {

enum class EditStyle : std::uint16_t {
    AutoScrollX = 1 << 0, ///< Otherwise a single line takes only what fits, and several lines wrap.
    MultiLine = 1 << 1,
    Password = 1 << 2,
    UpperCase = 1 << 3,
    LowerCase = 1 << 4,
    VerticalScroll = 1 << 5,   ///< A scroll bar. Without it a multi-line box takes only the lines that fit.
    HorizontalScroll = 1 << 6, ///< A scroll bar; implies AutoScrollX.
    ReadOnly = 1 << 8,
};
using EditStyles = Flags<EditStyle>;

WindowId create_edit_box(const ControlSpec& wanted, EditStyles styles = {});

std::string edit_text(WindowId edit);
/// Not held to the limit. The caret goes to the start.
void edit_set_text(WindowId edit, std::string_view text);
/// How many characters the player may enter; 0 for the largest limit.
void edit_limit_text(WindowId edit, int characters);

struct TextRange {
    int start = 0;
    int end = 0;

    bool empty() const { return start == end; }
    friend bool operator==(TextRange, TextRange) = default;
};

/// The caret goes to `end`; a negative `end` is the end of the text, and a negative `start` only drops the selection.
void edit_select(WindowId edit, int start, int end);
/// In order; empty at the caret when nothing is selected.
TextRange edit_selection(WindowId edit);
/// Inserts as much as the limit allows, and leaves the caret after it.
void edit_replace_selection(WindowId edit, std::string_view text);

/// In place of a line or position: where the caret is.
constexpr int at_caret = -1;

/// At least 1.
int edit_line_count(WindowId edit);
/// Without its line break; empty when there is no such line.
std::string edit_line(WindowId edit, int line);
/// The position of the line's first character; -1 when there is no such line.
int edit_line_start(WindowId edit, int line);
/// The length of the line that holds a position.
int edit_line_length(WindowId edit, int position);
int edit_line_at(WindowId edit, int position);
int edit_first_visible_line(WindowId edit);
void edit_scroll_lines(WindowId edit, int lines);

} // namespace qor::host
