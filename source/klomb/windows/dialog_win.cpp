/*
 * Keeps an ordered list of borrowed controls and turns keys into actions on them. Membership is
 * recorded on both sides, in `controls_` and in the control's `listed_in_`, and AddControl and
 * RemoveControl change the two together, so a control is in one dialog at a time. The order of the
 * list decides which control is found first by id, focus or hotkey.
 */
#include "klomb/windows/dialog_win.h"

#include "base/strings.h"
#include "klomb/controls/buttons.h"
#include "klomb/controls/choices.h"
#include "qx/pc/controls/navigation.h"
#include "qx/pc/windows/procedures.h"

#include <algorithm>

namespace qor {
namespace {

bool answers_to(const Hotkey& marked, char letter)
{
    return marked.has_hotkey() && marked.hotkey == letter;
}

// Works the control if the letter is its hotkey. A radio set is searched entry by entry first,
// since each entry has a hotkey of its own. A disabled button or check box answers false, so the
// search goes on to later controls with the same letter.
bool try_hotkey(const DlgControl& control, char letter)
{
    if (const auto* set = dynamic_cast<const SRadioSet*>(&control)) {
        for (const RadioEntry& entry : set->entries) {
            if (answers_to(entry, letter)) {
                QXSelectRadio(entry.window);
                return true;
            }
        }
    }
    if (!answers_to(control, letter))
        return false;
    if (const auto* button = dynamic_cast<const ButtonControl*>(&control); button && button->is_enabled()) {
        QXPressButton(control);
        return true;
    }
    if (const auto* box = dynamic_cast<const SCheckBox*>(&control); box && box->enabled) {
        QXToggleCheck(control);
        return true;
    }
    return false;
}

} // namespace

DialogWin::~DialogWin()
{
    // The window goes first. The controls are then unlisted, so that one which outlives the dialog
    // keeps no pointer to it.
    QXDisposeWindow(*this);
    RemoveAllControls();
}

void DialogWin::attach_layers(Size client)
{
    EventWin::attach_layers(client);
    QXInstallDialogProc(*this, window);
}

void DialogWin::AddControl(DlgControl& control)
{
    // This covers a control already in this dialog too: it moves to the end of the list instead of
    // appearing twice, and stops being the default or cancel button.
    if (control.listed_in_)
        control.listed_in_->RemoveControl(control);
    control.listed_in_ = this;
    controls_.push_back(&control);
}

void DialogWin::RemoveControl(DlgControl& control)
{
    if (control.listed_in_ != this)
        return;
    control.listed_in_ = nullptr;
    std::erase(controls_, &control);
    if (default_button == &control)
        default_button = nullptr;
    if (cancel_button == &control)
        cancel_button = nullptr;
}

void DialogWin::RemoveControl(int id)
{
    const auto found = std::ranges::find(controls_, id, &DlgControl::id);
    if (found != controls_.end())
        RemoveControl(**found);
}

void DialogWin::RemoveAllControls()
{
    // Ends because a listed control points back to this dialog, so RemoveControl takes it out and
    // the list shrinks.
    while (!controls_.empty())
        RemoveControl(*controls_.back());
}

void DialogWin::InvalidateControls()
{
    for (const DlgControl* control : controls_) {
        QXInvalidateControl(*control);
        // The entries of a radio set have windows of their own, which are not in `controls_`.
        if (const auto* set = dynamic_cast<const SRadioSet*>(control)) {
            for (const RadioEntry& entry : set->entries)
                QXInvalidateControl(entry.window);
        }
    }
}

DlgControl* DialogWin::FirstFocusControl() const
{
    const auto found = std::ranges::find(controls_, true, &DlgControl::first_focus);
    return found != controls_.end() ? *found : nullptr;
}

void DialogWin::FocusFirstControl()
{
    if (controls_.empty())
        return;
    const DlgControl* preferred = FirstFocusControl();
    QXFocusControl(*this, preferred ? *preferred : *controls_.front());
}

bool QXHandleHotkey(DialogWin& dialog, int key_code)
{
    // The comparison is exact, so a hotkey must be stored in lower case to be found.
    const char letter = to_lower(static_cast<char>(without_modifiers(key_code)));
    // The control that reacts may destroy the list, so the walk must touch nothing after it.
    for (const DlgControl* control : dialog.controls()) {
        if (try_hotkey(*control, letter))
            return true;
    }
    return false;
}

} // namespace qor
