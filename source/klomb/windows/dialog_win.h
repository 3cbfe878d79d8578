// DialogWin: an event window with controls. Tab moves between them in the order they were made, Enter and Esc press
// the default and cancel buttons, and other keys press the control whose hotkey they are. All those keys still reach
// the window's key callbacks afterwards.
#pragma once

#include "klomb/windows/event_win.h"

#include <vector>

namespace qor {

class DlgControl;
class SButton;

class DialogWin : public EventWin {
public:
    ~DialogWin() override;

    /// The dialog only borrows its controls. Their `Create` adds them and their `Destroy` or destructor takes them off
    /// again, so these four are seldom needed. Removing a control leaves its window alone.
    void AddControl(DlgControl& control);
    void RemoveControl(DlgControl& control);
    /// The first control with that id.
    void RemoveControl(int id);
    void RemoveAllControls();

    const std::vector<DlgControl*>& controls() const { return controls_; }
    void InvalidateControls();

    /// The first control with `first_focus` set, or null.
    DlgControl* FirstFocusControl() const;
    /// Focuses that control, or else the first; if it is no tab stop, the next that is. Needs `tab_navigation`.
    void FocusFirstControl();

    /// Each is cleared when its button leaves the dialog.
    SButton* default_button = nullptr;
    SButton* cancel_button = nullptr;
    /// When off, Tab does nothing, controls show no focus mark and Space does not work them.
    bool tab_navigation = true;

protected:
    void attach_layers(Size client) override;

private:
    std::vector<DlgControl*> controls_;
};

/// Presses, toggles or selects the first control whose hotkey the key is; answers whether there was one.
bool QXHandleHotkey(DialogWin& dialog, int key_code);

} // namespace qor
