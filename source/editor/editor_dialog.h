// What the picture, sound and text dialogs share: a plain framed window with a row of buttons, run from the stack.
#pragma once

#include "editor/edit_win.h"

#include <initializer_list>

namespace qor {

class EditorDialog : public QorWin {
public:
    /// Shows the window, with popups opening over it, and returns when it has been closed.
    void run();

protected:
    struct Choice {
        Label caption;
        std::function<void()> action;
    };

    /// Hidden, and centred over `parent`: without one, over the main window.
    EditorDialog(EventWin* parent, std::string_view caption, Size client);

    /// Buttons of one width along the foot: the choices, then Cancel.
    void add_bottom_row(std::initializer_list<Choice> choices);
    /// Draws over the plain background. Have it called through `Repaint`.
    virtual void paint_contents() {}

    Point origin() const { return client_rect.top_left(); }

    const int button_height = editor_button_height();
    std::deque<SButton> bottom_row;
};

} // namespace qor
