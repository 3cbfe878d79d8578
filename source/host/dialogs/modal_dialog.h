// The frame of the host's own dialogs: a centred window that shuts out all others while it runs, with push buttons and
// the usual keys (Tab, Enter, Esc, the arrows between buttons, and the buttons' letters).
#pragma once

#include "host/dialogs/push_button.h"

#include <vector>

namespace qor::host {

class ModalDialog {
public:
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

protected:
    /// The window is centred over its owner, or else on the screen.
    ModalDialog(std::string title, std::string class_name, Size client, WindowId owner);
    virtual ~ModalDialog();

    /// The first button added is the default, until another is made so.
    PushButton& add_button(std::string_view label, Rect rect, std::function<void()> action);
    void make_default(PushButton& button) { default_button_ = &button; }
    /// Shows the dialog until `finish` is called or its window is destroyed.
    void run(WindowId first_focus);
    void finish() { finished_ = true; }
    WindowId window() const { return window_; }

    /// Draws on the dialog colour, around the controls.
    virtual void paint(Painter& painter) = 0;
    /// Esc, or a request to close.
    virtual void cancel() = 0;
    virtual void notified(WindowId /*control*/, int /*notification*/) {}
    /// Answers whether the key was used up.
    virtual bool key_pressed(Key key);

private:
    int handle(const Message& message);
    bool intercept(const Message& message);
    bool press_by_letter(char letter);
    void move_focus(int direction);
    PushButton* focused_button() const;
    PushButton* enter_button() const;

    WindowId window_;
    std::vector<std::shared_ptr<PushButton>> buttons_;
    PushButton* default_button_ = nullptr;
    WindowId last_focus_;     ///< Where the focus returns when the dialog is activated again.
    WindowId asked_to_close_; ///< Another window, whose request waits until the dialog has gone.
    bool finished_ = false;
};

} // namespace qor::host
