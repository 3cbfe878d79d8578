// Screen: the lowest layer of every window object. It owns the window and borrows the palette it is shown with.
#pragma once

#include "qx/pc/windows/window.h"

#include <memory>
#include <string_view>

namespace qor {

class CTable;

/// A window refers back to its object, so window objects are neither copied nor moved.
class Screen {
public:
    Screen() = default;
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;
    virtual ~Screen();

    /// False before creation, after `QXDisposeWindow`, and once the window was closed or went with its parent.
    bool has_window() const { return static_cast<bool>(hwnd()); }
    host::WindowId hwnd() const { return WindowRef(window).hwnd(); }

    /// Expires with this object: for code that pumps or calls back, and then needs the object again.
    std::weak_ptr<const void> lifetime() const { return lifetime_; }

    WindowFlags flags;
    CTable* palette = nullptr;
    std::unique_ptr<QXWindowRec> window;

private:
    std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

/// Like every creating operation, these dispose of the window the object had and leave the new one hidden.
void QXCreateScreenWindow(Screen& screen, std::string_view title, WindowFlags flags, Point position, Size client,
                          CTable& palette);
void QXCreateScreenWindowWithParent(Screen& screen, std::string_view title, WindowFlags flags, Point position,
                                    Size client, CTable& palette, WindowRef parent);
void QXCreateMovieWindow(Screen& screen, std::string_view title, WindowFlags flags, Point position, Size client);
void QXCreateMovieWindowWithParent(Screen& screen, std::string_view title, WindowFlags flags, Point position,
                                   Size client, WindowRef parent);

} // namespace qor
