/*
 * Turns calls on a window id into calls on the EditControl behind it. Each routine looks the
 * object up afresh and falls back to a neutral answer when the lookup gives null. The text comes
 * from the control, lines and positions from its layout; the two agree because the layout holds
 * exactly one character for each character of the text.
 */
#include "host/controls/edit_box.h"

#include "host/controls/edit_control.h"

#include <limits>

namespace qor::host {
namespace {

std::shared_ptr<EditControl> find_edit(WindowId edit)
{
    return Control::find<EditControl>(edit);
}

std::optional<TextRange> find_line(const EditControl* box, int line)
{
    // at_caret is -1, so it has to be turned into a real line before the range check, which
    // rejects negative numbers.
    if (box && line == at_caret)
        line = box->layout().line_at(box->caret());
    if (!box || line < 0 || line >= box->layout().line_count())
        return std::nullopt;
    return box->layout().line(line);
}

} // namespace

WindowId create_edit_box(const ControlSpec& wanted, EditStyles styles)
{
    Styles frame{Style::Child, Style::Border, Style::TabStop};
    // These styles give the window its bars; the control gets the same flags through its
    // constructor and keeps the bars' state current in scroll_to().
    frame.set(Style::VerticalScroll, styles.has(EditStyle::VerticalScroll));
    frame.set(Style::HorizontalScroll, styles.has(EditStyle::HorizontalScroll));
    return std::make_shared<EditControl>(styles)->open(wanted, frame, StockCursor::IBeam);
}

std::string edit_text(WindowId edit)
{
    const auto box = find_edit(edit);
    return box ? box->text() : std::string();
}

void edit_set_text(WindowId edit, std::string_view text)
{
    if (const auto box = find_edit(edit))
        box->set_text(text);
}

void edit_limit_text(WindowId edit, int characters)
{
    if (const auto box = find_edit(edit))
        box->set_limit(characters);
}

void edit_select(WindowId edit, int start, int end)
{
    const auto box = find_edit(edit);
    if (box && start < 0)
        box->select(box->caret(), box->caret());
    else if (box)
        box->select(start, end < 0 ? std::numeric_limits<int>::max() : end);
}

TextRange edit_selection(WindowId edit)
{
    const auto box = find_edit(edit);
    return box ? box->selection() : TextRange{};
}

void edit_replace_selection(WindowId edit, std::string_view text)
{
    if (const auto box = find_edit(edit))
        box->replace_selection(text);
}

int edit_line_count(WindowId edit)
{
    const auto box = find_edit(edit);
    return box ? box->layout().line_count() : 0;
}

std::string edit_line(WindowId edit, int line)
{
    const auto box = find_edit(edit);
    const auto range = find_line(box.get(), line);
    // Cut from the control's own text, since the layout of a password box holds only bullets.
    return range ? box->text().substr(range->start, range->end - range->start) : std::string();
}

int edit_line_start(WindowId edit, int line)
{
    const auto range = find_line(find_edit(edit).get(), line);
    return range ? range->start : -1;
}

int edit_line_length(WindowId edit, int position)
{
    // The position becomes a line number first, so at_caret works here too, and a position past
    // the end counts as the last line.
    return static_cast<int>(edit_line(edit, edit_line_at(edit, position)).size());
}

int edit_line_at(WindowId edit, int position)
{
    const auto box = find_edit(edit);
    return box ? box->layout().line_at(position == at_caret ? box->caret() : position) : 0;
}

int edit_first_visible_line(WindowId edit)
{
    const auto box = find_edit(edit);
    return box ? box->first_visible_line() : 0;
}

void edit_scroll_lines(WindowId edit, int lines)
{
    if (const auto box = find_edit(edit))
        box->scroll_lines(lines);
}

} // namespace qor::host
