/*
 * Starts and stops the library's shared services in a fixed order. Fonts and scale tables are
 * reset before the system half starts; on the way down the windows go first, then media, and last
 * the timers and pseudo threads.
 */
#include "qx/pc/library.h"

#include "base/random.h"
#include "host/clock.h"
#include "klomb/drawing/scale.h"
#include "klomb/font.h"
#include "klomb/windows/screen.h"
#include "qx/pc/graf.h"
#include "qx/pc/media/music.h"
#include "qx/pc/pctimer.h"
#include "qx/pc/pseudo_thread.h"
#include "qx/pc/windows/procedures.h"

namespace qor {
namespace {

void silence_windows_in(host::WindowId parent)
{
    for (const host::WindowId window : host::child_windows(parent)) {
        if (event_win_of(window))
            host::set_window_slot(window, WindowSlot::Events, nullptr);
        silence_windows_in(window);
    }
}

/// Global window objects outlive the host, and must not keep handles that its next run would hand out again.
void destroy_remaining_windows()
{
    // Event slots are cleared at all depths before the first window is disposed of, so destroying
    // a parent cannot reach an event object through a child's slot.
    silence_windows_in({});
    for (const host::WindowId window : host::child_windows({})) {
        if (Screen* screen = screen_of(window))
            QXDisposeWindow(*screen);
    }
}

} // namespace

bool QXInitLibrary()
{
    QXResetFonts();
    QXResetScaleTables();
    return QXStartUp();
}

void QXCloseLibrary()
{
    QXShutDown();
    QXDeleteTimers();
    QXDeletePseudoThreads();
}

bool QXStartUp()
{
    QXInitMMWindow();
    if (!QXLoadWinG()) {
        // Undoes QXInitMMWindow here, because after a false answer QXCloseLibrary is not called.
        QXCloseMedia();
        return false;
    }
    srand(static_cast<unsigned>(host::wall_clock_seconds()));
    return true;
}

void QXShutDown()
{
    destroy_remaining_windows();
    QXFreeWinG();
    QXCloseMedia();
}

} // namespace qor
