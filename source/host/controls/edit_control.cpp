/*
 * Keeps an edit box's text, selection and view in step while keys, mouse, timer and scroll bars
 * change them. The player's changes pass through edit(), which checks for read-only, to replace(),
 * which trims the new text, rebuilds the layout, moves the caret with select() and then notifies
 * the parent. select() brings the caret into view by way of scroll_to(), which clamps the view,
 * updates the bars and repaints. The layout must be rebuilt after a change of text, font or size
 * before positions are measured with it.
 */
#include "host/controls/edit_control.h"

#include "base/resettable.h"
#include "host/graphics/look.h"
#include "host/input/input.h"
#include "host/text/letter_case.h"
#include "host/windows/queue.h"

#include <algorithm>

namespace qor::host {
namespace {

constexpr int side_margin = 3;
constexpr int top_margin = 1;
constexpr char password_bullet = '\x95';
constexpr int caret_timer = 1;
constexpr int caret_blink_ms = 530;

constexpr char control_character(char letter)
{
    // Control with a letter arrives as the letter's place in the alphabet: 'A' gives 1, 'C' gives
    // 3 and 'V' gives 22.
    return static_cast<char>(letter - 'A' + 1);
}

/// Shared by the program's edit boxes.
std::string clipboard;
const OnReset reset_clipboard{[] { clipboard.clear(); }};

} // namespace

// layout_of() reads styles_, so styles_ has to stay declared before layout_. There is no window
// yet; the layout that counts is made when open() sets the font and so calls lay_out().
EditControl::EditControl(EditStyles styles) : styles_(styles), layout_(layout_of({})) {}

TextRange EditControl::selection() const
{
    // The anchor lies after the caret when the selection was extended backwards, so the two are
    // put in order here.
    return {std::min(anchor_, caret_), std::max(anchor_, caret_)};
}

void EditControl::set_text(std::string_view text)
{
    text_ = in_required_case(text);
    // select() looks positions up in the layout, so the layout must already match the new text.
    layout_ = layout_of(text_);
    select(0, 0);
    if (!multi_line())
        notify_parent(Notification::TextChanged);
}

void EditControl::set_limit(int characters)
{
    // Text already longer than the new limit stays; only later insertions are held to it.
    limit_ = characters > 0 ? characters : largest_limit;
}

void EditControl::select(int anchor, int caret)
{
    const int length = static_cast<int>(text_.size());
    anchor_ = std::clamp(anchor, 0, length);
    caret_ = std::clamp(caret, 0, length);

    const int line = layout_.line_at(caret_);
    const int x = layout_.x_of(caret_);
    const int room = std::max(0, text_area().width());
    scroll_to(std::clamp(top_line_, line - page() + 1, line), std::clamp(left_, x - room, x));
    show_caret();
}

void EditControl::scroll_to(int top_line, int left)
{
    const int room = text_area().width();
    // The last page stays full: 12 lines with a page of 5 allow a top line of at most 7.
    const int last_top = std::max(0, layout_.line_count() - page());
    // A wrapped line can still be wider than the room, because spaces at its end hang over; the
    // view stays at 0 all the same.
    const int last_left = multi_line() && !scrolls_sideways() ? 0 : std::max(0, layout_.widest_line() - room);
    top_line_ = std::clamp(top_line, 0, last_top);
    left_ = std::clamp(left, 0, last_left);
    if (styles_.has(EditStyle::VerticalScroll))
        set_scroll_state(window(), Axis::Vertical, {.maximum = last_top, .position = top_line_, .page = page()});
    if (styles_.has(EditStyle::HorizontalScroll))
        set_scroll_state(window(), Axis::Horizontal, {.maximum = last_left, .position = left_, .page = room});
    redraw();
}

int EditControl::handle(const Message& message)
{
    switch (message.kind) {
    // Breaks out instead of returning, as KillFocus does, so that Control::handle() also repaints
    // the box.
    case MessageKind::SetFocus: show_caret(); break;
    case MessageKind::KillFocus: stop_timer(window(), caret_timer); break;
    case MessageKind::Timer:
        caret_lit_ = !caret_lit_;
        redraw();
        return 0;
    case MessageKind::KeyDown: key_pressed(message.key()); return 0;
    case MessageKind::Char: character_typed(static_cast<char>(message.code)); return 0;
    case MessageKind::LeftDown:
    case MessageKind::LeftDoubleClick:
    case MessageKind::MouseMove:
    case MessageKind::LeftUp: mouse_used(message); return 0;
    // scrolled_position() may answer a line outside the text; scroll_to() clamps it.
    case MessageKind::VerticalScroll: scroll_to(scrolled_position(message, top_line_, 1, page()), left_); return 0;
    case MessageKind::HorizontalScroll:
        scroll_to(top_line_, scrolled_position(message, left_, font().height(), text_area().width()));
        return 0;
    default: break;
    }
    return Control::handle(message);
}

void EditControl::mouse_used(const Message& message)
{
    const int position = position_at(message.point);
    if (message.kind == MessageKind::LeftDown) {
        set_focus(window());
        // With the capture the box goes on getting mouse moves outside its window, so a drag can
        // run past the edge and scroll the text.
        set_capture(window());
        select(key_down(Key::Shift) ? anchor_ : position, position);
    } else if (message.kind == MessageKind::LeftDoubleClick) {
        const TextRange word = layout_.word_at(position);
        select(word.start, word.end);
    } else if (has_capture() && message.kind == MessageKind::MouseMove) {
        select(anchor_, position);
    } else if (has_capture()) {
        release_capture();
    }
}

void EditControl::key_pressed(Key key)
{
    if (const auto target = caret_target(key))
        select(key_down(Key::Shift) ? anchor_ : *target, *target);
    else if (key == Key::Delete)
        edit(selection().empty() ? TextRange{caret_, layout_.step(caret_, 1)} : selection(), {});
}

std::optional<int> EditControl::caret_target(Key key) const
{
    const bool far = key_down(Key::Control);
    const int line = layout_.line_at(caret_);
    const auto sideways = [&](int direction) {
        if (far)
            return layout_.step_word(caret_, direction);
        if (!selection().empty() && !key_down(Key::Shift))
            return direction < 0 ? selection().start : selection().end;
        return layout_.step(caret_, direction);
    };
    // position_at() clamps the line, so moves past the first or last line stay within the text.
    // The x is that of the present caret, not one remembered from earlier moves.
    const auto lines_down = [&](int lines) { return layout_.position_at(line + lines, layout_.x_of(caret_)); };
    switch (key) {
    case Key::Left: return sideways(-1);
    case Key::Right: return sideways(1);
    case Key::Up: return lines_down(-1);
    case Key::Down: return lines_down(1);
    case Key::PageUp: return lines_down(-page());
    case Key::PageDown: return lines_down(page());
    case Key::Home: return far ? 0 : layout_.line(line).start;
    case Key::End: return far ? static_cast<int>(text_.size()) : layout_.line_end(line);
    default: return std::nullopt;
    }
}

void EditControl::character_typed(char character)
{
    switch (character) {
    case '\b': return edit(selection().empty() ? TextRange{layout_.step(caret_, -1), caret_} : selection(), {});
    case '\r':
    case '\t':
        if (multi_line())
            edit(selection(), character == '\r' ? "\r\n" : "\t");
        return;
    case control_character('A'): return select(0, static_cast<int>(text_.size()));
    case control_character('C'): return copy_selection();
    // In a read-only box the copy is made, but edit() then refuses the removal.
    case control_character('X'): copy_selection(); return edit(selection(), {});
    case control_character('V'):
        // A single-line box takes only the first line of the clipboard: "ab", CR LF, "cd" pastes
        // "ab". Without a break find_first_of() gives npos and the whole text is taken.
        return edit(selection(), multi_line() ? clipboard : clipboard.substr(0, clipboard.find_first_of("\r\n")));
    default:
        // The cast matters where char is signed: characters from 0x80 up would compare as negative
        // and be dropped.
        if (static_cast<unsigned char>(character) >= ' ' && character != '\x7F')
            edit(selection(), {&character, 1});
    }
}

void EditControl::edit(TextRange range, std::string_view text)
{
    if (!styles_.has(EditStyle::ReadOnly))
        replace(range, text);
}

void EditControl::replace(TextRange range, std::string_view text)
{
    const int removed = range.end - range.start;
    // With a limit of 10, nine characters and two of them selected, 10 - (9 - 2) leaves room for
    // 3. set_text() may exceed the limit, and a negative room would turn into a huge count in
    // substr().
    const int room = std::max(0, limit_ - (static_cast<int>(text_.size()) - removed));
    std::string inserted = in_required_case(text.substr(0, room));
    const auto result = [&] { return std::string(text_).replace(range.start, removed, inserted); };
    // Drops characters from the end until the result fits. A CR at the end goes as well, so that a
    // cut through a CR LF pair leaves no half break.
    while (!inserted.empty() && (inserted.ends_with('\r') || !fits(layout_of(result()))))
        inserted.pop_back();
    // Nothing changes when there is nothing to remove, or when none of the wanted text fits; the
    // selection then survives. An empty text with a filled range is a deletion and goes on.
    if (inserted.empty() && (range.empty() || !text.empty()))
        return;

    text_ = result();
    layout_ = layout_of(text_);
    const int end = range.start + static_cast<int>(inserted.size());
    select(end, end);
    // Comes last, so that a parent that reads the box while handling the message finds text,
    // layout and caret in agreement.
    notify_parent(Notification::TextChanged);
}

void EditControl::copy_selection() const
{
    if (!selection().empty() && !styles_.has(EditStyle::Password))
        clipboard = layout_.text(selection());
}

/// The blink starts afresh, so that the caret is never dark just after it has moved.
void EditControl::show_caret()
{
    caret_lit_ = true;
    if (has_focus())
        start_timer(window(), caret_timer, caret_blink_ms);
}

void EditControl::lay_out()
{
    layout_ = layout_of(text_);
    // The old view may lie out of range in the new layout, so it is clamped again.
    scroll_to(top_line_, left_);
}

void EditControl::paint(Painter& painter)
{
    const Rect client = client_rect(window());
    const Rect area = text_area();
    painter.fill(client, is_enabled(window()) ? Look::Paper : Look::Face);

    Painter inside = painter.clipped(client.inflated(-1, 0));
    const auto origin_of = [&](int line) {
        return Point{area.left - left_, area.top + (line - top_line_) * font().height()};
    };
    // Goes on to the bottom edge and so draws a line that is only partly visible, which page()
    // does not count.
    for (int line = top_line_; line < layout_.line_count() && origin_of(line).y < client.bottom; ++line)
        paint_line(inside, line, origin_of(line));
    if (has_focus() && caret_lit_ && selection().empty()) {
        const Point origin = origin_of(layout_.line_at(caret_));
        // Spaces that hang over the wrap width would put the caret outside the text area; it stops
        // at the right edge.
        const int x = std::min(origin.x + layout_.x_of(caret_), area.right);
        inside.fill(Rect::from_size(x, origin.y, 1, font().height()), Look::Text);
    }
}

void EditControl::paint_line(Painter& painter, int index, Point origin) const
{
    const TextRange line = layout_.line(index);
    draw_text(painter, font(), layout_.text(line), origin, is_enabled(window()) ? Look::Text : Look::DisabledText);
    if (!has_focus())
        return;

    const auto x_at = [&](int position) {
        // Clamping to the line gives each line its own share: for a line from 10 to 20 and a
        // selection from 15 to 30, 15 to 20 is highlighted. A line outside the selection gets a
        // rectangle of no width.
        return origin.x + font().width(layout_.text({line.start, std::clamp(position, line.start, line.end)}));
    };
    const Rect selected{x_at(selection().start), origin.y, x_at(selection().end), origin.y + font().height()};
    Painter highlight = painter.clipped(selected);
    highlight.fill(selected, Look::Selection);
    // The whole line is drawn again from the same origin and clipped, so the selected letters land
    // exactly on the plain ones.
    draw_text(highlight, font(), layout_.text(line), origin, Look::SelectedText);
}

std::string EditControl::in_required_case(std::string_view text) const
{
    std::string changed(text);
    if (styles_.has_any({EditStyle::UpperCase, EditStyle::LowerCase}))
        for (char& character : changed)
            character = styles_.has(EditStyle::UpperCase) ? upper_case(character) : lower_case(character);
    return changed;
}

EditLayout EditControl::layout_of(std::string text) const
{
    if (styles_.has(EditStyle::Password))
        text.assign(text.size(), password_bullet);
    return {std::move(text), shared_font(), multi_line(),
            scrolls_sideways() ? std::nullopt : std::optional(text_area().width())};
}

bool EditControl::fits(const EditLayout& layout) const
{
    if (multi_line())
        return styles_.has(EditStyle::VerticalScroll) || layout.line_count() <= page();
    return scrolls_sideways() || layout.widest_line() <= text_area().width();
}

Rect EditControl::text_area() const
{
    Rect area = client_rect(window()).inflated(-side_margin, 0);
    // A single line is centred: a client height of 20 and a font height of 14 give a top of 3.
    area.top = multi_line() ? top_margin : (area.height() - font().height()) / 2;
    return area;
}

int EditControl::page() const
{
    // At least 1 even in a box lower than one line, which keeps the bounds of the clamp in
    // select() in order.
    return multi_line() ? std::max(1, text_area().height() / font().height()) : 1;
}

int EditControl::position_at(Point point) const
{
    const Point within = point - text_area().top_left();
    // Tests the point itself, because division rounds towards zero and would put a point just
    // above the text in row 0. Row -1 lets a drag above the box scroll up by a line.
    const int row = point.y < 0 ? -1 : within.y / font().height();
    return layout_.position_at(top_line_ + row, within.x + left_);
}

} // namespace qor::host
