// DlgControl: what every control of a dialog has in common.
//
// A control is a member or local of whoever uses it. Its `Create` puts it on a dialog whose window exists, visible and
// enabled; `Destroy`, another `Create` or the destructor takes it off. Control and dialog may die in either order, and
// a callback may destroy both. Just before a callback, the control's dialog becomes the current window.
#pragma once

#include "base/geometry.h"
#include "host/handle.h"

#include <functional>

namespace qor {

class DialogWin;

enum class ControlKind {
    None = 0,
    Region = 1,
    CheckBox = 2,
    RadioSet = 3,
    EditBox = 4,
    Button = 6, ///< Push button or image button.
    ListBox = 7,
    ScrollBar = 8,
    ComboBox = 10,
};

/// The letter after a "~" in a caption, which works the control from the keyboard.
struct Hotkey {
    char hotkey = 0;     ///< In lower case.
    int hotkey_pos = -1; ///< Its place in the caption; -1 for none.

    bool has_hotkey() const { return hotkey_pos >= 0; }
};

class DlgControl : public Hotkey {
public:
    /// Gets the control's id.
    using Callback = std::function<void(int id)>;

    explicit DlgControl(ControlKind control_kind = ControlKind::None) : kind(control_kind) {}
    DlgControl(const DlgControl&) = delete;
    DlgControl& operator=(const DlgControl&) = delete;
    virtual ~DlgControl();

    /// Starts afresh as a member of `owner`, still without a window: the first half of every `Create`.
    void Attach(DialogWin& owner, int control_id, const Rect& area);
    /// Takes the control off its dialog and destroys its window. Harmless on a control that has neither.
    virtual void Destroy();

    void MoveTo(Point corner);

    /// Lets a control be passed wherever its window is wanted, as in `QXHideControl(button)`.
    operator host::WindowId() const { return window; }

    const ControlKind kind;
    int id = 0;
    DialogWin* dialog = nullptr; ///< Valid while the control has a window.
    Rect rect;                   ///< In the dialog's client area.
    host::WindowId window;       ///< None for a radio set, whose options have a window each.
    bool first_focus = false;    ///< Preferred by `DialogWin::FocusFirstControl`.

private:
    friend class DialogWin;

    DialogWin* listed_in_ = nullptr;
};

// All of these ignore a control without a window.

void QXShowControl(host::WindowId control);
void QXHideControl(host::WindowId control);
void QXSetFocus(host::WindowId control);
void QXMoveControl(host::WindowId control, Point corner);
/// Both mark the control for repainting, as is needed after changing a field that shows.
void QXInvalidateControl(host::WindowId control);
void QXRefreshControl(host::WindowId control);
/// Repaints it at once.
void QXRedrawControl(host::WindowId control);
/// Destroys the window only; `DlgControl::Destroy` does the whole teardown.
void QXDestroyControl(DlgControl& control);

} // namespace qor
