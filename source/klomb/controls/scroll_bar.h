// SScrollBar: a scroll bar as a control. It stays silent in a window that has scroll bars of its own.
// When it is the only one on its dialog, the mouse wheel works it from anywhere over the dialog.
#pragma once

#include "klomb/controls/dlg_control.h"
#include "qx/pc/windows/window.h"

namespace qor {

class SScrollBar : public DlgControl {
public:
    using PositionCallback = std::function<void(int position)>;
    enum class Orientation { Horizontal, Vertical };

    SScrollBar() : DlgControl(ControlKind::ScrollBar) {}
    ~SScrollBar() override { SScrollBar::Destroy(); }

    /// At 1 in the range 1 to 100, with a page step of 1.
    void Create(DialogWin& owner, int control_id, const Rect& area, Orientation direction, PositionCallback moved = {});

    /// A step larger than the range is not taken, so set the range first.
    void SetPageSize(int step);

    PositionCallback on_position; ///< After an arrow, a page step or the release of the thumb.
    PositionCallback on_track;    ///< While the thumb is dragged; `position` has not changed yet.
    int page = 1;
    int position = 0; ///< Set it through `QXSetScrollPos`.
    Orientation orientation = Orientation::Horizontal;
};

/// The second half of `Create`, for a control that is attached.
host::WindowId QXInitScrollBar(const Rect& rect, SScrollBar& bar, bool vertical, bool visible);

/// Both ends belong to the range. The bar moves to the minimum; none of these calls back.
void QXSetScrollRange(host::WindowId bar, int minimum, int maximum);
void QXSetScrollRangeRedraw(host::WindowId bar, int minimum, int maximum, bool redraw);
ScrollRange QXGetScrollRange(host::WindowId bar);
void QXSetScrollPos(host::WindowId bar, int position);
void QXEnableScrollBar(host::WindowId bar, bool enable);

} // namespace qor
