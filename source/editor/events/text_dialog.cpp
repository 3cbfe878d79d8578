#include "editor/events/text_dialog.h"

#include "base/strings.h"
#include "editor/editor_dialog.h"
#include "host/dialogs/message_box.h"
#include "model/events/event_list.h"
#include "model/text/labels.h"
#include "shell/popup/show_popup.h"

#include <algorithm>

namespace qor {
namespace {

constexpr int dialog_width = 600;
constexpr int text_margin = 4;
constexpr int both_margins = 2 * text_margin + 1;
constexpr int box_border = 6;

/// The script's reader would take such a line for the end of the message or of the whole script.
bool breaks_script(std::string_view line)
{
    line = trimmed(line);
    return line.starts_with('@') || equals_ignoring_case(line, "ENDTEXT");
}

/// The box refuses text that it cannot show, so it needs room for every line inside its own border.
Size dialog_size()
{
    const int box_height = max_event_text_lines * editor_font().height + box_border;
    return {dialog_width, box_height + both_margins + editor_button_height()};
}

class TextDialog final : public EditorDialog {
public:
    TextDialog(int event, std::string_view caption);

    bool was_accepted() const { return accepted_; }

private:
    void add_text_box();
    std::vector<std::string> typed_lines() const;
    void text_dialog_ok();

    const int event_;
    bool accepted_ = false;
    SEditBox text_box_;
};

TextDialog::TextDialog(int event, std::string_view caption)
    : EditorDialog(editor_workspace.editor, caption, dialog_size()), event_(event)
{
    add_text_box();
    add_bottom_row({{Label::Ok, [this] { text_dialog_ok(); }}});
}

void TextDialog::add_text_box()
{
    std::string text;
    for (std::string_view separator; const std::string& line : scenario_events[event_].text_lines) {
        text.append(separator).append(line);
        separator = "\r\n";
    }

    const Rect area = Rect::from_size(client_x + text_margin, client_y + text_margin, client_width - both_margins,
                                      client_height - button_height - both_margins);
    const ScopedValue font(qx_edit_font, &editor_font());
    text_box_.CreateInRect(*this, EditWin::first_control_id, area, text, {EditStyle::MultiLine, EditStyle::WantReturn});
}

/// The lines as the box has wrapped them, up to the first empty one.
std::vector<std::string> TextDialog::typed_lines() const
{
    std::vector<std::string> lines;
    for (int number = 0; number < max_event_text_lines; ++number) {
        const std::string line = QXEditGetLine(text_box_, number, max_event_text_length);
        if (line.empty())
            break;
        // Trimmed, as the script will give it back. A line of blanks stays, or it would end the text next time.
        lines.emplace_back(trimmed(line).empty() ? line : trimmed(line));
    }
    return lines;
}

void TextDialog::text_dialog_ok()
{
    const std::vector<std::string> lines = typed_lines();
    if (std::any_of(lines.begin(), lines.end(), breaks_script)) {
        show_popup(debug_text_base, "BADTEXTLINE");
        QXSetFocus(text_box_);
        return;
    }

    scenario_events[event_].text_lines.clear();
    compact_event_heap();
    for (const std::string& line : lines) {
        if (!alloc_event_string(event_text_size(line)))
            break;
        scenario_events[event_].text_lines.push_back(line);
    }
    accepted_ = true;
    EndModal();
}

} // namespace

bool run_text_lines_dialog(int event, std::string_view title)
{
    TextDialog dialog(event, title);
    dialog.run();
    return dialog.was_accepted();
}

bool check_event_room(int bytes)
{
    if (bytes > scenario_events.remaining()) {
        host::show_message_box(
            {.caption = label_text(Label::EventMemoryTitle), .text = label_text(Label::EventMemoryFull)});
        return false;
    }
    return true;
}

bool alloc_event_string(int bytes)
{
    if (!check_event_room(bytes))
        return false;
    scenario_events.charge(bytes);
    return true;
}

} // namespace qor
