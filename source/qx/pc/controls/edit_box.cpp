// Edit boxes: the host's control behind a filter that hands the dialog its keys.
#include "klomb/controls/edit_box.h"

#include "base/resettable.h"
#include "host/controls/edit_box.h"
#include "qx/pc/controls/control_window.h"

#include <utility>

namespace qor {
namespace {

using host::Key;
using host::MessageKind;
using host::WindowId;

/// The Tab that brought the focus to a multi-line box must not be typed into it.
bool qx_edit_skip_tab = false;
const OnReset reset_skip_tab{[] { qx_edit_skip_tab = false; }};

host::EditStyles host_styles(EditStyles styles)
{
    using Host = host::EditStyle;
    host::EditStyles result;
    // A password box scrolls sideways even if AutoScroll was not asked for.
    result.set(Host::AutoScrollX, styles.has_any({EditStyle::AutoScroll, EditStyle::Password}));
    result.set(Host::MultiLine, styles.has(EditStyle::MultiLine));
    result.set(Host::Password, styles.has(EditStyle::Password));
    result.set(Host::UpperCase, styles.has(EditStyle::UpperCase));
    result.set(Host::LowerCase, styles.has(EditStyle::LowerCase));
    result.set(Host::VerticalScroll, styles.has(EditStyle::VerticalScrollBar));
    result.set(Host::HorizontalScroll, styles.has(EditStyle::HorizontalScrollBar));
    result.set(Host::ReadOnly, styles.has(EditStyle::ReadOnly));
    // WantReturn needs nothing: a multi-line box always gets the character of Enter.
    return result;
}

// Without a filter every key is accepted. The filter is the program's own code and may destroy the
// edit box, so callers must not touch `edit` after this returns.
bool filter_accepts(const SEditBox& edit, int key)
{
    const auto filter = edit.on_key_filter;
    if (!filter)
        return true;
    QXSetCurrentWindow(edit.dialog);
    return filter(edit.id, key);
}

// Answers true when the dialog got the key, which keeps it from the host's control. Tab and Enter
// go there from every edit box, Escape only from a single-line one. This concerns key messages
// alone; the character that a key types arrives separately and goes through swallows_character.
bool pass_key_to_dialog(const host::Message& message, bool multi_line)
{
    const Key key = message.key();
    if (key != Key::Tab && key != Key::Enter && (key != Key::Escape || multi_line))
        return false;
    send_to_dialog(message);
    return true;
}

bool swallows_character(const SEditBox& edit, int character)
{
    // The flag is read and cleared only when the character is a tab, because && stops before the
    // exchange otherwise. So one tab is dropped after the focus arrives, and the next one counts
    // as typed.
    if (character == '\t' && std::exchange(qx_edit_skip_tab, false))
        return true;
    // Worked out before the filter is called, since the filter may destroy `edit`. The filter
    // stands first in the || so that it also hears of Tab, Enter and Escape in a single-line box,
    // though these are swallowed whatever it answers.
    const bool belongs_to_dialog = !edit.multi_line && (character == '\t' || character == '\r' || character == '\x1B');
    return !filter_accepts(edit, character) || belongs_to_dialog;
}

// The filter given to adopt_standard_control: true keeps a message from the host's control, false
// lets it through.
bool QXEditBoxProc(const host::Message& message)
{
    const auto* edit = control_of<SEditBox>(message.window);
    if (!edit)
        return false;
    // Copied because the KeyUp case still needs it after filter_accepts, when the edit box may be
    // gone.
    const bool multi_line = edit->multi_line;

    switch (message.kind) {
    case MessageKind::SetFocus:
        // A multi-line box puts the caret behind its text and expects the Tab that may have
        // brought the focus; a single-line box selects all its text, so that typing replaces it.
        // Both answer false, so the host handles the focus as well.
        if (multi_line) {
            qx_edit_skip_tab = true;
            QXEditSetCaret(message.window, QXEditTextEnd(message.window));
        } else {
            QXEditSetSel(message.window, 0, -1);
        }
        return false;
    case MessageKind::KeyUp:
        // Ctrl+F1 to Ctrl+F5 type no character, so the filter hears of them here, on release. Its
        // answer is not used. The range test needs the codes of F1 to F5 to follow one another.
        if (const int key = QXTranslateKey(message.key());
            key >= (KeyCode::Ctrl | KeyCode::F1) && key <= (KeyCode::Ctrl | KeyCode::F5))
            filter_accepts(*edit, key);
        return pass_key_to_dialog(message, multi_line);
    case MessageKind::KeyDown: return pass_key_to_dialog(message, multi_line);
    case MessageKind::Char: return swallows_character(*edit, message.code);
    default: return false;
    }
}

int caret_line_end(WindowId edit)
{
    const int caret = QXEditGetCaret(edit);
    // The start of the caret's line plus that line's length: a caret at 12, in a line that starts
    // at 10 and holds 5 characters, gives 15. The length is asked for by a character position, not
    // by a line number.
    return QXEditLineIndex(edit, QXEditLineFromChar(edit, caret)) + QXEditLineLength(edit, caret);
}

} // namespace

WindowId QXInitEditBox(const Rect& rect, SEditBox& edit, EditStyles styles, bool visible)
{
    if (!dialog_window(edit))
        return {};
    // Set before the window is adopted, because QXEditBoxProc reads it from its first message on.
    edit.multi_line = styles.has(EditStyle::MultiLine);
    const host::ControlSpec wanted{dialog_window(edit), rect, edit.id, visible, control_font(qx_edit_font),
                                   "QXEditBoxClass"};
    return adopt_standard_control(edit, host::create_edit_box(wanted, host_styles(styles)), QXEditBoxProc);
}

std::string QXEditGetText(WindowId edit)
{
    return host::edit_text(edit);
}

void QXEditSetText(WindowId edit, std::string_view text)
{
    host::edit_set_text(edit, text);
}

void QXEditLimitText(WindowId edit, int length)
{
    host::edit_limit_text(edit, length);
}

void QXEnableEditBox(WindowId edit, bool enable)
{
    host::enable_window(edit, enable);
}

void QXEditSetSel(WindowId edit, int start, int end)
{
    host::edit_select(edit, start, end);
}

void QXEditReplaceSel(WindowId edit, std::string_view text)
{
    host::edit_replace_selection(edit, text);
}

void QXEditSetCaret(WindowId edit, int position)
{
    // A selection that starts and ends at the same place is just a caret.
    host::edit_select(edit, position, position);
}

int QXEditGetCaret(WindowId edit)
{
    // While text is selected, the end of the selection counts as the caret.
    return host::edit_selection(edit).end;
}

void QXEditCaretToLineEnd(WindowId edit)
{
    QXEditSetCaret(edit, caret_line_end(edit));
}

bool QXEditCaretAtLineEnd(WindowId edit)
{
    return QXEditGetCaret(edit) == caret_line_end(edit);
}

std::string QXEditGetLine(WindowId edit, int line, std::size_t max_length)
{
    // A longer line is cut to `max_length` characters; a shorter one comes back whole.
    return host::edit_line(edit, line).substr(0, max_length);
}

int QXEditLineCount(WindowId edit)
{
    return host::edit_line_count(edit);
}

int QXEditLineIndex(WindowId edit, int line)
{
    return host::edit_line_start(edit, line);
}

int QXEditLineLength(WindowId edit, int position)
{
    return host::edit_line_length(edit, position);
}

int QXEditLineFromChar(WindowId edit, int position)
{
    return host::edit_line_at(edit, position);
}

int QXEditTextEnd(WindowId edit)
{
    // The position behind the last character. It fetches the whole text to count it, so the cost
    // grows with the text.
    return static_cast<int>(QXEditGetText(edit).size());
}

int QXEditFirstVisibleLine(WindowId edit)
{
    return host::edit_first_visible_line(edit);
}

void QXEditScrollLines(WindowId edit, int lines)
{
    host::edit_scroll_lines(edit, lines);
}

} // namespace qor
