/*
 * Keeps lines of text with at most one selected, moves the selection by key, typed letter or
 * mouse, and draws the lines in view. LineChooser owns the lines and the selection and calls
 * lines_changed() and selection_changed(), through which ListBox keeps its top line and scroll bar
 * in step. A selection made by select() is silent, while pick() also tells the parent when it
 * changed. The free routines look up the control behind a window and pass the call on, with a
 * neutral answer if none is found.
 */
#include "host/controls/list_box.h"

#include "host/clock.h"
#include "host/controls/line_chooser.h"
#include "host/graphics/look.h"
#include "host/input/input.h"
#include "host/text/letter_case.h"

#include <algorithm>
#include <utility>

namespace qor::host {
namespace {

constexpr int type_ahead_pause_ms = 1000;

// The start must be in lower case already, since only the line's characters are converted. The
// length is tested first because std::equal reads as many characters of the line as the start has.
bool starts_like(std::string_view line, std::string_view lower_case_start)
{
    return line.size() >= lower_case_start.size() &&
           std::equal(lower_case_start.begin(), lower_case_start.end(), line.begin(),
                      [](char wanted, char found) { return wanted == lower_case(found); });
}

} // namespace

void LineChooser::set_lines(std::vector<std::string> lines)
{
    lines_ = std::move(lines);
    // Cleared directly, so selection_changed() is not called; lines_changed() alone brings the top
    // line within the new count.
    selection_ = no_line;
    typed_.clear();
    lines_changed();
    redraw();
}

int LineChooser::add(std::string_view text)
{
    lines_.emplace_back(text);
    lines_changed();
    redraw();
    return count() - 1;
}

void LineChooser::remove(int index)
{
    if (!has_line(index))
        return;
    lines_.erase(lines_.begin() + index);
    if (selection_ >= index)
        selection_ = selection_ == index ? no_line : selection_ - 1;
    lines_changed();
    redraw();
}

void LineChooser::select(int index)
{
    selection_ = has_line(index) ? index : no_line;
    selection_changed();
    redraw();
}

void LineChooser::pick(int index)
{
    if (lines_.empty())
        return;
    const int before = selection_;
    select(std::clamp(index, 0, count() - 1));
    if (selection_ != before)
        notify_parent(Notification::SelectionChanged);
}

int LineChooser::handle(const Message& message)
{
    switch (message.kind) {
    case MessageKind::KeyDown: key_pressed(message.key()); return 0;
    case MessageKind::Char: type_ahead(static_cast<char>(message.code)); return 0;
    default: return Control::handle(message);
    }
}

void LineChooser::key_pressed(Key key)
{
    // A leap is a line short of a page, so that two pages overlap; it is at least 1, or the page
    // keys would stand still in a very low list.
    const int leap = std::max(1, page() - 1);
    switch (key) {
    case Key::Up:
    case Key::Left: return pick(selection_ - 1);
    case Key::Down:
    case Key::Right: return pick(selection_ + 1);
    case Key::PageUp: return pick(selection_ - leap);
    case Key::PageDown: return pick(selection_ + leap);
    case Key::Home: return pick(0);
    case Key::End: return pick(count() - 1);
    default: return;
    }
}

/// Letters typed in quick succession spell the start of a line; one letter again and again steps through its lines.
void LineChooser::type_ahead(char character)
{
    if (static_cast<unsigned char>(character) < ' ')
        return;
    const std::int64_t now = milliseconds();
    // The pause is measured from the previous letter, as typed_at_ is renewed with each one.
    if (now - std::exchange(typed_at_, now) > type_ahead_pause_ms)
        typed_.clear();
    typed_ += lower_case(character);

    const bool stepping = typed_.find_first_not_of(typed_.front()) == std::string::npos;
    const std::string start = stepping ? typed_.substr(0, 1) : typed_;
    const int first = stepping ? selection_ + 1 : std::max(selection_, 0);
    for (int step = 0; step < count(); ++step)
        if (const int index = (first + step) % count(); starts_like(lines_[index], start))
            return pick(index);
}

void ListBox::scroll_to(int top)
{
    const int last_top = std::max(0, count() - page());
    top_ = std::clamp(top, 0, last_top);
    set_scroll_state(window(), Axis::Vertical, {.maximum = last_top, .position = top_, .page = page()});
    redraw();
}

int ListBox::handle(const Message& message)
{
    switch (message.kind) {
    case MessageKind::LeftDoubleClick:
        // Away from the selected line a double click is handled as a single one.
        if (has_line(selection()) && line_at(message.point.y) == selection()) {
            notify_parent(Notification::DoubleClicked);
            return 0;
        }
        [[fallthrough]];
    case MessageKind::LeftDown:
        set_focus(window());
        if (has_line(line_at(message.point.y))) {
            select(line_at(message.point.y));
            // The parent is not told yet; it hears once, at the release of the button. The capture
            // also tells the later cases that a drag is under way.
            set_capture(window());
        }
        return 0;
    case MessageKind::MouseMove:
        if (has_capture() && count() > 0)
            select(std::clamp(line_at(message.point.y), 0, count() - 1));
        return 0;
    case MessageKind::LeftUp:
        if (has_capture()) {
            release_capture();
            notify_parent(Notification::SelectionChanged);
        }
        return 0;
    case MessageKind::VerticalScroll: scroll_to(scrolled_position(message, top_, 1, std::max(1, page() - 1))); return 0;
    default: return LineChooser::handle(message);
    }
}

void ListBox::paint(Painter& painter)
{
    const Rect client = client_rect(window());
    const bool enabled = is_enabled(window());
    painter.fill(client, Look::Paper);
    Rect row{0, 0, client.right, row_height()};
    for (int index = top_; index < count() && row.top < client.bottom; ++index, row = row.moved(0, row_height())) {
        const bool selected = index == selection();
        if (selected)
            painter.fill(row, enabled ? Look::Selection : Look::Face);
        draw_line(painter, index, row, !enabled ? Look::DisabledText : selected ? Look::SelectedText : Look::Text);
        if (has_focus() && index == std::max(selection(), 0))
            painter.dotted_frame(row, selected ? Look::SelectedText : Look::Text);
    }
}

void ListBox::draw_line(Painter& painter, int index, Rect row, Pixel colour)
{
    row.left += text_margin;
    draw_text(painter, font(), shorten_to_fit(font(), lines()[index], row.width()), row, TextAlign::Left,
              TextFlow::SingleLine, colour);
}

int ListBox::page() const
{
    // Counts whole rows, though paint() also draws a row cut off by the bottom edge. The minimum
    // of 1 keeps the two bounds of the clamp in selection_changed() in order.
    return std::max(1, client_size(window()).height / row_height());
}

void ListBox::selection_changed()
{
    // Scrolls no further than needed. With a page of 5, top 0 and selection 7 give top 3, while
    // top 4 and selection 2 give top 2.
    if (selection() != no_line)
        scroll_to(std::clamp(top_, selection() - page() + 1, selection()));
}

int ListBox::line_at(int y) const
{
    // Division rounds towards zero, so without its own case a height of -3 would count as the top
    // line.
    return y < 0 ? top_ - 1 : top_ + y / row_height();
}

WindowId create_list_box(const ControlSpec& wanted)
{
    return std::make_shared<ListBox>()->open(wanted,
                                             {Style::Child, Style::Border, Style::VerticalScroll, Style::TabStop});
}

int list_add(WindowId list, std::string_view text)
{
    const auto found = Control::find<LineChooser>(list);
    return found ? found->add(text) : no_line;
}

void list_delete(WindowId list, int index)
{
    if (const auto found = Control::find<LineChooser>(list))
        found->remove(index);
}

void list_clear(WindowId list)
{
    if (const auto found = Control::find<LineChooser>(list))
        found->set_lines({});
}

int list_count(WindowId list)
{
    const auto found = Control::find<LineChooser>(list);
    return found ? found->count() : 0;
}

std::string list_text(WindowId list, int index)
{
    const auto found = Control::find<LineChooser>(list);
    return found && found->has_line(index) ? found->lines()[index] : std::string();
}

int list_selection(WindowId list)
{
    const auto found = Control::find<LineChooser>(list);
    return found ? found->selection() : no_line;
}

void list_select(WindowId list, int index)
{
    if (const auto found = Control::find<LineChooser>(list))
        found->select(index);
}

int list_first_visible_line(WindowId list)
{
    const auto found = Control::find<ListBox>(list);
    return found ? found->first_visible_line() : 0;
}

} // namespace qor::host
