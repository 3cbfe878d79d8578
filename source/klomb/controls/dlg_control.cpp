/*
 * Joins a control to a dialog and takes it off again. `Attach` begins with the virtual `Destroy`,
 * so a control in use can be created anew.
 */
#include "klomb/controls/dlg_control.h"

#include "klomb/windows/dialog_win.h"

namespace qor {

DlgControl::~DlgControl()
{
    DlgControl::Destroy();
}

void DlgControl::Attach(DialogWin& owner, int control_id, const Rect& area)
{
    // Copied before `Destroy`, since `area` may refer to something that `Destroy` frees, such as
    // the rectangle of a radio entry.
    rect = area;
    Destroy();
    id = control_id;
    dialog = &owner;
    first_focus = false;
    static_cast<Hotkey&>(*this) = {};
    owner.AddControl(*this);
}

void DlgControl::Destroy()
{
    if (listed_in_)
        listed_in_->RemoveControl(*this);
    QXDestroyControl(*this);
}

void DlgControl::MoveTo(Point corner)
{
    rect = Rect::from_size(corner, rect.size());
    QXMoveControl(window, corner);
}

} // namespace qor
