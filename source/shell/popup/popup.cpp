/*
 * Carries a popup from filling to closing: the first draw lays the content out and builds a
 * PopupView, run waits until Finished is set, and the controls are then read back into the content
 * before the view goes. Input is shared between popups through popup_settings().running, the one
 * that may react, and waiting_popup, the innermost one inside its wait. Closing a popup hands
 * running back to the waiting one. Since init clears the content, it has to come before anything
 * is added.
 */
#include "shell/popup/popup.h"

#include "base/scoped_value.h"
#include "host/system/diagnostics.h"
#include "model/text/substitution.h"
#include "model/text/text_reader.h"
#include "shell/popup/popup_view.h"
#include "shell/popup/section_loader.h"

#include <fmt/core.h>

#include <algorithm>

namespace qor {
namespace {

/// The innermost popup that is waiting for the player. It becomes live again when one opened over it closes.
Popup* waiting_popup = nullptr;

} // namespace

Popup::Popup(PopupFlags initial_flags)
{
    init(initial_flags);
}

Popup::~Popup()
{
    close();
}

void Popup::reset()
{
    close();
    // Assigning a new base part also drops the flags and callbacks and takes the look from the
    // present popup_settings. The members of Popup itself are not covered by it and are put back
    // one by one.
    static_cast<PopupContent&>(*this) = PopupContent();
    host_ = {};
    result = extra_button_number = 0;
}

void Popup::init(PopupFlags new_flags, const PopupHost& host)
{
    // Built is set by the first successful draw, so a popup that has been shown loses its
    // callbacks and look here, while one not yet drawn keeps them.
    if (flags.has(PopupFlag::Built))
        reset();
    clear_content();
    use_default_fonts();
    host_ = host;
    result = 0;
    flags = new_flags;
    flags.set(PopupFlag::InCallersWindow, host.window != nullptr);
    // The flags must be in place by now, because set_width looks at UnscaledWidth.
    set_width(host.rect ? host.rect->width() : default_width);
    if (host.rect) {
        origin = host.rect->top_left();
        set_height(host.rect->height());
    }
}

bool Popup::load_section(std::string_view file_base, std::string_view section_key, PopupFlags new_flags,
                         int default_option, const PopupHost& host)
{
    return load(file_base, section_key, new_flags, default_option, std::nullopt, host);
}

bool Popup::load_input_section(std::string_view file_base, std::string_view section_key, int max_length,
                               std::string_view default_text, PopupFlags new_flags, const PopupHost& host)
{
    return load(file_base, section_key, new_flags, max_length, default_text, host);
}

bool Popup::load(std::string_view file_base, std::string_view section_key, PopupFlags new_flags, int default_value,
                 std::optional<std::string_view> default_text, const PopupHost& host)
{
    // Copied, since the caller's texts may lie in the reader's line or in this popup.
    const std::string file(file_base);
    const std::string wanted(section_key);
    const std::optional<std::string> first_text(default_text);

    const bool appending = new_flags.has(PopupFlag::Append);
    // An appended section keeps the content, host and results that are there, and if it is missing
    // nothing changes and no message is written.
    if (!appending)
        init(new_flags, host);
    if (!open_text_section(file, wanted)) {
        if (!appending)
            host::debug_output(fmt::format("Could not open popup '{}' in file '{}'!\n", wanted, file));
        return false;
    }
    flags.set(new_flags);
    if (key.empty())
        key = wanted;
    read_popup_section(*this, default_value, first_text);
    close_text_file();
    return true;
}

void Popup::draw()
{
    if (view_) {
        view_->redraw();
        return;
    }
    // Without a layout there is no view, and run then returns at once with the result it has.
    std::optional<PopupLayout> layout = lay_out_popup(*this, host_);
    if (!layout)
        return;
    view_ = std::make_unique<PopupView>(*this, std::move(*layout), host_);
    flags.set({PopupFlag::Built, PopupFlag::ControlsMade});
    // A notice that appears meanwhile must not take the input from a question.
    if (!waiting_popup || !flags.has(PopupFlag::Modeless))
        popup_settings().running = this;
    view_->show();
}

int Popup::run(std::string* text_out)
{
    flags.clear({PopupFlag::Picked, PopupFlag::Finished});
    extra_button_number = 0;
    if (flags.has(PopupFlag::Transparent))
        flags.set(PopupFlag::Frameless);
    draw();
    if (!view_ || flags.has(PopupFlag::Modeless))
        return result;

    wait_for_player();
    // The view may have gone during the wait; the values in inputs then stay as they were.
    if (view_)
        read_controls(text_out);
    // With Keep the view stays, and the next run redraws it instead of laying the popup out again.
    if (!flags.has(PopupFlag::Keep)) {
        close();
        QXFlushInput();
        QXPumpMedia();
        QXPumpPaint();
        QXPumpMedia();
    }
    return result;
}

void Popup::wait_for_player()
{
    // The earlier value comes back when this function returns, so by the time run calls close,
    // waiting_popup names the popup underneath, or null.
    const ScopedValue waiting(waiting_popup, this);
    popup_settings().running = this;
    if (flags.has(PopupFlag::ListBox))
        result = 0; // Not the choice of an earlier run.

    while (!flags.has(PopupFlag::Finished)) {
        // Looked up afresh on each pass, since a callback or the modal loop may have closed the
        // view.
        GameWin* window = view_ ? view_->window() : nullptr;
        if (!window || !window->has_window() || qx_abandon_modal_loops) {
            // It went with its parent, or the program is closing, so no answer can come.
            result = flags.has(PopupFlag::Cancel) ? popup_cancelled : 0;
            finish();
        } else if (!on_idle) {
            window->RunModal();
        } else if (on_idle(*this)) {
            finish();
        }
    }
}

void Popup::read_controls(std::string* text_out)
{
    const int field_count = static_cast<int>(view_->edit_boxes.size());
    for (int index = 0; index < field_count; ++index)
        inputs[index].value = QXEditGetText(view_->edit_boxes[index]);
    if (text_out && field_count > 0)
        *text_out = inputs.front().value;
    // With three fields, slots 0 to 2 are filled; a single field leaves the string slots alone.
    for (int index = 0; field_count > 1 && index < std::min(field_count, string_slot_count); ++index)
        set_string_slot(index, inputs[index].value);

    if (view_->list_box.window)
        selected_option = std::max(QXListGetSel(view_->list_box), 0);
    // OK on a list leaves the result at 0, which becomes the id of the selected row;
    // popup_cancelled is -1 and passes through untouched.
    if (flags.has(PopupFlag::ListBox) && result == 0)
        result = options[selected_option].id;

    for (std::size_t index = 0; index < view_->check_boxes.size(); ++index)
        options[index].checked = view_->check_boxes[index].ticked;
}

void Popup::finish()
{
    // The loop in wait_for_player tests this flag, not the end of the modal loop, so it is also
    // what stops a run driven by on_idle.
    flags.set(PopupFlag::Finished);
    if (view_ && view_->window())
        view_->window()->EndModal();
}

void Popup::close()
{
    // Makes a repeated call harmless: run, reset and the destructor may each close the same popup.
    if (!view_)
        return;
    // If this popup is closed during its own wait, waiting_popup is still this one, and running
    // must become null rather than point back to it.
    if (popup_settings().running == this)
        popup_settings().running = waiting_popup != this ? waiting_popup : nullptr;
    view_.reset();
    flags.clear(PopupFlag::ControlsMade);

    if (Popup* beneath = popup_settings().running; beneath && beneath == waiting_popup && beneath->view_)
        QXActivateWindow(beneath->view_->window());
}

std::string Popup::get_input_text(int index) const
{
    if (index < 0 || index >= input_count())
        return {};
    // While the popup is shown the text comes from the edit box itself; after closing, from what
    // read_controls stored.
    return view_ ? QXEditGetText(view_->edit_boxes[index]) : inputs[index].value;
}

} // namespace qor
