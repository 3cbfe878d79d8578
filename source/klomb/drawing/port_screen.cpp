// Showing a port in a window, and stretching it.
#include "klomb/drawing/port.h"
#include "klomb/windows/screen.h"

namespace qor {

void GRPort::CopyToScreen(Screen& screen, const Rect& from, Point to)
{
    if (!graf_)
        return;
    // The colour table must be current before the pixels are shown. A screen without a palette
    // leaves the bitmap with the colours it last had.
    if (screen.palette)
        SyncPalette(*screen.palette);
    QXBlitToWindow(*graf_, from, screen, to);
}

void GRPort::StretchToScreen(Screen& screen, const Rect& from, const Rect& to)
{
    if (!graf_)
        return;
    if (screen.palette)
        SyncPalette(*screen.palette);
    QXStretchToWindow(*graf_, from, screen, to);
}

void GRPort::StretchToPort(GRPort& destination, const Rect& from, const Rect& to) const
{
    // Both ports need a bitmap; otherwise nothing happens. No palette is synced on this path.
    if (graf_ && destination.graf_)
        QXStretchSurface(*graf_, from, *destination.graf_, to);
}

} // namespace qor
