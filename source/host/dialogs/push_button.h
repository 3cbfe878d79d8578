// The push button of the host's own dialogs.
#pragma once

#include "host/controls/control_base.h"
#include "host/text/label.h"

#include <functional>

namespace qor::host {

class PushButton final : public Control {
public:
    static constexpr Size usual_size{84, 26};

    PushButton(std::string_view label, std::function<void()> action) : label_(label), action_(std::move(action)) {}

    const Label& label() const { return label_; }
    void press() const { action_(); }
    /// The button that Enter presses wears a dark ring.
    void show_as_default(bool is_default);

private:
    int handle(const Message& message) override;
    void paint(Painter& painter) override;
    void hold_down(bool down);
    void release();

    Label label_;
    std::function<void()> action_;
    bool is_default_ = false;
    bool down_ = false;
};

} // namespace qor::host
