#include "host/dialogs/modal_dialog.h"

#include "host/controls/edit_box.h"
#include "host/controls/list_box.h"
#include "host/graphics/look.h"
#include "host/host.h"
#include "host/input/input.h"
#include "host/input/typed_character.h"
#include "host/windows/frame.h"
#include "host/windows/paint.h"

#include <algorithm>

namespace qor::host {
namespace {

constexpr Styles dialog_styles{Style::DialogFrame, Style::Caption, Style::Topmost};

Point centred_corner(Size size, WindowId owner)
{
    const Rect screen = Rect::from_size(screen_size());
    const Point centre = (is_visible(owner) ? window_screen_rect(owner) : screen).centre();
    return {std::max(0, std::min(centre.x - size.width / 2, screen.right - size.width)),
            std::max(0, std::min(centre.y - size.height / 2, screen.bottom - size.height))};
}

/// Shows one window and keeps the player out of all the others; then puts everything back as it was.
class Exclusive {
public:
    explicit Exclusive(WindowId dialog) : dialog_(dialog)
    {
        release_capture();
        for (const WindowId other : child_windows({}))
            if (other != dialog && is_visible(other) && enable_window(other, false))
                disabled_.push_back(other);
        show_window(dialog);
    }
    Exclusive(const Exclusive&) = delete;
    Exclusive& operator=(const Exclusive&) = delete;

    ~Exclusive()
    {
        for (const WindowId other : disabled_)
            enable_window(other, true);
        if (is_visible(active_))
            activate_window(active_);
        hide_window(dialog_);
        if (is_visible(focus_))
            set_focus(focus_);
    }

private:
    WindowId dialog_;
    WindowId active_ = active_window();
    WindowId focus_ = focus_window();
    std::vector<WindowId> disabled_;
};

} // namespace

ModalDialog::ModalDialog(std::string title, std::string class_name, Size client, WindowId owner)
{
    const Size outer = outer_size_for(client, dialog_styles);
    window_ = create_window({.title = std::move(title),
                             .styles = dialog_styles,
                             .position = centred_corner(outer, owner),
                             .size = outer,
                             .parent = top_level_window(owner),
                             .procedure = [this](const Message& message) { return handle(message); },
                             .class_name = std::move(class_name),
                             .cursor = stock_cursor(StockCursor::Arrow)});
}

ModalDialog::~ModalDialog()
{
    set_procedure(window_, default_procedure);
    destroy_window(window_);
}

PushButton& ModalDialog::add_button(std::string_view label, Rect rect, std::function<void()> action)
{
    PushButton& button = *buttons_.emplace_back(std::make_shared<PushButton>(label, std::move(action)));
    button.open({.parent = window_, .rect = rect, .class_name = "PushButton"}, {Style::Child, Style::TabStop});
    set_window_title(button.window(), button.label().text());
    if (!default_button_)
        default_button_ = &button;
    return button;
}

void ModalDialog::run(WindowId first_focus)
{
    const Exclusive exclusive(window_);
    set_focus(first_focus);
    while (!finished_ && is_window(window_)) {
        if (is_descendant(window_, focus_window()))
            last_focus_ = focus_window();
        for (const auto& button : buttons_) {
            PushButton& face = *button;
            face.show_as_default(&face == enter_button());
        }
        if (const auto message = take_message(); message && !intercept(*message))
            dispatch_message(*message);
    }
    if (asked_to_close_)
        post_message({.window = asked_to_close_, .kind = MessageKind::Close});
}

int ModalDialog::handle(const Message& message)
{
    switch (message.kind) {
    case MessageKind::Paint: {
        PaintScope scope(window_);
        scope.painter().fill(client_rect(window_), Look::Face);
        paint(scope.painter());
        return 0;
    }
    case MessageKind::SetFocus:
        if (last_focus_)
            set_focus(last_focus_);
        return 0;
    case MessageKind::Command: notified(message.other, message.value); return 0;
    case MessageKind::Close: cancel(); return 0;
    default: return default_procedure(message);
    }
}

bool ModalDialog::intercept(const Message& message)
{
    if (message.kind == MessageKind::Close && message.window != window_) {
        asked_to_close_ = message.window;
        cancel();
        return true;
    }
    if (top_level_window(message.window) != window_ || combo_is_open(message.window))
        return false;
    switch (message.kind) {
    case MessageKind::KeyDown: {
        // A key still held from before the dialog came up must not answer it.
        const bool held_answer = message.value != 0 && (message.key() == Key::Enter || message.key() == Key::Escape);
        if (message.key() == Key::Enter || message.key() == Key::Escape || message.key() == Key::Tab)
            discard_typed_character();
        return held_answer || key_pressed(message.key());
    }
    case MessageKind::Char: return focused_button() && press_by_letter(static_cast<char>(message.code));
    case MessageKind::SysChar: return press_by_letter(static_cast<char>(message.code));
    default: return false;
    }
}

bool ModalDialog::key_pressed(Key key)
{
    const bool back = key == Key::Left || key == Key::Up;
    const bool forth = key == Key::Right || key == Key::Down;
    if (key == Key::Tab)
        move_focus(key_down(Key::Shift) ? -1 : 1);
    else if (key == Key::Escape)
        cancel();
    else if (key == Key::Enter && enter_button())
        enter_button()->press();
    else if ((back || forth) && focused_button())
        move_focus(back ? -1 : 1);
    else
        return false;
    return true;
}

bool ModalDialog::press_by_letter(char letter)
{
    const auto named = std::find_if(buttons_.begin(), buttons_.end(),
                                    [&](const auto& button) { return button->label().answers_to(letter); });
    if (named != buttons_.end())
        (*named)->press();
    return named != buttons_.end();
}

void ModalDialog::move_focus(int direction)
{
    std::vector<WindowId> stops = child_windows(window_);
    std::erase_if(stops, [](WindowId child) { return !window_styles(child).has(Style::TabStop); });
    if (stops.empty())
        return;
    const auto from = std::find(stops.begin(), stops.end(), focus_window()) - stops.begin();
    const WindowId next = stops[(from + direction + std::ssize(stops)) % std::ssize(stops)];
    set_focus(next);
    edit_select(next, 0, -1);
}

PushButton* ModalDialog::focused_button() const
{
    for (const auto& button : buttons_)
        if (button->window() == focus_window())
            return button.get();
    return nullptr;
}

PushButton* ModalDialog::enter_button() const
{
    return focused_button() ? focused_button() : default_button_;
}

} // namespace qor::host
