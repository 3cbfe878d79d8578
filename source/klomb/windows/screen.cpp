/*
 * Creates the window behind a window object and ties the two together. Each creating function
 * disposes of the old window first, stores the flags and the new window, and then attaches the
 * record; the palette variants also select the palette into it.
 */
#include "klomb/windows/screen.h"

#include "klomb/drawing/ctable.h"
#include "qx/pc/windows/procedures.h"

namespace qor {

Screen::~Screen()
{
    // Derived destructors may have disposed of the window already, so this call has to accept an
    // object without one.
    QXDisposeWindow(*this);
}

void QXCreateScreenWindow(Screen& screen, std::string_view title, WindowFlags flags, Point position, Size client,
                          CTable& palette)
{
    QXCreateScreenWindowWithParent(screen, title, flags, position, client, palette, nullptr);
}

void QXCreateScreenWindowWithParent(Screen& screen, std::string_view title, WindowFlags flags, Point position,
                                    Size client, CTable& palette, WindowRef parent)
{
    QXDisposeWindow(screen);
    screen.flags = flags;
    screen.window = QXNewWindow(title, flags, position, client, parent);
    QXAttachWindowRecord(screen, screen.window);
    // Only the address is stored, so the palette must outlive its use by the window.
    screen.palette = &palette;
    QXSelectPalette(screen, palette.hpalette());
}

void QXCreateMovieWindow(Screen& screen, std::string_view title, WindowFlags flags, Point position, Size client)
{
    QXCreateMovieWindowWithParent(screen, title, flags, position, client, nullptr);
}

void QXCreateMovieWindowWithParent(Screen& screen, std::string_view title, WindowFlags flags, Point position,
                                   Size client, WindowRef parent)
{
    QXDisposeWindow(screen);
    screen.flags = flags;
    screen.window = QXNewMovieWindow(title, flags, position, client, parent);
    QXAttachWindowRecord(screen, screen.window);
}

} // namespace qor
