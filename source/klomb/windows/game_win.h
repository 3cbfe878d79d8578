// GameWin: a dialog window that shows a drawing port of its own. Draw into the object, then call `Repaint`; the port
// follows the size of the client area, and uncovered parts of the window are restored from it without any callback.
#pragma once

#include "klomb/drawing/port.h"
#include "klomb/windows/dialog_win.h"

namespace qor {

class GameWin : public GRPort, public DialogWin {
public:
    ~GameWin() override;

    /// Calls `on_pre_paint`, then copies the whole port to the window. The controls on it are not repainted.
    void Repaint();

    /// Resizes the port, which loses its picture, and then the window.
    bool Resize(const Rect& rect) override;
    /// Resizes the window within its limits; the port follows. For the port alone there is `GRPort::SetSize`.
    void SetSize(int client_width, int client_height);
    /// Gives the port the window's new client size and has it drawn and shown afresh.
    void FollowClientSize(Size client);

    /// Draws the port's contents. Unlike the event table, it survives creating the window.
    Callback on_pre_paint;

protected:
    void attach_layers(Size client) override;
};

} // namespace qor
