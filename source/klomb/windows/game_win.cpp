/*
 * Keeps a drawing port and the window that shows it at one size, and copies the port to the window
 * on demand. `FollowClientSize` takes a new client size, resizes the port to it and ends in
 * `Repaint`, which lets the callback draw before it copies.
 */
#include "klomb/windows/game_win.h"

#include "qx/pc/windows/procedures.h"

#include <algorithm>

namespace qor {

GameWin::~GameWin()
{
    QXDisposeWindow(*this);
}

void GameWin::attach_layers(Size client)
{
    DialogWin::attach_layers(client);
    GRPort::SetSize(client.width == window_default ? QXClientWidth(*this) : client.width,
                    client.height == window_default ? QXClientHeight(*this) : client.height);
    SyncPalette(*palette);
    QXAttachPortRecord(*this, window);
}

void GameWin::Repaint()
{
    // The callback may destroy this object, so the handle is taken before it and tested before any
    // member is touched again.
    const auto alive = lifetime();
    QXSetCurrentWindow(this);
    call_back(on_pre_paint);
    // An icon is not the place for the top-left corner of the picture.
    if (alive.expired() || QXIsMinimized(*this))
        return;
    CopyToScreen(*this, bounds(), {});
    QXValidateRect(*this, bounds());
}

bool GameWin::Resize(const Rect& rect)
{
    if (!GRPort::Resize(rect))
        return false;
    QXSetClientSize(*this, rect.size());
    return true;
}

void GameWin::SetSize(int client_width, int client_height)
{
    QXSetClientSize(*this, {std::min(std::max(client_width, min_width), max_width),
                            std::min(std::max(client_height, min_height), max_height)});
}

void GameWin::FollowClientSize(Size client)
{
    // An unchanged size must stop here, because `Resize` would throw the port's picture away.
    if (client == size())
        return;
    Resize(Rect::from_size(client));
    if (palette)
        SyncPalette(*palette);
    Repaint();
}

} // namespace qor
